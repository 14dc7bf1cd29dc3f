// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Дельфин, what only it has: the Clear button cmd25 beside the step button
// cmd16, the step that draws the closing segment itself, the last step, the
// captioned target, the one Cyrillic х and the press in the marker box. The
// cases it shares with other sheets are rows of tests/cases/delfin.h.
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "tests/cases/delfin.h"
#include "tests/support.h"

using namespace records;

using namespace engine;
using cases::delfin::kBlue;
using cases::delfin::kSteps;
using testing::dotProbe;
using testing::Harness;
using testing::rgbAt;
using testing::strayPixels;

namespace {

const auto& kChain = cases::delfin::table.chain;

std::vector<const Control*> equations(const Session& s) {
    std::vector<const Control*> out;
    for (const Control& c : s.controls())
        if (c.kind == Control::Equation) out.push_back(&c);
    return out;
}

}  // namespace

class DelfinCasesTest : public QObject {
    Q_OBJECT
private slots:
    void window();
    void stepTwentyFour_data();
    void stepTwentyFour();
    void lastStep();
    void captionedTarget();
    void onlyStepFifteenHasCyrillicX();
    void markerBox();
};

void DelfinCasesTest::window() {
    Harness h(builtin::delfin);
    QCOMPARE(h.window->objectName(), QStringLiteral("Дельфин"));
    QCOMPARE(h.window->windowTitle(), QStringLiteral("Дельфин"));
    QCOMPARE(h.window->size(), QSize(903, 692));  // 13545 x 10380 twips

    // The Clear button is cmd25; cmd16 is the hidden step button "Шаг 16".
    QPushButton* clear = h.button("cmd25");
    QVERIFY(clear);
    QCOMPARE(clear->text(), QStringLiteral("Очистить"));
    QCOMPARE(clear->geometry(), QRect(736, 8, 89, 25));  // 11040,120, 1335 x 375
    QVERIFY(clear->isVisible());
    QPushButton* sixteen = h.button("cmd16");
    QVERIFY(sixteen);
    QCOMPARE(sixteen->text(), QStringLiteral("Шаг 16"));
    QVERIFY(!sixteen->isVisible());

    QVERIFY(h.runSteps(16, kChain));
    QVERIFY(h.shown("Label16"));
    QVERIFY(h.shown("Cmd17"));
    QCOMPARE(QString::fromStdString(h.session().controls()[h.session().find("Label16")].caption),
             QStringLiteral("[-7;-5] y=-3x-30"));
}

// "Шаг 24" draws (8, 6) -> (9, 8) on every press, with no dot, and again
// after Clear once the chain is run again.
void DelfinCasesTest::stepTwentyFour_data() {
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("clearAndRepeat");

    QTest::newRow("first press") << 1 << false;
    QTest::newRow("second press") << 2 << false;
    QTest::newRow("third press") << 3 << false;
    QTest::newRow("after Clear, chain run again") << 1 << true;
}

void DelfinCasesTest::stepTwentyFour() {
    QFETCH(int, presses);
    QFETCH(bool, clearAndRepeat);

    Harness h(builtin::delfin);
    const QImage bare = h.image().copy();
    QVERIFY(h.runSteps(23, kChain));
    QCOMPARE(h.pixelAt({8.25, 6.5}), kWhite);  // on the segment, off the grid
    QVERIFY(h.image() == bare);                // the steps before it draw nothing
    if (clearAndRepeat) {
        h.clickButton("cmd24");
        h.clickButton("cmd25");
        QCOMPARE(h.pixelAt({8.25, 6.5}), kWhite);
        QVERIFY(h.runSteps(23, kChain));
    }
    for (int i = 0; i < presses; ++i) h.clickButton("cmd24");

    QVERIFY(h.shown("Label24"));
    QVERIFY(h.shown("cmd26"));
    QCOMPARE(h.button("cmd26")->text(), QStringLiteral("Шаг 25"));

    const QPoint from = h.pixelOfPoint({8, 6});
    const QPoint to = h.pixelOfPoint({9, 8});
    QCOMPARE(h.pixelAt({8.5, 7}), kBlue);
    QCOMPARE(h.pixelAt({8.25, 6.5}), kBlue);
    QCOMPARE(h.pixelAt({8.75, 7.5}), kBlue);
    // No dot at either end.
    for (QPoint end : {from, to}) {
        const QPoint probe = dotProbe(end, {end == from ? to : from});
        QCOMPARE(rgbAt(h.image(), probe), rgbAt(bare, probe));
    }
    QCOMPARE(strayPixels(bare, h.image(), {}, {{from, to}}), 0);

    // Pressed again, or after Clear, it lays down the very same pixels.
    Harness once(builtin::delfin);
    QVERIFY(once.runSteps(24, kChain));
    QVERIFY(h.image() == once.image());
    QVERIFY(h.messages.empty());
}

