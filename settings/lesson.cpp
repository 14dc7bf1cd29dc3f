// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/lesson.h"

#include <QDir>

namespace settings {
namespace {

const QString kFolder = QStringLiteral("lesson/folder");
const QString kIdentity = QStringLiteral("lesson/identity");

// A value with a comma reads as a list: joined back as it was written.
QString text(const QVariant& value) {
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1String(", ")) : value.toString();
}

}  // namespace

Lesson readLesson(const Warn& warn) {
    const Warn& say = warn ? warn : Warn(&warnOnStderr);
    Lesson lesson;
    const auto found =
        firstSettings({kFolder, kIdentity},
                      QStringLiteral("no lesson folder or identity is read from it or the files after it"), say);
    if (const auto it = found.find(kFolder); it != found.end()) {
        const QString folder = text(it->second.value).trimmed();
        // "~/" as a user would write it in their own file.
        lesson.folder = folder.startsWith(QLatin1String("~/")) ? QDir::home().filePath(folder.mid(2)) : folder;
        // Relative to what? Each program starts in another folder.
        if (!lesson.folder.isEmpty() && QDir::isRelativePath(lesson.folder)) {
            say(QStringLiteral("%1: [lesson] folder \"%2\" is not an absolute path; nothing is recorded")
                    .arg(it->second.file, folder.left(200)));
            lesson.refused = lesson.folder;
            lesson.refusedIn = it->second.file;
            lesson.folder.clear();
        }
    }
    if (const auto it = found.find(kIdentity); it != found.end()) {
        const QString identity = text(it->second.value).trimmed();
        if (identity.compare(QLatin1String("account"), Qt::CaseInsensitive) == 0) lesson.identity = Lesson::Account;
        else if (identity.compare(QLatin1String("ask"), Qt::CaseInsensitive) != 0)
            say(QStringLiteral("%1: [lesson] identity \"%2\" is neither ask nor account; "
                               "the pupil is asked")
                    .arg(it->second.file, identity));
    }
    return lesson;
}

}  // namespace settings
