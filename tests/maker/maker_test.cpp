// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The maker's core: points lists both ways, the layout a picture gets, the
// equations in steps, undo and redo, and where the sheet puts things.
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "engine/plane.h"
#include "engine/session.h"
#include "maker/editor.h"
#include "maker/picture_limits.h"
#include "maker/step_equations.h"
#include "maker/points_list.h"
#include "maker/make_sheet.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"

using maker::Point;
Q_DECLARE_METATYPE(maker::Picture)

namespace {

maker::Picture line(std::vector<Point> points) {
    maker::Picture p;
    p.lines.push_back({std::move(points), {}, {}});
    return p;
}

// "(0;0)(1;2)|(3;3)" for comparing lines of points at a glance.
QString shape(const maker::Picture& p) {
    QStringList lines;
    for (const maker::Line& l : p.lines) {
        QString s = l.heading.empty() ? QString() : QString::fromStdString("=" + l.heading + ":");
        for (Point q : l.points) s += QStringLiteral("(%1;%2)").arg(q.x2 / 2.0).arg(q.y2 / 2.0);
        lines << s;
    }
    return lines.join(QLatin1Char('|'));
}

std::vector<Point> row(int n, int y) {
    std::vector<Point> v;
    for (int i = 0; i < n; ++i) v.push_back(Point::whole(i % 2 ? -10 : 10, y + i % 31));
    return v;
}

// A star: `spokes` points on a line, then a line from the centre to each
// and back, so that every spoke, both ways, is the centre's to draw.
maker::Picture star(int spokes) {
    maker::Line around;
    for (int i = 0; i < spokes; ++i) around.points.push_back(Point::whole(i % 13 - 6, i / 13 * 3 - 6));
    maker::Line rays;
    const Point centre = Point::whole(0, 8);
    rays.points.push_back(centre);
    for (Point p : around.points) rays.points.insert(rays.points.end(), {p, centre});
    maker::Picture p;
    p.lines = {around, rays};
    return p;
}

std::string repeat(const char* piece, int times) {
    std::string out;
    while (times-- > 0) out += piece;
    return out;
}

// The sheet a picture makes, written and read back.
std::optional<sheetfile::SheetFile> madeAndReadBack(const maker::Picture& p, QString* error) {
    const auto made = maker::makeSheet(p, error);
    if (!made) return std::nullopt;
    sheetfile::Error e;
    const std::string text = sheetfile::write(*made, &e);
    auto back = text.empty() ? std::nullopt : sheetfile::parse(text, QStringLiteral("made.tochkograf.toml"), &e);
    if (!back) *error = e.text();
    return back;
}

}  // namespace

