// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Динозавр: Esc on the Clear button `Command1`, the big buttons in the System
// font, step 32 with its two equations, the two squares that two targets
// share, the eye and its heading, and the equations that name other points
// than the targets draw.
#include <QPushButton>
#include <QTest>

#include "engine/fonts.h"
#include "tests/support.h"

using namespace ex;
using testing::Harness;
using testing::newlyShown;
using testing::plane;
using testing::undrawn;

Q_DECLARE_METATYPE(ex::Rgb)

namespace {

constexpr Rgb kRed{255, 0, 0};       // every segment
constexpr Rgb kDot = palette(4);     // every dot
const ex::Sheet& kSheet = builtin::dinozavr;

// The step buttons in the order of the chain, "Начать" first.
const char* const kChain[] = {
    "Cmd1",     "Cmd2",     "Cmd3",      "Cmd4",      "Cmd5",      "Cmd6",      "Cmd7",
    "Cmd8",     "Cmd9",     "Cmd10",     "Cmd11",     "Cmd12",     "Cmd13",     "Cmd14",
    "Cmd15",    "cmd30",    "Cmd17",     "Cmd18",     "cmd19",     "cmd20",     "cmd21",
    "cmd22",    "cmd23",    "cmd24",     "Command7",  "Command8",  "Command9",  "Command10",
    "Command11", "Command12", "Command13", "Command14", "Command15", "Command16", "Command17"};
constexpr int kSteps = 35;
static_assert(sizeof(kChain) / sizeof(kChain[0]) == kSteps);

}  // namespace

class DinozavrTest : public QObject {
    Q_OBJECT
private slots:
    void escapePressesClear_data();
    void escapePressesClear();
    void bigButtonsInSystemFont();
    void stepReveals_data();
    void stepReveals();
    void sharedSquares_data();
    void sharedSquares();
    void targetsDrawOtherSegments_data();
    void targetsDrawOtherSegments();
    void namedPointsWithoutTarget_data();
    void namedPointsWithoutTarget();
    void eyeStaysOpen();
    void eyeHeading();
};

void DinozavrTest::escapePressesClear_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("drawFirst");
    QTest::newRow("right after start-up") << 0 << false;
    QTest::newRow("after two steps and a target") << 2 << true;
    QTest::newRow("after every step") << kSteps << false;
}

void DinozavrTest::escapePressesClear() {
    QFETCH(int, steps);
    QFETCH(bool, drawFirst);
    Harness h(kSheet);
    QCOMPARE(h.button("Command1")->text(), QStringLiteral("Очистить"));
    const QImage bare = h.image();
    const QStringList atStart = h.shownNames();
    QVERIFY(h.runSteps(steps, kChain));
    if (drawFirst) {
        h.pressPoint({1, 9});   // lbl4: (1, 9) to (0, 10)
        QCOMPARE(h.pixelAt({0.5, 9.5}), kRed);
    }

    h.pressEsc();

    // Clear ran: nothing revealed, nothing drawn. The Start button did not:
    // it would have shown the first equation and "Шаг 2".
    QCOMPARE(h.shownNames(), atStart);
    QVERIFY(!h.shown("Lbl1"));
    QVERIFY(!h.button("Cmd2")->isVisible());
    QVERIFY(h.button("Cmd1")->isVisible());
    QCOMPARE(h.image(), bare);
    QVERIFY(h.messages.empty());
}

void DinozavrTest::bigButtonsInSystemFont() {
    // Both big buttons share the System face, unlike the engine's Clear
    // button in Times New Roman.
    Harness h(kSheet);
    const QFont start = h.button("Cmd1")->font();
    const QFont clear = h.button("Command1")->font();
    QCOMPARE(clear, start);
    QVERIFY(start.bold());
    QVERIFY(clear.family() != toQFont(kClearFont).family());
}

void DinozavrTest::stepReveals_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<QRect>>("rects");   // twips
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("nextCaption");
    QTest::addColumn<QPoint>("nextAt");        // twips

    QTest::newRow("step 1: Lbl1") << 1 << QStringList{"Lbl1"} << QStringList{"x=0 при y[10;13]"}
                                  << QList<QRect>{{8280, 720, 1935, 255}} << "Cmd2" << "Шаг 2"
                                  << QPoint(10440, 720);
    QTest::newRow("step 16: button cmd30")
        << 16 << QStringList{"Label16"} << QStringList{"[-5;-3] y=-x-6"}
        << QList<QRect>{{8280, 6120, 1695, 255}} << "Cmd17" << "Шаг 17" << QPoint(10440, 6120);
    QTest::newRow("step 20: Label1") << 20 << QStringList{"Label1"} << QStringList{"[0;1] y=-x-2"}
                                     << QList<QRect>{{8280, 7560, 1815, 255}} << "cmd21"
                                     << "Шаг 21" << QPoint(10440, 7560);
    QTest::newRow("step 22: into the second column")
        << 22 << QStringList{"Label20"} << QStringList{"x=3 при y[1;5]"}
        << QList<QRect>{{11400, 720, 1815, 255}} << "cmd23" << "Шаг 23" << QPoint(13200, 720);
    QTest::newRow("step 32: outline's last and eye's first")
        << 32 << QStringList{"Label27", "Label33"} << QStringList{"[0;1] y=-x+13", "[3;4] y=8"}
        << QList<QRect>{{11400, 4320, 1815, 255}, {11400, 5400, 1815, 255}} << "Command15"
        << "Шаг 33" << QPoint(13200, 5400);
    QTest::newRow("step 35: last, no button")
        << 35 << QStringList{"Label36"} << QStringList{"[7;8] y=4"}
        << QList<QRect>{{11400, 6480, 1815, 255}} << "" << "" << QPoint();
}

