// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Поросенок: dots outlined in red and filled with palette 4, the target that
// closes the outline with two segments, the Clear button at the foot of the
// window, the last step with three labels, and the target whose square
// covers the whole marker box.
#include <QPushButton>
#include <QTest>
#include <set>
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
Q_DECLARE_METATYPE(std::vector<ex::PlanePoint>)

namespace {

constexpr Rgb kRed{255, 0, 0};
const Rgb kFill = palette(4);   // RGB (128, 0, 0)

const char* const kChain[] = {"Cmd1", "Cmd2", "Cmd3",  "Cmd4",  "Cmd5",  "Cmd6", "Cmd7",
                              "Cmd8", "Cmd9", "Cmd10", "Cmd11", "Cmd12", "Cmd13"};
constexpr int kSteps = 13;

QString captionOf(const Harness& h, const char* name) {
    const int i = h.session().find(name);
    return i < 0 ? QString() : QString::fromStdString(h.session().controls()[i].caption);
}

// Every target's point and the other ends of the segments it draws.
struct TargetCase {
    const char* name;
    PlanePoint point;
    std::vector<PlanePoint> ends;
};
const std::vector<TargetCase>& targetCases() {
    static const std::vector<TargetCase> cases = {
        {"Lbl10 (9, 1) the outline's first point, dot only", {9, 1}, {}},
        {"Lbl1_1(0) (11, 3) the tail", {11, 3}, {{9, 1}}},
        {"Lbl3 (7, 4) back to (9, 1), not to (11, 3)", {7, 4}, {{9, 1}}},
        {"Lbl7 (-2, 4)", {-2, 4}, {{7, 4}}},
        {"Lbl11 (-4, 6)", {-4, 6}, {{-2, 4}}},
        {"Lbl13 (-4, 4)", {-4, 4}, {{-4, 6}}},
        {"Lbl14 (-8, 2)", {-8, 2}, {{-4, 4}}},
        {"Lbl5 (-8, 1) dot at the end of the snout", {-8, 1}, {{-8, 2}}},
        {"Lbl9 (-4, -2)", {-4, -2}, {{-8, 1}}},
        {"Label21 (-2, -7)", {-2, -7}, {{-4, -2}}},
        {"Lbl8 (1, -3)", {1, -3}, {{-2, -7}}},
        {"Lbl2_2(1) (4, -3)", {4, -3}, {{1, -3}}},
        {"Label1 (6, -6)", {6, -6}, {{4, -3}}},
        {"Label18 (9, -2) two segments", {9, -2}, {{9, 1}, {6, -6}}},
        {"Lbl12 (-5, 2) the eye, dot only", {-5, 2}, {}},
    };
    return cases;
}

PlanePoint midpoint(PlanePoint a, PlanePoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

class PorosenokCasesTest : public QObject {
    Q_OBJECT
private slots:
    void targets_data();
    void targets();
    void closingSegments();
    void clearButton();
    void escape_data();
    void escape();
    void lastStep();
    void markerBoxBelongsToLbl14_data();
    void markerBoxBelongsToLbl14();
    void misplaced_data();
    void misplaced();
    void captions_data();
    void captions();
    void cyrillicX();
};

// Each target: its segments in red, then a dot at its own point with a red
// outline and a palette 4 inside; no dot at the far ends, nothing else.
void PorosenokCasesTest::targets_data() {
    QTest::addColumn<PlanePoint>("point");
    QTest::addColumn<std::vector<PlanePoint>>("ends");
    for (const TargetCase& c : targetCases()) QTest::newRow(c.name) << c.point << c.ends;
}

void PorosenokCasesTest::targets() {
    QFETCH(PlanePoint, point);
    QFETCH(std::vector<PlanePoint>, ends);

    Harness h(builtin::porosenok);
    const QImage bare = h.image().copy();
    h.pressPoint(point);
    QVERIFY(h.messages.empty());

    const QPoint centre = h.pixelOfPoint(point);
    std::vector<QPoint> endPixels;
    std::vector<std::pair<QPoint, QPoint>> segments;
    for (PlanePoint e : ends) {
        endPixels.push_back(h.pixelOfPoint(e));
        segments.push_back({centre, endPixels.back()});
    }

    QCOMPARE(rgbAt(h.image(), centre), kFill);
    QCOMPARE(rgbAt(h.image(), dotProbe(centre, endPixels)), kRed);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        QCOMPARE(h.pixelAt(midpoint(point, ends[i])), kRed);
        // The far end is the segment's red end, with no dot over it.
        QCOMPARE(rgbAt(h.image(), endPixels[i]), kRed);
        const QPoint probe = dotProbe(endPixels[i], {centre});
        QCOMPARE(rgbAt(h.image(), probe), rgbAt(bare, probe));
    }
    QCOMPARE(strayPixels(bare, h.image(), {centre}, segments), 0);
}

// Every other target leaves the outline open at (9, -2); Label18 closes it
// with both segments at one click.
void PorosenokCasesTest::closingSegments() {
    Harness h(builtin::porosenok);
    const QImage bare = h.image().copy();
    for (const TargetCase& c : targetCases())
        if (c.point.x != 9 || c.point.y != -2) h.pressPoint(c.point);

    const PlanePoint toTail = midpoint({9, -2}, {9, 1});
    const PlanePoint toLeg = midpoint({9, -2}, {6, -6});
    const PlanePoint onLeg{7.875, -3.5};   // on (9, -2) -> (6, -6), off the grid
    auto barePixel = [&](PlanePoint p) { return rgbAt(bare, h.pixelOfPoint(p)); };
    for (PlanePoint p : {toTail, toLeg, onLeg, PlanePoint{9, -1.5}})
        QCOMPARE(h.pixelAt(p), barePixel(p));
    QCOMPARE(h.pixelAt(onLeg), kWhite);

    h.pressPoint({9, -2});
    for (PlanePoint p : {toTail, toLeg, onLeg, PlanePoint{9, -1.5}}) QCOMPARE(h.pixelAt(p), kRed);
    QCOMPARE(h.pixelAt({9, -2}), kFill);

    // The whole outline, tail first, is now drawn and closed.
    const PlanePoint outline[] = {{11, 3}, {9, 1},  {7, 4},   {-2, 4},  {-4, 6},
                                  {-4, 4}, {-8, 2}, {-8, 1},  {-4, -2}, {-2, -7},
                                  {1, -3}, {4, -3}, {6, -6},  {9, -2},  {9, 1}};
    for (std::size_t i = 0; i + 1 < std::size(outline); ++i)
        QCOMPARE(h.pixelAt(midpoint(outline[i], outline[i + 1])), kRed);
    QVERIFY(h.messages.empty());
}

// Cmd16 stands at the foot of the window, 9360,6840, and a press there
// clears everything back to the start-up state.
void PorosenokCasesTest::clearButton() {
    Harness h(builtin::porosenok);
    const QImage bare = h.image().copy();
    const QStringList startButtons = h.shownButtons();

    QPushButton* clear = h.button("Cmd16");
    QVERIFY(clear);
    QCOMPARE(clear->text(), QStringLiteral("Очистить"));
    QCOMPARE(clear->geometry(), QRect(624, 456, 89, 25));
    QVERIFY(clear->geometry().bottom() < h.window->height());

    QVERIFY(h.runSteps(kSteps, kChain));
    for (const TargetCase& c : targetCases()) h.pressPoint(c.point);
    QVERIFY(h.image() != bare);

    h.press({9360 + 600, 6840 + 180});   // through the window, onto the button
    QVERIFY(h.messages.empty());
    QVERIFY(h.image() == bare);
    QCOMPARE(h.shownButtons(), startButtons);
    for (const char* label : {"Lbl1", "Label2", "Label7", "Label13", "Label14", "Label20"})
        QVERIFY2(!h.shown(label), label);
    QVERIFY(h.shown("Label19"));
    QVERIFY(h.shown("Cmd1"));
    QVERIFY(h.shown("Cmd16"));

    // Start again from "Начать"; targets work at once.
    h.clickButton("Cmd1");
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.shown("Cmd2"));
    h.pressPoint({9, 1});
    QCOMPARE(h.pixelAt({9, 1}), kFill);
}

