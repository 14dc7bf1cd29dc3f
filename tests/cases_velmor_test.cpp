// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Вельмор, what only it has: the off-grid point of the second fin, the
// squares that two controls share, the target that draws two segments and
// the layout of step 21. The cases it shares with other sheets are rows of
// tests/cases/velmor.h.
#include <QtTest>

#include "tests/cases/velmor.h"
#include "tests/support.h"

using cases::velmor::kDot;
using cases::velmor::kLine;
using records::PlanePoint;
using records::Rgb;
using records::TwipPoint;
using testing::Harness;
using testing::pixelOf;

Q_DECLARE_METATYPE(records::TwipPoint)

namespace {

const Rgb kWhite = records::kWhite;
const Rgb kBlack = records::kBlack;

const QString kTitle = QStringLiteral("Вельмор");
const QString kMessage = QStringLiteral("Точка указана неправильно");

}  // namespace

class VelmorCases : public QObject {
    Q_OBJECT

private slots:
    void label41SquareAboveItsDot_data();
    void label41SquareAboveItsDot();
    void label41MissesTheLineOfStep27();
    void label50AboveLabel39_data();
    void label50AboveLabel39();
    void label49AboveInertLabel_data();
    void label49AboveInertLabel();
    void step17AndItsTwoSegmentTarget();
    void step21Layout();
};

// Label41's dot lies off the grid at (15.5, -0.5), twips (7800, 3400), and
// its square's corner straight above it: 7800..8040 x 3300..3540, not the
// usual 100 twips to the left. It lies above Label27 and the axis number "15".
void VelmorCases::label41SquareAboveItsDot_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<bool>("label41");
    QTest::addColumn<bool>("label27");
    QTest::addColumn<bool>("message");
    QTest::newRow("top-left corner") << TwipPoint{7800, 3300} << true << false << false;
    QTest::newRow("on the dot, over Label27 and 15") << TwipPoint{7800, 3400} << true << false << false;
    QTest::newRow("far corner") << TwipPoint{8025, 3525} << true << false << false;
    QTest::newRow("where the usual square would start") << TwipPoint{7740, 3345} << false << false << true;
    QTest::newRow("left of it, in Label27's square") << TwipPoint{7785, 3420} << false << true << false;
}

void VelmorCases::label41SquareAboveItsDot() {
    QFETCH(TwipPoint, at);
    QFETCH(bool, label41);
    QFETCH(bool, label27);
    QFETCH(bool, message);
    Harness h(builtin::velmor);
    h.press(at);

    // Label41: (17, 0) -> (15.5, -0.5), then the dot at (15.5, -0.5).
    QCOMPARE(h.pixel({7800, 3400}), label41 ? kDot : kWhite);
    QCOMPARE(h.pixel({7950, 3350}), label41 ? kLine : kWhite);
    // Label27: its segment (15, -1) -> (14, -2).
    QCOMPARE(h.pixel({7600, 3600}), label27 ? kLine : kWhite);

    QCOMPARE(static_cast<int>(h.messages.size()), message ? 1 : 0);
    if (message) {
        QCOMPARE(h.messages[0].title, kTitle);
        QCOMPARE(h.messages[0].text, kMessage);
    }
}

// "[15;17] y=0,5x-8,5" runs from (15, -1) to (17, 0); the target at (17, 0)
// draws towards (20, 1), and Label41 from (17, 0) to (15.5, -0.5), which is
// off that line, so the stretch near (15, -1) stays white.
void VelmorCases::label41MissesTheLineOfStep27() {
    Harness h(builtin::velmor);
    h.runSteps(27);
    QVERIFY(h.shown("Label46"));
    h.pressPoint({17, 0});  // Label40
    QCOMPARE(h.pixelAt({17, 0}), kDot);
    QCOMPARE(h.pixel({8400, 3200}), kLine);  // (17, 0) -> (20, 1)
    h.press({8025, 3525});                   // Label41
    QCOMPARE(h.pixel({7950, 3350}), kLine);  // (17, 0) -> (15.5, -0.5)
    QCOMPARE(h.pixelAt({15.5, -0.5}), kDot);
    QCOMPARE(h.pixelAt({15.25, -0.875}), kWhite);  // on the line of step 27

    h.pressPoint({15, -1});  // Label27 draws (15, -1) -> (14, -2)
    QCOMPARE(h.pixel({7600, 3600}), kLine);
}

