// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Redezoz: layout B, the three headings, the steps that reveal three and two
// equations, the targets that close a figure with two segments, the dots
// drawn before their segments, the eye's big dot and the axis numbers whose
// names do not follow the axes.
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/fonts.h"
#include "tests/support.h"

using namespace ex;
using testing::Harness;
using testing::newlyShown;
using testing::plane;
using testing::rgbAt;
using testing::strayPixels;
using testing::undrawn;

Q_DECLARE_METATYPE(ex::Rgb)

namespace {

constexpr Rgb kBlue{0, 0, 255};      // every segment
constexpr Rgb kDot = palette(3);     // every dot
constexpr Rgb kBackground{192, 192, 255};
const ex::Sheet& kSheet = builtin::redezoz;

// The step buttons in the order of the chain, "Начать" first.
const char* const kChain[] = {
    "Cmd1",  "Cmd2",  "Cmd3",  "Cmd4",  "Cmd5",  "Cmd6",  "Cmd7",  "Cmd8",  "Cmd9",  "Cmd10",
    "Cmd11", "Cmd12", "Cmd13", "Cmd14", "Cmd15", "cmd17", "cmd18", "cmd19", "cmd21", "cmd22",
    "cmd23", "cmd24", "cmd25", "cmd26", "cmd27", "cmd28", "cmd29", "cmd30", "cmd31", "cmd32"};
constexpr int kSteps = 30;
static_assert(sizeof(kChain) / sizeof(kChain[0]) == kSteps);

TwipPoint twip(QPoint p) { return {p.x(), p.y()}; }

}  // namespace

class RedezozTest : public QObject {
    Q_OBJECT
private slots:
    void layoutB_data();
    void layoutB();
    void targetsOnLayoutB_data();
    void targetsOnLayoutB();
    void clearRedrawsLayoutB();
    void escapePressesStart();
    void bigButtonFonts();
    void headings_data();
    void headings();
    void stepReveals_data();
    void stepReveals();
    void twoSegmentTargets_data();
    void twoSegmentTargets();
    void dotUnderSegments_data();
    void dotUnderSegments();
    void eyeDotRadius_data();
    void eyeDotRadius();
    void axisNumberNames_data();
    void axisNumberNames();
    void targetsDrawOtherPoints_data();
    void targetsDrawOtherPoints();
    void namedPointsWithoutTarget_data();
    void namedPointsWithoutTarget();
    void secondFinStaysOpen();
};

void RedezozTest::layoutB_data() {
    QTest::addColumn<QPoint>("at");   // twips
    QTest::addColumn<Rgb>("colour");
    QTest::newRow("origin") << QPoint(4700, 3300) << kBlack;
    QTest::newRow("white strip under the last grid line") << QPoint(5000, 6950) << kWhite;
    QTest::newRow("y axis through the strip") << QPoint(4700, 6950) << kBlack;
    QTest::newRow("x axis right of x = 14") << QPoint(8010, 3300) << kBlack;
    QTest::newRow("white cell right of x = 14") << QPoint(8010, 3010) << kWhite;
    QTest::newRow("right edge of the box") << QPoint(9500, 3010) << kBlack;
    QTest::newRow("beside the box") << QPoint(9560, 3010) << kBackground;
    QTest::newRow("below the box") << QPoint(5000, 7050) << kBackground;
}

void RedezozTest::layoutB() {
    QFETCH(QPoint, at);
    QFETCH(Rgb, colour);
    Harness h(kSheet);
    QCOMPARE(h.pixel(twip(at)), colour);
}

void RedezozTest::targetsOnLayoutB_data() {
    // Hit squares and dots in twips: origin (4700, 3300), 200 twips a unit.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("dot");
    QTest::newRow("Label50 (-16, -1)") << QPoint(1500, 3500) << QPoint(1500, 3500);
    QTest::newRow("Label23 (19, -5)") << QPoint(8500, 4300) << QPoint(8500, 4300);
    QTest::newRow("Label52 (19, -12)") << QPoint(8620, 5820) << QPoint(8500, 5700);
}

void RedezozTest::targetsOnLayoutB() {
    QFETCH(QPoint, press);
    QFETCH(QPoint, dot);
    Harness h(kSheet);
    h.press(twip(press));
    QCOMPARE(h.pixel(twip(dot)), kDot);
    QVERIFY(h.messages.empty());
}

