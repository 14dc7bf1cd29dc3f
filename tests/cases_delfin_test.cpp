// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Дельфин: the Clear button on Esc, the step that draws the closing segment
// itself, the dots at the start of their segments, the captioned target and
// the equations whose captions are odd on purpose.
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "tests/support.h"

using namespace ex;
using testing::Harness;
using testing::dotProbe;
using testing::rgbAt;
using testing::strayPixels;

Q_DECLARE_METATYPE(ex::PlanePoint)
Q_DECLARE_METATYPE(ex::TwipPoint)

namespace {

constexpr Rgb kBlue{0, 0, 255};

// The step buttons in the order of the chain, "Начать" first.
const char* const kChain[] = {"Cmd1",  "Cmd2",  "Cmd3",  "Cmd4",  "Cmd5",  "Cmd6",  "Cmd7",
                              "Cmd8",  "Cmd9",  "Cmd10", "Cmd11", "Cmd12", "Cmd13", "Cmd14",
                              "Cmd15", "cmd16", "Cmd17", "Cmd18", "Cmd19", "cmd20", "cmd21",
                              "cmd22", "cmd23", "cmd24", "cmd26"};
constexpr int kSteps = 25;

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
    void clearAndEsc_data();
    void clearAndEsc();
    void stepTwentyFour_data();
    void stepTwentyFour();
    void lastStep();
    void targets_data();
    void targets();
    void captionedTarget();
    void captions_data();
    void captions();
    void onlyStepFifteenHasCyrillicX();
    void misplaced_data();
    void misplaced();
};

void DelfinCasesTest::window() {
    Harness h(builtin::delfin);
    QCOMPARE(h.window->objectName(), QStringLiteral("Дельфин"));
    QCOMPARE(h.window->windowTitle(), QStringLiteral("Дельфин"));
    QCOMPARE(h.window->size(), QSize(903, 692));   // 13545 x 10380 twips

    // The Clear button is cmd25; cmd16 is the hidden step button "Шаг 16".
    QPushButton* clear = h.button("cmd25");
    QVERIFY(clear);
    QCOMPARE(clear->text(), QStringLiteral("Очистить"));
    QCOMPARE(clear->geometry(), QRect(736, 8, 89, 25));   // 11040,120, 1335 x 375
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

// Esc and the Clear button cmd25 do the same; Esc never runs "Начать".
void DelfinCasesTest::clearAndEsc_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("clickTargets");
    QTest::addColumn<bool>("useEsc");

    QTest::newRow("Esc at start-up: Start does not answer") << 0 << false << true;
    QTest::newRow("Esc after all steps and targets") << kSteps << true << true;
    QTest::newRow("cmd25 after all steps and targets") << kSteps << true << false;
    QTest::newRow("Esc right after Шаг 24") << 24 << false << true;
}

