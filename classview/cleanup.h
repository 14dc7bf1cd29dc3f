// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Deleting a class's old records: the day folders (YYYY-MM-DD) before a
// day, their record files and nothing else, each folder then removed if
// nothing else is left in it.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace classview {

QList<QDate> daysBefore(const QString& folder, QDate before);

// False with the first file that could not be deleted; `deleted` counts
// the record files that were.
bool deleteDaysBefore(const QString& folder, QDate before, int* deleted, QString* error = nullptr);

}  // namespace classview
