// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dazerer, what only it has: 300 twips to the plane unit, the short palette
// 2 stroke by the tail and the squares it overlaps, the marker box whose
// centre is no grid point here, and the second column of equations. The
// cases it shares with other sheets are rows of tests/cases/dazerer.h.
#include <QtTest>

#include "tests/cases/dazerer.h"
#include "tests/support.h"

using cases::dazerer::kLine;
using cases::dazerer::kMarker;
using cases::dazerer::kStroke;
using records::PlanePoint;
using records::Rgb;
using records::TwipPoint;
using testing::Harness;
using testing::pixelOf;
using testing::rgbAt;

Q_DECLARE_METATYPE(records::TwipPoint)
Q_DECLARE_METATYPE(records::Rgb)

namespace {

const Rgb kWhite = records::kWhite;
const Rgb kBlack = records::kBlack;

const QString kTitle = QStringLiteral("Dazerer");
const QString kMessage = QStringLiteral("Точка указана неправильно");

}  // namespace

class DazererCases : public QObject {
    Q_OBJECT

private slots:
    void unitOf300Twips();
    void label25Stroke();
    void overlapsByTheTail_data();
    void overlapsByTheTail();
    void step29AndItsClosingTarget();
    void markerBox_data();
    void markerBox();
    void secondColumnRunsDown();
};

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
    QCOMPARE(h.pixel({3500, 1900}), kLine);   // (-4, 5), the segment's start
    QCOMPARE(h.pixel({3400, 1915}), kWhite);  // not beyond it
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
    QCOMPARE(h.pixel({2000, 3400}), kStroke);  // through (-9, 0)
    QCOMPARE(h.pixel({2040, 3440}), kStroke);
    QCOMPARE(h.pixel({2100, 3500}), kStroke);  // the dot at (-26/3, -1/3)
    QCOMPARE(h.pixel({2160, 3500}), kWhite);   // 4 pixels off: the dot is small
    QCOMPARE(h.pixel({2100, 3560}), kWhite);
    QCOMPARE(h.pixelAt({-8, 0}), kBlack);  // Lbl8 did not run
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

void DazererCases::step29AndItsClosingTarget() {
    Harness h(builtin::dazerer);
    h.runSteps(28);
    const QStringList before = h.shownNames();
    h.clickButton("cmd31");
    QCOMPARE(testing::newlyShown(before, h.shownNames()), (QStringList{"Label42", "Label43", "Label48"}));

    h.pressPoint({-6, -2});                  // Label45
    QCOMPARE(h.pixel({3050, 4015}), kLine);  // (-5, -2) -> (-6, -2)
    QCOMPARE(h.pixel({2450, 3550}), kLine);  // (-8, 0) -> (-6, -2)
    QCOMPARE(h.pixelAt({-8, 0}), kLine);     // the second segment's start
    // One dot, at (-6, -2); none at the segments' other ends.
    const QPoint dot = pixelOf({2900, 4000});
    QCOMPARE(rgbAt(h.image(), dot), kLine);
    QCOMPARE(rgbAt(h.image(), dot + QPoint(0, 3)), kLine);
    QCOMPARE(rgbAt(h.image(), pixelOf({3200, 4000}) + QPoint(-2, 3)), kWhite);
    QCOMPARE(rgbAt(h.image(), pixelOf({2300, 3400}) + QPoint(-3, 3)), kWhite);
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
        const records::TwipRect r = h.session().controls()[i].rect;
        QCOMPARE(r.left, 13440);
        QCOMPARE(r.top, top);
        top += 360;
    }
}

QTEST_MAIN(DazererCases)
#include "cases_dazerer_test.moc"
