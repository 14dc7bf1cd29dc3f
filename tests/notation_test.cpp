// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The caption notation both ways: captions read into exact equations, and
// segments written as the captions the sheets would give them.
#include <QTest>

#include "notation/caption.h"
#include "notation/equation.h"
#include "builtin/sheets.h"

using notation::Equation;
using notation::Rational;

// Lets an Equation be a column of a test table: readsCaptions_data adds one with addColumn and
// readsCaptions takes it out with QFETCH, both through the metatype system. It stands outside the
// namespaces, as the macro requires.
Q_DECLARE_METATYPE(Equation)

namespace {

// Takes the fraction out of the optional without a check, so it is only for values Rational::of
// accepts; r(1, 0) would dereference an empty optional. The result is already reduced: r(6, -4) is
// -3/2.
Rational r(std::int64_t n, std::int64_t d = 1) { return *Rational::of(n, d); }

// Sets no kind, so it relies on the one a fresh Equation starts with. The ends go in ascending
// order, as the parser is expected to give them, and a constant is a line of slope 0.
Equation line(Rational from, Rational to, Rational slope, Rational intercept) {
    Equation e;
    e.from = from, e.to = to, e.slope = slope, e.intercept = intercept;
    return e;
}
// Here from and to bound y, not x, again with the smaller first: "x=-5 при y[-1;-3]" is
// vertical(-5, -3, -1).
Equation vertical(Rational x, Rational from, Rational to) {
    Equation e;
    e.kind = Equation::Vertical;
    e.x = x, e.from = from, e.to = to;
    return e;
}
Equation point(Rational x, Rational y) {
    Equation e;
    e.kind = Equation::Point;
    e.x = x, e.y = y;
    return e;
}

// Prints every field whatever the kind, so a failed comparison also shows a difference in a field
// that kind does not use. Each arg() fills the lowest marker still left, so the calls must keep
// the order of the numbers. The string is allocated by QTest::toString, and QCOMPARE frees it.
char* describe(const Equation& e) {
    return QTest::toString(QStringLiteral("%1 [%2/%3;%4/%5] k=%6/%7 b=%8/%9 x=%10/%11 y=%12/%13")
                               .arg(int(e.kind))
                               .arg(e.from.num())
                               .arg(e.from.den())
                               .arg(e.to.num())
                               .arg(e.to.den())
                               .arg(e.slope.num())
                               .arg(e.slope.den())
                               .arg(e.intercept.num())
                               .arg(e.intercept.den())
                               .arg(e.x.num())
                               .arg(e.x.den())
                               .arg(e.y.num())
                               .arg(e.y.den()));
}

}  // namespace

namespace notation {
// QCOMPARE finds these two by argument-dependent lookup, so they must stand in the namespace of
// the types they print; elsewhere a failure would not show the values.
char* toString(const Equation& e) { return describe(e); }
char* toString(const Rational& v) { return QTest::toString(QStringLiteral("%1/%2").arg(v.num()).arg(v.den())); }
}  // namespace notation

// Qt Test runs each private slot as a test, and one with a partner named with _data once for each
// row of that partner's table. The slots share no members, so their order does not matter.
class NotationTest : public QObject {
    Q_OBJECT

private slots:
    // The sign moves to the numerator and the common factor goes: 6/-4 becomes -3/2, and 0/-7
    // becomes plain 0. Equality of results such as 1/6 + 1/3 and 1/2 depends on this single form.
    void rationalsStayInLowestTerms() {
        QCOMPARE(r(6, -4).num(), -3);
        QCOMPARE(r(6, -4).den(), 2);
        QCOMPARE(r(0, -7), Rational(0));
        QVERIFY(!Rational::of(1, 0));
        QVERIFY(!Rational::of(INT64_MIN, 1));  // its negation would overflow
        QCOMPARE(*notation::add(r(1, 6), r(1, 3)), r(1, 2));
        QCOMPARE(*notation::mul(r(-4, 3), r(-13)), r(52, 3));
        QVERIFY(!notation::div(r(1), Rational(0)));
        QVERIFY(r(-1, 3) < r(-1, 4));
        // As doubles both sides would round to the same value, 2^62, so the comparison has to be
        // made in integers.
        QVERIFY(r(INT64_MAX, 2) > r(INT64_MAX - 1, 2));
    }

