// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/lesson_folder.h"

#include <QSettings>

#include "settings/scale.h"

namespace settings {

// Takes the first lesson/folder that gives a non-empty text, in the order of files(); an empty
// value counts as unset and the search goes on.
QString lessonFolder() {
    for (const QString& path : files()) {
        QSettings file(path, QSettings::IniFormat);
        const QString folder = file.value(QStringLiteral("lesson/folder")).toString();
        if (!folder.isEmpty()) return folder;
    }
    return {};
}

}  // namespace settings
