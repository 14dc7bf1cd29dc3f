// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dazerer, the rhinoceros on layout C, 300 twips to the plane unit: the
// plane and its origin, the short palette 2 stroke by the tail and the
// squares it overlaps, the two labels without a click action on one square,
// the marker box whose centre is no grid point here, and the chain of 29
// steps whose equation labels are named out of step order.
#include <QtTest>

#include "tests/support.h"

using ex::PlanePoint;
using ex::Rgb;
using ex::TwipPoint;
using testing::Harness;
using testing::pixelOf;
using testing::rgbAt;

Q_DECLARE_METATYPE(ex::TwipPoint)
Q_DECLARE_METATYPE(ex::PlanePoint)
Q_DECLARE_METATYPE(ex::Rgb)

namespace {

const Rgb kLine = ex::palette(5);     // outline: segments and dots
const Rgb kStroke = ex::palette(2);   // Label25's stroke and dot
const Rgb kMarker = ex::palette(4);
const Rgb kWhite = ex::kWhite;
const Rgb kBlack = ex::kBlack;
const Rgb kBackground{192, 192, 255};

const QString kTitle = QStringLiteral("Dazerer");
const QString kMessage = QStringLiteral("Точка указана неправильно");

}  // namespace

class DazererCases : public QObject {
    Q_OBJECT

private slots:
    void planeAtStart_data();
    void planeAtStart();
    void unitOf300Twips();
    void clearLeavesBarePlane();

    void label25Stroke();
    void overlapsByTheTail_data();
    void overlapsByTheTail();
    void dotOnlyTargets_data();
    void dotOnlyTargets();
    void step29AndItsClosingTarget();

    void inertSquare_data();
    void inertSquare();
    void markerBox_data();
    void markerBox();

    void stepReveals_data();
    void stepReveals();
    void secondColumnRunsDown();
    void buttons_data();
    void buttons();
    void captions_data();
    void captions();
    void escPressesStart();
};

// Layout C: origin (4700, 3400) on a crossing of grid lines 300 twips apart,
// the outermost lines framing the box.
void DazererCases::planeAtStart_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<Rgb>("colour");
    QTest::newRow("origin") << TwipPoint{4700, 3400} << kBlack;
    QTest::newRow("(1, 1)") << TwipPoint{5000, 3100} << kBlack;
    QTest::newRow("(-1, -1)") << TwipPoint{4400, 3700} << kBlack;
    QTest::newRow("middle of the square (0..1, 0..1)") << TwipPoint{4850, 3250} << kWhite;
    QTest::newRow("where layout B has its x axis") << TwipPoint{4850, 3300} << kWhite;
    QTest::newRow("where layout B has a vertical grid line") << TwipPoint{4900, 3250} << kWhite;
    QTest::newRow("top-left corner of the box") << TwipPoint{500, 100} << kBlack;
    QTest::newRow("bottom edge of the box") << TwipPoint{5150, 7000} << kBlack;
    QTest::newRow("above the bottom edge") << TwipPoint{5150, 6950} << kWhite;
    QTest::newRow("beside the plane") << TwipPoint{9700, 3000} << kBackground;
}

void DazererCases::planeAtStart() {
    QFETCH(TwipPoint, at);
    QFETCH(Rgb, colour);
    Harness h(builtin::dazerer);
    QCOMPARE(h.pixel(at), colour);
}

// A press at the window position of the plane point (2, 5), 600 twips right
// of and 1500 twips above the origin, runs Label40, whose drawing is given in
// plane units: the segment (-4, 5) -> (2, 5) and the dot at (2, 5).
void DazererCases::unitOf300Twips() {
    Harness h(builtin::dazerer);
    QCOMPARE(h.pixel({5300, 1900}), kBlack);
    QCOMPARE(h.pixel({4250, 1915}), kWhite);
    h.press({5300, 1900});
    QCOMPARE(h.pixel({5300, 1900}), kLine);
    QCOMPARE(h.pixel({4250, 1915}), kLine);
    QCOMPARE(h.pixel({3500, 1900}), kLine);     // (-4, 5), the segment's start
    QCOMPARE(h.pixel({3400, 1915}), kWhite);    // not beyond it
    QVERIFY(h.messages.empty());
}

