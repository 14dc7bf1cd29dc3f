#include <QApplication>
#include <QFile>
#include <QIcon>
#include <optional>

#include "exercise.h"
#include "window.h"

namespace ex {

int runExercise(const Sheet& sheet, int argc, char** argv) {
    // A program that opens sheets of its own has made the application already.
    std::optional<QApplication> own;
    if (!qApp) own.emplace(argc, argv);
    // The program's picture as its icon, where the build embedded one.
    if (QFile::exists(QStringLiteral(":/icon.png")))
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // Lets the desktop match the window to the program's menu entry.
    if (QGuiApplication::desktopFileName().isEmpty())
        QGuiApplication::setDesktopFileName(QStringLiteral(EX_SUITE_ID ".") + QLatin1String(sheet.alias));
    ExerciseWindow window(sheet);
    if (sheet.placement == Placement::Manual) {
        // The client area's top-left corner at the client position.
        const QPoint at(pixelOf(sheet.clientPosition.x), pixelOf(sheet.clientPosition.y));
        window.setGeometry(QRect(at, window.size()));
    }
    window.show();
    return QApplication::exec();
}

}  // namespace ex
