// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a lesson's records for the class view's tests and screenshots:
//   class_fixture FOLDER YYYY-MM-DD [PUPILS [PICTURE]]
#include <QCoreApplication>

#include "builtin/sheets.h"
#include "fixtures/class_lesson.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: class_fixture FOLDER YYYY-MM-DD [PUPILS [PICTURE]]\n");
        return 2;
    }
    const QDate day = QDate::fromString(args[2], "yyyy-MM-dd");
    const sheetfile::SheetFile* sheet = builtin::find(args.size() > 4 ? args[4].toStdString() : "krab");
    if (!day.isValid() || !sheet) return 2;
    fixtures::LessonOptions o;
    o.pupils = args.size() > 3 ? args[3].toInt() : 12;
    fixtures::writeLesson(args[1], day, sheet->sheet, o);
    return 0;
}
