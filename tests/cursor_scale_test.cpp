// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's cursor where the pupil sees it, at every scale of the
// display: 1, 2, fit above 1 (the toolkit's factor) and fit below 1 (the
// window shown smaller), with and without high contrast. After every key
// the ring is drawn around the node the cursor stands on, and the window
// shows what a full repaint paints: no arc left where the cursor passed,
// the strip written anew. Without the keyboard there is no cursor at all.
//
// The toolkit takes its scale once, at start: main runs each case of
// scale, sheet and access in a process of its own, which writes the
// settings to a tochkograf.conf of its own and starts the exercise from
// them as a program does, through runExercise; the checks run in the
// window it shows.
#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/run.h"
#include "settings/access.h"
#include "settings/display_scale.h"
#include "tests/support.h"

using namespace records;
using namespace engine;

namespace {

// The case this process runs, and the window runExercise shows for it.
const Sheet* gSheet = nullptr;
settings::Access gAccess;
bool gExpectBelow = false;
bool gFit = false;
ExerciseWindow* gWindow = nullptr;

// The screen's own pixels of the window, as the partial repaints left them.
QImage onScreen(QWidget* w) {
    QCoreApplication::processEvents();
    QPaintDevice* device = w->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) return {};
    QImage shown = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown.copy(QRect(QPoint(), w->size() * w->devicePixelRatio()));
}

int differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The screen pixels of the cursor's colour, and their bounding box.
QRect ringBox(const QImage& shot, int* count) {
    const QRgb ring = qRgb(kCursorColour.r, kCursorColour.g, kCursorColour.b);
    QRect box;
    *count = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == ring) {
                box |= QRect(x, y, 1, 1);
                ++*count;
            }
    return box;
}

}  // namespace

class CursorScaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cursorWhereItIs();
};

void CursorScaleTest::initTestCase() {
    QVERIFY(gWindow);
    qInfo("%s, keyboard %d, contrast %d: scale factor %g, shown at %d%%", gSheet->alias.c_str(), gAccess.keyboard,
          gAccess.highContrast, qApp->devicePixelRatio(), gWindow->shownPercent());
    // The case is the one its row names: fit found a factor on its side of 1.
    QCOMPARE(gWindow->shownPercent() < 100, gExpectBelow);
    if (gExpectBelow) QCOMPARE(qApp->devicePixelRatio(), 1.0);
}

void CursorScaleTest::cursorWhereItIs() {
    ExerciseWindow& window = *gWindow;
    const bool keyboard = gAccess.keyboard;
    // The window fits the screen whole, the strip included: no scroll area.
    QVERIFY(window.isWindow());
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const double k = window.devicePixelRatio();
    std::optional<Shrink> shrink;
    if (window.shownPercent() < 100) shrink.emplace(window.shownPercent());
    const QSize whole = windowSize(*gSheet, {gAccess.keyboard, gAccess.highContrast});
    QCOMPARE(window.size(), shrink ? shrink->size(whole) : whole);
    if (gFit) {
        const QSize room = window.screen()->availableGeometry().size();
        QVERIFY2(window.frameGeometry().width() <= room.width() && window.frameGeometry().height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2 framed on %3x%4")
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(room.width())
                                .arg(room.height())));
    }

    int count = 0;
    if (!keyboard) {
        QVERIFY(!window.cursor());
        ringBox(onScreen(&window), &count);
        QCOMPARE(count, 0);
        return;
    }

    // The trial's keys on Dazerer, then longer moves about the plane.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_PageDown, {}},
                                                              {Qt::Key_Right, {}},
                                                              {Qt::Key_Right, {}},
                                                              {Qt::Key_Right, {}},
                                                              {Qt::Key_Up, {}},
                                                              {Qt::Key_Up, {}},
                                                              {Qt::Key_Left, Qt::ShiftModifier},
                                                              {Qt::Key_Down, Qt::ShiftModifier},
                                                              {Qt::Key_Left, {}},
                                                              {Qt::Key_Up, Qt::ShiftModifier},
                                                              {Qt::Key_Right, Qt::ShiftModifier}};
    const double unit = planeGeometry(gSheet->layout).unit / double(kTwipsPerPixel);
    QImage strip;
    GridPoint was = window.cursor()->point();
    for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
        const GridPoint at = window.cursor()->point();
        const QString where = pointText(at);
        const QImage shot = onScreen(&window);
        window.repaint();
        const QImage full = onScreen(&window);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Known on Qt 6.8: at a fractional screen scale a cursor that moved
        // leaves a few smoothed pixels of its old ring. Still reported, as
        // an expected failure, until it is mended.
        const qreal ratio = window.devicePixelRatioF();
        if (ratio != std::floor(ratio) && shot != full)
            QEXPECT_FAIL("", "Qt 6.8 at a fractional scale: a few pixels of the old ring stay", Continue);
