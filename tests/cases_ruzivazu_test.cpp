// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ruzivazu, what only it has: its window at start-up and after its last
// step, the seven caption-less labels without a click action, the two
// strips where such a label and a target overlap, its three dot sizes and
// the head that one target closes with two segments. The cases it shares
// with other sheets are rows of tests/cases/ruzivazu.h.
#include <QTest>
#include <vector>

#include "tests/cases/ruzivazu.h"
#include "tests/support.h"

using namespace records;

using namespace engine;
using cases::ruzivazu::kGreen;
using testing::colourRun;
using testing::Harness;
using testing::rgbAt;

Q_DECLARE_METATYPE(records::PlanePoint)

namespace {

const Sheet& sheet() { return builtin::ruzivazu; }
const auto& kChain = cases::ruzivazu::table.chain;

}  // namespace

class RuzivazuCases : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void lastStep();
    void inertLabels_data();
    void inertLabels();
    void overlapStrips_data();
    void overlapStrips();
    void dotSizes_data();
    void dotSizes();
    void headClosedByTwoSegments();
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

// Step 23 ends the chain with four labels; the eye's point stands under
// its heading. Steps 20 to 23 have their buttons in the second column and
// no control is named cmd20.
void RuzivazuCases::lastStep() {
    Harness h(sheet());
    for (const char* b : kChain) h.clickButton(b);

    const QStringList buttonsAfterAll = h.shownButtons();
    QCOMPARE(buttonsAfterAll.size(), 2 + 22);
    for (const char* label : {"Label19", "Label33", "Label34", "Label48"}) QVERIFY2(h.shown(label), label);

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
    QTest::addColumn<QPoint>("at");  // twips, on white inside the label
    // Label49 and Lbl1_2(1) share one square, Label49 above.
    QTest::newRow("Label49, near its top-left") << "Label49"
                                                << "Label49" << QPoint(4850, 3050);
    QTest::newRow("Lbl1_2(1), the same square, near its bottom-right") << "Lbl1_2(1)"
                                                                       << "Label49" << QPoint(5020, 3220);
    // Label27 lies wholly inside the axis number "15", below it in the order.
    QTest::newRow("Label27, off the target's strip") << "Label27"
                                                     << "Label27" << QPoint(7750, 3450);
    QTest::newRow("Label41") << "Label41"
                             << "Label41" << QPoint(7950, 3350);
    QTest::newRow("Label40") << "Label40"
                             << "Label40" << QPoint(8150, 3250);
    QTest::newRow("Lbl6, below the target's strip") << "Lbl6"
                                                    << "Lbl6" << QPoint(2150, 3750);
    QTest::newRow("Lbl10, high on the plane") << "Lbl10"
                                              << "Lbl10" << QPoint(6050, 450);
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
    QTest::addColumn<QPoint>("at");       // twips
    QTest::addColumn<bool>("runs");       // does the target draw?
    QTest::addColumn<PlanePoint>("dot");  // the target's own point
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
    QTest::addColumn<int>("least");  // pixels down the dot's centre column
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

QTEST_MAIN(RuzivazuCases)
#include "cases_ruzivazu_test.moc"
