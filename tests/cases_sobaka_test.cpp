// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Собака, what only it has: its window at start-up and after its last step,
// the step button cmd16 beside the Clear button cmd25, the blue segment to
// the origin, the one target with a caption, the ear drawn by one target
// and the segment of step 7. The cases it shares with other sheets are rows
// of tests/cases/sobaka.h.
#include <QTest>
#include <vector>

#include "tests/cases/sobaka.h"
#include "tests/support.h"

using namespace records;

using namespace engine;
using cases::sobaka::kBlue;
using cases::sobaka::kBrown;
using cases::sobaka::kRadius;
using testing::countColour;
using testing::Harness;
using testing::rgbAt;

namespace {

const Sheet& sheet() { return builtin::sobaka; }
const auto& kChain = cases::sobaka::table.chain;

// The target's square in pixels, as the window lays it out.
QRect squarePixels(const Harness& h, const char* name) {
    const TwipRect r = h.session().controls()[h.session().find(name)].rect;
    return QRect(pixelOf(r.left), pixelOf(r.top), pixelOf(r.width), pixelOf(r.height));
}

// Pixels of the painted window that differ from the drawing beneath: the
// captions of labels.
QList<QPoint> captionPixels(const QImage& painted, const QImage& drawing, const QRect& area, bool darkOnly) {
    QList<QPoint> out;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = painted.pixel(x, y);
            if (p != drawing.pixel(x, y) && (!darkOnly || qGray(p) < 100)) out << QPoint(x, y);
        }
    return out;
}

}  // namespace

class SobakaCases : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void lastStep();
    void originTarget();
    void captionedTarget();
    void earInOnePress();
    void step7SegmentFromMinus5();
    void cmd16IsStepSixteen();
};

// Esc right after start-up changes nothing: see the clear rows.
void SobakaCases::startUp() {
    Harness h(sheet());
    QCOMPARE(h.window->windowTitle(), QStringLiteral("Собака"));
    QCOMPARE(h.window->size(), QSize(14925 / 15, 6705 / 15));
    QCOMPARE(h.shownButtons(), (QStringList{"Cmd1", "cmd25"}));
    QCOMPARE(h.button("Cmd1")->text(), QStringLiteral("Начать"));
    QCOMPARE(h.button("cmd25")->text(), QStringLiteral("Очистить"));
    QCOMPARE(h.button("cmd25")->geometry().topLeft(), QPoint(11040 / 15, 120 / 15));
    const Control& c16 = h.session().controls()[h.session().find("cmd16")];
    QCOMPARE(c16.kind, Control::StepButton);
    QCOMPARE(QString::fromStdString(c16.caption), QStringLiteral("Шаг 16"));
    QVERIFY(h.shown("Label27"));
    QVERIFY(h.shown("Lbl6"));
}

// "Шаг 25" ends the chain: Label1 stands a row below Label26 although it
// comes first, the eye's point stands under the heading "Глаз", and no
// button says "Шаг 26".
void SobakaCases::lastStep() {
    Harness h(sheet());
    for (const char* b : kChain) h.clickButton(b);
    const QStringList buttons = h.shownButtons();
    QCOMPARE(buttons.size(), 2 + 24);

    const auto& controls = h.session().controls();
    auto rectOf = [&](const char* n) { return controls[h.session().find(n)].rect; };
    QCOMPARE(QPoint(rectOf("Label1").left, rectOf("Label1").top), QPoint(11400, 4320));
    QCOMPARE(QPoint(rectOf("Label26").left, rectOf("Label26").top), QPoint(11400, 3960));
    QCOMPARE(QPoint(rectOf("Label28").left, rectOf("Label28").top), QPoint(11520, 5400));
    QVERIFY(rectOf("Label28").top > rectOf("Label27").top);

    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].isButton()) QVERIFY(h.window->button(static_cast<int>(i))->text() != QStringLiteral("Шаг 26"));

    h.clickButton("cmd26");
    QCOMPARE(h.shownButtons(), buttons);
}

// lbl23, before any step: the segment from (-3, -3) and the dot at the
// origin in pure blue, outline and fill alike; no dot at (-3, -3).
void SobakaCases::originTarget() {
    Harness h(sheet());
    const PlanePoint from{-3, -3}, origin{0, 0};
    QCOMPARE(rgbAt(h.image(), h.pixelOn(from, origin, 0.5)), kWhite);
    h.pressPoint(origin);
    QVERIFY(h.messages.empty());
    QCOMPARE(rgbAt(h.image(), h.pixelOn(from, origin, 0.5)), kBlue);
    QCOMPARE(rgbAt(h.image(), h.pixelOn(from, origin, 0.25)), kBlue);
    QVERIFY(h.hasDot(origin, kRadius, kBlue));
    QVERIFY(!h.hasDot(from, kRadius, kBlue));
    QCOMPARE(countColour(h.image(), h.image().rect(), kBrown), 0);
}

