// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture maker: a teacher draws a picture and gets its exercise and
// its worksheet.
//
//   maker [FILE]     FILE: a sheet file or a points list to start from
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "makerui/maker_window.h"
#include "suite/display.h"
#include "suite/translations.h"
#include "engine/application_scale.h"
#include "engine/runtime_folder.h"
#include "lesson/recorder.h"
#include "settings/lesson.h"
#include "settings/display_scale.h"

int main(int argc, char** argv) {
    engine::usePrivateRuntimeFolder();
    // --help and --version need no display; the window does.
    const bool display = suite::hasDisplay();
    if (!display) suite::useOffscreenPlatform();
    // A factor of the settings scales the maker too; fit is for the
    // exercises' fixed windows, and leaves the maker's own at 1.
    engine::DisplayScale scale;
    if (display) scale.factor = settings::readScale().factor;
    const std::unique_ptr<QApplication> app = engine::makeApplication(argc, argv, scale);
    QCoreApplication::setApplicationName(QStringLiteral("maker"));
    QCoreApplication::setApplicationVersion(QStringLiteral(EX_VERSION));
    suite::loadTranslations(*app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "maker", "The picture maker of Tochkograf: draw a picture on the coordinate plane and get "
                 "its exercise and its worksheet."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("maker", "FILE"),
                                 QCoreApplication::translate("maker", "A sheet file or a points list to open."),
                                 QStringLiteral("[FILE]"));
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "maker: %s\n",
                     qPrintable(parser.errorText().isEmpty()
                                    ? QCoreApplication::translate("maker", "open one file at a time")
                                    : parser.errorText()));
        return 2;
    }
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
    if (!display) {
        std::fprintf(stderr, "maker: %s\n",
                     qPrintable(QCoreApplication::translate("maker", "there is no display to show the window on")));
        return 2;
    }

    // The window's class is the menu entry's name, as for every program of the suite.
    QGuiApplication::setDesktopFileName(QStringLiteral(EX_SUITE_ID ".maker"));
    QCoreApplication::setApplicationName(QGuiApplication::desktopFileName());
    QGuiApplication::setApplicationDisplayName(maker::MakerWindow::programName());
    maker::MakerWindow window;
    window.show();
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) window.open(files.front());
    else window.offerRecovery();
    const int code = QApplication::exec();
    // Last, and bounded: what ended exercises left in the spool goes to the
    // class's folder once the window is closed.
    const lesson::EndedSpoolDelivery spools(settings::readLesson());
    return code;
}
