// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/access.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <optional>

namespace settings {
namespace {

// Reads and writes the two [access] switches of the settings file. readAccess starts with both
// off, takes what firstSettings found for each key and turns a switch on only for a word it knows,
// so a missing or bad value leaves it off. writeAccess puts both into the user's file in words
// that readAccess accepts.
const QString kKeyboard = QStringLiteral("access/keyboard");
const QString kContrast = QStringLiteral("access/contrast");

// The value's text; a comma makes a list, which is no value of these keys.
std::optional<QString> textOf(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString().trimmed().toLower();
}

}  // namespace

Access readAccess(const Warn& warn) {
    // Where warn is empty the default is a temporary, which this reference keeps alive to the end
    // of the function.
    const Warn& say = warn ? warn : Warn(&warnOnStderr);
    Access access;
    const auto found = firstSettings({kKeyboard, kContrast}, QStringLiteral("keyboard and contrast stay off"), say);
    if (const auto it = found.find(kKeyboard); it != found.end()) {
        const std::optional<QString> t = textOf(it->second.value);
        // An empty optional equals no text, so a list such as "true,false" matches none of these
        // words and ends in the warning.
        if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("yes")) access.keyboard = true;
        else if (t != QLatin1String("false") && t != QLatin1String("0") && t != QLatin1String("no"))
            say(QStringLiteral("%1: [access] keyboard is neither true nor false; it stays off").arg(it->second.file));
    }
    if (const auto it = found.find(kContrast); it != found.end()) {
        const std::optional<QString> t = textOf(it->second.value);
        if (t == QLatin1String("high")) access.highContrast = true;
        else if (t != QLatin1String("normal"))
            say(QStringLiteral("%1: [access] contrast is neither high nor normal; it stays normal")
                    .arg(it->second.file));
    }
    return access;
}

bool writeAccess(Access access) {
    const QString path = userFile();
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    // QSettings writes through a temporary file and a rename.
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kKeyboard, access.keyboard ? QStringLiteral("true") : QStringLiteral("false"));
    file.setValue(kContrast, access.highContrast ? QStringLiteral("high") : QStringLiteral("normal"));
    // Writes the file now; the status below can tell of a failed write only after this.
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace settings