// Esc presses "Начать", never the Clear button.
void PorosenokCasesTest::escape_data() {
    QTest::addColumn<bool>("drawFirst");
    QTest::newRow("at start-up") << false;
    QTest::newRow("after a step and a target") << true;
}

void PorosenokCasesTest::escape() {
    QFETCH(bool, drawFirst);

    Harness h(builtin::porosenok);
    if (drawFirst) {
        QVERIFY(h.runSteps(3, kChain));
        h.pressPoint({11, 3});
    }
    const QImage before = h.image().copy();
    QVERIFY(h.shown("Lbl1") == drawFirst);

    h.pressEsc();
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.shown("Cmd2"));
    QCOMPARE(h.shown("Label3"), drawFirst);   // nothing was cleared
    QCOMPARE(h.shown("Cmd4"), drawFirst);
    QVERIFY(h.image() == before);
    QVERIFY(h.messages.empty());
}

// "Шаг 13" reveals three labels at once and no further button.
void PorosenokCasesTest::lastStep() {
    Harness h(builtin::porosenok);
    QVERIFY(h.runSteps(kSteps - 1, kChain));
    for (const char* label : {"Label13", "Label14", "Label20"}) QVERIFY2(!h.shown(label), label);
    const QStringList before = h.shownButtons();

    h.clickButton("Cmd13");
    QVERIFY(h.shown("Label13"));
    QVERIFY(h.shown("Label14"));
    QVERIFY(h.shown("Label20"));
    QCOMPARE(captionOf(h, "Label13"), QString::fromUtf16(u"[6;9] y=4/3\u0445 - 14"));
    QCOMPARE(captionOf(h, "Label14"), QString::fromUtf16(u"\u0445= 9 при y[-2;1]"));
    QCOMPARE(captionOf(h, "Label20"), QStringLiteral("(-5;2)"));
    const Control& eye = h.session().controls()[h.session().find("Label20")];
    QCOMPARE(eye.align, Align::Centre);
    QCOMPARE(eye.rect.left, 11640);
    QCOMPARE(eye.rect.top, 1080);
    QVERIFY(h.shown("Label19"));   // the heading "Глаз" above it

    QCOMPARE(h.shownButtons(), before);
    for (QPushButton* b : h.window->findChildren<QPushButton*>())
        QVERIFY2(b->text() != QStringLiteral("Шаг 14"), qPrintable(b->objectName()));
}

