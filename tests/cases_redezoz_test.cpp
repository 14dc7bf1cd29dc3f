// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Redezoz, what only it has: the targets and Clear on layout B, the three
// headings, the targets that close a figure with two segments, the eye's big
// dot, the axis numbers whose names do not follow the axes and the second
// fin. The cases it shares with other sheets are rows of
// tests/cases/redezoz.h.
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "tests/cases/redezoz.h"
#include "tests/support.h"

using namespace records;

using namespace engine;
using cases::redezoz::kBlue;
using cases::redezoz::kDot;
using testing::Harness;
using testing::plane;
using testing::rgbAt;
using testing::strayPixels;

Q_DECLARE_METATYPE(records::Rgb)

namespace {

const records::Sheet& kSheet = builtin::redezoz;
const auto& kChain = cases::redezoz::table.chain;
const int kSteps = static_cast<int>(kChain.size());

TwipPoint twip(QPoint p) { return {p.x(), p.y()}; }

}  // namespace

class RedezozTest : public QObject {
    Q_OBJECT
private slots:
    void targetsOnLayoutB_data();
    void targetsOnLayoutB();
    void clearRedrawsLayoutB();
    void headings_data();
    void headings();
    void twoSegmentTargets_data();
    void twoSegmentTargets();
    void eyeDotRadius_data();
    void eyeDotRadius();
    void axisNumberNames_data();
    void axisNumberNames();
    void secondFinStaysOpen();
};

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
    for (PlanePoint p : {PlanePoint{-16, 4}, {-2, -3}, {-5, 0}, {6, 1}, {19, -12}}) h.pressPoint(p);
    QVERIFY(h.image() != bare);

    h.clickButton("Cmd16");
    // The bare plane of layout B again; the edges of the white box may grow
    // by a pixel under the wider pen.
    const PlaneGeometry& g = planeGeometry(Layout::B);
    const QRect edges(pixelOf(g.left) - 1, pixelOf(g.top) - 1, pixelOf(g.right) - pixelOf(g.left) + 3,
                      pixelOf(g.bottom) - pixelOf(g.top) + 3);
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

void RedezozTest::headings_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("rect");     // twips
    QTest::addColumn<QPoint>("inside");  // on the window background
    QTest::addColumn<QPoint>("beside");
    QTest::newRow("Плавник 1") << "Label29"
                               << "Плавник 1" << QRect(13920, 600, 1815, 255) << QPoint(14500, 700)
                               << QPoint(13905, 700);
    QTest::newRow("Плавник 2") << "Label35"
                               << "Плавник 2" << QRect(13920, 3600, 1815, 255) << QPoint(14500, 3700)
                               << QPoint(14500, 3870);
    QTest::newRow("Глаз") << "Label47"
                          << "Глаз" << QRect(13920, 7320, 1695, 255) << QPoint(14500, 7400) << QPoint(14500, 7290);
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

void RedezozTest::twoSegmentTargets_data() {
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QList<QLineF>>("segments");  // plane units
    // Lbl11 closes the outline at (-16, 4): from (-14, 6) and from (-16, -1).
    QTest::newRow("Lbl11") << QPointF(-16, 4) << QList<QLineF>{{-14, 6, -16, 4}, {-16, -1, -16, 4}};
    // Label27 closes the first fin at (-2, -3): from (1, -3) and from (-3, -2).
    QTest::newRow("Label27") << QPointF(-2, -3) << QList<QLineF>{{1, -3, -2, -3}, {-3, -2, -2, -3}};
}

void RedezozTest::twoSegmentTargets() {
    QFETCH(QPointF, target);
    QFETCH(QList<QLineF>, segments);
    Harness h(kSheet);
    const QImage before = h.image();
    h.pressPoint(plane(target));  // one click
    QVERIFY(h.messages.empty());
    std::vector<std::pair<QPoint, QPoint>> inPixels;
    for (const QLineF& s : segments) {
        // The middle and a quarter of the way along, both away from the dot.
        for (double t : {0.25, 0.5}) {
            const QPointF p = s.pointAt(t);
            QVERIFY2(h.pixelAt(plane(p)) == kBlue, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        }
        inPixels.push_back({h.pixelOfPoint(plane(s.p1())), h.pixelOfPoint(plane(s.p2()))});
    }
    // Nothing else: two segments and the dot.
    const QPoint dot = h.pixelOfPoint(plane(target));
    QCOMPARE(strayPixels(before, h.image(), {dot}, inPixels, 2.5, 6.5), 0);
}

void RedezozTest::eyeDotRadius_data() {
    // Radius 80 twips is 5.3 px, radius 50 is 3.3 px; the outline adds 1.5.
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPoint>("offset");  // px from the centre, off the grid lines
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
    QTest::addColumn<QRect>("rect");     // twips
    QTest::addColumn<QPoint>("inside");  // off the grid lines
    QTest::addColumn<QPoint>("beside");
    QTest::newRow("ly5(0) under x = 5") << "ly5(0)"
                                        << "5" << QRect(5500, 3360, 375, 375) << QPoint(5620, 3420)
                                        << QPoint(5920, 3420);
    QTest::newRow("ly5(1) beside y = 5") << "ly5(1)"
                                         << "5" << QRect(4700, 2200, 370, 370) << QPoint(4820, 2350)
                                         << QPoint(5120, 2350);
    QTest::newRow("ly20(0) under x = -20")
        << "ly20(0)"
        << "-20" << QRect(440, 3360, 495, 375) << QPoint(460, 3520) << QPoint(460, 3760);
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
    h.press(twip(inside));  // the label takes it
    QVERIFY(h.messages.empty());
    QCOMPARE(h.image(), bare);
    h.press(twip(beside));
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("Redezoz"));
}

void RedezozTest::secondFinStaysOpen() {
    // The second fin's targets in the order of its equations, from (19, -5)
    // round to (19, -6): its nine sides are drawn and the gap between its
    // first and last point stays open.
    Harness h(kSheet);
    const QList<QPointF> points{{19, -5}, {18, -3}, {19, -1},  {21, 0},   {20, -1},
                                {21, -4}, {21, -7}, {19, -12}, {18, -10}, {19, -6}};
    for (QPointF p : points) h.pressPoint(plane(p));
    QVERIFY(h.messages.empty());
    for (int i = 1; i < points.size(); ++i) {
        const QPointF mid = (points[i - 1] + points[i]) / 2;
        QVERIFY2(h.pixelAt(plane(mid)) == kBlue, qPrintable(QStringLiteral("(%1, %2)").arg(mid.x()).arg(mid.y())));
    }
    QCOMPARE(h.pixelAt({19, -6}), kDot);
    QCOMPARE(h.pixelAt({19, -5.5}), kBlack);  // the grid line x = 19 only
}

QTEST_MAIN(RedezozTest)
#include "cases_redezoz_test.moc"
