// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Собака, the dog on layout A: its chain of 25 steps, the Clear button
// cmd25 that answers Esc beside the step button cmd16, the blue segment to
// the origin, the one target with a caption, the ear drawn by one target and
// the grid point (-7, -6) that carries no target.
#include <QTest>
#include <vector>

#include "tests/support.h"

using namespace ex;
using testing::ExpectedStep;
using testing::Harness;
using testing::countColour;
using testing::newlyShown;
using testing::rgbAt;

Q_DECLARE_METATYPE(ex::PlanePoint)

namespace {

const Sheet& sheet() { return builtin::sobaka; }
constexpr Rgb kBrown{64, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr int kRadius = 60;

// The chain as the worksheet gives it.
const std::vector<ExpectedStep>& chain() {
    static const std::vector<ExpectedStep> steps{
        {"Cmd1", "Начать", {9240, 120}, {{"Lbl1", "[-9;-7] y=7"}}, "Cmd2"},
        {"Cmd2", "Шаг 2", {10440, 720}, {{"Label2", "x=-9 при y[4;7]"}}, "Cmd3"},
        {"Cmd3", "Шаг 3", {10440, 1080}, {{"Label3", "[-9;-7] y=4"}}, "Cmd4"},
        {"Cmd4", "Шаг 4", {10440, 1440}, {{"Label4", "[-7;-4] y=-5/3x-23/3"}}, "Cmd5"},
        {"Cmd5", "Шаг 5", {10440, 1800}, {{"Label5", "x=-4 при y[-1;-5]"}}, "Cmd6"},
        {"Cmd6", "Шаг 6", {10440, 2160}, {{"Label6", "[-5;-4] y=x-1"}}, "Cmd7"},
        {"Cmd7", "Шаг 7", {10440, 2520}, {{"Label7", "[-7;-2] y=-6"}}, "Cmd8"},
        {"Cmd8", "Шаг 8", {10440, 2880}, {{"Label8", "x=-2 при y[-1;-6]"}}, "Cmd9"},
        {"Cmd9", "Шаг 9", {10440, 3240}, {{"Label9", "[-2;7] y=-1"}}, "Cmd10"},
        {"Cmd10", "Шаг 10", {10440, 3600}, {{"Label10", "x=7 y[-1;-5]"}}, "Cmd11"},
        {"Cmd11", "Шаг 11", {10440, 3960}, {{"Label11", "[6;7] y=x-12"}}, "Cmd12"},
        {"Cmd12", "Шаг 12", {10440, 4320}, {{"Label12", "[6;9] y=-6"}}, "Cmd13"},
        {"Cmd13", "Шаг 13", {10440, 4680}, {{"Label13", "x=9 y[-6;2]"}}, "Cmd14"},
        {"Cmd14", "Шаг 14", {10440, 5040}, {{"Label14", "[9;11] y=x-7"}}, "Cmd15"},
        {"Cmd15", "Шаг 15", {10440, 5400}, {{"Label15", "[9;11] y=-1,5x+20,5"}}, "cmd16"},
        {"cmd16", "Шаг 16", {10440, 5760}, {{"Label16", "[5;9] y=-0,25x+9,25"}}, "Cmd17"},
        {"Cmd17", "Шаг 17", {13560, 720}, {{"Label17", "[4;5] y=3x-7"}}, "Cmd18"},
        {"Cmd18", "Шаг 18", {13560, 1080}, {{"Label18", "[4;6] y=0,5x+3"}}, "Cmd19"},
        {"Cmd19", "Шаг 19", {13560, 1440}, {{"Label19", "[6;8] y=-x+12"}}, "cmd20"},
        {"cmd20", "Шаг 20", {13560, 1800}, {{"Label20", "[7;8] y=2x-12"}}, "cmd21"},
        {"cmd21", "Шаг 21", {13560, 2160}, {{"Label21", "[-2;7] y=2"}}, "cmd22"},
        {"cmd22", "Шаг 22", {13560, 2520}, {{"Label22", "[-4;-2] y=-x"}}, "cmd23"},
        {"cmd23", "Шаг 23", {13560, 2880}, {{"Label23", "x=-4 при y[4;6]"}}, "cmd24"},
        {"cmd24", "Шаг 24", {13560, 3240}, {{"Label24", "[-5;-4] y=-x+2"}}, "cmd26"},
        {"cmd26", "Шаг 25", {13560, 3600},
         {{"Label1", "[-7;-6] y=2x+21"}, {"Label26", "[-6;-5] y=-2x-3"}, {"Label28", "(-7;6)"}},
         nullptr},
    };
    return steps;
}

void walkTo(Harness& h, const char* button) {
    for (const ExpectedStep& s : chain()) {
        if (qstrcmp(s.button, button) == 0) return;
        h.clickButton(s.button);
    }
}

// The target's square in pixels, as the window lays it out.
QRect squarePixels(const Harness& h, const char* name) {
    const TwipRect r = h.session().controls()[h.session().find(name)].rect;
    return QRect(pixelOf(r.left), pixelOf(r.top), pixelOf(r.width), pixelOf(r.height));
}

// Pixels of the painted window that differ from the drawing beneath: the
// captions of labels.
QList<QPoint> captionPixels(const QImage& painted, const QImage& drawing, const QRect& area,
                            bool darkOnly) {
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
    void stepChain_data();
    void stepChain();
    void lastStep();
    void clearAndCmd16_data();
    void clearAndCmd16();
    void originTarget();
    void captionedTarget();
    void earInOnePress();
    void dotOnly_data();
    void dotOnly();
    void noTargetAtMinus7Minus6_data();
    void noTargetAtMinus7Minus6();
    void step7SegmentFromMinus5();
};

// Esc right after start-up changes nothing: the Start button does not
// answer it, and Clear leaves the window as it was.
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

    const QImage before = h.image().copy();
    const QStringList shown = h.shownNames();
    h.pressEsc();
    QCOMPARE(h.shownNames(), shown);
    QCOMPARE(h.image(), before);
    QVERIFY(!h.shown("Lbl1"));
}

void SobakaCases::stepChain_data() { testing::addStepChainRows(chain()); }

// Each press shows exactly its labels, in its order, and the next button,
// and hides nothing.
void SobakaCases::stepChain() {
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QPoint, at);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(QString, next);

