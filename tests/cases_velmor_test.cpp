// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Вельмор, the whale on layout B: the open strip at the foot of the plane,
// the off-grid point of the second fin, the squares that two controls share,
// the targets that draw their dot before their segment, the eye that has no
// target, and the chain of 27 steps with its irregular button names.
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

const Rgb kLine{0, 0, 255};           // every segment
const Rgb kDot = ex::palette(3);      // every dot, outline and fill
const Rgb kWhite = ex::kWhite;
const Rgb kBlack = ex::kBlack;
const Rgb kBackground{192, 192, 255};

const QString kTitle = QStringLiteral("Вельмор");
const QString kMessage = QStringLiteral("Точка указана неправильно");

}  // namespace

class VelmorCases : public QObject {
    Q_OBJECT

private slots:
    void planeAtStart_data();
    void planeAtStart();
    void clearLeavesBarePlane();

    void label41SquareAboveItsDot_data();
    void label41SquareAboveItsDot();
    void label41MissesTheLineOfStep27();

    void label50AboveLabel39_data();
    void label50AboveLabel39();
    void label49AboveInertLabel_data();
    void label49AboveInertLabel();

    void dotBeforeSegment_data();
    void dotBeforeSegment();
    void dotOnlyTargets_data();
    void dotOnlyTargets();
    void step17AndItsTwoSegmentTarget();

    void noTargetOnTheEye_data();
    void noTargetOnTheEye();

    void stepReveals_data();
    void stepReveals();
    void step21Layout();
    void buttons_data();
    void buttons();
    void captions_data();
    void captions();
    void escPressesStart();
};

// Layout B: the grid stops at 6900 while the box, the y axis and the
// vertical grid lines go down to 7000.
void VelmorCases::planeAtStart_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<Rgb>("colour");
    QTest::newRow("open strip below the last grid line") << TwipPoint{5000, 6950} << kWhite;
    QTest::newRow("y axis through the strip") << TwipPoint{4700, 6950} << kBlack;
    QTest::newRow("vertical grid line through the strip") << TwipPoint{4900, 6950} << kBlack;
    QTest::newRow("last horizontal grid line") << TwipPoint{5050, 6900} << kBlack;
    QTest::newRow("origin") << TwipPoint{4700, 3300} << kBlack;
    QTest::newRow("grid crossing (1, 1)") << TwipPoint{4900, 3100} << kBlack;
    QTest::newRow("inside a square") << TwipPoint{4800, 3200} << kWhite;
    QTest::newRow("off-grid point (15.5, -0.5)") << TwipPoint{7800, 3400} << kWhite;
    QTest::newRow("beside the plane") << TwipPoint{9700, 3000} << kBackground;
}

void VelmorCases::planeAtStart() {
    QFETCH(TwipPoint, at);
    QFETCH(Rgb, colour);
    Harness h(builtin::velmor);
    QCOMPARE(h.pixel(at), colour);
}

void VelmorCases::clearLeavesBarePlane() {
    Harness h(builtin::velmor);
    const QImage bare = h.image().copy();
    h.runSteps(3);
    h.press({8100, 3700});      // Label50
    h.press({8025, 3525});      // Label41
    h.pressPoint({-20, -7});    // Lbl1_1(0)
    QVERIFY(h.image() != bare);

    h.clickButton("Cmd16");
    QCOMPARE(h.image(), bare);
    QVERIFY(!h.shown("Lbl1"));
    QVERIFY(!h.shown("Label3"));
    QVERIFY(!h.shown("Cmd2"));
    QVERIFY(!h.shown("Cmd4"));
    QVERIFY(h.shown("Label29"));
    QVERIFY(h.shown("Label35"));
    QVERIFY(h.shown("Label47"));

    // The targets still work at once, without a step.
    h.press({8100, 3700});
    QCOMPARE(h.pixel({8100, 3700}), kDot);
    QVERIFY(h.messages.empty());
}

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
    h.pressPoint({17, 0});      // Label40
    QCOMPARE(h.pixelAt({17, 0}), kDot);
    QCOMPARE(h.pixel({8400, 3200}), kLine);        // (17, 0) -> (20, 1)
    h.press({8025, 3525});      // Label41
    QCOMPARE(h.pixel({7950, 3350}), kLine);        // (17, 0) -> (15.5, -0.5)
    QCOMPARE(h.pixelAt({15.5, -0.5}), kDot);
    QCOMPARE(h.pixelAt({15.25, -0.875}), kWhite);  // on the line of step 27

    h.pressPoint({15, -1});     // Label27 draws (15, -1) -> (14, -2)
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

