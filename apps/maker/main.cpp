// Конструктор рисунков: a teacher draws a picture and gets its exercise and
// its worksheet.
#include <QApplication>

#include "maker/ui/window.h"
#include "tochkograf/translations.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tochkograf-maker"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Конструктор рисунков"));
    QGuiApplication::setDesktopFileName(QStringLiteral(EX_SUITE_ID ".maker"));
    tochkograf::loadTranslations(app);
    maker::MakerWindow window;
    window.show();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) window.open(args[1]);
    else window.offerRecovery();
    return QApplication::exec();
}
