// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The empty plane of each layout, read back pixel by pixel.
#include <QTest>

#include "engine/plane.h"
#include "tests/support.h"

using namespace records;

using namespace engine;

Q_DECLARE_METATYPE(records::Layout)
Q_DECLARE_METATYPE(records::Rgb)

class PlaneTest : public QObject {
    Q_OBJECT
private slots:
    void pixels_data();
    void pixels();
    void lineCounts_data();
    void lineCounts();
};

namespace {
constexpr Rgb kBack = kDefaultBackground;

Canvas planeOf(Layout layout) {
    Canvas c({16320, 10020}, kBack);
    drawPlane(c, layout);
    return c;
}
}  // namespace

void PlaneTest::pixels_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Rgb>("colour");

    // Layout A: box 500..7500 x 100..6500, origin 3900,3300, unit 200.
    QTest::newRow("A vertical grid line") << Layout::A << 1100 << 1200 << kBlack;
    QTest::newRow("A horizontal grid line") << Layout::A << 1200 << 1100 << kBlack;
    QTest::newRow("A cell") << Layout::A << 1200 << 1200 << kWhite;
    QTest::newRow("A y axis, left pixel") << Layout::A << 3885 << 2000 << kBlack;
    QTest::newRow("A y axis, right pixel") << Layout::A << 3915 << 2000 << kBlack;
    QTest::newRow("A beside the y axis") << Layout::A << 3930 << 2000 << kWhite;
    QTest::newRow("A x axis, lower pixel") << Layout::A << 1200 << 3315 << kBlack;
    QTest::newRow("A below the x axis") << Layout::A << 1200 << 3330 << kWhite;
    QTest::newRow("A tick at x -15 beside its grid line") << Layout::A << 915 << 3260 << kBlack;
    QTest::newRow("A beyond the tick") << Layout::A << 930 << 3260 << kWhite;
    QTest::newRow("A tick at y 10 beside its grid line") << Layout::A << 3860 << 1315 << kBlack;
    QTest::newRow("A right edge of the box") << Layout::A << 7500 << 1200 << kBlack;
    QTest::newRow("A right of the box") << Layout::A << 7515 << 1200 << kBack;
    QTest::newRow("A left of the box") << Layout::A << 485 << 1200 << kBack;
    QTest::newRow("A below the box") << Layout::A << 1200 << 6515 << kBack;
    QTest::newRow("A marker dot's grid point (-8, 2)") << Layout::A << 2300 << 2900 << kBlack;

    // Layout B: the grid stops at 6900, the box at 7000.
    QTest::newRow("B open strip") << Layout::B << 5000 << 6950 << kWhite;
    QTest::newRow("B y axis through the strip") << Layout::B << 4700 << 6950 << kBlack;
    QTest::newRow("B vertical line through the strip") << Layout::B << 4900 << 6950 << kBlack;
    QTest::newRow("B bottom row of the box") << Layout::B << 5000 << 7000 << kWhite;
    QTest::newRow("B below the box") << Layout::B << 5000 << 7015 << kBack;
    QTest::newRow("B last horizontal line") << Layout::B << 5000 << 6900 << kBlack;
    QTest::newRow("B tick at x 20") << Layout::B << 8715 << 3260 << kBlack;
    QTest::newRow("B right edge") << Layout::B << 9500 << 3000 << kBlack;

    // Layout C: unit 300, origin 4700,3400 on a crossing, ticks every 5 units.
    QTest::newRow("C origin") << Layout::C << 4700 << 3400 << kBlack;
    QTest::newRow("C point (1, 1)") << Layout::C << 5000 << 3100 << kBlack;
    QTest::newRow("C cell") << Layout::C << 5150 << 3250 << kWhite;
    QTest::newRow("C tick at x -10") << Layout::C << 1715 << 3360 << kBlack;
    QTest::newRow("C no tick at x 15") << Layout::C << 9215 << 3360 << kWhite;
    QTest::newRow("C tick at y 5") << Layout::C << 4660 << 1915 << kBlack;
    QTest::newRow("C bottom edge") << Layout::C << 5150 << 7000 << kBlack;
}

void PlaneTest::pixels() {
    QFETCH(Layout, layout);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Rgb, colour);
    QCOMPARE(planeOf(layout).pixel({x, y}), colour);
}

void PlaneTest::lineCounts_data() {
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::newRow("A") << Layout::A << 33 << 36;
    QTest::newRow("B") << Layout::B << 35 << 46;
    QTest::newRow("C") << Layout::C << 24 << 31;
}

// Counts the full-length black lines along a column and a row that cross
// no tick, so a missing or extra grid line shows.
void PlaneTest::lineCounts() {
    QFETCH(Layout, layout);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    const PlaneGeometry& g = planeGeometry(layout);
    const Canvas c = planeOf(layout);
    auto runs = [](auto black, int from, int to) {
        int n = 0;
        bool in = false;
        for (int p = from; p <= to; ++p) {
            const bool b = black(p);
            if (b && !in) ++n;
            in = b;
        }
        return n;
    };
    // A column a third of a unit right of the box's left edge, and a row a
    // third of a unit below its top: off every vertical (horizontal) line.
    const int col = g.left + g.unit / 3;
    const int row = g.top + g.unit / 3;
    const int hLines = runs(
        [&](int py) {
            return c.pixel({col, twipsOf(py)}) == kBlack;
        },
        pixelOf(g.top), pixelOf(g.bottom));
    const int vLines = runs(
        [&](int px) {
            return c.pixel({twipsOf(px), row}) == kBlack;
        },
        pixelOf(g.left), pixelOf(g.right));
    // The thick axis counts as one run with the grid line drawn over it.
    QCOMPARE(hLines, horizontal);
    QCOMPARE(vLines, vertical);
}

QTEST_MAIN(PlaneTest)
#include "plane_test.moc"