// One square at 8000,3600 holds Label50 and, below it, Label39.
void VelmorCases::label50AboveLabel39_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::newRow("top-left") << TwipPoint{8010, 3600};
    QTest::newRow("on (17, -2)") << TwipPoint{8100, 3700};
    QTest::newRow("far corner") << TwipPoint{8235, 3825};
}

void VelmorCases::label50AboveLabel39() {
    QFETCH(TwipPoint, at);
    Harness h(builtin::velmor);
    QCOMPARE(h.pixel({6650, 3120}), kWhite);
    h.press(at);
    // Label50: (17, -2) -> (7, 2), the segment of step 7, and the dot at (17, -2).
    QCOMPARE(h.pixelAt({17, -2}), kDot);
    QCOMPARE(h.pixel({6650, 3120}), kLine);
    // Label39 never runs: no dot at (20, 1), no segment (15, -4) -> (20, 1).
    QCOMPARE(h.pixelAt({20, 1}), kBlack);
    QCOMPARE(h.pixel({8200, 3600}), kWhite);
    QVERIFY(h.messages.empty());
}

// The target Label49 lies above the label without click action Lbl1_2(1)
// on the square at 4800,3000.
void VelmorCases::label49AboveInertLabel_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::newRow("top-left") << TwipPoint{4800, 3000};
    QTest::newRow("on (1, 1)") << TwipPoint{4900, 3100};
    QTest::newRow("far corner") << TwipPoint{5025, 3225};
}

void VelmorCases::label49AboveInertLabel() {
    QFETCH(TwipPoint, at);
    Harness h(builtin::velmor);
    QCOMPARE(h.pixel({4350, 3540}), kWhite);
    h.press(at);
    // (1, 1) -> (-4, -3), the segment of step 5, and the dot at (1, 1).
    QCOMPARE(h.pixelAt({1, 1}), kDot);
    QCOMPARE(h.pixel({4350, 3540}), kLine);
    QVERIFY(h.messages.empty());
}

void VelmorCases::step17AndItsTwoSegmentTarget() {
    Harness h(builtin::velmor);
    h.runSteps(16);
    const QStringList before = h.shownNames();
    h.clickButton("cmd18");
    QCOMPARE(testing::newlyShown(before, h.shownNames()), (QStringList{"Label20", "Label21", "cmd19"}));

    h.pressPoint({-20, -7});  // Lbl1_1(0)
    QCOMPARE(h.pixelAt({-20, -7}), kDot);
    QCOMPARE(h.pixelAt({-20, -6.5}), kLine);  // (-20, -7) -> (-20, -6)
    QCOMPARE(h.pixelAt({-19.5, -7}), kLine);  // (-20, -7) -> (-19, -7)
    // One dot: none at the far ends.
    QCOMPARE(h.pixelAt({-20, -6}), kLine);
    QCOMPARE(h.pixelAt({-19, -7}), kLine);
    QCOMPARE(h.pixel({915, 4740}), kWhite);  // beside (-19, -7), inside a dot there
}

// Step 21 ends the first fin in the second column and starts the second fin
// below the heading "Плавник 2"; its next button stands on that last row.
void VelmorCases::step21Layout() {
    Harness h(builtin::velmor);
    h.runSteps(21);
    QPushButton* next = h.button("cmd24");
    QVERIFY(next && next->isVisible());
    QCOMPARE(next->geometry().topLeft(), pixelOf({15480, 3480}));
    const auto& controls = h.session().controls();
    const records::TwipRect fin2 = controls[h.session().find("Label34")].rect;
    const records::TwipRect heading = controls[h.session().find("Label35")].rect;
    QCOMPARE(fin2.left, 13560);
    QCOMPARE(fin2.top, 3480);
    QVERIFY(heading.top + heading.height <= fin2.top);
    QCOMPARE(controls[h.session().find("Label33")].rect.top, 2400);
}

QTEST_MAIN(VelmorCases)
#include "cases_velmor_test.moc"
