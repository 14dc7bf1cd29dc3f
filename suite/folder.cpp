// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suite/folder.h"

#include <QDir>
#include <QStandardPaths>

namespace suite {

// Joins the path anew on each call and creates nothing; where Qt knows no documents folder, the
// home folder takes its place.
QString userSheetFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Tochkograf"));
}

}  // namespace suite
