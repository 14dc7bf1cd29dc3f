// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tochkograf make POINTS.txt -o SHEET: the sheet the maker makes from a
// points list, with no window.
#include <QCoreApplication>
#include <QFileInfo>

#include "suite/commands.h"
#include "suite/inputs.h"
#include "maker/points_list.h"
#include "maker/make_sheet.h"
#include "sheetfile/write.h"

namespace suite {

int makeFromPoints(const QString& points, const QString& output, bool guiErrors) {
    auto bad = [&](const QString& message) {
        report(message, guiErrors);
        return 2;
    };
    if (output.isEmpty())
        return bad(QCoreApplication::translate("maker", "make: say where to write the sheet with -o FILE"));
    sheetfile::Error error;
    const auto picture = maker::loadPoints(points, &error);
    if (!picture) return bad(error.text());
    QString why;
    const auto made = maker::makeSheet(*picture, &why);
    if (!made) return bad(points + QStringLiteral(": ") + why);
    if (!sheetfile::save(*made, output, &why)) return bad(output + QStringLiteral(": ") + why);
    return 0;
}

}  // namespace suite