void DazererCases::clearLeavesBarePlane() {
    Harness h(builtin::dazerer);
    const QImage bare = h.image().copy();
    h.runSteps(4);
    h.press({2100, 3600});      // Label25
    h.pressPoint({-6, -2});     // Label45
    h.press({2250, 2970});      // the marker dot
    QVERIFY(h.image() != bare);

    h.clickButton("Cmd16");
    QCOMPARE(h.image(), bare);
    QVERIFY(!h.shown("Lbl1"));
    QVERIFY(!h.shown("Label4"));
    QVERIFY(!h.shown("Cmd2"));
    QVERIFY(!h.shown("Cmd5"));
    QVERIFY(h.shown("Label47"));
    QVERIFY(h.messages.empty());
}

// Label25 draws a short stroke in palette 2 from 1900,3300 to 2100,3500,
// through the first point (-9, 0), and a dot of 30 twips at its end, before
// any step was run.
void DazererCases::label25Stroke() {
    Harness h(builtin::dazerer);
    QCOMPARE(h.pixel({1960, 3360}), kWhite);
    QCOMPARE(h.pixel({2100, 3500}), kWhite);
    h.press({2100, 3600});
    QCOMPARE(h.pixel({1960, 3360}), kStroke);
    QCOMPARE(h.pixel({2000, 3400}), kStroke);   // through (-9, 0)
    QCOMPARE(h.pixel({2040, 3440}), kStroke);
    QCOMPARE(h.pixel({2100, 3500}), kStroke);   // the dot at (-26/3, -1/3)
    QCOMPARE(h.pixel({2160, 3500}), kWhite);    // 4 pixels off: the dot is small
    QCOMPARE(h.pixel({2100, 3560}), kWhite);
    QCOMPARE(h.pixelAt({-8, 0}), kBlack);       // Lbl8 did not run
    QVERIFY(h.messages.empty());
}

// Label26 lies above Label25, and Label25 above Lbl8. Three probes tell
// which ran: (-9, 0), Label26's dot and a point of the stroke; a point of the
// stroke away from that dot; (-8, 0), Lbl8's dot.
void DazererCases::overlapsByTheTail_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<Rgb>("firstPoint");
    QTest::addColumn<Rgb>("stroke");
    QTest::addColumn<Rgb>("lbl8");
    QTest::newRow("Label26 & Label25: inside") << TwipPoint{2070, 3465} << kLine << kWhite << kBlack;
    QTest::newRow("Label26 & Label25: beside (-9, 0)") << TwipPoint{2010, 3405} << kLine << kWhite << kBlack;
    QTest::newRow("Label26 & Label25: far corner") << TwipPoint{2130, 3525} << kLine << kWhite << kBlack;
    QTest::newRow("Label25 alone") << TwipPoint{2145, 3465} << kStroke << kStroke << kBlack;
    QTest::newRow("Label25 & Lbl8: strip") << TwipPoint{2220, 3465} << kStroke << kStroke << kBlack;
    QTest::newRow("Label25 & Lbl8: far corner") << TwipPoint{2235, 3525} << kStroke << kStroke << kBlack;
    QTest::newRow("Lbl8 alone") << TwipPoint{2295, 3345} << kBlack << kWhite << kLine;
}

void DazererCases::overlapsByTheTail() {
    QFETCH(TwipPoint, at);
    QFETCH(Rgb, firstPoint);
    QFETCH(Rgb, stroke);
    QFETCH(Rgb, lbl8);
    Harness h(builtin::dazerer);
    h.press(at);
    QCOMPARE(h.pixel({2000, 3400}), firstPoint);
    QCOMPARE(h.pixel({1930, 3330}), stroke);
    QCOMPARE(h.pixel({2300, 3400}), lbl8);
    QVERIFY(h.messages.empty());
}

