// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class at it for a whole lesson: seeded random events on every program,
// then Clear must bring back the window of start-up exactly.
//
//   EX_SOAK_EVENTS  events per program (default 3000)
//   EX_SOAK_SEED    seed of the run (default: a new one each run)
//
// Every run prints its seed; a failure prints the command that replays it.
// The long soak, a million events over the nine programs (about 11 minutes
// in a Release build), from the build folder:
//   EX_SOAK_EVENTS=111112 QT_QPA_PLATFORM=offscreen tests/soak_test
// or a million on one program:
//   EX_SOAK_EVENTS=1000000 QT_QPA_PLATFORM=offscreen tests/soak_test randomEvents:krab
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <random>
#include <set>
#include <unistd.h>

#include "tests/support.h"

using namespace records;

using namespace engine;

namespace {

std::uint64_t seedOfRun() {
    bool ok = false;
    const qulonglong s = qEnvironmentVariable("EX_SOAK_SEED").toULongLong(&ok);
    if (ok) return s;
    static const std::uint64_t fresh = std::random_device{}();
    return fresh;
}

int eventsPerProgram() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("EX_SOAK_EVENTS", &ok);
    return ok && n > 0 ? n : 3000;
}

double residentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

QRect pixels(const TwipRect& r) { return QRect(pixelOf(r.left), pixelOf(r.top), pixelOf(r.width), pixelOf(r.height)); }

// Dismisses the message box as soon as its loop runs: the press that opened
// it then returns, and the run goes on.
void dismissWhenOpen() {
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
        else dismissWhenOpen();
    });
}

constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                        Qt::ForwardButton};

// A pupil's events at random: presses of any mouse button anywhere, double
// presses, Esc, the buttons. Presses go in through the window system's entry,
// as QTest's do, but reach every point, the corner (0, 0) included.
class RandomEvents {
public:
    RandomEvents(ExerciseWindow& w, std::uint64_t seed) : w_(w), rng_(seed) {}

    // One random event; returns what it was, for the failure message.
    QString act() {
        const int kind = pick(100);
        if (kind < 55) return pressAt(randomPoint());
        if (kind < 60) return doublePressAt(randomPoint());
        if (kind < 70) return escape();
        if (kind < 94) return clickButton(randomStepButton());
        return clickButton(w_.session().find(w_.session().sheet().clear.name));
    }

    int escapes = 0;
    int inactive = 0;  // Esc not sent

    void clickClear() { clickButton(w_.session().find(w_.session().sheet().clear.name)); }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // A point of the rectangle that lies in the window.
    QPoint inside(QRect r) {
        r &= w_.rect();
        if (r.isEmpty()) r = w_.rect();
        return {r.left() + pick(r.width()), r.top() + pick(r.height())};
    }

    // Anywhere in the window; on any control, shown or hidden; on a
    // target's grid point; in and around the marker box.
    QPoint randomPoint() {
        const auto& controls = w_.session().controls();
        const int where = pick(100);
        if (where < 35) return inside(w_.rect());
        if (where < 70) return inside(pixels(controls[pick(static_cast<int>(controls.size()))].rect));
        if (where < 85) {
            const auto& targets = w_.session().sheet().targets;
            const TwipPoint sq = targets[pick(static_cast<int>(targets.size()))].square;
            return {pixelOf(sq.x + 100), pixelOf(sq.y + 100)};
        }
        return inside(pixels(kMarkerBox).adjusted(-3, -3, 3, 3));
    }

    int randomStepButton() {
        std::vector<int> steps;
        const auto& controls = w_.session().controls();
        for (int i = 0; i < static_cast<int>(controls.size()); ++i)
            if (controls[i].kind == Control::StepButton || controls[i].kind == Control::Start) steps.push_back(i);
        return steps[pick(static_cast<int>(steps.size()))];
    }

    void send(QPoint p, Qt::MouseButton b, QEvent::Type type) {
        QWindow* win = w_.windowHandle();
        const Qt::MouseButtons state = type == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::NoButton;
        qt_handleMouseEvent(win, p, win->mapToGlobal(QPointF(p)), state, b, type, {},
                            static_cast<int>(time_ & 0x7FFFFFFF));
    }

    QString pressAt(QPoint p) { return pressAt(p, kButtons[pick(5)]); }
    QString pressAt(QPoint p, Qt::MouseButton b) {
        time_ += 1000;  // far from the last press: no double click
        send(p, b, QEvent::MouseButtonPress);
        send(p, b, QEvent::MouseButtonRelease);
        QCoreApplication::processEvents();
        return QStringLiteral("press %1 at %2,%3").arg(int(b)).arg(p.x()).arg(p.y());
    }

    QString doublePressAt(QPoint p) {
        const Qt::MouseButton b = kButtons[pick(5)];
        time_ += 1000;
        for (int i = 0; i < 2; ++i) {
            send(p, b, QEvent::MouseButtonPress);
            send(p, b, QEvent::MouseButtonRelease);
            time_ += 10;
        }
        QCoreApplication::processEvents();
        return QStringLiteral("double press %1 at %2,%3").arg(int(b)).arg(p.x()).arg(p.y());
    }

