// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/cascade.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>

namespace settings {
namespace {

const QString kRelative = QStringLiteral("tochkograf/tochkograf.conf");

}  // namespace

QString userFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(kRelative);
}

QStringList filesUserFirst() {
    QStringList all;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        all << QDir(dir).filePath(kRelative);
    if (all.isEmpty() || all.front() != userFile()) all.prepend(userFile());
    all.removeDuplicates();
    return all;
}

void warnOnStderr(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

std::map<QString, Setting> firstSettings(const QStringList& keys, const QString& stays, const Warn& warn) {
    std::map<QString, Setting> found;
    for (const QString& path : filesUserFirst()) {
        if (found.size() == static_cast<std::size_t>(keys.size())) break;
        if (!QFileInfo(path).isFile()) continue;
        const QSettings file(path, QSettings::IniFormat);
        if (file.status() != QSettings::NoError) {
            (warn ? warn : Warn(&warnOnStderr))(QStringLiteral("%1: cannot be read as settings; %2").arg(path, stays));
            break;
        }
        for (const QString& key : keys)
            if (!found.count(key) && file.contains(key)) found[key] = {path, file.value(key)};
    }
    return found;
}

}  // namespace settings