void RedezozTest::clearRedrawsLayoutB() {
    Harness h(kSheet);
    const QImage bare = h.image();
    QVERIFY(h.runSteps(kSteps, kChain));
    for (PlanePoint p : {PlanePoint{-16, 4}, {-2, -3}, {-5, 0}, {6, 1}, {19, -12}})
        h.pressPoint(p);
    QVERIFY(h.image() != bare);

    h.clickButton("Cmd16");
    // The bare plane of layout B again; the edges of the white box may grow
    // by a pixel under the wider pen.
    const PlaneGeometry& g = planeGeometry(Layout::B);
    const QRect edges(pixelOf(g.left) - 1, pixelOf(g.top) - 1,
                      pixelOf(g.right) - pixelOf(g.left) + 3, pixelOf(g.bottom) - pixelOf(g.top) + 3);
    const QRect inner = edges.adjusted(2, 2, -2, -2);
    const QImage& after = h.image();
    int differ = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QPoint p(x, y);
            const bool onEdge = edges.contains(p) && !inner.contains(p);
            if (!onEdge && after.pixel(p) != bare.pixel(p)) ++differ;
        }
    QCOMPARE(differ, 0);
    QCOMPARE(h.pixel({5000, 6950}), kWhite);
    QCOMPARE(h.pixel({4700, 6950}), kBlack);
    for (const char* heading : {"Label29", "Label35", "Label47"}) QVERIFY(h.shown(heading));
    QVERIFY(!h.shown("Lbl1"));
    QVERIFY(!h.shown("Label48"));
    QVERIFY(!h.button("Cmd2")->isVisible());
}

void RedezozTest::escapePressesStart() {
    Harness h(kSheet);
    h.pressEsc();
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.button("Cmd2")->isVisible());
    QVERIFY(!h.shown("Label2"));

    // Once "Начать" ran, Esc changes nothing: it neither clears nor goes on.
    h.pressPoint({-16, -1});
    const QImage drawn = h.image();
    const QStringList shown = h.shownNames();
    h.pressEsc();
    QCOMPARE(h.shownNames(), shown);
    QCOMPARE(h.image(), drawn);
    QCOMPARE(h.pixelAt({-16, -1}), kDot);
    QVERIFY(h.messages.empty());
}

void RedezozTest::bigButtonFonts() {
    // "Начать" in the System font, "Очистить" with the engine's Times New Roman.
    Harness h(kSheet);
    const QFont start = h.button("Cmd1")->font();
    const QFont clear = h.button("Cmd16")->font();
    QCOMPARE(clear, toQFont(kClearFont));
    QVERIFY(start.family() != clear.family());
    QVERIFY(start.bold());
}

void RedezozTest::headings_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rect");      // twips
    QTest::addColumn<QPoint>("inside");   // on the window background
    QTest::addColumn<QPoint>("beside");
    QTest::newRow("Плавник 1") << "Label29" << "Плавник 1" << QRect(13920, 600, 1815, 255)
                               << QPoint(14500, 700) << QPoint(13905, 700);
    QTest::newRow("Плавник 2") << "Label35" << "Плавник 2" << QRect(13920, 3600, 1815, 255)
                               << QPoint(14500, 3700) << QPoint(14500, 3870);
    QTest::newRow("Глаз") << "Label47" << "Глаз" << QRect(13920, 7320, 1695, 255)
                          << QPoint(14500, 7400) << QPoint(14500, 7290);
}

void RedezozTest::headings() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, rect);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, beside);
    const QByteArray n = name.toUtf8();
    Harness h(kSheet);
    const int i = h.session().find(n.constData());
    QVERIFY(i >= 0 && h.session().shown(i));
    QCOMPARE(QString::fromStdString(h.session().controls()[i].caption), caption);

    // Painted underlined: one row of the caption runs on unbroken for more
    // than any letter is wide.
    const QImage shot = h.grab();
    int longestRun = 0;
    for (int y = pixelOf(rect.top()); y <= pixelOf(rect.bottom()); ++y) {
        int run = 0;
        for (int x = pixelOf(rect.left()); x <= pixelOf(rect.right()); ++x) {
            run = shot.pixel(x, y) != h.image().pixel(x, y) ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    QVERIFY2(longestRun >= 20, qPrintable(QString::number(longestRun)));

    const QImage bare = h.image();
    h.press(twip(inside));
    QVERIFY(h.messages.empty());
    QCOMPARE(h.image(), bare);
    h.press(twip(beside));
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("Redezoz"));
    QCOMPARE(h.messages[0].text, QStringLiteral("Точка указана неправильно"));

    QVERIFY(h.runSteps(kSteps, kChain));
    h.clickButton("Cmd16");
    QVERIFY(h.session().shown(i));
    QVERIFY(h.paintsOver(rect));
}

