// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tochkograf FILE: the exercise of a sheet file, in the engine's window.
#include <QApplication>
#include <QCoreApplication>

#include "builtin/sheets.h"
#include "suite/chooser.h"
#include "suite/commands.h"
#include "engine/run.h"
#include "engine/window.h"
#include "lesson/recorder.h"
#include "settings/lesson.h"
#include "suite/inputs.h"

namespace suite {

int openSheet(const QString& file, const Options& options, int argc, char** argv, std::unique_ptr<QApplication> app) {
    QString error;
    const Input in = Input::resolve(file, &error);
    if (!in) {
        report(error, options.guiErrors);
        return 2;
    }
    if (!options.display) {
        report(
            QCoreApplication::translate("tochkograf", "%1: there is no display to show the exercise on").arg(in.name()),
            false);
        return 2;
    }
    // A built-in picture wears its own icon, as its program does.
    // A built-in picture wears its own icon, as its program does; an edition
    // its original's.
    if (in.builtIn()) {
        const std::string_view alias = builtin::originalAlias(in.file().sheet.alias);
        QApplication::setWindowIcon(pictureIcon(QString::fromUtf8(alias.data(), static_cast<qsizetype>(alias.size()))));
    }
    // Played as the settings' access says, recorded into the class's folder
    // where a lesson is set (and told of where its folder was refused).
    const engine::Access access{options.keyboard, options.highContrast};
    const settings::Lesson lesson = settings::readLesson();
    const engine::Attach record =
        lesson.folderSet()
            ? lesson::recording(lesson, lesson::pictureOf(in.file(), in.builtIn() ? QString() : in.name()))
            : engine::Attach();
    return engine::runExercise(in.file().sheet, argc, argv, options.scale, access, std::move(app), record);
}

}  // namespace suite
