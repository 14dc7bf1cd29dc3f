// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a high-density screen, at the toolkit's scale factors 2 and
// 1.5. The whole window is scaled as one: every control keeps its place in
// logical pixels, and the drawing is magnified pixel by pixel, without
// smoothing, so a line stays pure black and crisp. A press lands where the
// pupil sees it: on a control it reaches the same control as at scale 1; on
// a screen pixel that shows a grid line it does nothing.
//
// The toolkit reads its scale factor once, at start: main runs the tests
// once per factor, each in a process of its own.
#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support.h"

using namespace records;

using namespace engine;
using testing::Harness;

namespace {

double factor() {
    static const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    return f;
}

QRect pixels(const TwipRect& r) { return QRect(pixelOf(r.left), pixelOf(r.top), pixelOf(r.width), pixelOf(r.height)); }

// The screen's own pixels of the window: the backing store that the
// window system shows, at the screen's resolution.
QImage onScreen(QWidget* w) {
    QCoreApplication::processEvents();
    QPaintDevice* device = w->backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) return {};
    QImage shown = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

// The logical pixel that a screen pixel shows: the one under its top-left
// corner. Where a screen pixel straddles two logical pixels, the toolkit's
// magnification shows the upper-left one.
QPoint shownAt(QPoint device) {
    return {static_cast<int>(std::floor(device.x() / factor())), static_cast<int>(std::floor(device.y() / factor()))};
}

// A press at a screen pixel of the window, as the window system reports
// it: the pixel's own position, which the toolkit turns into logical units
// (a fraction of a logical pixel between whole ones).
void pressScreenPixel(QWindow* win, QPoint device) {
    const QPointF local = QPointF(device) / factor();
    const QPointF global = win->mapToGlobal(local);
    static int time = 0;
    time += 1000;
    qt_handleMouseEvent(win, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, time);
    qt_handleMouseEvent(win, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, time);
    QCoreApplication::processEvents();
}

// Where the pupil sees the bare plane and a press reaches it, by logical
// pixel: inside the white box, off every button, label and the marker box.
class BarePlane {
public:
    explicit BarePlane(const Harness& h) : size_(h.window->size()) {
        mask_.assign(static_cast<std::size_t>(size_.width() * size_.height()), false);
        const PlaneGeometry& g = planeGeometry(h.sheet().layout);
        mark(QRect(QPoint(pixelOf(g.left), pixelOf(g.top)), QPoint(pixelOf(g.right), pixelOf(g.bottom))), true);
        for (const QWidget* child : h.window->findChildren<QWidget*>())
            if (child->isVisible()) mark(child->geometry(), false);
        const Session& s = h.session();
        for (int i = 0; i < static_cast<int>(s.controls().size()); ++i)
            if (s.controls()[i].isLabel() && s.shown(i))
                mark(pixels(s.controls()[i].rect).adjusted(-1, -1, 1, 1), false);
        mark(pixels(kMarkerBox), false);
    }
    bool contains(QPoint p) const {
        return QRect(QPoint(), size_).contains(p) && mask_[static_cast<std::size_t>(p.y() * size_.width() + p.x())];
    }

private:
    void mark(const QRect& r, bool on) {
        const QRect in = r & QRect(QPoint(), size_);
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x) mask_[static_cast<std::size_t>(y * size_.width() + x)] = on;
    }
    QSize size_;
    std::vector<bool> mask_;
};

// The same presses at scale 1, on a bare session: where a shown button
// lies it takes the press, elsewhere the session does.
class AtScaleOne {
public:
    explicit AtScaleOne(const Sheet& sheet) : s_(sheet) {}

    const Session& session() const { return s_; }
    int messages = 0;

    void press(QPoint logical) {
        int button = -1;
        for (int i = static_cast<int>(s_.controls().size()) - 1; i >= 0; --i)
            if (s_.controls()[i].isButton() && s_.shown(i) && pixels(s_.controls()[i].rect).contains(logical))
                button = i;  // the earliest in the order lies on top
        const Effect e = button >= 0 ? s_.click(button) : s_.press({twipsOf(logical.x()), twipsOf(logical.y())});
        messages += e.message;
    }

private:
    Session s_;
};

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeWindowScaled_data() { sheetRows(); }
    void wholeWindowScaled();
    void partialRepaintsMatchFullRepaint_data() { sheetRows(); }
    void partialRepaintsMatchFullRepaint();
    void pressesReachSameControls_data() { sheetRows(); }
    void pressesReachSameControls();
    void pressOnGridLineDoesNothing_data() { sheetRows(); }
    void pressOnGridLineDoesNothing();

private:
    void sheetRows() {
        QTest::addColumn<const Sheet*>("sheet");
        for (const Sheet* s : builtin::all()) QTest::newRow(s->alias.c_str()) << s;
    }
};

