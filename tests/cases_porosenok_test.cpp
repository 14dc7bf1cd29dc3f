// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Поросенок, what only it has: the target that closes the outline with two
// segments, the Clear button at the foot of the window, the last step with
// three labels, the target whose square covers the whole marker box and the
// one Latin x. The cases it shares with other sheets are rows of
// tests/cases/porosenok.h.
#include <QPushButton>
#include <QTest>
#include <set>
#include <utility>
#include <vector>

#include "tests/cases/porosenok.h"
#include "tests/support.h"

using namespace records;

using namespace engine;
using cases::porosenok::kFill;
using cases::porosenok::kRed;
using cases::porosenok::kSteps;
using testing::dotProbe;
using testing::Harness;
using testing::rgbAt;

namespace {

const auto& kChain = cases::porosenok::table.chain;

QString captionOf(const Harness& h, const char* name) {
    const int i = h.session().find(name);
    return i < 0 ? QString() : QString::fromStdString(h.session().controls()[i].caption);
}

PlanePoint midpoint(PlanePoint a, PlanePoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

class PorosenokCasesTest : public QObject {
    Q_OBJECT
private slots:
    void closingSegments();
    void lastStep();
    void markerBoxBelongsToLbl14_data();
    void markerBoxBelongsToLbl14();
    void cyrillicX();
    void clearButtonAtTheFoot();
};

// Every other target leaves the outline open at (9, -2); Label18 closes it
// with both segments at one click.
void PorosenokCasesTest::closingSegments() {
    Harness h(builtin::porosenok);
    const QImage bare = h.image().copy();
    for (const cases::TargetCase& c : cases::porosenok::kTargets)
        if (c.point.x != 9 || c.point.y != -2) h.pressPoint(c.point);

    const PlanePoint toTail = midpoint({9, -2}, {9, 1});
    const PlanePoint toLeg = midpoint({9, -2}, {6, -6});
    const PlanePoint onLeg{7.875, -3.5};  // on (9, -2) -> (6, -6), off the grid
    auto barePixel = [&](PlanePoint p) { return rgbAt(bare, h.pixelOfPoint(p)); };
    for (PlanePoint p : {toTail, toLeg, onLeg, PlanePoint{9, -1.5}}) QCOMPARE(h.pixelAt(p), barePixel(p));
    QCOMPARE(h.pixelAt(onLeg), kWhite);

    h.pressPoint({9, -2});
    for (PlanePoint p : {toTail, toLeg, onLeg, PlanePoint{9, -1.5}}) QCOMPARE(h.pixelAt(p), kRed);
    QCOMPARE(h.pixelAt({9, -2}), kFill);

    // The whole outline, tail first, is now drawn and closed.
    const PlanePoint outline[] = {{11, 3},  {9, 1},   {7, 4},  {-2, 4}, {-4, 6}, {-4, 4}, {-8, 2}, {-8, 1},
                                  {-4, -2}, {-2, -7}, {1, -3}, {4, -3}, {6, -6}, {9, -2}, {9, 1}};
    for (std::size_t i = 0; i + 1 < std::size(outline); ++i)
        QCOMPARE(h.pixelAt(midpoint(outline[i], outline[i + 1])), kRed);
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
    QVERIFY(h.shown("Label19"));  // the heading "Глаз" above it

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
            QCOMPARE(h.pixelAt({-6, 3}), kBlack);  // a grid crossing: the bare plane
            h.press(t, button);
            QVERIFY2(h.messages.empty(), qPrintable(QStringLiteral("%1,%2").arg(t.x).arg(t.y)));
            QCOMPARE(h.pixelAt({-6, 3}), kRed);  // Lbl14's segment
            QCOMPARE(rgbAt(h.image(), centre), kFill);
            QCOMPARE(rgbAt(h.image(), ring), kRed);  // not the marker's palette 4 outline
        }
    QCOMPARE(pressed, 13 * 13);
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

// Cmd16 stands at the foot of the window, 9360,6840; a press there clears
// (see its clear row).
void PorosenokCasesTest::clearButtonAtTheFoot() {
    Harness h(builtin::porosenok);
    QPushButton* clear = h.button("Cmd16");
    QVERIFY(clear);
    QCOMPARE(clear->text(), QStringLiteral("Очистить"));
    QCOMPARE(clear->geometry(), QRect(624, 456, 89, 25));
    QVERIFY(clear->geometry().bottom() < h.window->height());
}

QTEST_MAIN(PorosenokCasesTest)
#include "cases_porosenok_test.moc"
