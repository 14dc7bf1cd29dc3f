// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// pupil_feeder: one pupil at a built-in picture, played headless through the
// real window and the real recorder, for tests that need many pupils at once.
//
//   pupil_feeder --folder DIR [--name NAME] [--class CLASS] [--picture ALIAS]
//                [--presses N] [--interval MS] [--wrong K] [--keep-open]
//
//   --folder DIR     the class's folder to record into (required; need not
//                    exist: the statements then wait in the spool)
//   --name NAME      the pupil's surname and name (default "Ученик")
//   --class CLASS    the pupil's class (default empty: no team)
//   --picture ALIAS  the built-in picture (default krab)
//   --presses N      presses on the plane, right and wrong (default 50)
//   --interval MS    between presses (default 100)
//   --wrong K        every K-th press is a misplaced one; 0: none (default 4)
//   --keep-open      after the presses, wait until killed instead of closing
//
// It presses Start, then each step's target where a press reaches it and
// the next step's button after it, a misplaced press on an empty white pixel
// every K-th time, and Clear and Start again at the end of the chain. The
// spool is $XDG_STATE_HOME/tochkograf/spool as for every program. Prints
// the record file's path on stdout once the window is shown. Exit code 0,
// 2 for bad options.
#include <QApplication>
#include <QCommandLineParser>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <optional>

#include "builtin/sheets.h"
#include "engine/window.h"
#include "lesson/picture_chain.h"
#include "lesson/recorder.h"
#include "tests/lesson/presses.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption folder("folder", "The class's folder.", "DIR");
    const QCommandLineOption name("name", "The pupil's name.", "NAME", QStringLiteral("Ученик"));
    const QCommandLineOption group("class", "The pupil's class.", "CLASS");
    const QCommandLineOption picture("picture", "The built-in picture.", "ALIAS", QStringLiteral("krab"));
    const QCommandLineOption presses("presses", "Presses on the plane.", "N", QStringLiteral("50"));
    const QCommandLineOption interval("interval", "Milliseconds between presses.", "MS", QStringLiteral("100"));
    const QCommandLineOption wrong("wrong", "Every K-th press misplaced.", "K", QStringLiteral("4"));
    const QCommandLineOption keepOpen("keep-open", "Wait to be killed after the presses.");
    parser.addOptions({folder, name, group, picture, presses, interval, wrong, keepOpen});
    parser.process(app);
    bool ok1 = false, ok2 = false, ok3 = false;
    const int n = parser.value(presses).toInt(&ok1), ms = parser.value(interval).toInt(&ok2),
              k = parser.value(wrong).toInt(&ok3);
    const sheetfile::SheetFile* file = builtin::find(parser.value(picture).toStdString());
    if (!parser.isSet(folder) || !file || !ok1 || !ok2 || !ok3 || n < 0 || ms < 0 || k < 0) {
        std::fprintf(stderr, "pupil_feeder: needs --folder, a built-in picture and whole numbers\n");
        return 2;
    }

    engine::ExerciseWindow window(file->sheet);
    window.setMessageHandler([](QWidget*, const QString&, const QString&) {});
    auto* recorder = new lesson::Recorder(window, lesson::named(parser.value(name), parser.value(group)),
                                          lesson::pictureOf(*file), parser.value(folder));
    window.show();
    std::printf("%s\n", qPrintable(recorder->writer().recordFile()));
    std::fflush(stdout);

    const engine::Session& session = window.session();
    const lesson::Chain chain(session);
    const std::optional<QPoint> empty = testing::emptyPixel(window);
    auto click = [&](const std::string& button) {
        if (QPushButton* b = window.button(session.find(button)); b && b->isVisible()) b->click();
    };
    auto targetOf = [&](int step) { return testing::targetPixel(window, chain, step); };

    const auto& steps = file->sheet.steps;
    int step = 1;
    click(file->sheet.start.name);
    for (int i = 1; i <= n; ++i) {
        if (ms > 0) QTest::qWait(ms);
        if (k > 0 && i % k == 0 && empty) {
            QTest::mouseClick(&window, Qt::LeftButton, {}, *empty);
            continue;
        }
        // Steps whose target no press reaches are passed by their button.
        std::optional<QPoint> at;
        while (step <= static_cast<int>(steps.size()) && !(at = targetOf(step))) {
            if (steps[step - 1].next) click(*steps[step - 1].next);
            ++step;
        }
        if (!at) {
            click(file->sheet.clear.name);
            click(file->sheet.start.name);
            step = 1;
            continue;
        }
        QTest::mouseClick(&window, Qt::LeftButton, {}, *at);
        if (steps[step - 1].next) click(*steps[step - 1].next);
        ++step;
    }
    if (parser.isSet(keepOpen)) return QApplication::exec();
    window.close();
    recorder->writer().sync();
    return 0;
}