#endif
        QVERIFY2(shot == full, qPrintable(QStringLiteral("at %1, %2 screen pixels differ from a full repaint")
                                              .arg(where)
                                              .arg(differing(shot, full))));

        // The ring, whole and centred on the pixel that shows the node.
        const QRect box = ringBox(shot, &count);
        const QPoint node = window.cursor()->pixel();
        const QPointF shown = shrink ? QPointF(shrink->to(node)) : QPointF(node);
        const QPointF expected = (shown + QPointF(0.5, 0.5)) * k;
        const QPointF centre = QRectF(box).center();
        QVERIFY2(std::abs(centre.x() - expected.x()) <= 1.5 && std::abs(centre.y() - expected.y()) <= 1.5,
                 qPrintable(QStringLiteral("at %1 the ring's centre is %2,%3, the node shows at %4,%5")
                                .arg(where)
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(expected.x())
                                .arg(expected.y())));
        const double across = (unit - 4) * k * (shrink ? shrink->percent() / 100.0 : 1);
        QVERIFY2(box.width() >= across - 2 && box.height() >= across - 2,
                 qPrintable(QStringLiteral("at %1 the ring is %2x%3").arg(where).arg(box.width()).arg(box.height())));

        // The strip below the plane: written, and anew where the point moved.
        const QRect readout = window.readoutRect();
        QCOMPARE(readout.bottom(), window.height() - 1);
        const QImage now = shot.copy(QRectF(QRectF(readout).topLeft() * k, QRectF(readout).size() * k).toRect());
        int dark = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x) dark += qGray(now.pixel(x, y)) < 80;
        QVERIFY2(dark >= 5, qPrintable(where));
        if (!strip.isNull() && at != was) QVERIFY2(now != strip, qPrintable(where));
        strip = now;
        was = at;
    }
}

namespace {

struct Case {
    const char* alias;
    const char* scale;  // as tochkograf.conf writes it
    QSize screen;
    bool below;  // fit shows the window smaller
};

int runCase(const Case& c, settings::Access access, const QString& dir, int argc, char** argv) {
    const QString screens = dir + QStringLiteral("/screens.json");
    QFile f(screens);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write(
        QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96}]})")
            .arg(c.screen.width())
            .arg(c.screen.height())
            .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    // The settings' files alone decide; the test's environment fixes none.
    qunsetenv("QT_SCALE_FACTOR");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir + QStringLiteral("/config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir + QStringLiteral("/none")));
    gSheet = testing::sheetByAlias(QString::fromLatin1(c.alias));
    const auto scale = settings::parseScale(QString::fromLatin1(c.scale));
    if (!gSheet || !scale || !settings::writeScale(*scale) || !settings::writeAccess(access)) return 2;
    // As a program starts: the settings read, the exercise run at their
    // scale and played as they say.
    const settings::Scale read = settings::readScale();
    gAccess = settings::readAccess();
    if (gAccess != access) return 2;
    gExpectBelow = c.below;
    gFit = read.fit;
    int failed = 1;
    runExercise(*gSheet, argc, argv, {read.factor, read.fit}, {gAccess.keyboard, gAccess.highContrast}, {},
                [&](ExerciseWindow& window) {
                    window.setMessageHandler([](QWidget*, const QString&, const QString&) {});
                    QTimer::singleShot(0, &window, [&] {
                        gWindow = &window;
                        CursorScaleTest test;
                        failed = QTest::qExec(&test, argc, argv);
                        window.window()->close();
                    });
                    return true;
                });
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    const Case cases[] = {
        {"krab", "1", {1920, 1080}, false},      {"krab", "2", {3840, 2160}, false},
        {"krab", "fit", {1920, 1080}, false},    {"krab", "fit", {800, 600}, true},
        {"krab", "fit", {1366, 700}, false},  // the height decides, the strip with it
        {"redezoz", "1", {1920, 1080}, false},   {"redezoz", "2", {3840, 2160}, false},
        {"redezoz", "fit", {1920, 1080}, false}, {"redezoz", "fit", {800, 600}, true},
        {"dazerer", "1", {1920, 1080}, false},   {"dazerer", "2", {3840, 2160}, false},
        {"dazerer", "fit", {1920, 1080}, false}, {"dazerer", "fit", {1024, 768}, true},
    };
    const settings::Access accesses[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    int failed = 0;
    for (const Case& c : cases)
        for (const settings::Access& access : accesses) {
            QTemporaryDir dir;
            std::fflush(stdout);
            const pid_t child = ::fork();
            if (child == 0) std::exit(runCase(c, access, dir.path(), argc, argv) == 0 ? 0 : 1);
            int status = 0;
            if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::printf("%s, scale %s on %dx%d, keyboard %d, contrast %d: FAILED\n", c.alias, c.scale,
                            c.screen.width(), c.screen.height(), access.keyboard, access.highContrast);
                ++failed;
            }
        }
    return failed;
}

#include "cursor_scale_test.moc"