void DinozavrTest::stepReveals() {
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
    const QImage image = h.image();
    h.clickButton(kChain[step - 1]);
    QCOMPARE(h.shownNames(), once);
    QCOMPARE(h.image(), image);
}

void DinozavrTest::sharedSquares_data() {
    // A press anywhere in the shared square runs the upper target of the two.
    QTest::addColumn<QPoint>("at");          // twips
    QTest::addColumn<QPointF>("segment");    // a point of the upper target's segment
    QTest::addColumn<QPointF>("dot");
    QTest::addColumn<QPointF>("lowerOnly");  // a point only the lower target's segment covers

    const QPointF none(qQNaN(), qQNaN());
    // lbl33 over Lbl2: the closing segment (0, 13) to (1, 12) on the first click.
    QTest::newRow("(0, 13): grid point") << QPoint(3900, 700) << QPointF(0.5, 12.5)
                                         << QPointF(0, 13) << none;
    QTest::newRow("(0, 13): under the axis number 15")
        << QPoint(3900, 605) << QPointF(0.5, 12.5) << QPointF(0, 13) << none;
    QTest::newRow("(0, 13): lower right corner")
        << QPoint(4035, 825) << QPointF(0.5, 12.5) << QPointF(0, 13) << none;
    // lbl13 over lbl9: (-8, 1) to (-10, 1); lbl9's (-4, 4) to (-8, 1) never.
    QTest::newRow("(-8, 1): grid point") << QPoint(2300, 3100) << QPointF(-9.5, 1)
                                         << QPointF(-8, 1) << QPointF(-4.5, 3.625);
    QTest::newRow("(-8, 1): upper left corner")
        << QPoint(2205, 3000) << QPointF(-9.5, 1) << QPointF(-8, 1) << QPointF(-4.5, 3.625);
    QTest::newRow("(-8, 1): lower right corner")
        << QPoint(2430, 3225) << QPointF(-9.5, 1) << QPointF(-8, 1) << QPointF(-4.5, 3.625);
}

void DinozavrTest::sharedSquares() {
    QFETCH(QPoint, at);
    QFETCH(QPointF, segment);
    QFETCH(QPointF, dot);
    QFETCH(QPointF, lowerOnly);
    Harness h(kSheet);
    QVERIFY(h.shown("Lbl2"));
    QVERIFY(h.shown("lbl9"));
    QVERIFY(h.pixelAt(plane(segment)) != kRed);

    h.press({at.x(), at.y()});
    QCOMPARE(h.pixelAt(plane(segment)), kRed);
    QCOMPARE(h.pixelAt(plane(dot)), kDot);
    if (!qIsNaN(lowerOnly.x())) QVERIFY(undrawn(h.pixelAt(plane(lowerOnly))));
    QVERIFY(h.messages.empty());

    // Again: the same target, the same picture.
    const QImage once = h.image();
    h.press({at.x(), at.y()});
    QCOMPARE(h.image(), once);
}

void DinozavrTest::targetsDrawOtherSegments_data() {
    QTest::addColumn<QPointF>("target");     // the target's own point, pressed
    QTest::addColumn<QPointF>("drawn");      // a point of the segment the target draws
    QTest::addColumn<QPointF>("named");      // a point only the equation's segment covers
    const QPointF none(qQNaN(), qQNaN());
    // Step 2 "[0;1] y=-x+16" names (0, 16) to (1, 15).
    QTest::newRow("lbl4 after step 2") << QPointF(1, 9) << QPointF(0.5, 9.5) << QPointF(0.5, 15.5);
    // Step 7 "[-3;0] y=4": lbl8 reaches on to (-4, 4).
    QTest::newRow("lbl8 after step 7") << QPointF(-4, 4) << QPointF(-3.5, 4) << none;
    // Step 9 "[-9;-8] y=-x-7" names (-9, 2) to (-8, 1); lbl10 starts at (-4, 4).
    QTest::newRow("lbl10 after step 9") << QPointF(-9, 2) << QPointF(-5.5, 3.4)
                                        << QPointF(-8.5, 1.5);
}

