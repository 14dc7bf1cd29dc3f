// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson's report to print or file: A4 in Russian whatever the locale,
// as the worksheets are. First the class's table, over as many pages as it
// takes; then a page a picture with the map of its mistakes and a sentence
// a step.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "classview/class_table.h"
#include "classview/mistakes.h"

class QPagedPaintDevice;

namespace classview {

bool drawReport(const std::vector<Row>& rows, const std::vector<PictureMistakes>& pictures, QDate day,
                QPagedPaintDevice& device);

// Written beside and renamed into place; false with a reason.
bool writeReport(const std::vector<Row>& rows, const std::vector<PictureMistakes>& pictures, QDate day,
                 const QString& path, QString* error = nullptr);

}  // namespace classview