// The start of the tail, the start of the body's outline and the eye: a dot
// and no segment.
void DazererCases::dotOnlyTargets_data() {
    QTest::addColumn<PlanePoint>("point");
    QTest::newRow("Label26 (-9, 0)") << PlanePoint{-9, 0};
    QTest::newRow("Lbl8 (-8, 0)") << PlanePoint{-8, 0};
    QTest::newRow("Label46 (6, 2)") << PlanePoint{6, 2};
}

void DazererCases::dotOnlyTargets() {
    QFETCH(PlanePoint, point);
    Harness h(builtin::dazerer);
    const QImage before = h.image().copy();
    h.pressPoint(point);
    const QPoint centre = h.pixelOfPoint(point);
    QCOMPARE(rgbAt(h.image(), centre), kLine);
    // A dot of 60 twips (4 pixels) at pen width 3 reaches less than 6 pixels.
    QCOMPARE(testing::changedOutside(before, h.image(), centre, 6), 0);
    QVERIFY(h.messages.empty());
}

void DazererCases::step29AndItsClosingTarget() {
    Harness h(builtin::dazerer);
    h.runSteps(28);
    const QStringList before = h.shownNames();
    h.clickButton("cmd31");
    QCOMPARE(testing::newlyShown(before, h.shownNames()),
             (QStringList{"Label42", "Label43", "Label48"}));

    h.pressPoint({-6, -2});     // Label45
    QCOMPARE(h.pixel({3050, 4015}), kLine);     // (-5, -2) -> (-6, -2)
    QCOMPARE(h.pixel({2450, 3550}), kLine);     // (-8, 0) -> (-6, -2)
    QCOMPARE(h.pixelAt({-8, 0}), kLine);        // the second segment's start
    // One dot, at (-6, -2); none at the segments' other ends.
    const QPoint dot = pixelOf({2900, 4000});
    QCOMPARE(rgbAt(h.image(), dot), kLine);
    QCOMPARE(rgbAt(h.image(), dot + QPoint(0, 3)), kLine);
    QCOMPARE(rgbAt(h.image(), pixelOf({3200, 4000}) + QPoint(-2, 3)), kWhite);
    QCOMPARE(rgbAt(h.image(), pixelOf({2300, 3400}) + QPoint(-3, 3)), kWhite);
}

// Label49 and Lbl1_2(1), both without a click action, share 4800,3000 to
// 5040,3240: a press there is taken and does nothing.
void DazererCases::inertSquare_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("message");
    QTest::newRow("top-left") << TwipPoint{4800, 3000} << int(Qt::LeftButton) << false;
    QTest::newRow("white inside") << TwipPoint{4850, 3150} << int(Qt::LeftButton) << false;
    QTest::newRow("white inside, right button") << TwipPoint{4850, 3150} << int(Qt::RightButton) << false;
    QTest::newRow("far corner") << TwipPoint{5025, 3225} << int(Qt::LeftButton) << false;
    QTest::newRow("right of it, on white") << TwipPoint{5040, 3150} << int(Qt::LeftButton) << true;
    QTest::newRow("left of it, on white") << TwipPoint{4785, 3150} << int(Qt::LeftButton) << true;
}

void DazererCases::inertSquare() {
    QFETCH(TwipPoint, at);
    QFETCH(int, button);
    QFETCH(bool, message);
    Harness h(builtin::dazerer);
    QCOMPARE(h.pixel(at), kWhite);
    const QImage before = h.image().copy();
    h.press(at, static_cast<Qt::MouseButton>(button));
    QCOMPARE(h.image(), before);
    QCOMPARE(static_cast<int>(h.messages.size()), message ? 1 : 0);
    if (message) {
        QCOMPARE(h.messages[0].title, kTitle);
        QCOMPARE(h.messages[0].text, kMessage);
    }
}

