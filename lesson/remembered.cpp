// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil remembered for the login session on Linux and other Unix
// systems: a file in $XDG_RUNTIME_DIR, which the system empties at logout.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "lesson/pupil.h"

namespace lesson {
namespace {

QString rememberedFile() {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime).filePath(QStringLiteral("tochkograf/pupil.conf"));
}

}  // namespace

std::optional<Pupil> remembered() {
    const QString path = rememberedFile();
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QSettings file(path, QSettings::IniFormat);
    const Pupil pupil = named(file.value(QStringLiteral("pupil/name")).toString(),
                              file.value(QStringLiteral("pupil/class")).toString());
    if (file.status() != QSettings::NoError || pupil.name.isEmpty()) return std::nullopt;
    return pupil;
}

void remember(const Pupil& pupil) {
    const QString path = rememberedFile();
    if (!QDir().mkpath(QFileInfo(path).path())) return;
    // QSettings writes through a temporary file and a rename.
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("pupil/name"), pupil.name);
    file.setValue(QStringLiteral("pupil/class"), pupil.group);
}

}  // namespace lesson