// The last step reveals the eye's point and no further button.
void DelfinCasesTest::lastStep() {
    Harness h(builtin::delfin);
    QVERIFY(h.runSteps(24, kChain));
    const QStringList before = h.shownButtons();
    h.clickButton("cmd26");
    QVERIFY(h.shown("Label26"));
    QCOMPARE(QString::fromStdString(h.session().controls()[h.session().find("Label26")].caption),
             QStringLiteral("(2;6)"));
    QCOMPARE(h.shownButtons(), before);
    for (QPushButton* b : h.window->findChildren<QPushButton*>())
        QVERIFY2(b->text() != QStringLiteral("Шаг 26"), qPrintable(b->objectName()));
    for (const Control* e : equations(h.session())) QVERIFY2(h.shown(e->name.c_str()), e->name.c_str());
}

// Lbl6 shows " имтттт" in its own square from start-up on, clipped to it,
// and still takes clicks anywhere in the square.
void DelfinCasesTest::captionedTarget() {
    Harness h(builtin::delfin);
    const int i = h.session().find("Lbl6");
    QVERIFY(i >= 0);
    const Control& c = h.session().controls()[i];
    QCOMPARE(c.kind, Control::Target);
    QCOMPARE(QString::fromStdString(c.caption), QStringLiteral(" имтттт"));
    QVERIFY(h.shown("Lbl6"));

    // The square is 4800,1800 .. 5040,2040: pixels 320..335 x 120..135.
    auto captionPixels = [&h](QRect r) {
        const QImage painted = h.grab();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (painted.pixel(x, y) != h.image().pixel(x, y)) ++n;
        return n;
    };
    const QRect square(320, 120, 16, 16);
    const QRect rightOfSquare(336, 120, 16, 16);  // where the rest of the text would run
    QVERIFY(captionPixels(square) > 0);
    QCOMPARE(captionPixels(rightOfSquare), 0);

    // Clear hides no target: the caption stays.
    QVERIFY(h.runSteps(3, kChain));
    h.clickButton("cmd25");
    QVERIFY(h.shown("Lbl6"));
    QVERIFY(captionPixels(square) > 0);

    // A press on the caption, at the square's top-left, runs the target.
    h.press({4810, 1810});
    QVERIFY(h.messages.empty());
    QCOMPARE(h.pixelAt({6, 7.5}), kBlue);  // (7, 8) -> (5, 7)
    QCOMPARE(h.pixelAt({5, 7}), kBlue);
}

// Step 15 alone writes the variable with the Cyrillic х; every other
// equation has the Latin x, or no variable at all.
void DelfinCasesTest::onlyStepFifteenHasCyrillicX() {
    Harness h(builtin::delfin);
    QVERIFY(h.runSteps(kSteps, kChain));
    const auto all = equations(h.session());
    QCOMPARE(int(all.size()), 25);
    for (const Control* e : all) {
        QVERIFY2(h.shown(e->name.c_str()), e->name.c_str());
        const QString text = QString::fromStdString(e->caption);
        const bool cyrillic = text.contains(QChar(0x0445));
        QCOMPARE(cyrillic, e->name == "Label15");
        if (e->name == "Label15") {
            QVERIFY(!text.contains(u'x'));
            QCOMPARE(text.indexOf(QString::fromUtf16(u"\u0445-50/3")), text.size() - 6);
        }
        QVERIFY2(!text.contains(QChar(0x0443)), e->name.c_str());  // every y is Latin
    }
}

// The marker box takes a press inside it: no message, the marker dot.
void DelfinCasesTest::markerBox() {
    Harness h(builtin::delfin);
    h.press({2350, 2850});
    QCOMPARE(int(h.messages.size()), 0);
    QCOMPARE(h.pixel({2300, 2900}), palette(4));
}

QTEST_MAIN(DelfinCasesTest)
#include "cases_delfin_test.moc"
