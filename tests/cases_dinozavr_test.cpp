// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Динозавр, what only it has: the Clear button `Command1`, the two squares
// that two targets share, the eye and its heading. The cases it shares with
// other sheets are rows of tests/cases/dinozavr.h.
#include <QPushButton>
#include <QTest>

#include "tests/cases/dinozavr.h"
#include "tests/support.h"

using namespace records;

using namespace engine;
using cases::dinozavr::kDot;
using cases::dinozavr::kRed;
using testing::Harness;
using testing::plane;
using testing::undrawn;

namespace {

const records::Sheet& kSheet = builtin::dinozavr;
const auto& kChain = cases::dinozavr::table.chain;
const int kSteps = static_cast<int>(kChain.size());

}  // namespace

class DinozavrTest : public QObject {
    Q_OBJECT
private slots:
    void clearButtonIsCommand1();
    void sharedSquares_data();
    void sharedSquares();
    void eyeStaysOpen();
    void eyeHeading();
};

// The Clear button is Command1; Esc presses it (the clear rows of
// tests/cases/dinozavr.h).
void DinozavrTest::clearButtonIsCommand1() {
    Harness h(kSheet);
    QCOMPARE(h.button("Command1")->text(), QStringLiteral("Очистить"));
}

void DinozavrTest::sharedSquares_data() {
    // A press anywhere in the shared square runs the upper target of the two.
    QTest::addColumn<QPoint>("at");        // twips
    QTest::addColumn<QPointF>("segment");  // a point of the upper target's segment
    QTest::addColumn<QPointF>("dot");
    QTest::addColumn<QPointF>("lowerOnly");  // a point only the lower target's segment covers

    const QPointF none(qQNaN(), qQNaN());
    // lbl33 over Lbl2: the closing segment (0, 13) to (1, 12) on the first click.
    QTest::newRow("(0, 13): grid point") << QPoint(3900, 700) << QPointF(0.5, 12.5) << QPointF(0, 13) << none;
    QTest::newRow("(0, 13): under the axis number 15")
        << QPoint(3900, 605) << QPointF(0.5, 12.5) << QPointF(0, 13) << none;
    QTest::newRow("(0, 13): lower right corner") << QPoint(4035, 825) << QPointF(0.5, 12.5) << QPointF(0, 13) << none;
    // lbl13 over lbl9: (-8, 1) to (-10, 1); lbl9's (-4, 4) to (-8, 1) never.
    QTest::newRow("(-8, 1): grid point") << QPoint(2300, 3100) << QPointF(-9.5, 1) << QPointF(-8, 1)
                                         << QPointF(-4.5, 3.625);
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
    QCOMPARE(h.pixelAt(plane(bottom)), kBlack);  // the grid line y = 7 only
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
    h.press({12600, 5100});  // inside the heading, on the window background
    QVERIFY(h.messages.empty());
    QCOMPARE(h.image(), bare);
    h.press({12600, 4890});  // just above it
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