// Lbl14's square, 2200,2800 .. 2440,3040, covers the whole marker box: a
// press on any pixel of the box runs Lbl14 (red-outlined dot and the segment
// to (-4, 4)); the marker dot, outlined in palette 4, never comes, nor the
// message.
void PorosenokCasesTest::markerBoxBelongsToLbl14_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left button") << Qt::LeftButton;
    QTest::newRow("right button") << Qt::RightButton;
}

void PorosenokCasesTest::markerBoxBelongsToLbl14() {
    QFETCH(Qt::MouseButton, button);

    Harness h(builtin::porosenok);
    const QPoint centre = h.pixelOfPoint({-8, 2});
    const QPoint ring = dotProbe(centre, {h.pixelOfPoint({-4, 4})});
    int pressed = 0;
    // Window presses come in whole pixels; pixel p stands for twip 15p.
    for (int py = 0; py < 300; ++py)
        for (int px = 0; px < 200; ++px) {
            const TwipPoint t{twipsOf(px), twipsOf(py)};
            if (!kMarkerBox.contains(t)) continue;
            ++pressed;
            h.clickButton("Cmd16");
            QCOMPARE(h.pixelAt({-6, 3}), kBlack);   // a grid crossing: the bare plane
            h.press(t, button);
            QVERIFY2(h.messages.empty(), qPrintable(QStringLiteral("%1,%2").arg(t.x).arg(t.y)));
            QCOMPARE(h.pixelAt({-6, 3}), kRed);     // Lbl14's segment
            QCOMPARE(rgbAt(h.image(), centre), kFill);
            QCOMPARE(rgbAt(h.image(), ring), kRed);  // not the marker's palette 4 outline
        }
    QCOMPARE(pressed, 13 * 13);
}

