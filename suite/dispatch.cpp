// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suite/dispatch.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>

#include "suite/commands.h"
#include "suite/display.h"
#include "suite/inputs.h"
#include "suite/translations.h"
#include "engine/application_scale.h"
#include "lesson/recorder.h"
#include "settings/access.h"
#include "settings/lesson.h"
#include "settings/display_scale.h"

namespace {

// check and print need no display; the first word that is not an option
// says which command runs.
bool headless(int argc, char** argv) {
    // Looked for in the whole line before the command is settled, as it may stand after it: with
    // `print krab --open` the loop below would stop at print and answer true.
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--open")) return false;  // the viewer needs the desktop
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            // These options take the next word as their value, which must not pass for the
            // command. In `-o out.pdf print krab` the skip steps over out.pdf and the loop reaches
            // print; without it out.pdf would be taken for a sheet file to open.
            // `--output=out.pdf` is one word and needs no skip. A new option with a value has to
            // be named here as well as given to the parser.
            if (!std::strcmp(argv[i], "-o") || !std::strcmp(argv[i], "--output") ||
                !std::strcmp(argv[i], "--printer-name") || !std::strcmp(argv[i], "--date") ||
                !std::strcmp(argv[i], "--csv") || !std::strcmp(argv[i], "--report"))
                ++i;
            continue;
        }
        if (!std::strcmp(argv[i], "class")) {
            // Its files need no display; its window does.
            for (int j = i + 1; j < argc; ++j)
                if (!std::strncmp(argv[j], "--csv", 5) || !std::strncmp(argv[j], "--report", 8)) return true;
            return false;
        }
        // Any other first word, guide or a sheet file, counts as needing the desktop.
        return !std::strcmp(argv[i], "check") || !std::strcmp(argv[i], "print") || !std::strcmp(argv[i], "make");
    }
    // Nothing but options, or nothing at all: that is the chooser, which is a window.
    return false;
}

}  // namespace