void RedezozTest::stepReveals_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<QRect>>("rects");   // twips
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("nextCaption");
    QTest::addColumn<QPoint>("nextAt");        // twips

    QTest::newRow("step 17: three, then the second column")
        << 17 << QStringList{"Label20", "Label21", "Label22"}
        << QStringList{"[-16;-14] y=x+20", "x=-16 при y[-1;4]", "[-3;-2] y=-2"}
        << QList<QRect>{{10200, 6720, 1935, 255}, {10200, 7080, 1935, 255}, {13440, 960, 1935, 255}}
        << "cmd19" << "Шаг 18" << QPoint(15480, 960);
    QTest::newRow("step 18: cmd19, then cmd21")
        << 18 << QStringList{"Label30"} << QStringList{"[-2;-1] y=x"}
        << QList<QRect>{{13440, 1320, 1935, 255}} << "cmd21" << "Шаг 19" << QPoint(15480, 1320);
    // Label19 stands on the row below Label34.
    QTest::newRow("step 22: three, Label19 below Label34")
        << 22 << QStringList{"Label19", "Label34", "Label43"}
        << QStringList{"[-3;-2] y=-x-5", "[-2;1] y=-3", "[18;19] y=-2x+33"}
        << QList<QRect>{{13440, 3120, 1935, 255}, {13440, 2760, 1935, 255}, {13440, 3960, 1935, 255}}
        << "cmd25" << "Шаг 23" << QPoint(15480, 3960);
    QTest::newRow("step 30: two, no button")
        << 30 << QStringList{"Label48", "Label59"} << QStringList{"(-5;0)", "[18;19] y=4x-82"}
        << QList<QRect>{{14160, 7680, 1455, 255}, {13440, 6840, 2055, 255}} << "" << ""
        << QPoint();
}

void RedezozTest::stepReveals() {
    QFETCH(int, step);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, captions);
    QFETCH(QList<QRect>, rects);
    QFETCH(QString, next);
    QFETCH(QString, nextCaption);
    QFETCH(QPoint, nextAt);
    Harness h(kSheet);
    QVERIFY(h.runSteps(step - 1, kChain));
    for (const QRect& r : rects) QVERIFY(!h.paintsOver(r));
    const QStringList before = h.shownNames();

    h.clickButton(kChain[step - 1]);

    QStringList expected = labels;
    if (!next.isEmpty()) expected << next;
    expected.sort();
    QCOMPARE(newlyShown(before, h.shownNames()), expected);
    QCOMPARE(h.shownNames().size(), before.size() + expected.size());
    for (int i = 0; i < labels.size(); ++i) {
        const QByteArray name = labels[i].toUtf8();
        const Control& c = h.session().controls()[h.session().find(name.constData())];
        QCOMPARE(QString::fromStdString(c.caption), captions[i]);
        QVERIFY2(h.paintsOver(rects[i]), name.constData());
    }
    if (!next.isEmpty()) {
        QPushButton* b = h.button(next.toUtf8().constData());
        QVERIFY(b && b->isVisible());
        QCOMPARE(b->text(), nextCaption);
        QCOMPARE(b->pos(), QPoint(pixelOf(nextAt.x()), pixelOf(nextAt.y())));
    }

    // The same button again changes nothing.
    const QStringList once = h.shownNames();
    h.clickButton(kChain[step - 1]);
    QCOMPARE(h.shownNames(), once);
}

void RedezozTest::twoSegmentTargets_data() {
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QList<QLineF>>("segments");   // plane units
    // Lbl11 closes the outline at (-16, 4): from (-14, 6) and from (-16, -1).
    QTest::newRow("Lbl11") << QPointF(-16, 4)
                           << QList<QLineF>{{-14, 6, -16, 4}, {-16, -1, -16, 4}};
    // Label27 closes the first fin at (-2, -3): from (1, -3) and from (-3, -2).
    QTest::newRow("Label27") << QPointF(-2, -3)
                             << QList<QLineF>{{1, -3, -2, -3}, {-3, -2, -2, -3}};
}