class MakerTest : public QObject {
    Q_OBJECT
private slots:
    void readsPointsLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("layout");
        QTest::newRow("book form") << "(−3; 6), (3; 6), (5; 6,5)"
                                   << "(-3;6)(3;6)(5;6.5)"
                                   << "";
        QTest::newRow("points, no blanks") << "(-3;6),(3;6)"
                                           << "(-3;6)(3;6)"
                                           << "";
        QTest::newRow("decimal point, plus, zeros") << "(+1.50; -0,0), (2; 0.0)"
                                                    << "(1.5;0)(2;0)"
                                                    << "";
        QTest::newRow("dot, comment, blank lines") << "# eyes\n\n(2; 6)\n  (−2; 6)  \n"
                                                   << "(2;6)|(-2;6)"
                                                   << "";
        QTest::newRow("heading over the next line only") << "== Глаз\n(1; 1)\n(2; 2)"
                                                         << "=Глаз:(1;1)|(2;2)"
                                                         << "";
        QTest::newRow("layout first") << "layout A\n(1; 1)"
                                      << "(1;1)"
                                      << "A";
        QTest::newRow("layout after a comment") << "# x\nlayout C\r\n(1; 1)\r\n"
                                                << "(1;1)"
                                                << "C";
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF(1; 1)"
                                         << "(1;1)"
                                         << "";
    }
    void readsPointsLists() {
        QFETCH(QString, text);
        QFETCH(QString, shape);
        QFETCH(QString, layout);
        sheetfile::Error error;
        const QByteArray bytes = text.toUtf8();
        const auto p =
            maker::readPoints(std::string_view(bytes.constData(), bytes.size()), QStringLiteral("p.txt"), &error);
        QVERIFY2(p, qPrintable(error.text()));
        QCOMPARE(::shape(*p), shape);
        QCOMPARE(p->layout ? QString::fromLatin1(maker::layoutName(*p->layout)) : QString(), layout);
    }

    void refusesBadLines_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray("") << "p.txt: holds no points";
        QTest::newRow("comments only") << QByteArray("# a\n\n") << "p.txt: holds no points";
        QTest::newRow("no brackets") << QByteArray("(1; 1)\n3; 6") << "p.txt:2: point 1: must be written (x; y)";
        QTest::newRow("unclosed") << QByteArray("(1; 1), (2; 3") << "p.txt:1: point 2: has no closing bracket";
        QTest::newRow("no semicolon") << QByteArray("(1, 1)")
                                      << "p.txt:1: point 1: must be written (x; y), with a semicolon";
        QTest::newRow("letter") << QByteArray("(1; x)") << "p.txt:1: point 1: \"x\" is no number";
        QTest::newRow("empty coordinate") << QByteArray("(; 1)") << "p.txt:1: point 1: \"\" is no number";
        QTest::newRow("two signs") << QByteArray("(--1; 1)") << "p.txt:1: point 1: \"--1\" is no number";
        QTest::newRow("comma at the end") << QByteArray("(1; 1),") << "p.txt:1: point 2: must be written (x; y)";
        QTest::newRow("no comma between")
            << QByteArray("(1; 1) (2; 2)") << "p.txt:1: point 1: must be followed by a comma or the end of the line";
        QTest::newRow("quarter") << QByteArray("(1; 1,25)") << "p.txt:1: point 1: 1,25 is no whole or half unit";
        QTest::newRow("huge number") << QByteArray("(1; 12345678901234567890)")
                                     << "p.txt:1: point 1: \"12345678901234567890\" is no number";
        QTest::newRow("outside every plane")
            << QByteArray("(25; 0)") << "p.txt:1: point 1: (25; 0) lies outside every plane";
        QTest::newRow("outside the named plane")
            << QByteArray("layout C\n(0; 0), (17; 0)") << "p.txt:2: point 2: (17; 0) lies outside plane C";
        QTest::newRow("repeated point") << QByteArray("(1; 1), (1; 1,0)")
                                        << "p.txt:1: point 2: repeats the point before it";
        QTest::newRow("bad layout") << QByteArray("layout D\n(1; 1)") << "p.txt:1: layout: must be A, B or C";
        QTest::newRow("layout later") << QByteArray("(1; 1)\nlayout A") << "p.txt:2: layout: may only stand first";
        QTest::newRow("empty heading") << QByteArray("==  \n(1; 1)") << "p.txt:1: heading: has no text";
        QTest::newRow("not UTF-8") << QByteArray("(1; 1)\n\xFF") << "p.txt:2: is no UTF-8 text";
        QTest::newRow("bad byte after Cyrillic lines")
            << QByteArray("# Кот\n== Глаз\n(1; 1)\n(2; 2)\n(3\xD0; 3)\n") << "p.txt:5: is no UTF-8 text";
        QTest::newRow("overlong slash") << QByteArray("(1; 1)\n(2; 2)\n(\xC0\xAF; 2)") << "p.txt:3: is no UTF-8 text";
        QTest::newRow("UTF-16 surrogate") << QByteArray("(1; 1)\n\xED\xA0\x80") << "p.txt:2: is no UTF-8 text";
        // Control characters show as escapes, and the message goes on after them.
        QTest::newRow("NUL inside a point")
            << QByteArrayLiteral("(1; 1)\n(2\0; 2)") << "p.txt:2: point 1: \"2\\u0000\" is no number";
        QTest::newRow("escape character")
            << QByteArray("(1; \x1B[31m1)") << "p.txt:1: point 1: \"\\u001B[31m1\" is no number";
    }
    void refusesBadLines() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        sheetfile::Error error;
        QVERIFY(!maker::readPoints(std::string_view(text.constData(), text.size()), QStringLiteral("p.txt"), &error));
        QCOMPARE(error.text(), message);
    }

    void refusesTooManyPoints() {
        std::string text;
        for (std::size_t i = 0; i <= maker::kMaxPoints; ++i) text += i % 2 ? "(1; 1)\n" : "(2; 2)\n";
        sheetfile::Error error;
        QVERIFY(!maker::readPoints(text, QStringLiteral("p.txt"), &error));
        QCOMPARE(error.line, static_cast<int>(maker::kMaxPoints) + 1);
    }

    void writesPointsBack() {
        maker::Picture p = line({Point::whole(-3, 6), Point::whole(3, 6), {10, 13}});
        p.title = "Рыба";
        p.layout = records::Layout::B;
        p.lines.push_back({{Point::whole(2, 6)}, {}, "Глаз"});
        const std::string text = maker::writePoints(p);
        QCOMPARE(QString::fromStdString(text),
                 QStringLiteral("# Рыба\nlayout B\n(−3; 6), (3; 6), (5; 6,5)\n== Глаз\n(2; 6)\n"));
        sheetfile::Error error;
        const auto back = maker::readPoints(text, QStringLiteral("p.txt"), &error);
        QVERIFY(back);
        QCOMPARE(shape(*back), shape(p));
        QCOMPARE(back->layout, p.layout);
        QCOMPARE(back->title, p.title);
    }

    // The worksheet and the window take the picture's title; an untitled
    // picture takes its file's name, whether saved as a sheet or a list.
    void anUntitledPictureIsNamedForItsFile() {
        maker::Picture p = line({Point::whole(0, 0), Point::whole(3, 3)});
        QString error;
        const auto sheetOf = [&](const QString& file) { return maker::makeSheet(p, &error, file).value().program; };
        QCOMPARE(sheetOf(QStringLiteral("/home/t/Домик.tochkograf.toml")), std::string("Домик"));
        QCOMPARE(sheetOf(QString()), std::string(maker::kUntitled));
        const std::string text = maker::writePoints(p);
        QVERIFY2(!text.starts_with("#"), text.c_str());  // no title to keep: the file names it
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("Домик.txt"));
        QFile f(list);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text.data(), qint64(text.size())) == qint64(text.size()));
        f.close();
        sheetfile::Error e;
        const auto back = maker::loadPoints(list, &e);
        QVERIFY2(back, qPrintable(e.text()));
        QCOMPARE(maker::makeSheet(*back, &error)->title, std::string("Домик"));
        p.title = "Дом";
        QCOMPARE(sheetOf(QStringLiteral("Домик.tochkograf.toml")), std::string("Дом"));
    }

    void choosesTheSmallestLayout_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("layout");
        QTest::newRow("C corner") << 16 << 11 << "C";
        QTest::newRow("C other corner") << -14 << -12 << "C";
        QTest::newRow("A beyond C on x") << 17 << 0 << "A";
        QTest::newRow("A beyond C on y") << 0 << -16 << "A";
        QTest::newRow("B beyond A") << -18 << 0 << "B";
        QTest::newRow("B corner") << 24 << -18 << "B";
        QTest::newRow("none") << 0 << 17 << "";
    }
    void choosesTheSmallestLayout() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, layout);
        const auto l = maker::layoutFor(line({Point::whole(0, 0), Point::whole(x, y)}));
        QCOMPARE(l ? QString::fromLatin1(maker::layoutName(*l)) : QString(), layout);
    }

    void groupsEquationsIntoSteps() {
        maker::Picture p =
            line({Point::whole(-3, 6), Point::whole(3, 6), {10, 13}, Point::whole(5, 3), Point::whole(5, 7)});
        p.lines.push_back({{Point::whole(-2, 6)}, {}, "Глаза"});
        p.lines.push_back({{Point::whole(2, 6)}, {}, {}});
        p.perStep = 3;
        QStringList got;
        for (const maker::Step& s : maker::steps(p)) {
            QStringList reveals;
            for (const maker::Equation& e : s.reveals) reveals << QString::fromStdString(e.caption);
            got << QString::fromStdString(s.heading) + "{" + reveals.join(QStringLiteral(" / ")) + "}";
        }
        QCOMPARE(got, QStringList({"{[-3;3] y=6 / [3;5] y=0,25x+5,25 / x=5 при y[3;6,5]}", "{x=5 при y[3;7]}",
                                   "Глаза{(-2;6) / (2;6)}"}));
    }

    // The press that draws a side closing on a drawn point comes with the
    // step of that side's other end: its equation is revealed there too.
    void revealsASideWithThePressThatDrawsIt_data() {
        QTest::addColumn<maker::Picture>("picture");
        QTest::addColumn<QStringList>("steps");
        const Point a = Point::whole(0, 0), b = Point::whole(4, 0), c = Point::whole(0, 4), d = Point::whole(4, 4);
        QTest::newRow("a triangle closed")
            << line({a, b, c, a}) << QStringList{"{[0;4] y=0}", "{[0;4] y=-x+4 / x=0 при y[0;4]}"};
        maker::Picture twice = line({a, b, c, a, b});
        QTest::newRow("a side drawn again stays")
            << twice << QStringList{"{[0;4] y=0}", "{[0;4] y=-x+4 / x=0 при y[0;4]}", "{[0;4] y=0}"};
        // The second line ends on the first: the press on its last new
        // point draws the side back to it.
        maker::Picture joined = line({a, b});
        joined.lines.push_back({{c, d, a}, {}, "Крыша"});
        joined.perStep = 1;
        QTest::newRow("a line ending on a drawn point")
            << joined << QStringList{"{[0;4] y=0}", "Крыша{[0;4] y=4 / [0;4] y=x}"};
        // A step may then reveal more than its share.
        maker::Picture pairs = line({a, b, c, a});
        pairs.perStep = 2;
        QTest::newRow("two a step") << pairs << QStringList{"{[0;4] y=0 / [0;4] y=-x+4 / x=0 при y[0;4]}"};
    }
    void revealsASideWithThePressThatDrawsIt() {
        QFETCH(maker::Picture, picture);
        QFETCH(QStringList, steps);
        QStringList got;
        for (const maker::Step& s : maker::steps(picture)) {
            QStringList reveals;
            for (const maker::Equation& e : s.reveals) reveals << QString::fromStdString(e.caption);
            got << QString::fromStdString(s.heading) + "{" + reveals.join(QStringLiteral(" / ")) + "}";
        }
        QCOMPARE(got, steps);
    }

    void undoesEveryChange() {
        maker::Editor e;
        QVERIFY(e.addPoint(Point::whole(0, 0)));
        QVERIFY(!e.addPoint(Point::whole(0, 0)));   // no segment of no length
        QVERIFY(!e.addPoint({1, 0}));               // half units are off
        QVERIFY(!e.addPoint(Point::whole(30, 0)));  // off every plane
        QVERIFY(e.addPoint(Point::whole(2, 0)));
        QVERIFY(e.lastWasAppend());
        e.endLine();
        QVERIFY(e.addPoint(Point::whole(5, 5)));
        QVERIFY(!e.lastWasAppend());  // a new line
        QCOMPARE(shape(e.picture()), QStringLiteral("(0;0)(2;0)|(5;5)"));
        QVERIFY(e.movePoint(0, 1, Point::whole(3, 1)));
        QVERIFY(e.setHeading(1, "Глаз"));
        QVERIFY(e.setTitle("Кот"));
        const maker::Picture done = e.picture();
        QVERIFY(e.deleteLine(0));
        QCOMPARE(shape(e.picture()), QStringLiteral("=Глаз:(5;5)"));
        QVERIFY(e.undo());
        QCOMPARE(e.picture(), done);
        for (int i = 0; i < 5; ++i) QVERIFY(e.undo());
        QCOMPARE(shape(e.picture()), QStringLiteral("(0;0)"));
        QVERIFY(!e.undo() || e.picture().lines.empty());
        while (e.redo()) {}
        QCOMPARE(shape(e.picture()), QStringLiteral("=Глаз:(5;5)"));
        QVERIFY(e.undo());
        QVERIFY(e.addPoint(Point::whole(6, 6)));  // a new change drops what redo held
        QVERIFY(!e.canRedo());
    }

    void revisionNamesTheState() {
        maker::Editor e;
        const long saved = e.revision();
        QVERIFY(e.addPoint(Point::whole(0, 0)));
        const long one = e.revision();
        QVERIFY(e.addPoint(Point::whole(1, 0)));
        QVERIFY(e.revision() != one && e.revision() != saved);
        QVERIFY(e.undo());
        QCOMPARE(e.revision(), one);
        QVERIFY(e.undo());
        QCOMPARE(e.revision(), saved);  // back to the file: saved
        QVERIFY(e.redo());
        QCOMPARE(e.revision(), one);
        // A new change after an undo is a state never seen, even where the
        // count of changes matches the one undone.
        QVERIFY(e.addPoint(Point::whole(2, 0)));
        QVERIFY(e.revision() != one && e.revision() != saved);
        e.endLine();  // no change of the picture
        const long two = e.revision();
        QVERIFY(e.setTitle("Кот"));
        QVERIFY(e.undo());
        QCOMPARE(e.revision(), two);
    }

    // Saved is a state, as a clean undo stack keeps it: undo and redo back
    // to it count as saved; a restored drawing is saved nowhere.
    void savedIsAState() {
        maker::Editor e;
        QVERIFY(!e.isModified());
        QVERIFY(e.addPoint(Point::whole(0, 0)));
        QVERIFY(e.isModified());
        e.setSaved();
        QVERIFY(e.addPoint(Point::whole(1, 0)));
        QVERIFY(e.isModified());
        QVERIFY(e.undo());
        QVERIFY(!e.isModified());
        QVERIFY(e.undo());
        QVERIFY(e.isModified());
        QVERIFY(e.redo());
        QVERIFY(!e.isModified());
        e.endLine();  // no change of the picture
        QVERIFY(!e.isModified());
        e.setSavedNowhere();
        QVERIFY(e.isModified());
        QVERIFY(e.undo() && e.isModified());
        QVERIFY(e.redo() && e.isModified());
    }

    // Drags and right clicks name a point by where it is drawn: a later
    // line's lies on top, and where that one may not move, the one under it
    // goes.
    void findsThePointUnderTheMouse() {
        maker::Picture p = line({Point::whole(0, 0), Point::whole(1, 1)});
        p.lines.push_back({{Point::whole(1, 1), Point::whole(3, 3)}, {}, {}});
        maker::Editor e(p);
        QVERIFY(e.deletePointAt(Point::whole(1, 1)));
        QCOMPARE(shape(e.picture()), QStringLiteral("(0;0)(1;1)|(3;3)"));
        QVERIFY(e.undo());
        QVERIFY(e.movePointAt(Point::whole(1, 1), Point::whole(2, 1)));
        QCOMPARE(shape(e.picture()), QStringLiteral("(0;0)(1;1)|(2;1)(3;3)"));
        QVERIFY(e.undo());
        // Onto its neighbour the top one may not go: the one under it does.
        QVERIFY(e.movePointAt(Point::whole(1, 1), Point::whole(3, 3)));
        QCOMPARE(shape(e.picture()), QStringLiteral("(0;0)(3;3)|(1;1)(3;3)"));
        QVERIFY(!e.movePointAt(Point::whole(5, 5), Point::whole(6, 6)));
        QVERIFY(!e.deletePointAt(Point::whole(5, 5)));
        QCOMPARE(e.currentLine(), 1);  // no open line: the last
        e.endLine();
        QVERIFY(e.addPoint(Point::whole(-4, 4)));
        QCOMPARE(e.currentLine(), 2);
    }

    // Spokes towards a point that the pupil reaches after all their rims: the
    // press on it draws every spoke, so the click that would give it a 51st
    // item is refused at once, saying why, and the picture stays as it was;
    // a move onto the point is refused the same way.
    void refusesAClickThatAPressCouldNotDraw() {
        maker::Editor editor;
        const Point hub = Point::whole(0, 0);
        auto rim = [](int i) { return Point::whole(i % 25 - 12, 2 + i / 25); };
        for (int i = 0; i < 51; ++i) {
            QVERIFY(editor.addPoint(rim(i)));
            editor.endLine();
        }
        for (int i = 0; i < 50; ++i) {
            QVERIFY(editor.addPoint(rim(i)));
            const bool added = editor.addPoint(hub);
            QCOMPARE(added, i < 49);  // 49 segments and the dot: 50 items
            QCOMPARE(editor.refusal().isEmpty(), added);
            editor.endLine();
        }
        QVERIFY2(editor.refusal().contains(QStringLiteral("(0; 0)")), qPrintable(editor.refusal()));
        QCOMPARE(editor.picture().lines.back().points, std::vector{rim(49)});  // the click before stays
        QVERIFY(editor.addPoint(rim(50)));
        QVERIFY(editor.addPoint(Point::whole(12, 5)));
        QVERIFY(!editor.movePointAt(Point::whole(12, 5), hub));
        QVERIFY(!editor.refusal().isEmpty());
        QCOMPARE(editor.picture().lines.back().points, (std::vector{rim(50), Point::whole(12, 5)}));
        QVERIFY(!maker::beyondLimits(editor.picture()));
    }

    void deletingAPointJoinsItsNeighbours() {
        maker::Editor e(line({Point::whole(0, 0), Point::whole(1, 1), Point::whole(0, 0), Point::whole(2, 2)}));
        QVERIFY(e.deletePoint(0, 1));
        QCOMPARE(shape(e.picture()), QStringLiteral("(0;0)(2;2)"));
        QVERIFY(e.deletePoint(0, 0));
        QVERIFY(e.deletePoint(0, 0));
        QVERIFY(e.picture().lines.empty());
    }

    void laysOutColumns() {
        maker::Picture p = line(row(40, -15));  // 39 equations: two columns
        p.lines.push_back({{Point::whole(1, 1)}, {}, "Глаз"});
        QString error;
        const auto made = maker::makeSheet(p, &error);
        QVERIFY2(made, qPrintable(error));
        const records::Sheet& s = *made;
        QCOMPARE(s.layout, records::Layout::A);
        QCOMPARE(s.steps.size(), std::size_t(40));
        QCOMPARE(s.steps[0].reveals[0].at, records::TwipPoint(8280, 720));
        QCOMPARE(s.steps[1].reveals[0].at, records::TwipPoint(8280, 1080));
        // A step's button beside the last equation of the step before.
        QCOMPARE(s.steps[1].at.y, s.steps[0].reveals[0].at.y);
        QVERIFY(s.steps[1].at.x >= 8280 + s.steps[0].reveals[0].width);
        const records::EquationLabel& last = s.steps.back().reveals[0];
        QVERIFY(last.at.x > s.steps[1].at.x + records::kStepButtonSize.width);  // second column
        QCOMPARE(last.at.y - 360, s.labels[0].at.y);                            // under its heading
        QCOMPARE(QString::fromUtf8(s.labels[0].caption), QStringLiteral("Глаз"));
        QVERIFY(s.client.width <= maker::kMaxClient.width && s.client.height <= maker::kMaxClient.height);
        QCOMPARE(QString::fromUtf8(s.closing->caption), QStringLiteral("Рисунок готов!"));
        // The point (1, 1) of layout A at (4100, 3100): its square reaches
        // 100 twips left of and above it.
        QCOMPARE(s.targets.back().square, records::TwipPoint(4000, 3000));
        QCOMPARE(s.order.front(), s.targets.front().name);
    }

    void refusesWhatDoesNotFit() {
        QString error;
        QVERIFY(!maker::makeSheet(maker::Picture{}, &error));
        QCOMPARE(error, QStringLiteral("the picture has no points"));
        // Dots on layout A: five columns of 25 fit, and not one equation more.
        maker::Picture big;
        big.layout = records::Layout::A;
        for (int i = 0; i < 125; ++i) big.lines.push_back({{Point::whole(i % 30 - 14, i / 30)}, {}, {}});
        QVERIFY2(maker::makeSheet(big, &error), qPrintable(error));
        big.lines.push_back({{Point::whole(7, 7)}, {}, {}});
        QVERIFY(!maker::makeSheet(big, &error));
        QCOMPARE(error,
                 QStringLiteral("the 126 equations do not fit one window: it holds 5 columns of 25 rows; "
                                "equation 126 (\"(7;7)\", line 126 of the picture) and those after it do not fit"));
        // One line of many points: the columns its captions leave room for
        // are full, the equation after them is named by its number, and the
        // picture that ends before it fits.
        const maker::Picture many = line(row(400, -15));
        QVERIFY(!maker::makeSheet(many, &error));
        const auto m =
            QRegularExpression(
                QStringLiteral("^the 399 equations do not fit one window: it holds (\\d+) columns of 25 rows; "
                               "equation (\\d+) \\(\"(.*)\", line 1 of the picture\\) and those after it do not fit$"))
                .match(error);
        QVERIFY2(m.hasMatch(), qPrintable(error));
        const int fit = m.captured(1).toInt(), first = m.captured(2).toInt();
        QVERIFY(fit >= 1);
        QCOMPARE(first, 25 * fit + 1);
        // Counted as the list shows them, in the order of the steps: the
        // sides that close on a drawn point come with the press that draws them.
        std::vector<std::string> shown;
        for (const maker::Step& s : maker::steps(many))
            for (const maker::Equation& e : s.reveals) shown.push_back(e.caption);
        QCOMPARE(m.captured(3), QString::fromStdString(shown[first - 1]));
        QVERIFY2(maker::makeSheet(line(row(first, -15)), &error), qPrintable(error));
        // A heading no column holds, whatever else fits; a control character
        // in it shows as an escape.
        maker::Picture wide = line({Point::whole(0, 0), Point::whole(1, 1)});
        wide.layout = records::Layout::A;
        wide.lines.push_back({{Point::whole(2, 2)}, {}, "Глаза\x01 " + std::string(60, 'W')});
        QVERIFY(!maker::makeSheet(wide, &error));
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^the heading \"Глаза\\\\u0001 W{27}…\" of line 2 of the picture is \\d+ px wide; "
                                    "a column of one window holds 736 px$"))
                     .match(error)
                     .hasMatch(),
                 qPrintable(error));
        maker::Picture off = line({Point::whole(0, 0), Point::whole(17, 0)});
        off.layout = records::Layout::C;
        QVERIFY(!maker::makeSheet(off, &error));
        QCOMPARE(error, QStringLiteral("the point (17; 0) lies outside plane C"));
    }

    // Clicked back and forth between two points, 51 segments: each press
    // draws each way once, the last time it comes, and the picture a pupil
    // gets is the one of every segment.
    void aZigzagKeepsWithinWhatAPressDraws() {
        std::string text = "# Зигзаг\n";
        for (int i = 0; i < 26; ++i) text += i ? ", (0; 0), (1; 0)" : "(0; 0), (1; 0)";
        sheetfile::Error e;
        auto picture = maker::readPoints(text, QStringLiteral("zigzag.txt"), &e);
        QVERIFY2(picture, qPrintable(e.text()));
        // The last segment each way in a colour of its own: that colour shows.
        picture->lines.push_back(
            {{Point::whole(1, 0), Point::whole(0, 0)}, {records::palette(9), records::palette(9), 60}, {}});
        QString error;
        const auto back = madeAndReadBack(*picture, &error);
        QVERIFY2(back, qPrintable(error));
        const records::Sheet& s = back->sheet;
        QCOMPARE(s.targets.size(), std::size_t(2));
        QCOMPARE(s.targets[1].drawing.items.size(), std::size_t(3));

        engine::Canvas direct(s.client, s.background);
        engine::drawPlane(direct, s.layout);
        direct.setFillSolid(true);
        direct.setFillColour(records::palette(13));
        const auto at = [&](Point p) { return engine::toTwips(s.layout, p.plane()); };
        direct.circle(at(Point::whole(0, 0)).x, at(Point::whole(0, 0)).y, 60, records::palette(13));
        for (const maker::Line& l : picture->lines)
            for (std::size_t i = 0; i + 1 < l.points.size(); ++i)
                direct.line(at(l.points[i]).x, at(l.points[i]).y, at(l.points[i + 1]).x, at(l.points[i + 1]).y,
                            l.style.segment);
        direct.circle(at(Point::whole(1, 0)).x, at(Point::whole(1, 0)).y, 60, records::palette(13));
        engine::Session session(s);
        for (Point p : {Point::whole(0, 0), Point::whole(1, 0)})
            QVERIFY(!session.press({static_cast<int>(std::lround(at(p).x)), static_cast<int>(std::lround(at(p).y))})
                         .message);
        QCOMPARE(session.canvas().image(), direct.image());
    }

    // Up to each limit the sheet is made and reads back; one past it the
    // maker refuses, saying which limit and what to change.
    void refusesWhatNoSheetFileHolds_data() {
        QTest::addColumn<maker::Picture>("at");
        QTest::addColumn<maker::Picture>("past");
        QTest::addColumn<QString>("message");
        const maker::Picture two = line({Point::whole(0, 0), Point::whole(1, 0)});
        auto titled = [&](std::string title) {
            maker::Picture p = two;
            p.title = std::move(title);
            return p;
        };
        auto headed = [&](std::string heading) {
            maker::Picture p = two;
            p.lines[0].heading = std::move(heading);
            return p;
        };
        auto closing = [&](std::string text) {
            maker::Picture p = two;
            p.closing = std::move(text);
            return p;
        };
        auto perStep = [](int per) {
            maker::Picture p = line(row(52, -15));
            p.perStep = per;
            return p;
        };
        auto radius = [&](int r) {
            maker::Picture p = two;
            p.lines[0].style.radius = r;
            return p;
        };
        const std::string accents = repeat("\xCC\x81", 127);
        QTest::newRow("title") << titled(std::string(256, 'a')) << titled(std::string(257, 'a'))
                               << "the title is 257 bytes long in UTF-8, more than the 256 a sheet keeps: shorten it";
        QTest::newRow("heading in combining accents")
            << headed("a" + accents) << headed("a" + accents + "\xCC\x81")
            << QString::fromUtf8("the heading \"a" + accents.substr(0, 38) +
                                 "…\" is 257 bytes long in UTF-8, more than the 256 a sheet keeps: shorten it");
        QTest::newRow("closing message")
            << closing(repeat("б", 128)) << closing(std::string(257, 'b'))
            << "the closing message is 257 bytes long in UTF-8, more than the 256 a sheet keeps: shorten it";
        QTest::newRow("equations a step")
            << perStep(50) << perStep(51)
            << "step 1 reveals 51 equations, more than the 50 one step may: set fewer equations per step";
        QTest::newRow("items a press")
            << star(24) << star(25)
            << "a press on the point (0; 8) would draw 50 different segments and its dot, more than the 50 items "
               "one press may draw: end some of those segments at another point";
        QTest::newRow("radius") << radius(1500) << radius(1501)
                                << "the dot on the point (0; 0) has a radius of 1501 twips, and a sheet takes 1 to "
                                   "1500: choose another radius";
        QTest::newRow("no radius") << radius(1) << radius(0)
                                   << "the dot on the point (0; 0) has a radius of 0 twips, and a sheet takes 1 to "
                                      "1500: choose another radius";
    }
    void refusesWhatNoSheetFileHolds() {
        QFETCH(maker::Picture, at);
        QFETCH(maker::Picture, past);
        QFETCH(QString, message);
        QString error;
        QVERIFY2(madeAndReadBack(at, &error), qPrintable(error));
        QVERIFY(!maker::makeSheet(past, &error));
        QCOMPARE(error, message);
    }

    void halfUnitsMakeNotesOnly() {
        maker::Picture p = line({Point::whole(0, 0), {5, 1}, Point::whole(4, 4)});
        p.halfUnits = true;
        QString error;
        const auto made = maker::makeSheet(p, &error);
        QVERIFY(made);
        QCOMPARE(QString::fromUtf8(made->steps[0].reveals[0].caption), QStringLiteral("[0;2,5] y=0,2x"));
        const engine::Session session(*made);
        QVERIFY(session.reachable(session.find("Pt2")));
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    MakerTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "maker_test.moc"
