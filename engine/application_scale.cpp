// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/application_scale.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "engine/fit.h"
#include "engine/fonts.h"

namespace engine {
namespace {

// The window system's frame around a window: a tiny window shown for a
// moment, since a frame exists only once a window manager has framed one.
QMargins measureFrame(QRect available) {
    QWindow probe;
    probe.setGeometry(QRect(available.topLeft(), QSize(1, 1)));
    probe.setOpacity(0);
    probe.show();
    QElapsedTimer t;
    t.start();
    while (!probe.isExposed() && t.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QMargins frame = probe.frameMargins();
    // The manager may frame the window just after showing it.
    while (frame.isNull() && t.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
        frame = probe.frameMargins();
    }
    probe.destroy();
    return frame;
}

}  // namespace

double measureFitScale(QSize content) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    const QRect available = screen->availableGeometry();
    return fitScale(content, measureFrame(available), available, kMaxScale);
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv, DisplayScale scale, QSize fitting,
                                              std::unique_ptr<QApplication> first, double* below) {
    if (below) *below = 1;
    useSheetFaces();
    // Nothing set, or the environment's own factor: the application as ever.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || (!scale.fit && scale.factor == 1) ||
        (scale.fit && fitting.isEmpty()))
        return first ? std::move(first) : std::make_unique<QApplication>(argc, argv);
    double factor = scale.factor;
    if (scale.fit) {
        if (!first) first = std::make_unique<QApplication>(argc, argv);
        // Qt's widgets never scale below a device pixel ratio of 1: a
        // window that fits only smaller is shown smaller by its caller.
        const double measured = measureFitScale(fitting);
        if (measured < 1 && below) *below = measured;
        factor = std::max(1.0, measured);
    }
    if (factor == 1 && first) return first;
    // What the caller gave the first application passes to the next.
    const QIcon icon = first ? QGuiApplication::windowIcon() : QIcon();
    const QString desktopName = first ? QGuiApplication::desktopFileName() : QString();
    const QString name = first ? QCoreApplication::applicationName() : QString();
    first.reset();
    // Set for this application only: the programs it starts read the
    // settings themselves.
    if (factor != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
    auto app = std::make_unique<QApplication>(argc, argv);
    qunsetenv("QT_SCALE_FACTOR");
    if (!name.isEmpty()) {
        QCoreApplication::setApplicationName(name);
        QGuiApplication::setDesktopFileName(desktopName);
        QGuiApplication::setWindowIcon(icon);
    }
    return app;
}

}  // namespace engine