    Harness h(sheet());
    for (const QString& b : before) h.clickButton(b.toUtf8().constData());

    const QByteArray name = button.toUtf8();
    QPushButton* b = h.button(name.constData());
    QVERIFY(b);
    QVERIFY(b->isVisible());
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry().topLeft(), QPoint(pixelOf(at.x()), pixelOf(at.y())));

    const QStringList was = h.shownNames();
    h.clickButton(name.constData());
    const QStringList now = h.shownNames();

    QCOMPARE(newlyShown(now, was), QStringList{});   // nothing hidden
    QStringList expected = names;
    if (!next.isEmpty()) expected << next;
    expected.sort();
    QCOMPARE(newlyShown(was, now), expected);

    const auto& controls = h.session().controls();
    QStringList order;
    for (const EquationLabel& e : controls[h.session().find(name.toStdString())].step->reveals)
        order << QString::fromUtf8(e.name);
    QCOMPARE(order, names);
    for (int i = 0; i < names.size(); ++i) {
        const int c = h.session().find(names[i].toStdString());
        QCOMPARE(QString::fromStdString(controls[c].caption), captions[i]);
    }
    if (!next.isEmpty()) QVERIFY(h.button(next.toUtf8().constData())->isVisible());
    QVERIFY(h.messages.empty());
}

// "Шаг 25" ends the chain: Label1 stands a row below Label26 although it
// comes first, the eye's point stands under the heading "Глаз", and no
// button says "Шаг 26".
void SobakaCases::lastStep() {
    Harness h(sheet());
    for (const ExpectedStep& s : chain()) h.clickButton(s.button);
    const QStringList buttons = h.shownButtons();
    QCOMPARE(buttons.size(), 2 + 24);

    const auto& controls = h.session().controls();
    auto rectOf = [&](const char* n) { return controls[h.session().find(n)].rect; };
    QCOMPARE(QPoint(rectOf("Label1").left, rectOf("Label1").top), QPoint(11400, 4320));
    QCOMPARE(QPoint(rectOf("Label26").left, rectOf("Label26").top), QPoint(11400, 3960));
    QCOMPARE(QPoint(rectOf("Label28").left, rectOf("Label28").top), QPoint(11520, 5400));
    QVERIFY(rectOf("Label28").top > rectOf("Label27").top);

    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].isButton())
            QVERIFY(h.window->button(static_cast<int>(i))->text() != QStringLiteral("Шаг 26"));

    h.clickButton("cmd26");
    QCOMPARE(h.shownButtons(), buttons);
}

