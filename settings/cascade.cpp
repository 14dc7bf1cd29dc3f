// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/cascade.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>

#include "settings/typed_paths.h"

namespace settings {
namespace {

const QString kRelative = QStringLiteral("tochkograf/tochkograf.conf");
// Larger than any settings file: read by Qt as it is, paths and all.
constexpr qint64 kMaxEscapedBytes = 1 << 20;

// Where a path in the file at `path` was typed with backslashes
// (typed_paths.h), a temporary copy with them escaped, for Qt to read in
// its place; null where the file needs none (or is too large to be
// settings), and where the copy cannot be made, which sets `needed`.
std::unique_ptr<QTemporaryFile> escapedCopy(const QString& path, bool* needed) {
    *needed = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const QByteArray text = file.read(kMaxEscapedBytes + 1);
    if (text.size() > kMaxEscapedBytes) return nullptr;
    const QByteArray escaped = escapeTypedPaths(text, pathKeys());
    if (escaped == text) return nullptr;
    *needed = true;
    auto copy = std::make_unique<QTemporaryFile>();
    if (!copy->open() || copy->write(escaped) != escaped.size() || !copy->flush()) return nullptr;
    copy->close();  // QSettings opens it by its name
    return copy;
}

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

QString systemFile() {
    const QStringList all = filesUserFirst();
    return all.value(1, all.front());
}

void warnOnStderr(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

std::map<QString, Setting> firstSettings(const QStringList& keys, const QString& stays, const Warn& warn) {
    std::map<QString, Setting> found;
    for (const QString& path : filesUserFirst()) {
        if (found.size() == static_cast<std::size_t>(keys.size())) break;
        if (!QFileInfo(path).isFile()) continue;
        bool escaped = false;
        const std::unique_ptr<QTemporaryFile> copy = escapedCopy(path, &escaped);
        const QSettings file(copy ? copy->fileName() : path, QSettings::IniFormat);
        if ((escaped && !copy) || file.status() != QSettings::NoError) {
            (warn ? warn : Warn(&warnOnStderr))(QStringLiteral("%1: cannot be read as settings; %2").arg(path, stays));
            break;
        }
        for (const QString& key : keys)
            if (!found.count(key) && file.contains(key)) found[key] = {path, file.value(key)};
    }
    return found;
}

}  // namespace settings