    QString escape() {
        // A message box takes the activation; the pupil's window gets it
        // back once the box has gone.
        if (QApplication::activeWindow() != &w_) {
            w_.activateWindow();
            if (!QTest::qWaitForWindowActive(&w_)) {
                ++inactive;
                return QStringLiteral("Esc, not sent: the window did not become active");
            }
        }
        ++escapes;
        QTest::keyClick(w_.windowHandle(), Qt::Key_Escape);
        return QStringLiteral("Esc");
    }

    // A left click through the window at a point of the button, shown or
    // not: a hidden one lets the press through to what lies beneath.
    QString clickButton(int control) {
        const QRect r = pixels(w_.session().controls()[control].rect);
        pressAt(inside(r), Qt::LeftButton);
        return QStringLiteral("click on %1").arg(QString::fromStdString(w_.session().controls()[control].name));
    }

    ExerciseWindow& w_;
    std::mt19937_64 rng_;
    std::uint32_t time_ = 0;  // milliseconds of the window system; wraps in long runs
};

QString replay(const Sheet& sheet, std::uint64_t seed, int events) {
    return QStringLiteral("replay: EX_SOAK_SEED=%1 EX_SOAK_EVENTS=%2 soak_test randomEvents:%3")
        .arg(seed)
        .arg(events)
        .arg(QString::fromLatin1(sheet.alias));
}

// Each message box on the offscreen platform warns that it cannot pass size
// hints on; thousands of them would bury the output.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    previousHandler(type, context, text);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(quietHandler); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    void randomEvents_data();
    void randomEvents();
};

void SoakTest::randomEvents_data() {
    QTest::addColumn<const Sheet*>("sheet");
    for (const Sheet* s : builtin::all()) QTest::newRow(s->alias.c_str()) << s;
}

void SoakTest::randomEvents() {
    QFETCH(const Sheet*, sheet);
    const std::uint64_t seed = seedOfRun();
    const int events = eventsPerProgram();
    const QString again = replay(*sheet, seed, events);
    qInfo("%s", qPrintable(again));

    const QImage startImage = Session(*sheet).canvas().image();
    ExerciseWindow w(*sheet);
    int messages = 0;
    w.setMessageHandler([&](QWidget* parent, const QString& title, const QString& text) {
        ++messages;
        dismissWhenOpen();
        ExerciseWindow::showMessageBox(parent, title, text);
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage startShown = w.grab().toImage();

    const Session& s = w.session();
    const int start = s.find(sheet->start.name);
    const int clear = s.find(sheet->clear.name);
    RandomEvents pupil(w, seed);
    const double residentBefore = residentMiB();
    for (int i = 0; i < events; ++i) {
        const QString what = pupil.act();
        // Checked after every event: the box is gone, the big buttons stay,
        // and the button widgets show what the session shows.
        bool mirrored =
            !QApplication::activeModalWidget() && w.button(start)->isVisible() && w.button(clear)->isVisible();
        for (int c = 0; c < static_cast<int>(s.controls().size()) && mirrored; ++c)
            if (QPushButton* b = w.button(c)) mirrored = b->isVisible() == s.shown(c);
        if (!mirrored)
            QFAIL(qPrintable(
                QStringLiteral("after event %1 (%2): box open or buttons out of step; %3").arg(i).arg(what, again)));
    }
    // For the long soak: memory is reported, not judged, as the sanitizers
    // hold on to freed memory.
    qInfo("%d events: %d message boxes, %d Esc; resident memory %.1f MiB, before the events %.1f MiB", events, messages,
          pupil.escapes, residentMiB(), residentBefore);
    QVERIFY2(pupil.inactive == 0, qPrintable("Esc could not be sent; " + again));
    QVERIFY2(messages > 0, qPrintable("the run never opened the message box; " + again));

    pupil.clickClear();
    QVERIFY2(s.canvas().image() == startImage, qPrintable("Clear left a drawing; " + again));
    QVERIFY2(w.grab().toImage() == startShown, qPrintable("the window after Clear differs from start-up; " + again));
    for (int c = 0; c < static_cast<int>(s.controls().size()); ++c) {
        const Control& control = s.controls()[c];
        const bool expected = control.kind != Control::StepButton && control.kind != Control::Equation;
        QVERIFY2(s.shown(c) == expected, qPrintable(QStringLiteral("%1 shown %2 after Clear; %3")
                                                        .arg(QString::fromStdString(control.name))
                                                        .arg(s.shown(c))
                                                        .arg(again)));
    }
    std::set<QString> visibleChildren;
    for (QWidget* child : w.findChildren<QWidget*>())
        if (child->isVisible()) visibleChildren.insert(child->objectName());
    const std::set<QString> bigButtons{QString::fromUtf8(sheet->start.name), QString::fromUtf8(sheet->clear.name)};
    QVERIFY2(visibleChildren == bigButtons,
             qPrintable("widgets other than the Start and Clear buttons shown; " + again));
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(top == &w || !top->isVisible(), qPrintable("a second window is open; " + again));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
