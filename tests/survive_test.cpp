// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing survives what happens to a window on a desktop: covered by
// another window, hidden and shown, minimised, resized larger and smaller.
// What the screen shows afterwards equals what it showed before.
//
// It runs on a private X server, so that a covering window really wipes the
// pixels beneath and the screen is read back from the server; without Xvfb
// it falls back to the offscreen platform, where covering wipes nothing.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support.h"

using namespace records;

using namespace engine;
using testing::Harness;

namespace {

// What the window system shows of the window, buttons included: the X
// server's pixels (or the offscreen backing store), not a fresh rendering.
QImage onScreen(QWidget* w) {
    QCoreApplication::processEvents();
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// An Xvfb of this test's own, ended with the test.
class PrivateDisplay {
public:
    bool start() {
        int fds[2];
        if (::pipe(fds) != 0) return false;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            // It ends with the test, however the test ends, and holds none
            // of the test's output streams open; its probing of display
            // numbers already taken is no news.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
                ::dup2(null, STDOUT_FILENO);
                ::dup2(null, STDERR_FILENO);
            }
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The number arrives in two writes, digits then a newline: read up
        // to the newline, or display 10 reads as 1.
        QByteArray number;
        char c = 0;
        while (pid_ > 0 && number.size() < 16 && ::read(fds[0], &c, 1) == 1 && c != '\n') number.append(c);
        ::close(fds[0]);
        if (c != '\n' || number.isEmpty()) return false;
        qputenv("DISPLAY", ":" + number);
        return true;
    }
    ~PrivateDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

// A picture in progress: the first steps revealed, the first targets
// drawn, the marker dot.
void drawSome(Harness& h) {
    h.clickButton(h.sheet().start.name);
    const Session& s = h.session();
    const int next = s.find(h.sheet().steps.front().next.value_or(""));
    if (next >= 0) h.clickButton(s.controls()[next].name.c_str());
    int drawn = 0;
    for (const Control& c : s.controls()) {
        if (c.kind != Control::Target || drawn == 6) continue;
        const TwipPoint grid{c.rect.left + 100, c.rect.top + 100};
        if (s.labelAt(grid) == s.find(c.name)) {
            h.press(grid);
            ++drawn;
        }
    }
    h.press({2250, 2850});
}

enum class Disturbance { Covered, HiddenAndShown, Minimised, ResizedLarger, ResizedSmaller };

}  // namespace

Q_DECLARE_METATYPE(Disturbance)

class SurviveTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo("platform %s", qPrintable(QGuiApplication::platformName())); }
    void drawingSurvives_data();
    void drawingSurvives();
};

void SurviveTest::drawingSurvives_data() {
    QTest::addColumn<const Sheet*>("sheet");
    QTest::addColumn<Disturbance>("disturbance");
    const std::pair<const char*, Disturbance> disturbances[] = {
        {"covered", Disturbance::Covered},
        {"hidden and shown", Disturbance::HiddenAndShown},
        {"minimised", Disturbance::Minimised},
        {"resized larger", Disturbance::ResizedLarger},
        {"resized smaller", Disturbance::ResizedSmaller},
    };
    for (const Sheet* s : builtin::all())
        for (const auto& [name, disturbance] : disturbances)
            QTest::addRow("%s %s", s->alias.c_str(), name) << s << disturbance;
}

void SurviveTest::drawingSurvives() {
    QFETCH(const Sheet*, sheet);
    QFETCH(Disturbance, disturbance);
    Harness h(*sheet);
    drawSome(h);
    QVERIFY(h.messages.empty());
    ExerciseWindow* w = h.window.get();
    const QSize size = w->size();
    const QImage before = onScreen(w);
    QCOMPARE(before.size(), size);

    switch (disturbance) {
    case Disturbance::Covered: {
        QWidget cover;
        cover.setAutoFillBackground(true);
        cover.setPalette(QPalette(Qt::darkGreen));
        cover.setGeometry(w->geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        QTRY_VERIFY(onScreen(w) != before);  // the cover lies over the drawing
        cover.close();
        break;
    }
    case Disturbance::HiddenAndShown:
        w->hide();
        QCoreApplication::processEvents();
        QVERIFY(!w->isVisible());
        w->show();
        break;
    case Disturbance::Minimised:
        w->showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(w->isMinimized());
        w->showNormal();
        break;
    case Disturbance::ResizedLarger:
    case Disturbance::ResizedSmaller: {
        // As a window manager that ignores the fixed size would: the window
        // system's window changes size under the widget.
        const int by = disturbance == Disturbance::ResizedLarger ? 120 : -120;
        w->windowHandle()->resize(size + QSize(by, by));
        QTRY_COMPARE(w->size(), size + QSize(by, by));
        const QRect common = QRect(QPoint(), size).intersected(QRect(QPoint(), w->size()));
        QTRY_VERIFY2(onScreen(w).copy(common) == before.copy(common),
                     "the part of the drawing still in the window changed");
        w->windowHandle()->resize(size);
        QTRY_COMPARE(w->size(), size);
        break;
    }
    }
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The window system tells of the uncovered parts a little later.
    QTRY_VERIFY2(onScreen(w) == before, "the window shows another picture than before");
}

// Under the X platform LeakSanitizer finds one leak inside libdbus-1 at exit,
// not this program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
    PrivateDisplay display;
    if (display.start()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        std::fprintf(stderr, "no Xvfb: running offscreen, where covering wipes nothing\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    SurviveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "survive_test.moc"