// Where the dot comes first, the segment drawn after it crosses the dot's
// centre in the segment's colour; elsewhere the dot covers the segment's end.
void VelmorCases::dotBeforeSegment_data() {
    QTest::addColumn<PlanePoint>("point");
    QTest::addColumn<bool>("dotFirst");
    QTest::addColumn<QPoint>("awayFromSegment");   // pixels from the centre, inside the dot
    QTest::newRow("Label27 (15, -1)") << PlanePoint{15, -1} << true << QPoint(2, -2);
    QTest::newRow("Label51 (20, 1)") << PlanePoint{20, 1} << true << QPoint(2, -2);
    QTest::newRow("Lbl10 (7, 5)") << PlanePoint{7, 5} << true << QPoint(-2, -2);
    QTest::newRow("Label40 (17, 0), segment first") << PlanePoint{17, 0} << false << QPoint(-2, 2);
    QTest::newRow("Lbl12 (0, 6), segment first") << PlanePoint{0, 6} << false << QPoint(-2, -2);
}

void VelmorCases::dotBeforeSegment() {
    QFETCH(PlanePoint, point);
    QFETCH(bool, dotFirst);
    QFETCH(QPoint, awayFromSegment);
    Harness h(builtin::velmor);
    h.pressPoint(point);
    const QPoint centre = h.pixelOfPoint(point);
    QCOMPARE(rgbAt(h.image(), centre), dotFirst ? kLine : kDot);
    QCOMPARE(rgbAt(h.image(), centre + awayFromSegment), kDot);
    QVERIFY(h.messages.empty());
}

// The first points of the outline and of both fins: a dot and no segment.
void VelmorCases::dotOnlyTargets_data() {
    QTest::addColumn<PlanePoint>("point");
    QTest::newRow("Lbl4 (-19, -7)") << PlanePoint{-19, -7};
    QTest::newRow("Label17 (-7, 2)") << PlanePoint{-7, 2};
    QTest::newRow("Label28 (14, -2)") << PlanePoint{14, -2};
}

void VelmorCases::dotOnlyTargets() {
    QFETCH(PlanePoint, point);
    Harness h(builtin::velmor);
    const QImage before = h.image().copy();
    h.pressPoint(point);
    const QPoint centre = h.pixelOfPoint(point);
    QCOMPARE(rgbAt(h.image(), centre), kDot);
    // A dot of 60 twips (4 pixels) at pen width 3 reaches less than 6 pixels.
    QCOMPARE(testing::changedOutside(before, h.image(), centre, 6), 0);
    QVERIFY(h.messages.empty());
}

void VelmorCases::step17AndItsTwoSegmentTarget() {
    Harness h(builtin::velmor);
    h.runSteps(16);
    const QStringList before = h.shownNames();
    h.clickButton("cmd18");
    QCOMPARE(testing::newlyShown(before, h.shownNames()),
             (QStringList{"Label20", "Label21", "cmd19"}));

    h.pressPoint({-20, -7});    // Lbl1_1(0)
    QCOMPARE(h.pixelAt({-20, -7}), kDot);
    QCOMPARE(h.pixelAt({-20, -6.5}), kLine);    // (-20, -7) -> (-20, -6)
    QCOMPARE(h.pixelAt({-19.5, -7}), kLine);    // (-20, -7) -> (-19, -7)
    // One dot: none at the far ends.
    QCOMPARE(h.pixelAt({-20, -6}), kLine);
    QCOMPARE(h.pixelAt({-19, -7}), kLine);
    QCOMPARE(h.pixel({915, 4740}), kWhite);     // beside (-19, -7), inside a dot there
}

// The eye (-11, 0) has no target and lies on the x axis.
void VelmorCases::noTargetOnTheEye_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("message");
    QTest::newRow("on the eye's point") << TwipPoint{2500, 3300} << int(Qt::LeftButton) << false;
    QTest::newRow("on it, right button") << TwipPoint{2500, 3300} << int(Qt::RightButton) << false;
    QTest::newRow("on the grid line above it") << TwipPoint{2500, 3250} << int(Qt::LeftButton) << false;
    QTest::newRow("beside it on white") << TwipPoint{2550, 3250} << int(Qt::LeftButton) << true;
    QTest::newRow("beside it, right button") << TwipPoint{2550, 3250} << int(Qt::RightButton) << true;
    QTest::newRow("open strip at the foot") << TwipPoint{5000, 6950} << int(Qt::LeftButton) << true;
}

void VelmorCases::noTargetOnTheEye() {
    QFETCH(TwipPoint, at);
    QFETCH(int, button);
    QFETCH(bool, message);
    Harness h(builtin::velmor);
    h.runSteps(27);             // the last step reveals "(-11;0)"
    QVERIFY(h.shown("Label48"));
    const QImage before = h.image().copy();
    h.press(at, static_cast<Qt::MouseButton>(button));
    QCOMPARE(h.image(), before);
    QCOMPARE(static_cast<int>(h.messages.size()), message ? 1 : 0);
    if (message) {
        QCOMPARE(h.messages[0].title, kTitle);
        QCOMPARE(h.messages[0].text, kMessage);
    }
}