void RedezozTest::twoSegmentTargets() {
    QFETCH(QPointF, target);
    QFETCH(QList<QLineF>, segments);
    Harness h(kSheet);
    const QImage before = h.image();
    h.pressPoint(plane(target));   // one click
    QVERIFY(h.messages.empty());
    std::vector<std::pair<QPoint, QPoint>> inPixels;
    for (const QLineF& s : segments) {
        // The middle and a quarter of the way along, both away from the dot.
        for (double t : {0.25, 0.5}) {
            const QPointF p = s.pointAt(t);
            QVERIFY2(h.pixelAt(plane(p)) == kBlue,
                     qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
        inPixels.push_back({h.pixelOfPoint(plane(s.p1())), h.pixelOfPoint(plane(s.p2()))});
    }
    // Nothing else: two segments and the dot.
    const QPoint dot = h.pixelOfPoint(plane(target));
    QCOMPARE(strayPixels(before, h.image(), {dot}, inPixels, 2.5, 6.5), 0);
}

void RedezozTest::dotUnderSegments_data() {
    // The dot's centre, a pixel inside the dot on a segment leaving it and
    // a pixel inside the dot away from every segment.
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<Rgb>("centre");
    QTest::addColumn<QPoint>("along");    // px from the centre
    QTest::addColumn<Rgb>("alongColour");
    QTest::addColumn<QPoint>("aside");    // px from the centre, always the dot's colour

    // Dot first: the segments run over it up to its centre.
    QTest::newRow("Label27, two segments") << QPointF(-2, -3) << kBlue << QPoint(2, 0) << kBlue
                                           << QPoint(0, 2);
    QTest::newRow("Label51, to (21, -6)") << QPointF(6, 1) << kBlue << QPoint(2, 1) << kBlue
                                          << QPoint(-2, 0);
    QTest::newRow("Lbl10, to (5, 3)") << QPointF(3, 2) << kBlue << QPoint(2, -1) << kBlue
                                      << QPoint(-2, 0);
    // Dot last: it lies over the ends of its segments.
    QTest::newRow("Lbl11, dot last") << QPointF(-16, 4) << kDot << QPoint(2, -2) << kDot
                                     << QPoint(-2, 0);
    QTest::newRow("Label41, dot last") << QPointF(1, -1) << kDot << QPoint(-2, 0) << kDot
                                       << QPoint(2, 0);
}

void RedezozTest::dotUnderSegments() {
    QFETCH(QPointF, target);
    QFETCH(Rgb, centre);
    QFETCH(QPoint, along);
    QFETCH(Rgb, alongColour);
    QFETCH(QPoint, aside);
    Harness h(kSheet);
    h.pressPoint(plane(target));
    const QPoint c = h.pixelOfPoint(plane(target));
    QCOMPARE(rgbAt(h.image(), c), centre);
    QCOMPARE(rgbAt(h.image(), c + along), alongColour);
    QCOMPARE(rgbAt(h.image(), c + aside), kDot);
}

void RedezozTest::eyeDotRadius_data() {
    // Radius 80 twips is 5.3 px, radius 50 is 3.3 px; the outline adds 1.5.
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPoint>("offset");   // px from the centre, off the grid lines
    QTest::addColumn<Rgb>("colour");
    QTest::newRow("eye, 5.7 px up right") << QPointF(-5, 0) << QPoint(4, -4) << kDot;
    QTest::newRow("eye, 5.7 px down left") << QPointF(-5, 0) << QPoint(-4, 4) << kDot;
    QTest::newRow("eye, 8.5 px up right") << QPointF(-5, 0) << QPoint(6, -6) << kWhite;
    QTest::newRow("Lbl7, 2.8 px up right") << QPointF(-3, -2) << QPoint(2, -2) << kDot;
    QTest::newRow("Lbl7, 5.7 px up right") << QPointF(-3, -2) << QPoint(4, -4) << kWhite;
    QTest::newRow("Lbl7, 5.7 px down left") << QPointF(-3, -2) << QPoint(-4, 4) << kWhite;
}

void RedezozTest::eyeDotRadius() {
    QFETCH(QPointF, target);
    QFETCH(QPoint, offset);
    QFETCH(Rgb, colour);
    Harness h(kSheet);
    const QPoint c = h.pixelOfPoint(plane(target));
    QCOMPARE(rgbAt(h.image(), c + offset), kWhite);
    h.pressPoint(plane(target));
    QCOMPARE(rgbAt(h.image(), c), kDot);
    QCOMPARE(rgbAt(h.image(), c + offset), colour);
}

void RedezozTest::axisNumberNames_data() {
    // ly5(0) is the "5" of the x axis, ly5(1) that of the y axis, and
    // ly20(0) the "-20" of the x axis.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rect");      // twips
    QTest::addColumn<QPoint>("inside");   // off the grid lines
    QTest::addColumn<QPoint>("beside");
    QTest::newRow("ly5(0) under x = 5") << "ly5(0)" << "5" << QRect(5500, 3360, 375, 375)
                                        << QPoint(5620, 3420) << QPoint(5920, 3420);
    QTest::newRow("ly5(1) beside y = 5") << "ly5(1)" << "5" << QRect(4700, 2200, 370, 370)
                                         << QPoint(4820, 2350) << QPoint(5120, 2350);
    QTest::newRow("ly20(0) under x = -20") << "ly20(0)" << "-20" << QRect(440, 3360, 495, 375)
                                           << QPoint(460, 3520) << QPoint(460, 3760);
}

void RedezozTest::axisNumberNames() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, rect);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, beside);
    const QByteArray n = name.toUtf8();
    Harness h(kSheet);
    const int i = h.session().find(n.constData());
    QVERIFY(i >= 0 && h.session().shown(i));
    const Control& c = h.session().controls()[i];
    QCOMPARE(QString::fromStdString(c.caption), caption);
    QVERIFY(c.rect.contains(twip(inside)));
    QVERIFY(h.paintsOver(rect));
    QVERIFY(h.pixel(twip(inside)) != kBlack);
    QVERIFY(h.pixel(twip(beside)) != kBlack);

    const QImage bare = h.image();
    h.press(twip(inside));   // the label takes it
    QVERIFY(h.messages.empty());
    QCOMPARE(h.image(), bare);
    h.press(twip(beside));
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("Redezoz"));
}

