// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ruzivazu, the crocodile on layout B: its chain of 23 steps, the seven
// caption-less labels without a click action, the two strips where such a
// label and a target overlap, its three dot sizes and the head that one
// target closes with two segments.
#include <QTest>
#include <vector>

#include "tests/support.h"

using namespace ex;
using testing::ExpectedStep;
using testing::Harness;
using testing::colourRun;
using testing::countColour;
using testing::newlyShown;
using testing::rgbAt;

Q_DECLARE_METATYPE(ex::PlanePoint)

namespace {

const Sheet& sheet() { return builtin::ruzivazu; }
constexpr Rgb kGreen = palette(2);

// The chain as the worksheet gives it.
const std::vector<ExpectedStep>& chain() {
    static const std::vector<ExpectedStep> steps{
        {"Cmd1", "Начать", {11160, 120}, {{"Lbl1", "[-14;-9] y=0"}}, "Cmd2"},
        {"Cmd2", "Шаг 2", {12360, 960}, {{"Label2", "[-14;-13] y=-x-14"}}, "Cmd3"},
        {"Cmd3", "Шаг 3", {12360, 1320}, {{"Label3", "[-13;-6] y=-1"}}, "Cmd4"},
        {"Cmd4", "Шаг 4", {12360, 1680}, {{"Label4", "[-7;-6] y=2x+11"}}, "Cmd5"},
        {"Cmd5", "Шаг 5", {12360, 2040}, {{"Label5", "[-7;-6] y=-3"}}, "Cmd6"},
        {"Cmd6", "Шаг 6", {12360, 2400}, {{"Label6", "[-6;-5] y=2x+9"}}, "Cmd7"},
        {"Cmd7", "Шаг 7", {12360, 2760}, {{"Label7", "x=-5 при y[-1;-3]"}}, "Cmd8"},
        {"Cmd8", "Шаг 8", {12360, 3120}, {{"Label8", "[-5;-4] y=-3"}}, "Cmd9"},
        {"Cmd9", "Шаг 9", {12360, 3480}, {{"Label9", "x=-4 при y[-1;-3]"}}, "Cmd10"},
        {"Cmd10", "Шаг 10", {12360, 3840}, {{"Label10", "[-4;3] y=-1"}}, "Cmd11"},
        {"Cmd11", "Шаг 11", {12360, 4200}, {{"Label11", "[2;3] y=2x-7"}}, "Cmd12"},
        {"Cmd12", "Шаг 12", {12360, 4560}, {{"Label12", "[2;3] y=-3"}}, "Cmd13"},
        {"Cmd13", "Шаг 13", {12360, 4920}, {{"Label13", "[3;4] y=2x-9"}}, "Cmd14"},
        {"Cmd14", "Шаг 14", {12360, 5280}, {{"Label14", "x=4 при y[-1;-3]"}}, "Cmd15"},
        {"Cmd15", "Шаг 15", {12360, 5640}, {{"Label15", "[4;5] y=-3"}}, "cmd17"},
        {"cmd17", "Шаг 16", {12360, 6000}, {{"Label18", "x=5 при y[-1;-3]"}}, "cmd18"},
        {"cmd18", "Шаг 17", {12360, 6360}, {{"Label20", "[5;14] y=-1"}}, "cmd19"},
        {"cmd19", "Шаг 18", {12360, 6720}, {{"Label21", "[5;14] y=-1/3x+11/3"}}, "cmd21"},
        {"cmd21", "Шаг 19", {12360, 7080}, {{"Label22", "[-7;5] y=2"}}, "cmd22"},
        {"cmd22", "Шаг 20", {15480, 960}, {{"Label30", "x=-7 при y[2;3]"}}, "cmd23"},
        {"cmd23", "Шаг 21", {15480, 1320}, {{"Label31", "[-8;-7] y=3"}}, "cmd24"},
        {"cmd24", "Шаг 22", {15480, 1680}, {{"Label32", "x=-8 при y[2;3]"}}, "cmd25"},
        {"cmd25", "Шаг 23", {15480, 2040},
         {{"Label19", "[-13;-8] y=-0,2x+0,4"},
          {"Label33", "[-14;-13] y=x+16"},
          {"Label34", "[-14;-9] y=-0,4x-3,6"},
          {"Label48", "(-8;1)"}},
         nullptr},
    };
    return steps;
}

}  // namespace