// Outside every control the message carries the program title.
void PorosenokCasesTest::misplaced_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<bool>("message");
    QTest::newRow("white cell beside (0, 5)") << TwipPoint{3960, 2260} << true;
    QTest::newRow("window background beside the plane") << TwipPoint{7800, 6000} << true;
    QTest::newRow("grid crossing (1, 5)") << TwipPoint{4100, 2300} << false;
}

void PorosenokCasesTest::misplaced() {
    QFETCH(TwipPoint, at);
    QFETCH(bool, message);

    Harness h(builtin::porosenok);
    const QImage bare = h.image().copy();
    h.press(at);
    QCOMPARE(int(h.messages.size()), message ? 1 : 0);
    if (message) {
        QCOMPARE(h.messages[0].title, QStringLiteral("Поросенок"));
        QCOMPARE(h.messages[0].text, QStringLiteral("Точка указана неправильно"));
    }
    QVERIFY(h.image() == bare);
}

// Captions with a colon, repeated blanks and the one Latin x, as they stand.
void PorosenokCasesTest::captions_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    QTest::newRow("step 1") << 1 << "Lbl1" << QString::fromUtf16(u"[9;11] y=\u0445 - 8");
    QTest::newRow("step 3, three blanks") << 3 << "Label3" << QStringLiteral("[-2;7]   y=4");
    QTest::newRow("step 4, two blanks")
        << 4 << "Label4" << QString::fromUtf16(u"[-4;-2]  y= - \u0445+2");
    QTest::newRow("step 5, Latin x") << 5 << "Label5" << QStringLiteral("x=-4 при y[4;6]");
    QTest::newRow("step 7, colon") << 7 << "Label7" << QString::fromUtf16(u"\u0445= -8 при y[1:2]");
    QTest::newRow("step 10, two blanks")
        << 10 << "Label10" << QString::fromUtf16(u"[-2;1]  y=4/3\u0445 - 13/3");
}

void PorosenokCasesTest::captions() {
    QFETCH(int, step);
    QFETCH(QString, label);
    QFETCH(QString, caption);

    Harness h(builtin::porosenok);
    const QByteArray name = label.toUtf8();
    QVERIFY(h.runSteps(step - 1, kChain));
    QVERIFY(!h.shown(name.constData()));
    h.clickButton(kChain[step - 1]);
    QVERIFY(h.shown(name.constData()));
    QCOMPARE(captionOf(h, name.constData()), caption);
}

// The variable is the Cyrillic х in every equation that has one, except
// step 5's Latin x; every y is the Latin y.
void PorosenokCasesTest::cyrillicX() {
    Harness h(builtin::porosenok);
    QVERIFY(h.runSteps(kSteps, kChain));
    const std::set<std::string> noVariable = {"Label3", "Label11", "Label20"};
    int equations = 0;
    for (const Control& c : h.session().controls()) {
        if (c.kind != Control::Equation) continue;
        ++equations;
        QVERIFY2(h.shown(c.name.c_str()), c.name.c_str());
        const QString text = QString::fromStdString(c.caption);
        const bool latin = text.contains(u'x');
        const bool cyrillic = text.contains(QChar(0x0445));
        QVERIFY2(latin == (c.name == "Label5"), c.name.c_str());
        QVERIFY2(cyrillic == (c.name != "Label5" && !noVariable.count(c.name)), c.name.c_str());
        QVERIFY2(!text.contains(QChar(0x0443)), c.name.c_str());
    }
    QCOMPARE(equations, 15);
}

QTEST_MAIN(PorosenokCasesTest)
#include "cases_porosenok_test.moc"