void RedezozTest::targetsDrawOtherPoints_data() {
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPointF>("drawn");   // on the segment the target draws
    QTest::addColumn<QPointF>("named");   // only on the segment the equation names
    // "[-4;-2] y=0,5x-3" ends at (-2, -4); Lbl5 draws (-4, -5) to (-1, -4).
    QTest::newRow("Lbl5 after step 7") << QPointF(-1, -4) << QPointF(-2.5, -4.5) << QPointF(-2, -4);
    // "[-2;8] y=-0,2x-4,4" starts at (-2, -4); Label16 at (-1, -4).
    QTest::newRow("Label16 after step 8") << QPointF(8, -6) << QPointF(0.5, -13.0 / 3)
                                          << QPointF(-1.5, -4.1);
    // "x=21 при y[-7;-3]" starts at (21, -3); Lbl12 at (21, -4).
    QTest::newRow("Lbl12 after step 27") << QPointF(21, -7) << QPointF(21, -5.5)
                                         << QPointF(21, -3.5);
}

void RedezozTest::targetsDrawOtherPoints() {
    QFETCH(QPointF, target);
    QFETCH(QPointF, drawn);
    QFETCH(QPointF, named);
    Harness h(kSheet);
    QVERIFY(h.pixelAt(plane(drawn)) != kBlue);
    h.pressPoint(plane(target));
    QCOMPARE(h.pixelAt(plane(target)), kDot);
    QCOMPARE(h.pixelAt(plane(drawn)), kBlue);
    QVERIFY(undrawn(h.pixelAt(plane(named))));
    QVERIFY(h.messages.empty());
}

void RedezozTest::namedPointsWithoutTarget_data() {
    // Points an equation names that carry no target, pressed a little off
    // the grid lines through them: a misplaced click.
    QTest::addColumn<QPoint>("at");   // twips
    QTest::newRow("(-2, -4) of steps 7 and 8") << QPoint(4340, 4140);
    QTest::newRow("(21, -3) of step 27") << QPoint(8940, 3940);
}

void RedezozTest::namedPointsWithoutTarget() {
    QFETCH(QPoint, at);
    Harness h(kSheet);
    QCOMPARE(h.pixel(twip(at)), kWhite);
    const QImage before = h.image();
    h.press(twip(at));
    QCOMPARE(h.image(), before);
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("Redezoz"));
    QCOMPARE(h.messages[0].text, QStringLiteral("Точка указана неправильно"));
}

void RedezozTest::secondFinStaysOpen() {
    // The second fin's targets in the order of its equations, from (19, -5)
    // round to (19, -6): its nine sides are drawn and the gap between its
    // first and last point stays open.
    Harness h(kSheet);
    const QList<QPointF> points{{19, -5}, {18, -3}, {19, -1}, {21, 0}, {20, -1}, {21, -4},
                                {21, -7}, {19, -12}, {18, -10}, {19, -6}};
    for (QPointF p : points) h.pressPoint(plane(p));
    QVERIFY(h.messages.empty());
    for (int i = 1; i < points.size(); ++i) {
        const QPointF mid = (points[i - 1] + points[i]) / 2;
        QVERIFY2(h.pixelAt(plane(mid)) == kBlue,
                 qPrintable(QStringLiteral("(%1, %2)").arg(mid.x()).arg(mid.y())));
    }
    QCOMPARE(h.pixelAt({19, -6}), kDot);
    QCOMPARE(h.pixelAt({19, -5.5}), kBlack);   // the grid line x = 19 only
}

QTEST_MAIN(RedezozTest)
#include "cases_redezoz_test.moc"