// The marker box 2200..2400 x 2800..3000 stays where it is in every layout;
// here its centre (2300, 2900) lies on the grid line x = -8 between y = 1
// and y = 2, and the square of Lbl13, the target at (-8, 2), covers all of
// the box above y = 2940. So a press there runs Lbl13, and only the strip
// below is left to the misplaced-click check.
void DazererCases::markerBox_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<bool>("lbl13");
    QTest::addColumn<bool>("message");
    QTest::newRow("centre: Lbl13's square") << TwipPoint{2295, 2895} << false << true << false;
    QTest::newRow("last row of Lbl13's square") << TwipPoint{2250, 2925} << false << true << false;
    QTest::newRow("strip, first row") << TwipPoint{2250, 2940} << true << false << false;
    QTest::newRow("strip, left edge") << TwipPoint{2205, 2970} << true << false << false;
    QTest::newRow("strip, right edge") << TwipPoint{2385, 2985} << true << false << false;
    QTest::newRow("strip, on the grid line x = -8") << TwipPoint{2300, 2970} << false << false << false;
    QTest::newRow("right of the box") << TwipPoint{2400, 2970} << false << false << true;
    QTest::newRow("left of the box") << TwipPoint{2190, 2970} << false << false << true;
}

void DazererCases::markerBox() {
    QFETCH(TwipPoint, at);
    QFETCH(bool, marker);
    QFETCH(bool, lbl13);
    QFETCH(bool, message);
    Harness h(builtin::dazerer);
    QCOMPARE(h.pixel({2270, 2900}), kWhite);
    h.press(at);
    // The marker dot, radius 60 at (2300, 2900), in palette 4.
    QCOMPARE(h.pixel({2270, 2900}), marker ? kMarker : kWhite);
    QCOMPARE(h.pixel({2300, 2900}), marker ? kMarker : lbl13 ? kLine : kBlack);
    // Lbl13: (-8, 0) -> (-8, 2) down the grid line, and its dot at (-8, 2).
    QCOMPARE(h.pixel({2300, 3000}), lbl13 ? kLine : kBlack);
    QCOMPARE(h.pixelAt({-8, 2}), lbl13 ? kLine : kBlack);
    QCOMPARE(static_cast<int>(h.messages.size()), message ? 1 : 0);
    if (message) {
        QCOMPARE(h.messages[0].title, kTitle);
        QCOMPARE(h.messages[0].text, kMessage);
    }
}

void DazererCases::stepReveals_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("revealed");
    QTest::newRow("1") << 1 << "Cmd1" << QStringList{"Lbl1", "Cmd2"};
    QTest::newRow("15") << 15 << "Cmd15" << QStringList{"Label15", "cmd17"};
    QTest::newRow("18") << 18 << "cmd19" << QStringList{"Label21", "cmd21"};
    QTest::newRow("19") << 19 << "cmd21" << QStringList{"Label31", "cmd22"};
    QTest::newRow("20") << 20 << "cmd22" << QStringList{"Label33", "cmd23"};
    QTest::newRow("21") << 21 << "cmd23" << QStringList{"Label34", "cmd24"};
    QTest::newRow("22") << 22 << "cmd24" << QStringList{"Label32", "cmd25"};
    QTest::newRow("23") << 23 << "cmd25" << QStringList{"Label19", "cmd26"};
    QTest::newRow("24") << 24 << "cmd26" << QStringList{"Label30", "cmd27"};
    QTest::newRow("25") << 25 << "cmd27" << QStringList{"Label22", "cmd28"};
    QTest::newRow("26") << 26 << "cmd28" << QStringList{"Label27", "cmd29"};
    QTest::newRow("27") << 27 << "cmd29" << QStringList{"Label29", "cmd30"};
    QTest::newRow("28") << 28 << "cmd30" << QStringList{"Label35", "cmd31"};
    QTest::newRow("29: last, three labels") << 29 << "cmd31"
                                            << QStringList{"Label42", "Label43", "Label48"};
}

