// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's table as CSV for the spreadsheets Russian schools use: UTF-8
// with a byte-order mark, ";" between fields, decimal commas, and always
// the same Russian columns in the same order, so that a school imports it
// the same way every time.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "classview/class_table.h"

namespace classview {

QByteArray csvOf(const std::vector<Row>& rows);

// Written beside and renamed into place; false with a reason.
bool writeCsv(const std::vector<Row>& rows, const QString& path, QString* error = nullptr);

}  // namespace classview