void SobakaCases::clearAndCmd16_data() {
    QTest::addColumn<QString>("action");   // "esc" or a button
    QTest::addColumn<bool>("clears");
    QTest::newRow("Esc") << "esc" << true;
    QTest::newRow("cmd25 Очистить") << "cmd25" << true;
    QTest::newRow("cmd16 Шаг 16") << "cmd16" << false;
}

// With fifteen steps run and the origin's blue segment drawn: Esc and cmd25
// return the window to its start-up state, cmd16 only runs step 16.
void SobakaCases::clearAndCmd16() {
    QFETCH(QString, action);
    QFETCH(bool, clears);
    Harness h(sheet());
    const QImage empty = h.image().copy();
    const QStringList atStart = h.shownNames();
    walkTo(h, "cmd16");
    h.pressPoint({0, 0});
    QVERIFY(h.hasDot({0, 0}, kRadius, kBlue));

    if (action == QLatin1String("esc"))
        h.pressEsc();
    else
        h.clickButton(action.toUtf8().constData());

    if (clears) {
        QCOMPARE(h.image(), empty);
        QCOMPARE(h.shownNames(), atStart);
        QCOMPARE(h.shownButtons(), (QStringList{"Cmd1", "cmd25"}));
        QVERIFY(h.shown("Label27"));
        // Targets work again at once, without any step.
        h.pressPoint({0, 0});
        QVERIFY(h.hasDot({0, 0}, kRadius, kBlue));
        h.clickButton("Cmd1");
        QVERIFY(h.shown("Lbl1"));
        QVERIFY(h.button("Cmd2")->isVisible());
    } else {
        QVERIFY(h.hasDot({0, 0}, kRadius, kBlue));
        QVERIFY(h.shown("Lbl1"));
        QVERIFY(h.shown("Label15"));
        QVERIFY(h.shown("Label16"));
        QVERIFY(h.button("Cmd17")->isVisible());
    }
    QVERIFY(h.messages.empty());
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

void SobakaCases::dotOnly_data() {
    QTest::addColumn<PlanePoint>("point");
    QTest::newRow("outline's first point (-7, 7)") << PlanePoint{-7, 7};
    QTest::newRow("eye (-7, 6)") << PlanePoint{-7, 6};
}

// All the brown of the picture lies in the dot's own small box.
void SobakaCases::dotOnly() {
    QFETCH(PlanePoint, point);
    Harness h(sheet());
    h.pressPoint(point);
    QVERIFY(h.messages.empty());
    QVERIFY(h.hasDot(point, kRadius, kBrown));
    const int reach = kRadius / kTwipsPerPixel + 3;
    const QPoint c = h.pixelOfPoint(point);
    const QRect box(c.x() - reach, c.y() - reach, 2 * reach + 1, 2 * reach + 1);
    QCOMPARE(countColour(h.image(), h.image().rect(), kBrown), countColour(h.image(), box, kBrown));
}

void SobakaCases::noTargetAtMinus7Minus6_data() {
    QTest::addColumn<QPoint>("at");   // twips
    QTest::addColumn<bool>("message");
    // (-7, -6) lies at 2500,4500.
    QTest::newRow("on the grid point") << QPoint(2500, 4500) << false;
    QTest::newRow("on white beside it") << QPoint(2550, 4550) << true;
    QTest::newRow("on white left of it") << QPoint(2445, 4455) << true;
}

void SobakaCases::noTargetAtMinus7Minus6() {
    QFETCH(QPoint, at);
    QFETCH(bool, message);
    Harness h(sheet());
    QCOMPARE(h.session().labelAt({at.x(), at.y()}), -1);
    QCOMPARE(h.pixel({at.x(), at.y()}), message ? kWhite : kBlack);
    const QImage before = h.image().copy();
    h.press({at.x(), at.y()});
    QCOMPARE(h.image(), before);
    QCOMPARE(h.messages.size(), std::size_t(message ? 1 : 0));
    if (message) {
        QCOMPARE(h.messages[0].title, QStringLiteral("Собака"));
        QCOMPARE(h.messages[0].text, QStringLiteral("Точка указана неправильно"));
    }
}

// Step 7 reads "[-7;-2] y=-6", but the target at (-2, -6) draws from
// (-5, -6): the grid row y = -6 stays bare left of x = -5.
void SobakaCases::step7SegmentFromMinus5() {
    Harness h(sheet());
    const int rowBelow = 4500 + 15;   // the pixel row under the grid line y = -6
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

QTEST_MAIN(SobakaCases)
#include "cases_sobaka_test.moc"