namespace suite {

namespace {

int runCommand(int argc, char** argv);

}  // namespace

int runTochkograf(int argc, char** argv) {
    const int code = runCommand(argc, argv);
    // Last, and bounded: what ended exercises left in the spool goes to the
    // class's folder once the command's own work is done, whatever the
    // share does (help and the version end before it, touching nothing).
    const lesson::EndedSpoolDelivery spools(settings::readLesson());
    // The code is copied out before spools is destroyed, so the delivery leaves the command's exit
    // code as it was.
    return code;
}

namespace {

// Sets up Qt, reads the options and hands over to one command, whose return value is the exit
// code. The steps depend on their order: the platform and the scale are settled before the
// application exists, the translations are loaded before any text is looked up, and the options
// are filled in before a command sees them.
int runCommand(int argc, char** argv) {
    // Without a display everything but a window still works: help, errors
    // and the check need none.
    const bool display = suite::hasDisplay();
    // Two different questions: display says a window is possible, windows that this command wants
    // one. On a desktop `check krab` has display true and windows false, so it runs offscreen and
    // reads no scale.
    const bool windows = display && !headless(argc, argv);
    // Has to come before makeApplication: Qt chooses its platform from the environment while the
    // application is constructed, and a later change has no effect.
    if (!windows) suite::useOffscreenPlatform();
    // The display's scale, for the chooser and an exercise; what is written
    // to files or printed stays as it is.
    engine::DisplayScale scale;
    if (windows) {
        const settings::Scale read = settings::readScale();
        scale = {read.factor, read.fit};
    }
    std::unique_ptr<QApplication> app = engine::makeApplication(argc, argv, scale);
    QCoreApplication::setApplicationName(QStringLiteral("tochkograf"));
    QCoreApplication::setApplicationVersion(QStringLiteral(EX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(EX_SUITE_ID ".tochkograf"));
    // The translate() calls below give their text at once, so the translations must be in place
    // before the parser is filled; otherwise the help would stay in the source language.
    suite::loadTranslations(*app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "tochkograf", "Opens, checks and prints the sheet files of Tochkograf's exercises.\n\n"
                      "  tochkograf                             opens the chooser of pictures\n"
                      "  tochkograf FILE                        opens the exercise of a sheet file\n"
                      "  tochkograf check FILE|NAME...          prints the findings of each sheet:\n"
                      "                                         exit code 1 when there are any\n"
                      "  tochkograf print FILE|NAME -o OUT.pdf  writes the two-page worksheet\n"
                      "  tochkograf print --open FILE|NAME      shows the worksheet in the PDF viewer\n"
                      "  tochkograf print FILE|NAME --printer   prints it on the default printer\n"
                      "  tochkograf guide                       opens the teachers' guide\n"
                      "  tochkograf make POINTS.txt -o SHEET    makes the sheet of a points list\n"
                      "  tochkograf class [FOLDER]              shows the class's lesson, live\n"
                      "  tochkograf class FOLDER --csv OUT.csv  writes the class's table as CSV\n"
                      "  tochkograf class FOLDER --report OUT.pdf  writes the table and the mistakes\n\n"
                      "NAME is a built-in picture, by its alias (krab) or its name (Краб).\n"
                      "Exit code 2: a file or an argument is bad."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QCoreApplication::translate("tochkograf", "print: the PDF file to write."),
                                    QCoreApplication::translate("tochkograf", "OUT.pdf"));
    const QCommandLineOption guiErrors(
        QStringLiteral("gui-errors"),
        QCoreApplication::translate("tochkograf",
                                    "Also show errors in a message box (for the menu and the file manager)."));
    const QCommandLineOption mono(
        QStringLiteral("mono"),
        QCoreApplication::translate("tochkograf", "print: the answer key in black, with line styles for the colours."));
    const QCommandLineOption points(
        QStringLiteral("points"),
        QCoreApplication::translate("tochkograf",
                                    "print: the points worksheet, the points in order in place of the equations."));
    const QCommandLineOption open(
        QStringLiteral("open"),
        QCoreApplication::translate("tochkograf", "print: show the worksheet in the desktop's PDF viewer."));
    const QCommandLineOption printer(
        QStringLiteral("printer"),
        QCoreApplication::translate("tochkograf", "print: send the worksheet to the default printer."));
    const QCommandLineOption printerName(
        QStringLiteral("printer-name"),
        QCoreApplication::translate("tochkograf", "print: send the worksheet to this printer."),
        QCoreApplication::translate("tochkograf", "NAME"));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QCoreApplication::translate("tochkograf", "class: the CSV file to write."),
                                 QCoreApplication::translate("tochkograf", "OUT.csv"));
    const QCommandLineOption report(QStringLiteral("report"),
                                    QCoreApplication::translate("tochkograf", "class: the PDF report to write."),
                                    QCoreApplication::translate("tochkograf", "OUT.pdf"));
    const QCommandLineOption date(QStringLiteral("date"),
                                  QCoreApplication::translate("tochkograf", "class: the day, not today."),
                                  QCoreApplication::translate("tochkograf", "YYYY-MM-DD"));
    parser.addOptions({output, mono, points, open, printer, printerName, csv, report, date});
    parser.addOption(guiErrors);
    parser.addPositionalArgument(
        QCoreApplication::translate("tochkograf", "command"),
        QCoreApplication::translate("tochkograf",
                                    "FILE to open, or check, print, make, guide or class; none for the chooser."));

    suite::Options options;
    // parse() only reports a bad option, where process() would print it and exit with 1 by itself.
    // That keeps exit code 2 for bad arguments, but leaves help and version to be handled by hand
    // below.
    if (!parser.parse(QCoreApplication::arguments())) {
        // The name is qualified because the option variable `report` above hides the function in
        // this scope. The options are not read yet, so the message goes to stderr alone.
        suite::report(QStringLiteral("tochkograf: ") + parser.errorText(), false);
        return 2;
    }
    // showHelp and showVersion end the process and do not return.
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
    options.guiErrors = parser.isSet(guiErrors) && display;
    options.display = display;
    options.output = parser.value(output);
    options.mono = parser.isSet(mono);
    options.points = parser.isSet(points);
    options.open = parser.isSet(open);
    options.printerName = parser.value(printerName);
    // Naming a printer is enough to print: `--printer-name Office` sets both fields, while
    // `--printer` alone leaves the name empty, for the default printer.
    options.printer = parser.isSet(printer) || parser.isSet(printerName);
    options.scale = scale;
    if (windows) {
        const settings::Access access = settings::readAccess();
        options.keyboard = access.keyboard;
        options.highContrast = access.highContrast;
    }
    // An option not given has an empty value, and classView takes an empty csv and report to mean
    // the window.
    options.csv = parser.value(csv);
    options.report = parser.value(report);

    const QStringList args = parser.positionalArguments();
    // Reports a bad call and gives 2, so that a branch can return it directly.
    auto usage = [&](const QString& what) {
        suite::report(QStringLiteral("tochkograf: ") + what + QLatin1Char('\n') +
                          QCoreApplication::translate("tochkograf", "Try 'tochkograf --help'."),
                      options.guiErrors);
        return 2;
    };
    if (args.isEmpty()) {
        if (!display)
            return usage(QCoreApplication::translate("tochkograf", "there is no display to show the chooser on"));
        return suite::openChooser(argc, argv);
    }
    // Commands are matched exactly and before files, so a sheet file that is itself called check
    // has to be opened as ./check.
    const QString command = args.front();
    if (command == QLatin1String("check")) {
        // The command is counted too: `check a b` gives three words, and mid(1) passes on a and b.
        if (args.size() < 2)
            return usage(QCoreApplication::translate("tochkograf", "check: name at least one sheet file or picture"));
        return suite::checkSheets(args.mid(1));
    }
    if (command == QLatin1String("print")) {
        if (args.size() != 2)
            return usage(QCoreApplication::translate("tochkograf", "print: name one sheet file or picture"));
        return suite::printSheet(args[1], options);
    }
    if (command == QLatin1String("make")) {
        // The -o value serves this command as well; makeFromPoints refuses an empty one.
        if (args.size() != 2) return usage(QCoreApplication::translate("tochkograf", "make: name one points list"));
        return suite::makeFromPoints(args[1], options.output, options.guiErrors);
    }
    if (command == QLatin1String("class")) {
        if (args.size() > 2) return usage(QCoreApplication::translate("tochkograf", "class: name one lesson folder"));
        // An invalid date means today to classView, so a mistyped one must be stopped here:
        // 2023-02-30 parses to an invalid QDate and ends with 2 instead of quietly showing today's
        // records.
        if (parser.isSet(date)) {
            options.date = QDate::fromString(parser.value(date), QStringLiteral("yyyy-MM-dd"));
            if (!options.date.isValid())
                return usage(
                    QCoreApplication::translate("tochkograf", "class: --date %1 is no day of the form YYYY-MM-DD")
                        .arg(parser.value(date)));
        }
        // classView does not look at options.display itself, so the window is refused here. With
        // --csv or --report the command goes on without a display.
        if (options.csv.isEmpty() && options.report.isEmpty() && !display)
            return usage(QCoreApplication::translate("tochkograf", "there is no display to show the class on"));
        return suite::classView(args.size() == 2 ? args[1] : QString(), options);
    }
    if (command == QLatin1String("guide")) {
        if (args.size() != 1) return usage(QCoreApplication::translate("tochkograf", "guide takes no arguments"));
        return suite::openGuide(options);
    }
    // No command matched, so the word is a sheet file or a picture. A misspelt command ends here
    // too: `chek a` has two words and gets this message, while `chek` alone is looked up as a
    // sheet.
    if (args.size() != 1) return usage(QCoreApplication::translate("tochkograf", "open one sheet file at a time"));
    // The application is given away here, and app is empty afterwards; nothing that needs it may
    // follow.
    return suite::openSheet(command, options, argc, argv, std::move(app));
}

}  // namespace
}  // namespace suite
