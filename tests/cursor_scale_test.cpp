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
// scale and sheet in a process of its own, the settings written to a
// tochkograf.conf of its own and the application made from them as a
// program makes it.
#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/application_scale.h"
#include "settings/access.h"
#include "settings/display_scale.h"
#include "tests/support.h"

using namespace records;
using namespace engine;

namespace {

// The case this process runs, set by main before the application exists.
const Sheet* gSheet = nullptr;
double gBelow = 1;  // the factor fit found below 1, else 1
bool gExpectBelow = false;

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
    void cursorWhereItIs_data();
    void cursorWhereItIs();
};

void CursorScaleTest::initTestCase() {
    qInfo("%s: scale factor %g, shown at %g", gSheet->alias.c_str(), qApp->devicePixelRatio(), gBelow);
    // The case is the one its row names: fit found a factor on its side of 1.
    QCOMPARE(gBelow < 1, gExpectBelow);
    if (gBelow < 1) QCOMPARE(qApp->devicePixelRatio(), 1.0);
}

void CursorScaleTest::cursorWhereItIs_data() {
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("contrast");
    QTest::newRow("keyboard") << true << false;
    QTest::newRow("keyboard, high contrast") << true << true;
    QTest::newRow("mouse") << false << false;
    QTest::newRow("mouse, high contrast") << false << true;
}

void CursorScaleTest::cursorWhereItIs() {
    QFETCH(bool, keyboard);
    QFETCH(bool, contrast);
    QVERIFY(settings::writeAccess({keyboard, contrast}));
    const settings::Access access = settings::readAccess();
    QCOMPARE(access, (settings::Access{keyboard, contrast}));

    // The window as runExercise makes it: shrunk where fit found a factor
    // below 1, then played as the settings say.
    ExerciseWindow window(*gSheet);
    window.setMessageHandler([](QWidget*, const QString&, const QString&) {});
    std::optional<Shrink> shrink;
    if (gBelow < 1) {
        shrink.emplace(static_cast<int>(std::lround(gBelow * 100)));
        window.shrink(shrink->percent());
    }
    window.setAccess({access.keyboard, access.highContrast});
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const double k = window.devicePixelRatio();
    const QSize canvas = window.session().canvas().image().size();
    const QSize whole(canvas.width(), canvas.height() + (keyboard ? 20 : 0));
    QCOMPARE(window.size(), shrink ? shrink->size(whole) : whole);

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

int runCase(const Case& c, const QString& dir, int argc, char** argv) {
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
    if (!gSheet || !scale || !settings::writeScale(*scale)) return 2;
    const settings::Scale read = settings::readScale();
    gExpectBelow = c.below;
    const QSize client(pixelOf(gSheet->client.width), pixelOf(gSheet->client.height));
    const auto app = makeApplication(argc, argv, {read.factor, read.fit}, client, {}, &gBelow);
    CursorScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    const Case cases[] = {
        {"krab", "1", {1920, 1080}, false},      {"krab", "2", {1920, 1080}, false},
        {"krab", "fit", {1920, 1080}, false},    {"krab", "fit", {800, 600}, true},
        {"redezoz", "1", {1920, 1080}, false},   {"redezoz", "2", {1920, 1080}, false},
        {"redezoz", "fit", {1920, 1080}, false}, {"redezoz", "fit", {800, 600}, true},
        {"dazerer", "1", {1920, 1080}, false},   {"dazerer", "2", {1920, 1080}, false},
        {"dazerer", "fit", {1920, 1080}, false}, {"dazerer", "fit", {1024, 768}, true},
    };
    int failed = 0;
    for (const Case& c : cases) {
        QTemporaryDir dir;
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) std::exit(runCase(c, dir.path(), argc, argv) == 0 ? 0 : 1);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%s, scale %s on %dx%d: FAILED\n", c.alias, c.scale, c.screen.width(), c.screen.height());
            ++failed;
        }
    }
    return failed;
}

#include "cursor_scale_test.moc"