void DelfinCasesTest::clearAndEsc() {
    QFETCH(int, steps);
    QFETCH(bool, clickTargets);
    QFETCH(bool, useEsc);

    Harness fresh(builtin::delfin);
    const QImage bare = fresh.image().copy();
    const QStringList startButtons = fresh.shownButtons();

    Harness h(builtin::delfin);
    QVERIFY(h.runSteps(steps, kChain));
    if (clickTargets)
        for (PlanePoint p : {PlanePoint{5, 5}, PlanePoint{9, 8}, PlanePoint{7, 8}, PlanePoint{2, 6}})
            h.pressPoint(p);
    // On the segment "Шаг 24" draws, off the grid lines.
    const PlanePoint closing{8.25, 6.5};
    if (steps >= 24) QCOMPARE(h.pixelAt(closing), kBlue);

    if (useEsc)
        h.pressEsc();
    else
        h.clickButton("cmd25");

    QVERIFY(h.image() == bare);
    QCOMPARE(h.pixelAt(closing), kWhite);
    for (const Control* e : equations(h.session())) QVERIFY2(!h.shown(e->name.c_str()), e->name.c_str());
    QCOMPARE(h.shownButtons(), startButtons);
    QVERIFY(h.shown("Cmd1"));
    QVERIFY(h.shown("cmd25"));
    QVERIFY(!h.shown("Lbl1"));
    QVERIFY(!h.shown("Cmd2"));
    QVERIFY(h.messages.empty());

    // Targets work at once, without any step.
    h.pressPoint({5, 5});
    QCOMPARE(h.pixelAt({5, 5}), kBlue);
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
    QCOMPARE(h.pixelAt({8.25, 6.5}), kWhite);   // on the segment, off the grid
    QVERIFY(h.image() == bare);   // the steps before it draw nothing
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

// Every target: a blue dot at its own point, the one segment that joins it
// to the point before it in the outline, no dot at the segment's other end,
// and nothing anywhere else.
void DelfinCasesTest::targets_data() {
    QTest::addColumn<PlanePoint>("point");
    QTest::addColumn<bool>("hasSegment");
    QTest::addColumn<PlanePoint>("other");

    auto row = [](const char* name, PlanePoint p, PlanePoint other) {
        QTest::newRow(name) << p << true << other;
    };
    row("Label25 (8, 6) dot at start", {8, 6}, {4, 2});
    row("lbl2 (-6, -6) dot at start", {-6, -6}, {-7, -9});
    QTest::newRow("Lbl3 (5, 5) dot only") << PlanePoint{5, 5} << false << PlanePoint{};
    row("Lbl4 (9, 8)", {9, 8}, {5, 5});
    row("Lbl5 (7, 8) dot at start, horizontal to (9, 8)", {7, 8}, {9, 8});
    row("Lbl6 (5, 7)", {5, 7}, {7, 8});
    row("Lbl7 (2, 8) dot at start", {2, 8}, {5, 7});
    row("Lbl8 (0, 8)", {0, 8}, {2, 8});
    row("Lbl9 (-2, 7) dot at start", {-2, 7}, {0, 8});
    row("Lbl10 (-7, 9) dot at start", {-7, 9}, {-2, 7});
    row("Lbl11 (-4, 5)", {-4, 5}, {-7, 9});
    row("Lbl12 (-7, 3) dot at start", {-7, 3}, {-4, 5});
    row("Lbl13 (-9, 0)", {-9, 0}, {-7, 3});
    row("Lbl14 (-9, -7) dot at start", {-9, -7}, {-9, 0});
    row("Lbl15 (-8, -12)", {-8, -12}, {-9, -7});
    row("Lbl16 (-13, -15) dot at start, to (-8, -12)", {-13, -15}, {-8, -12});
    row("Lbl17 (-8, -14)", {-8, -14}, {-13, -15});
    row("Lbl18 (-5, -15) dot at start", {-5, -15}, {-8, -14});
    row("Lbl19 (-7, -9) dot at start", {-7, -9}, {-5, -15});
    row("lbl20 (-5, -5) dot at start", {-5, -5}, {-6, -6});
    row("lbl21 (-4, -7)", {-4, -7}, {-5, -5});
    row("lbl22 (-3, -3) dot at start", {-3, -3}, {-4, -7});
    row("lbl23 (0, 0) from (-3, -3), not (-4, -4)", {0, 0}, {-3, -3});
    row("lbl24 (4, 2) dot at start", {4, 2}, {0, 0});
    QTest::newRow("lbl26 (2, 6) the eye, dot only") << PlanePoint{2, 6} << false << PlanePoint{};
}

void DelfinCasesTest::targets() {
    QFETCH(PlanePoint, point);
    QFETCH(bool, hasSegment);
    QFETCH(PlanePoint, other);

    Harness h(builtin::delfin);
    const QImage bare = h.image().copy();
    h.pressPoint(point);
    QVERIFY(h.messages.empty());

    const QPoint centre = h.pixelOfPoint(point);
    const QPoint end = h.pixelOfPoint(other);
    const std::vector<QPoint> ends = hasSegment ? std::vector<QPoint>{end} : std::vector<QPoint>{};
    QCOMPARE(rgbAt(h.image(), centre), kBlue);
    QCOMPARE(rgbAt(h.image(), dotProbe(centre, ends)), kBlue);

    std::vector<std::pair<QPoint, QPoint>> segments;
    if (hasSegment) {
        segments.push_back({centre, end});
        const PlanePoint mid{(point.x + other.x) / 2, (point.y + other.y) / 2};
        QCOMPARE(h.pixelAt(mid), kBlue);
        // The dot is at the target's own point, not at the segment's other end.
        const QPoint probe = dotProbe(end, {centre});
        QCOMPARE(rgbAt(h.image(), probe), rgbAt(bare, probe));
    }
    QCOMPARE(strayPixels(bare, h.image(), {centre}, segments), 0);

    // A second click lays down the same pixels.
    const QImage once = h.image().copy();
    h.pressPoint(point);
    QVERIFY(h.image() == once);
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
    const QRect rightOfSquare(336, 120, 16, 16);   // where the rest of the text would run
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
    QCOMPARE(h.pixelAt({6, 7.5}), kBlue);   // (7, 8) -> (5, 7)
    QCOMPARE(h.pixelAt({5, 7}), kBlue);
}

// The equations as they stand, read from the session after their step.
void DelfinCasesTest::captions_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    QTest::newRow("step 1") << 1 << "Lbl1" << QStringLiteral("[5;9] y=0,75x+1,25");
    QTest::newRow("step 2") << 2 << "Label2" << QStringLiteral("[7;9] y=-2x-10");
    QTest::newRow("step 11, blank before the bracket")
        << 11 << "Label11" << QStringLiteral("x=-9 при y [-7;0]");
    QTest::newRow("step 13") << 13 << "Label13" << QStringLiteral("[-13;-8] y=0,6x-7,5");
    QTest::newRow("step 15, Cyrillic х")
        << 15 << "Label15" << QString::fromUtf16(u"[-8;-5] y=-1/3\u0445-50/3");
    QTest::newRow("step 19, two minus signs") << 19 << "Label19" << QStringLiteral("[--5;-4] y=-2x-15");
    QTest::newRow("step 21") << 21 << "Label21" << QStringLiteral("[-4;0] y=x");
    QTest::newRow("step 24") << 24 << "Label24" << QStringLiteral("[8;9] y=2x-10");
    QTest::newRow("step 25, the eye") << 25 << "Label26" << QStringLiteral("(2;6)");
}

