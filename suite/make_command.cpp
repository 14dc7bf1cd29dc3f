// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tochkograf make POINTS.txt -o SHEET: the sheet the maker makes from a
// points list, with no window.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "suite/commands.h"
#include "suite/inputs.h"
#include "maker/points_list.h"
#include "maker/make_sheet.h"
#include "sheetfile/write.h"

namespace suite {
namespace {

// Whether the two paths name one file: the same path, another path to it,
// a symbolic or a hard link. A system that numbers no files (st_ino 0 for
// every one) is asked about the paths alone.
bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    if (!canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath()) return true;
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_ino != 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

int makeFromPoints(const QString& points, const QString& output, bool guiErrors) {
    auto bad = [&](const QString& message) {
        report(message, guiErrors);
        return 2;
    };
    if (output.isEmpty())
        return bad(QCoreApplication::translate("maker", "make: say where to write the sheet with -o FILE"));
    // The sheet would take the place of the list it is made from.
    if (sameFile(points, output))
        return bad(
            QCoreApplication::translate("maker", "make: %1 is the points list itself; write the sheet to another file")
                .arg(output));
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