class RuzivazuCases : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void stepChain_data();
    void stepChain();
    void lastStep();
    void inertLabels_data();
    void inertLabels();
    void overlapStrips_data();
    void overlapStrips();
    void dotSizes_data();
    void dotSizes();
    void dotOnly_data();
    void dotOnly();
    void headClosedByTwoSegments();
    void escPressesStart();
    void misplacedPressTitled_data();
    void misplacedPressTitled();
};

void RuzivazuCases::startUp() {
    Harness h(sheet());
    QCOMPARE(h.window->windowTitle(), QStringLiteral("Ruzivazu"));
    QCOMPARE(h.window->size(), QSize(16320 / 15, 7800 / 15));
    QCOMPARE(h.shownButtons(), (QStringList{"Cmd1", "Cmd16"}));
    QCOMPARE(h.button("Cmd1")->text(), QStringLiteral("Начать"));
    QCOMPARE(h.button("Cmd16")->text(), QStringLiteral("Очистить"));
    QCOMPARE(h.button("Cmd16")->geometry().topLeft(), QPoint(12600 / 15, 120 / 15));
    QVERIFY(h.shown("Label47"));
    QVERIFY(!h.shown("Lbl1"));
    QVERIFY(!h.shown("Label48"));
}

void RuzivazuCases::stepChain_data() { testing::addStepChainRows(chain()); }

// Each press shows exactly its labels, in its order, and the next button,
// and hides nothing.
void RuzivazuCases::stepChain() {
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
}

// Step 23 ends the chain with four labels; the eye's point stands under
// its heading. Steps 20 to 23 have their buttons in the second column and
// no control is named cmd20.
void RuzivazuCases::lastStep() {
    Harness h(sheet());
    for (const ExpectedStep& s : chain()) h.clickButton(s.button);

    const QStringList buttonsAfterAll = h.shownButtons();
    QCOMPARE(buttonsAfterAll.size(), 2 + 22);
    for (const char* label : {"Label19", "Label33", "Label34", "Label48"})
        QVERIFY2(h.shown(label), label);

    const auto& controls = h.session().controls();
    auto rectOf = [&](const char* n) { return controls[h.session().find(n)].rect; };
    QCOMPARE(rectOf("Label19").left, 13440);
    QCOMPARE(rectOf("Label19").top, 2400);
    QCOMPARE(rectOf("Label48").left, 13560);
    QCOMPARE(rectOf("Label48").top, 4080);
    QVERIFY(rectOf("Label48").top > rectOf("Label47").top);

    // Pressing it again shows nothing new.
    h.clickButton("cmd25");
    QCOMPARE(h.shownButtons(), buttonsAfterAll);

    QCOMPARE(h.session().find("cmd20"), -1);
    QVERIFY(h.button("cmd21")->geometry().top() > h.button("cmd19")->geometry().top());
    QCOMPARE(h.button("cmd21")->geometry().left(), h.button("cmd19")->geometry().left());
    QVERIFY(h.messages.empty());
}

void RuzivazuCases::inertLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("uppermost");
    QTest::addColumn<QPoint>("at");   // twips, on white inside the label
    // Label49 and Lbl1_2(1) share one square, Label49 above.
    QTest::newRow("Label49, near its top-left") << "Label49" << "Label49" << QPoint(4850, 3050);
    QTest::newRow("Lbl1_2(1), the same square, near its bottom-right")
        << "Lbl1_2(1)" << "Label49" << QPoint(5020, 3220);
    // Label27 lies wholly inside the axis number "15", below it in the order.
    QTest::newRow("Label27, off the target's strip") << "Label27" << "Label27" << QPoint(7750, 3450);
    QTest::newRow("Label41") << "Label41" << "Label41" << QPoint(7950, 3350);
    QTest::newRow("Label40") << "Label40" << "Label40" << QPoint(8150, 3250);
    QTest::newRow("Lbl6, below the target's strip") << "Lbl6" << "Lbl6" << QPoint(2150, 3750);
    QTest::newRow("Lbl10, high on the plane") << "Lbl10" << "Lbl10" << QPoint(6050, 450);
}