void DinozavrTest::targetsDrawOtherSegments() {
    QFETCH(QPointF, target);
    QFETCH(QPointF, drawn);
    QFETCH(QPointF, named);
    Harness h(kSheet);
    QVERIFY(h.pixelAt(plane(drawn)) != kRed);
    h.pressPoint(plane(target));
    QCOMPARE(h.pixelAt(plane(target)), kDot);
    QCOMPARE(h.pixelAt(plane(drawn)), kRed);
    if (!qIsNaN(named.x())) QVERIFY(undrawn(h.pixelAt(plane(named))));
    QVERIFY(h.messages.empty());
}

void DinozavrTest::namedPointsWithoutTarget_data() {
    // Points that an equation names but that carry no target, pressed a
    // little off the grid lines through them.
    QTest::addColumn<QPoint>("at");   // twips
    QTest::addColumn<bool>("message");
    // (-3, 4) of "[-3;0] y=4": white plane, no control.
    QTest::newRow("(-3, 4)") << QPoint(3340, 2540) << true;
    // (-1, -5) of "x=-1 при y[-5;-1]": covered by the axis number "-5".
    QTest::newRow("(-1, -5) under the -5") << QPoint(3740, 4340) << false;
}

void DinozavrTest::namedPointsWithoutTarget() {
    QFETCH(QPoint, at);
    QFETCH(bool, message);
    Harness h(kSheet);
    QCOMPARE(h.pixel({at.x(), at.y()}), kWhite);
    const QImage before = h.image();
    h.press({at.x(), at.y()});
    QCOMPARE(h.image(), before);   // no target: nothing drawn
    QCOMPARE(h.messages.size(), message ? 1u : 0u);
    if (message) {
        QCOMPARE(h.messages[0].title, QStringLiteral("Динозавр"));
        QCOMPARE(h.messages[0].text, QStringLiteral("Точка указана неправильно"));
    }
}

void DinozavrTest::eyeStaysOpen() {
    // The eye's targets in the order of its equations: (3, 7) with a dot
    // only, then the sides up to (4, 7); the side (3, 7) to (4, 7) of
    // "[3;4] y=7" is never drawn.
    Harness h(kSheet);
    const QPointF left(3, 7.5), top(3.5, 8), right(4, 7.5), bottom(3.5, 7);
    h.pressPoint({3, 7});
    QCOMPARE(h.pixelAt({3, 7}), kDot);
    for (QPointF side : {left, top, right, bottom}) QVERIFY(undrawn(h.pixelAt(plane(side))));

    // Each dot shows until the next side starts from it.
    for (PlanePoint corner : {PlanePoint{3, 8}, {4, 8}, {4, 7}}) {
        h.pressPoint(corner);
        QCOMPARE(h.pixelAt(corner), kDot);
    }
    for (QPointF side : {left, top, right}) QCOMPARE(h.pixelAt(plane(side)), kRed);
    QCOMPARE(h.pixelAt(plane(bottom)), kBlack);   // the grid line y = 7 only
    QVERIFY(h.messages.empty());

    // Step 34 shows the side all the same.
    QVERIFY(h.runSteps(34, kChain));
    QVERIFY(h.shown("Label34"));
    QCOMPARE(h.pixelAt(plane(bottom)), kBlack);
}

void DinozavrTest::eyeHeading() {
    // "Глаз" stands over the eye's equations from start-up on, takes presses
    // and stays after Clear.
    Harness h(kSheet);
    const QRect heading(12240, 4920, 1695, 495);
    const int i = h.session().find("Label31");
    QVERIFY(i >= 0 && h.session().shown(i));
    QCOMPARE(QString::fromStdString(h.session().controls()[i].caption), QStringLiteral("Глаз"));
    QVERIFY(h.paintsOver(heading));

    const QImage bare = h.image();
    h.press({12600, 5100});   // inside the heading, on the window background
    QVERIFY(h.messages.empty());
    QCOMPARE(h.image(), bare);
    h.press({12600, 4890});   // just above it
    QCOMPARE(h.messages.size(), 1u);
    QCOMPARE(h.messages[0].title, QStringLiteral("Динозавр"));

    // Its equations appear below it; Clear hides them and keeps the heading.
    QVERIFY(h.runSteps(kSteps, kChain));
    for (const char* eye : {"Label33", "Label35", "Label34", "Label36"}) {
        const Control& c = h.session().controls()[h.session().find(eye)];
        QVERIFY2(h.shown(eye), eye);
        // No higher than the heading's last pixel row.
        QVERIFY2(c.rect.top >= heading.top() + heading.height() - kTwipsPerPixel, eye);
    }
    h.clickButton("Command1");
    QVERIFY(h.shown("Label31"));
    QVERIFY(!h.shown("Label33"));
    QVERIFY(h.paintsOver(heading));
}

QTEST_MAIN(DinozavrTest)
#include "cases_dinozavr_test.moc"
