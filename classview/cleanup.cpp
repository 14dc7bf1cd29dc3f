// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/cleanup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

#include "classview/printable.h"

namespace classview {

// A missing or empty folder gives an empty list. The list comes back oldest first, so deletion
// that stops halfway has already dealt with the oldest days.
QList<QDate> daysBefore(const QString& folder, QDate before) {
    QList<QDate> days;
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QDate d = QDate::fromString(name, QStringLiteral("yyyy-MM-dd"));
        // Formatting the date back must give the very same name, because deleteDaysBefore rebuilds
        // the folder's path from the date alone. The day `before` itself stays.
        if (d.isValid() && d < before && d.toString(QStringLiteral("yyyy-MM-dd")) == name) days << d;
    }
    std::sort(days.begin(), days.end());
    return days;
}

bool deleteDaysBefore(const QString& folder, QDate before, int* deleted, QString* error) {
    *deleted = 0;
    // The folder is listed afresh here, so the days deleted are those present now, not those of an
    // earlier listing.
    for (const QDate& d : daysBefore(folder, before)) {
        QDir day(QDir(folder).filePath(d.toString(QStringLiteral("yyyy-MM-dd"))));
        for (const QString& name :
             day.entryList({QStringLiteral("*.jsonl")}, QDir::Files | QDir::System | QDir::Hidden)) {
            if (!QFile::remove(day.filePath(name))) {
                if (error)
                    *error = QCoreApplication::translate("classview", "%1: cannot be deleted")
                                 .arg(printable(QDir::toNativeSeparators(day.filePath(name))));
                // Stops at the first failure: files removed earlier stay removed and remain
                // counted in `deleted`.
                return false;
            }
            ++*deleted;
        }
        // rmdir refuses a folder that still holds something. Its result is ignored, so such a
        // folder is left behind without failing the cleanup.
        QDir(folder).rmdir(day.dirName());  // only where nothing else is left
    }
    return true;
}

}  // namespace classview
