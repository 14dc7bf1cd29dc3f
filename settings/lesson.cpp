// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/lesson.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>

namespace settings {
namespace {

const QString kFolder = QStringLiteral("lesson/folder");
const QString kIdentity = QStringLiteral("lesson/identity");

void toStderr(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

// A value with a comma reads as a list: joined back as it was written.
QString text(const QVariant& value) {
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1String(", "))
                                                    : value.toString();
}

}  // namespace

Lesson readLesson(const Warn& warn) {
    const Warn& say = warn ? warn : Warn(&toStderr);
    Lesson lesson;
    bool folderSet = false, identitySet = false;
    for (const QString& path : files()) {
        if (folderSet && identitySet) break;
        if (!QFileInfo(path).isFile()) continue;
        QSettings file(path, QSettings::IniFormat);
        if (file.status() != QSettings::NoError) continue;   // readScale says so already
        if (!folderSet && file.contains(kFolder)) {
            folderSet = true;
            const QString folder = text(file.value(kFolder)).trimmed();
            // "~/" as a user would write it in their own file.
            lesson.folder = folder.startsWith(QLatin1String("~/")) ? QDir::home().filePath(folder.mid(2)) : folder;
        }
        if (!identitySet && file.contains(kIdentity)) {
            identitySet = true;
            const QString identity = text(file.value(kIdentity)).trimmed();
            if (identity.compare(QLatin1String("account"), Qt::CaseInsensitive) == 0)
                lesson.identity = Lesson::Account;
            else if (identity.compare(QLatin1String("ask"), Qt::CaseInsensitive) != 0)
                say(QStringLiteral("%1: [lesson] identity \"%2\" is neither ask nor account; "
                                   "the pupil is asked")
                        .arg(path, identity));
        }
    }
    return lesson;
}

}  // namespace settings