void DelfinCasesTest::captions() {
    QFETCH(int, step);
    QFETCH(QString, label);
    QFETCH(QString, caption);

    Harness h(builtin::delfin);
    const QByteArray name = label.toUtf8();
    QVERIFY(h.runSteps(step - 1, kChain));
    QVERIFY(!h.shown(name.constData()));
    h.clickButton(kChain[step - 1]);
    QVERIFY(h.shown(name.constData()));
    const int i = h.session().find(name.constData());
    QCOMPARE(QString::fromStdString(h.session().controls()[i].caption), caption);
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
        QVERIFY2(!text.contains(QChar(0x0443)), e->name.c_str());   // every y is Latin
    }
}

// Presses that reach no control: no target lies at (-4, -4).
void DelfinCasesTest::misplaced_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("marker");

    QTest::newRow("grid point (-4, -4): black, nothing") << TwipPoint{3100, 4100} << false << false;
    QTest::newRow("beside (-4, -4) on white") << TwipPoint{3160, 4160} << true << false;
    QTest::newRow("window background beside the plane") << TwipPoint{7800, 3000} << true << false;
    QTest::newRow("inside the marker box") << TwipPoint{2350, 2850} << false << true;
}

void DelfinCasesTest::misplaced() {
    QFETCH(TwipPoint, at);
    QFETCH(bool, message);
    QFETCH(bool, marker);

    Harness h(builtin::delfin);
    const QImage bare = h.image().copy();
    h.press(at);
    QCOMPARE(int(h.messages.size()), message ? 1 : 0);
    if (message) {
        QCOMPARE(h.messages[0].title, QStringLiteral("Дельфин"));
        QCOMPARE(h.messages[0].text, QStringLiteral("Точка указана неправильно"));
    }
    if (marker)
        QCOMPARE(h.pixel({2300, 2900}), palette(4));
    else
        QVERIFY(h.image() == bare);
}

QTEST_MAIN(DelfinCasesTest)
#include "cases_delfin_test.moc"
