// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFile>
#include <QIcon>

#include "exercise.h"
#include "window.h"

namespace ex {

int runExercise(const Sheet& sheet, int argc, char** argv) {
    QApplication app(argc, argv);
    // The program's picture as its icon, where the build embedded one.
    if (QFile::exists(QStringLiteral(":/icon.png")))
        app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // Lets the desktop match the window to the program's menu entry: on X11
    // the window's class is the application name, which would otherwise be
    // the name the program was started by (Краб in build/bin, krab installed).
    QGuiApplication::setDesktopFileName(QStringLiteral(EX_SUITE_ID ".") + QLatin1String(sheet.alias));
    QCoreApplication::setApplicationName(QGuiApplication::desktopFileName());
    ExerciseWindow window(sheet);
    if (sheet.placement == Placement::Manual) {
        // The client area's top-left corner at the client position.
        const QPoint at(pixelOf(sheet.clientPosition.x), pixelOf(sheet.clientPosition.y));
        window.setGeometry(QRect(at, window.size()));
    }
    window.show();
    return app.exec();
}

}  // namespace ex