void VelmorCases::stepReveals_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("revealed");
    QTest::newRow("1") << 1 << "Cmd1" << QStringList{"Lbl1", "Cmd2"};
    QTest::newRow("16") << 16 << "cmd17" << QStringList{"Label18", "cmd18"};
    QTest::newRow("17: two labels") << 17 << "cmd18" << QStringList{"Label20", "Label21", "cmd19"};
    QTest::newRow("18: into the second column") << 18 << "cmd19" << QStringList{"Label22", "cmd21"};
    QTest::newRow("21: three labels") << 21 << "cmd23"
                                      << QStringList{"Label32", "Label33", "Label34", "cmd24"};
    QTest::newRow("22: Label19") << 22 << "cmd24" << QStringList{"Label19", "cmd25"};
    QTest::newRow("27: last, no button") << 27 << "cmd29" << QStringList{"Label46", "Label48"};
}

void VelmorCases::stepReveals() {
    QFETCH(int, step);
    QFETCH(QString, button);
    QFETCH(QStringList, revealed);
    Harness h(builtin::velmor);
    h.runSteps(step - 1);
    const QStringList before = h.shownNames();
    const QImage drawing = h.image().copy();
    h.clickButton(button.toUtf8().constData());
    revealed.sort();
    QCOMPARE(testing::newlyShown(before, h.shownNames()), revealed);
    QCOMPARE(testing::newlyShown(h.shownNames(), before), QStringList{});   // nothing hidden
    QCOMPARE(h.image(), drawing);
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
    const ex::TwipRect fin2 = controls[h.session().find("Label34")].rect;
    const ex::TwipRect heading = controls[h.session().find("Label35")].rect;
    QCOMPARE(fin2.left, 13560);
    QCOMPARE(fin2.top, 3480);
    QVERIFY(heading.top + heading.height <= fin2.top);
    QCOMPARE(controls[h.session().find("Label33")].rect.top, 2400);
}

// After the last step every button is shown: names that skip cmd20, captions
// that carry the step number.
void VelmorCases::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<TwipPoint>("at");
    QTest::newRow("Cmd1") << "Cmd1" << "Начать" << TwipPoint{11160, 120};
    QTest::newRow("Cmd16") << "Cmd16" << "Очистить" << TwipPoint{12600, 120};
    QTest::newRow("Cmd15") << "Cmd15" << "Шаг 15" << TwipPoint{12360, 5640};
    QTest::newRow("cmd17") << "cmd17" << "Шаг 16" << TwipPoint{12360, 6000};
    QTest::newRow("cmd19") << "cmd19" << "Шаг 18" << TwipPoint{12360, 6720};
    QTest::newRow("cmd21") << "cmd21" << "Шаг 19" << TwipPoint{15480, 960};
    QTest::newRow("cmd24") << "cmd24" << "Шаг 22" << TwipPoint{15480, 3480};
    QTest::newRow("cmd29") << "cmd29" << "Шаг 27" << TwipPoint{15480, 5280};
}

void VelmorCases::buttons() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(TwipPoint, at);
    Harness h(builtin::velmor);
    h.runSteps(27);
    QCOMPARE(h.session().find("cmd20"), -1);
    QPushButton* b = h.button(name.toUtf8().constData());
    QVERIFY(b);
    QVERIFY(b->isVisible());
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry().topLeft(), pixelOf(at));
}

// х (U+0445) is the Cyrillic letter in Lbl1 and Label3 only.
void VelmorCases::captions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Lbl1") << "Lbl1" << QStringLiteral("[-19;-13] y=5/6\u0445+53/6");
    QTest::newRow("Label3") << "Label3" << QStringLiteral("[-18;-10] y=0,25\u0445-3,5");
    QTest::newRow("Label2") << "Label2" << QStringLiteral("[-19;-18] y=-x-26");
    QTest::newRow("Label20") << "Label20" << QStringLiteral("x=-20 \u043f\u0440\u0438 y[-7;-6]");
    QTest::newRow("Label19") << "Label19" << QStringLiteral("[13;14] y=3x-44");
    QTest::newRow("Label34") << "Label34" << QStringLiteral("[14;15] y=x-16");
    QTest::newRow("Label46") << "Label46" << QStringLiteral("[15;17] y=0,5x-8,5");
    QTest::newRow("Label48") << "Label48" << QStringLiteral("(-11;0)");
}

void VelmorCases::captions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Harness h(builtin::velmor);
    const int i = h.session().find(name.toStdString());
    QVERIFY(i >= 0);
    QCOMPARE(QString::fromStdString(h.session().controls()[i].caption), caption);
}

// Esc is the Start button's key, not the Clear button's.
void VelmorCases::escPressesStart() {
    Harness h(builtin::velmor);
    h.press({8100, 3700});      // Label50
    const QImage drawn = h.image().copy();
    h.pressEsc();
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.shown("Cmd2"));
    QVERIFY(!h.shown("Label2"));
    QCOMPARE(h.image(), drawn);
    QCOMPARE(h.pixelAt({17, -2}), kDot);
}

QTEST_MAIN(VelmorCases)
#include "cases_velmor_test.moc"
