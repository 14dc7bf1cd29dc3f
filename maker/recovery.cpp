// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/recovery.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "maker/fromsheet.h"
#include "maker/make_sheet.h"
#include "sheetfile/extension.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"

namespace maker {

QString Recovery::defaultPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/recovery") + QLatin1String(sheetfile::kExtension);
}

bool Recovery::keep(const Picture& picture, QString* error) const {
    const auto made = makeSheet(picture, error);
    return made && sheetfile::save(*made, path_, error);
}

std::optional<Picture> Recovery::pending() const {
    if (!QFile::exists(path_)) return std::nullopt;
    sheetfile::Error e;
    const auto file = sheetfile::load(path_, &e);
    if (!file) return std::nullopt;
    return pictureOf(file->sheet);
}

void Recovery::discard() const { QFile::remove(path_); }

}  // namespace maker