// The press, on white, would otherwise be a misplaced click; a label
// without click action takes it and nothing happens.
void RuzivazuCases::inertLabels() {
    QFETCH(QString, label);
    QFETCH(QString, uppermost);
    QFETCH(QPoint, at);
    Harness h(sheet());
    const int i = h.session().find(label.toStdString());
    QVERIFY(i >= 0);
    const Control& c = h.session().controls()[i];
    QCOMPARE(c.kind, Control::Inert);
    QVERIFY(c.caption.empty());
    QCOMPARE(c.rect.width, 240);
    QCOMPARE(c.rect.height, 240);
    QVERIFY(h.session().shown(i));
    QVERIFY(c.rect.contains({at.x(), at.y()}));
    QCOMPARE(h.session().labelAt({at.x(), at.y()}), h.session().find(uppermost.toStdString()));
    QCOMPARE(h.pixel({at.x(), at.y()}), kWhite);

    const QImage before = h.image().copy();
    h.press({at.x(), at.y()});
    h.press({at.x(), at.y()}, Qt::RightButton);
    QVERIFY(h.messages.empty());
    QCOMPARE(h.image(), before);
}

void RuzivazuCases::overlapStrips_data() {
    QTest::addColumn<QPoint>("at");            // twips
    QTest::addColumn<bool>("runs");            // does the target draw?
    QTest::addColumn<PlanePoint>("dot");       // the target's own point
    const PlanePoint end23{14, -1}, end25{-13, -1};
    QTest::newRow("Label27 above Label23 in their strip") << QPoint(7620, 3450) << false << end23;
    QTest::newRow("Label27 above Label23, strip's last pixel") << QPoint(7635, 3600) << false << end23;
    QTest::newRow("Label23 left of the strip") << QPoint(7590, 3450) << true << end23;
    QTest::newRow("Label25 above Lbl6 in their strip") << QPoint(2150, 3615) << true << end25;
    QTest::newRow("Label25 above Lbl6, strip's last row") << QPoint(2010, 3630) << true << end25;
    QTest::newRow("Lbl6 below the strip") << QPoint(2150, 3645) << false << end25;
}

void RuzivazuCases::overlapStrips() {
    QFETCH(QPoint, at);
    QFETCH(bool, runs);
    QFETCH(PlanePoint, dot);
    Harness h(sheet());
    const QImage before = h.image().copy();
    h.press({at.x(), at.y()});
    QVERIFY(h.messages.empty());
    if (runs) {
        QVERIFY(h.hasDot(dot, 30, kGreen));
    } else {
        QCOMPARE(h.image(), before);
    }
}

void RuzivazuCases::dotSizes_data() {
    QTest::addColumn<PlanePoint>("point");
    QTest::addColumn<int>("least");   // pixels down the dot's centre column
    QTest::addColumn<int>("most");
    // A dot of radius r twips with a 3-pixel outline spans about
    // 2r/15 + 3 pixels; its neighbours' sizes lie outside each range.
    QTest::newRow("(14, -1) radius 30") << PlanePoint{14, -1} << 6 << 7;
    QTest::newRow("(-9, 0) radius 30") << PlanePoint{-9, 0} << 6 << 7;
    QTest::newRow("(5, -3) radius 40") << PlanePoint{5, -3} << 8 << 9;
    QTest::newRow("eye (-8, 1) radius 50") << PlanePoint{-8, 1} << 10 << 11;
}

// Measured down the centre column: the segments of these targets are
// horizontal or absent, so the column holds the dot alone.
void RuzivazuCases::dotSizes() {
    QFETCH(PlanePoint, point);
    QFETCH(int, least);
    QFETCH(int, most);
    Harness h(sheet());
    h.pressPoint(point);
    QVERIFY(h.messages.empty());
    const int height = colourRun(h.image(), h.pixelOfPoint(point), 0, 1, kGreen);
    QVERIFY2(height >= least && height <= most, qPrintable(QString::number(height)));
}

void RuzivazuCases::dotOnly_data() {
    QTest::addColumn<PlanePoint>("point");
    QTest::addColumn<int>("radius");
    QTest::newRow("outline's first point (-9, 0)") << PlanePoint{-9, 0} << 30;
    QTest::newRow("eye (-8, 1)") << PlanePoint{-8, 1} << 50;
}