    // Past int64 the arithmetic gives nothing: captions are untrusted.
    void rationalsRefuseToOverflow() {
        const Rational big = r(INT64_MAX);
        QVERIFY(!notation::add(big, Rational(1)));
        QVERIFY(!notation::mul(big, Rational(2)));
        // Neighbouring integers share no factor, so the common denominator is their whole product,
        // far past int64.
        QVERIFY(!notation::add(r(1, INT64_MAX), r(1, INT64_MAX - 1)));  // denominator too large
        QCOMPARE(*notation::sub(big, big), Rational(0));
        // With equal denominators the sum fits, although multiplying the two denominators would
        // overflow: a result that can be held must not be refused for the way it is reached.
        QCOMPARE(*notation::add(r(1, INT64_MAX), r(1, INT64_MAX)), r(2, INT64_MAX));
    }

    // Where exact is false, num and den are only fillers: the test returns before it compares
    // them.
    void planeCoordinatesBecomeFractions_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::newRow("whole") << -14.0 << true << qint64(-14) << qint64(1);
        QTest::newRow("half") << 15.5 << true << qint64(31) << qint64(2);
        QTest::newRow("quarter") << -3.25 << true << qint64(-13) << qint64(4);
        QTest::newRow("third") << -26.0 / 3 << true << qint64(-26) << qint64(3);
        // Twelve decimals miss 1/3 by about 3e-13 and must still be read as it, so the match has
        // some tolerance; 0.123456 below shows that it does not stretch to any decimal.
        QTest::newRow("third as decimal text") << 0.333333333333 << true << qint64(1) << qint64(3);
        QTest::newRow("hundredth") << 0.07 << true << qint64(7) << qint64(100);
        QTest::newRow("negative zero") << -0.0 << true << qint64(0) << qint64(1);
        QTest::newRow("no small fraction") << 0.123456 << false << qint64(0) << qint64(0);
        QTest::newRow("seventh of a thousandth") << 1.0 / 7000 << false << qint64(0) << qint64(0);
        // A whole number, yet refused: the size of a coordinate is limited as well as its
        // denominator.
        QTest::newRow("huge") << 1e15 << false << qint64(0) << qint64(0);
        QTest::newRow("infinite") << qInf() << false << qint64(0) << qint64(0);
        QTest::newRow("not a number") << qQNaN() << false << qint64(0) << qint64(0);
    }
    void planeCoordinatesBecomeFractions() {
        QFETCH(double, value);
        QFETCH(bool, exact);
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        const auto v = notation::fromPlane(value);
        QCOMPARE(bool(v), exact);
        if (!v) return;
        QCOMPARE(v->num(), num);
        QCOMPARE(v->den(), den);
    }

    void readsCaptions_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Equation>("equation");
        // The comma is the decimal sign and the semicolon parts the ends, so -0,5 is -1/2 and 7,5
        // is 15/2.
        QTest::newRow("decimal comma") << "[3;5] y=-0,5x+7,5" << line(3, 5, r(-1, 2), r(15, 2));
        QTest::newRow("three blanks") << "[4;5]   y=-4x+25" << line(4, 5, -4, 25);
        QTest::newRow("constant") << "[-3;3] y=6" << line(-3, 3, 0, 6);
        QTest::newRow("fractions") << "[-10;-4] y=-1/3x-13/3" << line(-10, -4, r(-1, 3), r(-13, 3));
        QTest::newRow("fraction, no sign") << "[9;12] y=4/3x-8" << line(9, 12, r(4, 3), -8);
        // A fraction and a decimal may meet in one caption; 3,8 is 38/10, reduced to 19/5.
        QTest::newRow("fraction and decimal") << "[6;21] y=-7/15x+3,8" << line(6, 21, r(-7, 15), r(19, 5));
        QTest::newRow("Cyrillic x") << "[-19;-13] y=5/6х+53/6" << line(-19, -13, r(5, 6), r(53, 6));
        QTest::newRow("blank minus") << "[-4;-2]  y= - х+2" << line(-4, -2, -1, 2);
        QTest::newRow("blanks round signs") << "[-8;-4] y= -3/4х - 5" << line(-8, -4, r(-3, 4), -5);
        QTest::newRow("bare x") << "[-6;-5] y=x" << line(-6, -5, 1, 0);
        // Terms without x are added up: 0,6 + 5,8 = 6,4, that is 32/5, with slope 0.
        QTest::newRow("no x at all") << "[-8;-3] y=0,6+5,8" << line(-8, -3, 0, r(32, 5));
        // The doubled minus counts as one: the end is -5, not 5.
        QTest::newRow("double minus") << "[--5;-4] y=-2x-15" << line(-5, -4, -2, -15);
        // Ends written the wrong way round are put in order, not rejected.
        QTest::newRow("interval downwards") << "[5;3] y=1" << line(3, 5, 0, 1);
        QTest::newRow("vertical") << "x=0 при y[10;13]" << vertical(0, 10, 13);
        QTest::newRow("vertical downwards") << "x=-5 при y[-1;-3]" << vertical(-5, -3, -1);
        QTest::newRow("no при") << "x=7 y[-1;-5]" << vertical(7, -5, -1);
        QTest::newRow("colon, Cyrillic x") << "х= -8 при y[1:2]" << vertical(-8, 1, 2);
        QTest::newRow("blank before bracket") << "x=-9 при y [-7;0]" << vertical(-9, -7, 0);
        QTest::newRow("point") << "(-11;0)" << point(-11, 0);
        // The form bookPoint writes: a true minus sign instead of a hyphen, and a blank after the
        // semicolon.
        QTest::newRow("book form") << "(−3; 0,5)" << point(-3, r(1, 2));
    }
    void readsCaptions() {
        QFETCH(QString, caption);
        QFETCH(Equation, equation);
        const auto e = notation::parseEquation(caption.toStdString());
        QVERIFY(e);
        QCOMPARE(*e, equation);
    }

    // Each row must give an empty result, whether the form is wrong or the numbers cannot be held
    // exactly.
    void rejectsOtherText_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("heading") << "Глаз";
        QTest::newRow("empty") << "";
        QTest::newRow("unclosed") << "[3;5 y=2x";
        QTest::newRow("no interval") << "y=2x+1";
        // The start is a valid point, so the parser must insist on reading the caption to its end.
        QTest::newRow("trailing junk") << "(2;6) x";
        QTest::newRow("empty right side") << "[0;1] y=";
        QTest::newRow("dangling sign") << "[0;1] y=2x-";
        QTest::newRow("zero denominator") << "[0;1] y=1/0x";
        QTest::newRow("huge number") << "[0;99999999999999999999] y=1";
        // The decimals call for a power of ten past int64 as the denominator, however small the
        // value is.
        QTest::newRow("huge fraction digits") << "(0,0000000000000000000001;1)";
        // Each number fits by itself; only their sum overflows, so the adding of terms has to be
        // checked too.
        QTest::newRow("sum past int64") << "[0;1] y=9223372036854775807+1";
        QTest::newRow("denominators past int64") << "[0;1] y=1/9223372036854775807+1/9223372036854775806";
    }
    void rejectsOtherText() {
        QFETCH(QString, caption);
        QVERIFY(!notation::parseEquation(caption.toStdString()));
    }

    // The worksheets place a target at the equation that names what it draws.
    void segmentsMatchTheirEquation() {
        // The segment runs from (4, 2) to (8, 6). holds asks that both points lie on it, spans
        // that they are its two ends, in either order.
        const auto e = *notation::parseEquation("[4;8] y=x-2");
        QVERIFY(e.holds({8, 6}, {4, 2}));
        QVERIFY(e.spans({8, 6}, {4, 2}));
        QVERIFY(e.holds({5, 3}, {6, 4}));  // on the line, inside the interval
        QVERIFY(!e.spans({5, 3}, {6, 4}));
        QVERIFY(!e.holds({8, 6}, {9, 7}));  // past the interval
        QVERIFY(e.endsAt({4, 2}));
        QVERIFY(!e.endsAt({6, 4}));
        QCOMPARE(*e.nearness({4, 2}, {7, 6}), 1.0);  // shares (4, 2); (7, 6) is 1 from (8, 6)
        // Neither point is an end of the segment, so there is no shared end to measure from and
        // the result is empty.
        QVERIFY(!e.nearness({5, 3}, {6, 4}));
        // Thirds hold exactly, and a near miss does not.
        const auto t = *notation::parseEquation("[-10;-4] y=-1/3x-13/3");
        // At x = -10 the line gives 10/3 - 13/3 = -1, at -7 it gives -2 and at -4 it gives -3. The
        // last check is off by a thousandth and must fail.
        QVERIFY(t.holds({-10, -1}, {-4, -3}));
        QVERIFY(t.holds({-7, -2}, {-4, -3}));
        QVERIFY(!t.holds({-10, -1}, {-4, -3.001}));
        const auto v = *notation::parseEquation("x=0 при y[10;13]");
        QVERIFY(v.holds({0, 13}, {0, 11}) && !v.spans({0, 13}, {0, 11}) && v.endsAt({0, 13}));
        QVERIFY(notation::parseEquation("(2;6)")->isPoint({2, 6}));
    }

    // Each caption is what the sheets write, and reads back to its segment.
    void writesSegments_data() {
        // The two points may come in either order; the caption puts the smaller end first. A slope
        // of 1 or -1 is written without its digit, and a zero intercept is left out unless it is
        // all there is, as in y=0.
        QTest::addColumn<double>("ax");
        QTest::addColumn<double>("ay");
        QTest::addColumn<double>("bx");
        QTest::addColumn<double>("by");
        QTest::addColumn<QString>("caption");
        QTest::newRow("horizontal") << -3.0 << 6.0 << 3.0 << 6.0 << "[-3;3] y=6";
        QTest::newRow("from the larger end") << 2.0 << 13.0 << 0.0 << 13.0 << "[0;2] y=13";
        QTest::newRow("on the x axis") << -9.0 << 0.0 << -14.0 << 0.0 << "[-14;-9] y=0";
        QTest::newRow("vertical") << 0.0 << 10.0 << 0.0 << 13.0 << "x=0 при y[10;13]";
        QTest::newRow("vertical downwards") << -5.0 << -1.0 << -5.0 << -3.0 << "x=-5 при y[-3;-1]";
        QTest::newRow("slope 1") << -2.0 << -2.0 << -1.0 << -1.0 << "[-2;-1] y=x";
        QTest::newRow("slope 1, intercept") << 8.0 << 6.0 << 4.0 << 2.0 << "[4;8] y=x-2";
        QTest::newRow("slope -1") << 0.0 << 15.0 << 2.0 << 13.0 << "[0;2] y=-x+15";
        QTest::newRow("slope -1 through 0") << -2.0 << 2.0 << -1.0 << 1.0 << "[-2;-1] y=-x";
        // The slope is (5 - 6) / (5 - 3) = -1/2 and the intercept 6 + 3/2 = 15/2; both end as
        // decimals, so they are written -0,5 and 7,5.
        QTest::newRow("halves") << 3.0 << 6.0 << 5.0 << 5.0 << "[3;5] y=-0,5x+7,5";
        QTest::newRow("quarters") << 9.0 << -1.0 << 13.0 << 0.0 << "[9;13] y=0,25x-3,25";
        QTest::newRow("fifths") << -4.0 << -3.0 << 1.0 << 1.0 << "[-4;1] y=0,8x+0,2";
        QTest::newRow("thirds") << -7.0 << 4.0 << -4.0 << -1.0 << "[-7;-4] y=-5/3x-23/3";
        // The form is chosen for each number by itself: the slope -7/15 has no finite decimal and
        // stays a fraction, while the intercept 1 + 6 · 7/15 = 19/5 becomes 3,8.
        QTest::newRow("fraction slope, decimal intercept") << 6.0 << 1.0 << 21.0 << -6.0 << "[6;21] y=-7/15x+3,8";
        QTest::newRow("half-unit end") << 15.5 << -0.5 << 17.0 << 0.0 << "[15,5;17] y=1/3x-17/3";
        // The ends are doubles that only come near thirds, yet they must be written as exact
        // fractions: the slope is (-2/3) / (2/3) = -1 and the intercept 1/3 - 28/3 = -9.
        QTest::newRow("third-unit ends") << -28.0 / 3 << 1.0 / 3 << -26.0 / 3 << -1.0 / 3 << "[-28/3;-26/3] y=-x-9";
        QTest::newRow("negative zero end") << -0.0 << 3.0 << 2.0 << 3.0 << "[0;2] y=3";
        // The two x values differ in the sign of zero but are the same place, so this is a
        // vertical segment, and no minus is written.
        QTest::newRow("negative zero vertical") << -0.0 << -1.0 << 0.0 << 2.0 << "x=0 при y[-1;2]";
        QTest::newRow("point") << 2.0 << 6.0 << 2.0 << 6.0 << "(2;6)";
        QTest::newRow("point at negative zero") << -0.0 << -5.0 << 0.0 << -5.0 << "(0;-5)";
    }
    void writesSegments() {
        QFETCH(double, ax);
        QFETCH(double, ay);
        QFETCH(double, bx);
        QFETCH(double, by);
        QFETCH(QString, caption);
        const auto written = notation::caption(records::PlanePoint{ax, ay}, records::PlanePoint{bx, by});
        QVERIFY(written);
        QCOMPARE(QString::fromStdString(*written), caption);
        const auto read = notation::parseEquation(*written);
        QVERIFY(read);
        // The text is read back and compared with the equation made straight from the points, so
        // writer and reader cannot drift apart unnoticed.
        QCOMPARE(*read, *notation::equationOf(records::PlanePoint{ax, ay}, records::PlanePoint{bx, by}));
        // A point has no interval to hold or span, so both ends are checked against the point
        // itself.
        if (read->kind == Equation::Point) QVERIFY(read->isPoint({ax, ay}) && read->isPoint({bx, by}));
        else QVERIFY(read->holds({ax, ay}, {bx, by}) && read->spans({ax, ay}, {bx, by}));
    }

    // One coordinate that is no small fraction, or not a number, is enough to refuse the whole
    // text; nothing is rounded to fit.
    void refusesPointsOffTheFractions() {
        QVERIFY(!notation::caption(records::PlanePoint{0.123456, 1}, records::PlanePoint{2, 3}));
        QVERIFY(!notation::bookPoint(records::PlanePoint{1, qQNaN()}));
    }

    void writesBookPoints_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << -3.0 << 6.0 << "(−3; 6)";
        QTest::newRow("origin from negative zero") << -0.0 << -0.0 << "(0; 0)";
        QTest::newRow("halves") << 15.5 << -0.5 << "(15,5; −0,5)";
        QTest::newRow("thirds") << -26.0 / 3 << -1.0 / 3 << "(−26/3; −1/3)";
    }
    void writesBookPoints() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, text);
        const auto written = notation::bookPoint(records::PlanePoint{x, y});
        QVERIFY(written);
        QCOMPARE(QString::fromStdString(*written), text);
        // A book point is compared as the segment whose two ends coincide, which equationOf turns
        // into a point.
        QCOMPARE(*notation::parseEquation(*written),
                 *notation::equationOf(records::PlanePoint{x, y}, records::PlanePoint{x, y}));
    }

    // No caption of the nine is left unread, and the writer's form of each
    // reads back to the same equation.
    void everySheetCaptionReads() {
        for (const records::Sheet* sheet : builtin::all())
            for (const records::Step& step : sheet->steps)
                for (const records::EquationLabel& label : step.reveals) {
                    // Names the sheet, the label and its caption, as the loops have no table rows
                    // to tell which one failed.
                    const QByteArray where =
                        QByteArray::fromStdString(sheet->alias + " " + label.name + ": " + label.caption);
                    const auto e = notation::parseEquation(label.caption);
                    QVERIFY2(e, where.constData());
                    // The equations are compared, not the texts: a sheet may use extra blanks or a
                    // Cyrillic x that the writer does not repeat. The check above returns on an
                    // empty result, so *e holds a value here.
                    QVERIFY2(notation::parseEquation(notation::caption(*e)) == e, where.constData());
                }
    }
};

// The class is defined in this source file, so the include of its moc file has to follow the class
// for the slots to be known.
QTEST_MAIN(NotationTest)
#include "notation_test.moc"
