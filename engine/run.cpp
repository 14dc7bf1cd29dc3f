// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cmath>
#include <optional>

#include "engine/run.h"
#include "engine/fitted.h"
#include "engine/window.h"

namespace engine {

int runExercise(const records::Sheet& sheet, int argc, char** argv, DisplayScale scale, Access access,
                std::unique_ptr<QApplication> running, const Attach& attach) {
    // A program that opens sheets of its own has made the application
    // already; fit needs one made for the window's size.
    std::unique_ptr<QApplication> own = std::move(running);
    double below = 1;
    if (!qApp || (own && scale.fit))
        own = makeApplication(argc, argv, scale, windowSize(sheet, access), std::move(own), &below);
    // The program's picture as its icon, where the build embedded one.
    if (QFile::exists(QStringLiteral(":/icon.png"))) QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // Lets the desktop match the window to the program's menu entry.
    if (QGuiApplication::desktopFileName().isEmpty())
        QGuiApplication::setDesktopFileName(QStringLiteral(EX_SUITE_ID ".") + QLatin1String(sheet.alias.c_str()));
    // On X11 the window's class is the application name, which would
    // otherwise be the name the program was started by (Краб in build/bin,
    // krab installed).
    QCoreApplication::setApplicationName(QGuiApplication::desktopFileName());
    // Manual placement: the client area's top-left corner at the client position.
    std::optional<QPoint> at;
    if (sheet.placement == records::Placement::Manual)
        at = QPoint(records::pixelOf(sheet.clientPosition.x), records::pixelOf(sheet.clientPosition.y));
    auto exercise = std::make_unique<ExerciseWindow>(sheet);
    // A screen that holds the window only smaller: the window and its
    // stated place at that factor, as the toolkit's own scaling has them.
    if (below < 1) {
        const Shrink shrink(static_cast<int>(std::lround(below * 100)));
        exercise->shrink(shrink.percent());
        if (at) at = shrink.to(*at);
    }
    exercise->setAccess(access);
    if (attach && !attach(*exercise)) return 0;
    FittedWindow window(std::move(exercise), at);
    window.show();
    return QApplication::exec();
}

}  // namespace engine