// All the green of the picture lies in the dot's own small box.
void RuzivazuCases::dotOnly() {
    QFETCH(PlanePoint, point);
    QFETCH(int, radius);
    Harness h(sheet());
    h.pressPoint(point);
    QVERIFY(h.hasDot(point, radius, kGreen));
    const int reach = radius / kTwipsPerPixel + 3;
    const QPoint c = h.pixelOfPoint(point);
    const QRect box(c.x() - reach, c.y() - reach, 2 * reach + 1, 2 * reach + 1);
    QCOMPARE(countColour(h.image(), h.image().rect(), kGreen), countColour(h.image(), box, kGreen));
    QVERIFY(h.messages.empty());
}

// Lbl11 draws the first equation of step 23 and its dot at (-13, 3); Lbl9
// draws the other two, (-13, 3) -> (-14, 2) and (-9, 0) -> (-14, 2), with a
// single dot at (-14, 2).
void RuzivazuCases::headClosedByTwoSegments() {
    const PlanePoint tip{-14, 2}, brow{-13, 3}, start{-9, 0}, eyeLine{-8, 2};

    Harness h(sheet());
    const QImage empty = h.image().copy();
    QCOMPARE(rgbAt(empty, h.pixelOn(brow, tip, 0.5)), kWhite);
    QCOMPARE(rgbAt(empty, h.pixelOn(start, tip, 0.25)), kWhite);
    QCOMPARE(rgbAt(empty, h.pixelOn(start, tip, 0.75)), kWhite);

    h.pressPoint(tip);
    QVERIFY(h.messages.empty());
    QCOMPARE(rgbAt(h.image(), h.pixelOn(brow, tip, 0.5)), kGreen);
    QCOMPARE(rgbAt(h.image(), h.pixelOn(start, tip, 0.25)), kGreen);
    QCOMPARE(rgbAt(h.image(), h.pixelOn(start, tip, 0.75)), kGreen);
    QVERIFY(h.hasDot(tip, 30, kGreen));
    QVERIFY(!h.hasDot(brow, 30, kGreen));
    QVERIFY(!h.hasDot(start, 30, kGreen));
    // The segment of Lbl11 is not part of it.
    const QPoint onEyeLine = h.pixelOn(eyeLine, brow, 0.5);
    QCOMPARE(h.image().pixel(onEyeLine), empty.pixel(onEyeLine));

    h.pressPoint(brow);
    QCOMPARE(rgbAt(h.image(), onEyeLine), kGreen);
    QVERIFY(h.hasDot(brow, 30, kGreen));

    // A second press on Lbl9 changes nothing.
    const QImage once = h.image().copy();
    h.pressPoint(tip);
    QCOMPARE(h.image(), once);
}

// Esc is the Start button here: it reveals the first step and clears
// nothing; a second Esc changes nothing more.
void RuzivazuCases::escPressesStart() {
    Harness h(sheet());
    h.pressPoint({-8, 1});
    const QImage drawn = h.image().copy();

    h.pressEsc();
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.button("Cmd2")->isVisible());
    QCOMPARE(h.image(), drawn);
    QCOMPARE(h.shownButtons(), (QStringList{"Cmd1", "Cmd16", "Cmd2"}));

    h.clickButton("Cmd2");
    h.pressEsc();
    QVERIFY(h.shown("Label2"));
    QVERIFY(h.button("Cmd3")->isVisible());
    QCOMPARE(h.image(), drawn);
    QVERIFY(h.messages.empty());
}

void RuzivazuCases::misplacedPressTitled_data() {
    QTest::addColumn<QPoint>("at");   // twips
    QTest::newRow("white plane") << QPoint(6050, 1050);
    QTest::newRow("white cell just left of Label49") << QPoint(4750, 3050);
    QTest::newRow("window background right of the plane") << QPoint(9800, 5000);
}

void RuzivazuCases::misplacedPressTitled() {
    QFETCH(QPoint, at);
    Harness h(sheet());
    QVERIFY(h.pixel({at.x(), at.y()}) != kBlack);
    h.press({at.x(), at.y()});
    QCOMPARE(h.messages.size(), std::size_t(1));
    QCOMPARE(h.messages[0].title, QStringLiteral("Ruzivazu"));
    QCOMPARE(h.messages[0].text, QStringLiteral("Точка указана неправильно"));
}

QTEST_MAIN(RuzivazuCases)
#include "cases_ruzivazu_test.moc"