void ScalingTest::initTestCase() {
    qInfo("scale factor %s", qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR")));
    QVERIFY(factor() > 1);
    QCOMPARE(qApp->devicePixelRatio(), factor());
}

// Logical size as at scale 1, screen size times the factor; on the plane
// every screen pixel is a pixel of the drawing, none a blend of two.
void ScalingTest::wholeWindowScaled() {
    QFETCH(const Sheet*, sheet);
    Harness h(*sheet);
    const QSize logical(pixelOf(sheet->client.width), pixelOf(sheet->client.height));
    QCOMPARE(h.window->size(), logical);
    const QImage screen = onScreen(h.window.get());
    QCOMPARE(screen.size(), QSize(std::lround(logical.width() * factor()), std::lround(logical.height() * factor())));
    const BarePlane plane(h);
    int planePixels = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QPoint at = shownAt({x, y});
            if (!plane.contains(at)) continue;
            ++planePixels;
            const QRgb v = screen.pixel(x, y);
            if (v != qRgb(0, 0, 0) && v != qRgb(255, 255, 255))
                QFAIL(qPrintable(
                    QStringLiteral("screen pixel %1,%2 is %3, neither black nor white").arg(x).arg(y).arg(v, 8, 16)));
            if (v != h.image().pixel(at))
                QFAIL(qPrintable(QStringLiteral("screen pixel %1,%2 does not show drawing pixel %3,%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(at.x())
                                     .arg(at.y())));
        }
    QVERIFY(planePixels > screen.width() * screen.height() / 4);
}

// Presses repaint only what they drew; at a fractional scale the edges of
// such a patch must meet the rest without a seam.
void ScalingTest::partialRepaintsMatchFullRepaint() {
    QFETCH(const Sheet*, sheet);
    Harness h(*sheet);
    const Session& s = h.session();
    int drawn = 0;
    for (const Control& c : s.controls()) {
        const TwipPoint grid{c.rect.left + 100, c.rect.top + 100};
        if (c.kind == Control::Target && s.labelAt(grid) == s.find(c.name) && drawn < 12) {
            h.press(grid);
            ++drawn;
        }
    }
    h.press({2250, 2850});  // the marker dot
    QVERIFY(drawn > 0);
    const QImage patched = onScreen(h.window.get());
    h.window->repaint();
    QCOMPARE(patched, onScreen(h.window.get()));
}

// Presses through the window reach the same controls as at scale 1: one
// after another at the middle of every shown control and one pixel inside
// each of its corners, the window and a bare session at scale 1 take the
// same presses and must end each in the same state.
void ScalingTest::pressesReachSameControls() {
    QFETCH(const Sheet*, sheet);
    Harness h(*sheet);
    AtScaleOne reference(*sheet);
    const Session& s = h.session();
    const auto& controls = s.controls();
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        if (!s.shown(i)) continue;
        const QRect r = pixels(controls[i].rect);
        const QString name = QString::fromStdString(controls[i].name);
        for (QPoint p : {r.center(), r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1),
                         r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1)}) {
            QTest::mouseClick(h.window->windowHandle(), Qt::LeftButton, {}, p);
            reference.press(p);
            const QString where = QStringLiteral("press at %1,%2 on %3").arg(p.x()).arg(p.y()).arg(name);
            QVERIFY2(h.image() == reference.session().canvas().image(), qPrintable(where + ": another drawing"));
            for (int c = 0; c < static_cast<int>(controls.size()); ++c)
                QVERIFY2(s.shown(c) == reference.session().shown(c), qPrintable(where + ": other controls shown"));
            QVERIFY2(static_cast<int>(h.messages.size()) == reference.messages, qPrintable(where + ": other messages"));
        }
    }
}

// Every screen pixel that shows a grid line, along one row and one column
// of the plane, swallows a press; the white screen pixels beside the lines
// bring the message.
void ScalingTest::pressOnGridLineDoesNothing() {
    QFETCH(const Sheet*, sheet);
    Harness h(*sheet);
    const QImage screen = onScreen(h.window.get());
    const PlaneGeometry& g = planeGeometry(sheet->layout);
    // A row and a column half-way between grid lines, off the axes, with
    // no caption or button on them.
    auto between = [&](int from, int origin) {
        int t = from + g.unit / 2;
        while (std::abs(t - origin) < g.unit) t += g.unit;
        return t;
    };
    const int rowY = pixelOf(between(g.top, g.originY));
    const int columnX = pixelOf(between(g.left, g.originX));

    const BarePlane plane(h);
    QStringList wrong;
    int linePixels = 0;
    auto tryPixel = [&](QPoint device) {
        if (!plane.contains(shownAt(device))) return;
        const bool black = screen.pixel(device) == qRgb(0, 0, 0);
        if (!black && screen.pixel(device) != qRgb(255, 255, 255)) return;
        const QImage before = h.image();
        const std::size_t messages = h.messages.size();
        pressScreenPixel(h.window->windowHandle(), device);
        const bool message = h.messages.size() > messages;
        if (h.image() != before) wrong << QStringLiteral("%1,%2 drew").arg(device.x()).arg(device.y());
        else if (black && message)
            wrong << QStringLiteral("%1,%2 on a line brought the message").arg(device.x()).arg(device.y());
        else if (!black && !message)
            wrong << QStringLiteral("%1,%2 on white did nothing").arg(device.x()).arg(device.y());
        linePixels += black;
    };
    const int deviceRow = static_cast<int>(rowY * factor() + factor() / 2);
    const int deviceColumn = static_cast<int>(columnX * factor() + factor() / 2);
    for (int x = 0; x < screen.width(); ++x) tryPixel({x, deviceRow});
    for (int y = 0; y < screen.height(); ++y) tryPixel({deviceColumn, y});
    QVERIFY(linePixels > 40);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of the screen pixels tried: %2")
                                             .arg(wrong.size())
                                             .arg(wrong.mid(0, 8).join(QStringLiteral("; ")))));
}

namespace {

int runAtScale(const char* scale, int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", scale);
    QApplication app(argc, argv);
    ScalingTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    int failed = 0;
    for (const char* scale : {"2", "1.5"}) {
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) std::exit(runAtScale(scale, argc, argv) == 0 ? 0 : 1);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("scale factor %s: FAILED\n", scale);
            ++failed;
        }
    }
    return failed;
}

#include "scaling_test.moc"