void DazererCases::stepReveals() {
    QFETCH(int, step);
    QFETCH(QString, button);
    QFETCH(QStringList, revealed);
    Harness h(builtin::dazerer);
    h.runSteps(step - 1);
    const QStringList before = h.shownNames();
    const QImage drawing = h.image().copy();
    h.clickButton(button.toUtf8().constData());
    revealed.sort();
    QCOMPARE(testing::newlyShown(before, h.shownNames()), revealed);
    QCOMPARE(testing::newlyShown(h.shownNames(), before), QStringList{});   // nothing hidden
    QCOMPARE(h.image(), drawing);
}

// The equations of steps 19 to 29 stand in the second column, one row per
// step from the top down, whatever their names.
void DazererCases::secondColumnRunsDown() {
    Harness h(builtin::dazerer);
    h.runSteps(29);
    const char* inStepOrder[] = {"Label31", "Label33", "Label34", "Label32", "Label19", "Label30",
                                 "Label22", "Label27", "Label29", "Label35", "Label42", "Label43"};
    int top = 960;
    for (const char* name : inStepOrder) {
        const int i = h.session().find(name);
        QVERIFY2(i >= 0, name);
        QVERIFY2(h.shown(name), name);
        const ex::TwipRect r = h.session().controls()[i].rect;
        QCOMPARE(r.left, 13440);
        QCOMPARE(r.top, top);
        top += 360;
    }
}

// After the last step every button is shown. Step 19's button still stands
// in the first column, below step 18's; no control is named cmd20.
void DazererCases::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TwipPoint>("at");
    QTest::newRow("Cmd1") << "Cmd1" << "Начать" << TwipPoint{11160, 120};
    QTest::newRow("Cmd16") << "Cmd16" << "Очистить" << TwipPoint{12600, 120};
    QTest::newRow("cmd17") << "cmd17" << "Шаг 16" << TwipPoint{12360, 6000};
    QTest::newRow("cmd19") << "cmd19" << "Шаг 18" << TwipPoint{12360, 6720};
    QTest::newRow("cmd21") << "cmd21" << "Шаг 19" << TwipPoint{12360, 7080};
    QTest::newRow("cmd22") << "cmd22" << "Шаг 20" << TwipPoint{15480, 960};
    QTest::newRow("cmd31") << "cmd31" << "Шаг 29" << TwipPoint{15480, 4200};
}

void DazererCases::buttons() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(TwipPoint, at);
    Harness h(builtin::dazerer);
    h.runSteps(29);
    QCOMPARE(h.session().find("cmd20"), -1);
    QPushButton* b = h.button(name.toUtf8().constData());
    QVERIFY(b);
    QVERIFY(b->isVisible());
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry().topLeft(), pixelOf(at));
}

// х (U+0445) is the Cyrillic letter in Lbl1 only.
void DazererCases::captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Lbl1") << "Lbl1" << QStringLiteral("[-9;-8] y=\u0445+9");
    QTest::newRow("Label2") << "Label2" << QStringLiteral("x=-8 \u043f\u0440\u0438 y[0;2]");
    QTest::newRow("Label43") << "Label43" << QStringLiteral("[-8;-6] y=-x-8");
    QTest::newRow("Label48") << "Label48" << QStringLiteral("(6;2)");
}

void DazererCases::captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Harness h(builtin::dazerer);
    const int i = h.session().find(name.toStdString());
    QVERIFY(i >= 0);
    QCOMPARE(QString::fromStdString(h.session().controls()[i].caption), caption);
}

// Esc is the Start button's key, not the Clear button's.
void DazererCases::escPressesStart() {
    Harness h(builtin::dazerer);
    h.press({2100, 3600});      // Label25
    const QImage drawn = h.image().copy();
    h.pressEsc();
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.shown("Cmd2"));
    QVERIFY(!h.shown("Label2"));
    QCOMPARE(h.image(), drawn);
}

QTEST_MAIN(DazererCases)
#include "cases_dazerer_test.moc"
