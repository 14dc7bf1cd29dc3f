// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tochkograf class [FOLDER] [--date YYYY-MM-DD] [--csv OUT.csv] [--report OUT.pdf]:
// a day's records of the class, as CSV or as the printed report, or in the
// teacher's window. FOLDER defaults to [lesson] folder of tochkograf.conf.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "classview/class_table.h"
#include "classview/class_window.h"
#include "classview/csv.h"
#include "classview/printable.h"
#include "classview/reader.h"
#include "classview/report.h"
#include "settings/lesson.h"
#include "suite/commands.h"
#include "suite/inputs.h"

namespace suite {
namespace {

// What could not be read, a line a file, so that a forged or broken file
// is found where it lies.
void reportSkipped(const classview::DayReader& reader, const QString& folder) {
    if (reader.skipped() == 0) return;
    for (const classview::Record& r : reader.records())
        if (r.attempt.skipped > 0)
            std::fprintf(
                stderr, "%s\n",
                qPrintable(QCoreApplication::translate(
                               "tochkograf", "%1:%2: %n line(s) of this file could not be read and were skipped", "",
                               r.attempt.skipped)
                               .arg(classview::printable(QDir::toNativeSeparators(
                                   QDir(folder).filePath(QString::fromStdString(r.attempt.file)))))
                               .arg(r.firstSkipped)));
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate(
                     "tochkograf", "class: %n line(s) or file(s) of the records skipped", "", reader.skipped())));
}

}  // namespace

int classView(const QString& given, const Options& options) {
    const settings::Lesson lesson = given.isEmpty() ? settings::readLesson() : settings::Lesson{};
    const QString folder = given.isEmpty() ? lesson.folder : given;
    if (folder.isEmpty() && !lesson.refused.isEmpty()) {
        report(QCoreApplication::translate("tochkograf",
                                           "class: the lesson folder \"%1\" set in %2 is not an absolute path")
                   .arg(classview::printable(lesson.refused.left(200)), QDir::toNativeSeparators(lesson.refusedIn)),
               options.guiErrors);
        return 2;
    }
    if (folder.isEmpty()) {
        // The files by their full paths: the one to edit is named, not searched for.
        report(
            QCoreApplication::translate("tochkograf",
                                        "class: no lesson folder is set. Set it as folder in group [lesson] of %1 "
                                        "(for every account of this computer) or of %2 (for this account alone), "
                                        "or name a folder")
                .arg(QDir::toNativeSeparators(settings::systemFile()), QDir::toNativeSeparators(settings::userFile())),
            options.guiErrors);
        return 2;
    }
    if (!QFileInfo(folder).isDir()) {
        report(QCoreApplication::translate("tochkograf", "%1: no such folder")
                   .arg(classview::printable(QDir::toNativeSeparators(folder))),
               options.guiErrors);
        return 2;
    }
    const QDate day = options.date.isValid() ? options.date : QDate::currentDate();
    if (options.csv.isEmpty() && options.report.isEmpty()) {
        classview::ClassWindow window(folder, day);
        window.show();
        return QApplication::exec();
    }
    classview::DayReader reader(folder, day);
    QString error;
    if (!reader.refresh(true, &error)) {
        report(error, options.guiErrors);
        return 2;
    }
    reportSkipped(reader, folder);
    const std::vector<classview::Row> rows = classview::classRows(reader.records(), QDateTime::currentDateTime());
    if (!options.csv.isEmpty() && !classview::writeCsv(rows, options.csv, &error)) {
        report(error, options.guiErrors);
        return 2;
    }
    if (!options.report.isEmpty() &&
        !classview::writeReport(classview::byClassAndName(rows), classview::classMistakes(reader.records()), day,
                                options.report, &error)) {
        report(error, options.guiErrors);
        return 2;
    }
    return 0;
}

}  // namespace suite