// Lbl6's caption " имтттт" is painted within its 240 x 240 square and cut
// at its edge, from start-up and after Clear; a press on the caption runs
// the target.
void SobakaCases::captionedTarget() {
    Harness h(sheet());
    const QRect square = squarePixels(h, "Lbl6");
    QCOMPARE(square.size(), QSize(16, 16));
    // The unclipped text would run on to the right, over the plane.
    const QRect rightOfIt(square.right() + 1, square.top(), 8, square.height());

    for (int pass = 0; pass < 2; ++pass) {
        const QImage painted = h.grab();
        QCOMPARE(painted.size(), h.image().size());
        QVERIFY2(!captionPixels(painted, h.image(), square, true).isEmpty(), pass ? "after Clear" : "at start-up");
        QVERIFY2(captionPixels(painted, h.image(), rightOfIt, false).isEmpty(), pass ? "after Clear" : "at start-up");
        if (pass == 0) {
            h.pressPoint({0, 0});
            h.clickButton("cmd25");
        }
    }

    const QPoint text = captionPixels(h.grab(), h.image(), square, true).first();
    h.press({twipsOf(text.x()), twipsOf(text.y())});
    QVERIFY(h.messages.empty());
    QVERIFY(h.hasDot({9, 7}, kRadius, kBrown));
    QCOMPARE(rgbAt(h.image(), h.pixelOn({11, 4}, {9, 7}, 0.5)), kBrown);
    // The target stays, caption and all.
    QVERIFY(!captionPixels(h.grab(), h.image(), square, true).isEmpty());
}

// Label30: both sides of the ear, (-5, 7) -> (-6, 9) and (-7, 7) -> (-6, 9),
// with one dot at the tip.
void SobakaCases::earInOnePress() {
    Harness h(sheet());
    const PlanePoint tip{-6, 9}, right{-5, 7}, left{-7, 7};
    h.pressPoint(tip);
    QVERIFY(h.messages.empty());
    for (double t : {0.3, 0.6}) {
        QCOMPARE(rgbAt(h.image(), h.pixelOn(right, tip, t)), kBrown);
        QCOMPARE(rgbAt(h.image(), h.pixelOn(left, tip, t)), kBrown);
    }
    QVERIFY(h.hasDot(tip, kRadius, kBrown));
    QVERIFY(!h.hasDot(right, kRadius, kBrown));
    QVERIFY(!h.hasDot(left, kRadius, kBrown));

    const QImage once = h.image().copy();
    h.pressPoint(tip);
    QCOMPARE(h.image(), once);
}

// Step 7 reads "[-7;-2] y=-6", but the target at (-2, -6) draws from
// (-5, -6): the grid row y = -6 stays bare left of x = -5.
void SobakaCases::step7SegmentFromMinus5() {
    Harness h(sheet());
    const int rowBelow = 4500 + 15;  // the pixel row under the grid line y = -6
    const TwipPoint drawn{3200, rowBelow}, bareNear{2800, rowBelow}, bareFar{2600, rowBelow};
    QCOMPARE(h.pixel(bareNear), kWhite);
    QCOMPARE(h.pixel(bareFar), kWhite);
    h.pressPoint({-2, -6});
    QVERIFY(h.messages.empty());
    QVERIFY(h.hasDot({-2, -6}, kRadius, kBrown));
    QCOMPARE(h.pixel(drawn), kBrown);
    QCOMPARE(h.pixel(bareNear), kWhite);
    QCOMPARE(h.pixel(bareFar), kWhite);
}

// With fifteen steps run and the origin's blue segment drawn, cmd16 only
// runs step 16: it clears nothing (Esc and cmd25 do, see the clear rows).
void SobakaCases::cmd16IsStepSixteen() {
    Harness h(sheet());
    QVERIFY(h.runSteps(15, kChain));
    h.pressPoint({0, 0});
    QVERIFY(h.hasDot({0, 0}, kRadius, kBlue));

    h.clickButton("cmd16");

    QVERIFY(h.hasDot({0, 0}, kRadius, kBlue));
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.shown("Label15"));
    QVERIFY(h.shown("Label16"));
    QVERIFY(h.button("Cmd17")->isVisible());
    QVERIFY(h.messages.empty());
}

QTEST_MAIN(SobakaCases)
#include "cases_sobaka_test.moc"
