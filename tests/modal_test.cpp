// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real message box of a misplaced press is modal: while it is open a
// press on a target, on a step button or on Clear, another misplaced press
// and Esc all do nothing; after OK the window answers again.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "tests/support.h"

using namespace records;

using namespace engine;
using testing::Harness;

namespace {

QPoint pixelOfTwips(TwipPoint t) { return {pixelOf(t.x), pixelOf(t.y)}; }

// A pixel where a press reaches no control and no line: white plane, off
// the marker box.
QPoint misplacedSpot(const ExerciseWindow& w) {
    const Session& s = w.session();
    for (int y = 10; y < w.height(); y += 7)
        for (int x = 10; x < w.width(); x += 7) {
            const TwipPoint t{twipsOf(x), twipsOf(y)};
            if (s.canvas().pixel(t) == kWhite && !kMarkerBox.contains(t) && s.labelAt(t) < 0 && !w.childAt(x, y))
                return {x, y};
        }
    return {};
}

// The grid point of the first target that a press there reaches.
int reachableTarget(const Session& s, QPoint* at) {
    for (int i = 0; i < static_cast<int>(s.controls().size()); ++i) {
        const Control& c = s.controls()[i];
        const TwipPoint grid{c.rect.left + 100, c.rect.top + 100};
        if (c.kind == Control::Target && s.labelAt(grid) == i) {
            *at = pixelOfTwips(grid);
            return i;
        }
    }
    return -1;
}

struct State {
    QImage image;
    std::vector<bool> shown;
    bool operator==(const State&) const = default;
};

State stateOf(const Session& s) {
    State st{s.canvas().image(), {}};
    for (int i = 0; i < static_cast<int>(s.controls().size()); ++i) st.shown.push_back(s.shown(i));
    return st;
}

}  // namespace

class ModalTest : public QObject {
    Q_OBJECT
private slots:
    void boxBlocksWindow_data();
    void boxBlocksWindow();
};

void ModalTest::boxBlocksWindow_data() {
    QTest::addColumn<const Sheet*>("sheet");
    for (const Sheet* s : builtin::all()) QTest::newRow(s->alias.c_str()) << s;
}

void ModalTest::boxBlocksWindow() {
    QFETCH(const Sheet*, sheet);
    Harness h(*sheet);
    ExerciseWindow* w = h.window.get();
    int opened = 0;
    w->setMessageHandler([&](QWidget* parent, const QString& title, const QString& text) {
        ++opened;
        ExerciseWindow::showMessageBox(parent, title, text);
    });
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    const Session& s = w->session();
    h.clickButton(sheet->start.name);
    const int step = s.find(sheet->steps.front().next.value_or(""));
    QVERIFY(step >= 0 && w->button(step)->isVisible());
    const QPoint stepAt = w->button(step)->geometry().center();
    const QPoint clearAt = w->button(s.find(sheet->clear.name))->geometry().center();
    QPoint targetAt;
    const int target = reachableTarget(s, &targetAt);
    QVERIFY(target >= 0);
    const QPoint misplaced = misplacedSpot(*w);
    QVERIFY(!misplaced.isNull());
    const State before = stateOf(s);

    // Runs inside the box's own event loop.
    QString title, text;
    bool modal = false, ownedByWindow = false, unchanged = false, stillOpen = false;
    int openedMeanwhile = -1;
    QMessageBox* first = nullptr;
    // Should a press get through and open a second box, this one closes it,
    // so that the test fails instead of waiting for ever.
    QTimer second;
    second.setInterval(10);
    connect(&second, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box != first) box->done(QMessageBox::Ok);
    });
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        first = box;
        second.start();
        title = box->windowTitle();
        text = box->text();
        modal = box->isModal();
        ownedByWindow = box->parentWidget() == w;
        QWindow* blocked = w->windowHandle();
        for (QPoint p : {targetAt, stepAt, clearAt, misplaced}) QTest::mouseClick(blocked, Qt::LeftButton, {}, p);
        QTest::keyClick(blocked, Qt::Key_Escape);
        unchanged = stateOf(s) == before;
        openedMeanwhile = opened - 1;
        stillOpen = QApplication::activeModalWidget() == box && box->isVisible();
        second.stop();
        // Dismissed through its own window, as the pupil's OK.
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
        if (box->isVisible()) box->done(QMessageBox::Ok);
    });
    poll.start();
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, misplaced);
    poll.stop();

    QCOMPARE(opened, 1);
    QCOMPARE(title, QString::fromUtf8(sheet->title));
    QCOMPARE(text, QStringLiteral("Точка указана неправильно"));
    QVERIFY(modal);
    QVERIFY(ownedByWindow);
    QCOMPARE(openedMeanwhile, 0);
    QVERIFY2(unchanged, "a press reached the window while the box was open");
    QVERIFY2(stillOpen, "the presses on the window closed the box");
    QVERIFY(!QApplication::activeModalWidget());

    // After OK the window answers again: the target draws, the step reveals,
    // Clear clears.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, targetAt);
    QVERIFY(stateOf(s).image != before.image);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, stepAt);
    const int revealed = s.find(s.controls()[step].step->reveals.front().name);
    QVERIFY(s.shown(revealed));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, clearAt);
    QCOMPARE(s.canvas().image(), Session(*sheet).canvas().image());
    QVERIFY(!s.shown(revealed));
    QCOMPARE(opened, 1);
}

QTEST_MAIN(ModalTest)
#include "modal_test.moc"
