// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folder.h"

#include <QDir>
#include <QStandardPaths>

namespace tochkograf {

// Builds the path of the Tochkograf folder under the user's documents, or under the home folder
// where no documents location is known; creates nothing.
QString userSheetFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Tochkograf"));
}

}  // namespace tochkograf
