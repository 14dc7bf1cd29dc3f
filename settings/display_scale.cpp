// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/display_scale.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cmath>

namespace settings {
namespace {

// Turns the display/scale setting into a Scale and back. firstSettings picks the file and the raw
// value, parseScale judges it, and readScale falls back to the default Scale for anything missing
// or refused. writeScale goes straight to the user's file.
const QString kKey = QStringLiteral("display/scale");

}  // namespace

std::optional<Scale> parseScale(const QString& text) {
    const QString t = text.trimmed();
    // "Fit" and " FIT " count too; the factor 1 beside it is left out when scaleText writes fit.
    if (t.compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0) return Scale{1, true};
    bool ok = false;
    const double f = t.toDouble(&ok);  // the C locale: 1.5, never 1,5
    if (!ok || !std::isfinite(f) || f < kMinScale || f > kMaxScale) return std::nullopt;
    return Scale{f, false};
}

QString scaleText(Scale scale) { return scale.fit ? QStringLiteral("fit") : QString::number(scale.factor); }

Scale readScale(const Warn& warn) {
    const Warn& say = warn ? warn : Warn(&warnOnStderr);
    const auto found = firstSettings({kKey}, QStringLiteral("the scale stays 1"), say);
    const auto it = found.find(kKey);
    // Either no file sets the key or an unreadable one ended the search; firstSettings has then
    // already warned, so nothing is said here.
    if (it == found.end()) return {};
    const QVariant& value = it->second.value;
    // A value with a comma reads as a list: no factor either.
    const std::optional<Scale> scale =
        value.typeId() == QMetaType::QString ? parseScale(value.toString()) : std::nullopt;
    if (scale) return *scale;
    const QString shown =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1String(", ")) : value.toString();
    say(QStringLiteral("%1: [display] scale \"%2\" is neither a factor from 1 to 3 nor fit; "
                       "the scale stays 1")
            .arg(it->second.file, shown));
    return {};
}

bool writeScale(Scale scale) {
    const QString path = userFile();
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    // QSettings writes through a temporary file and a rename.
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kKey, scaleText(scale));
    // Without this the write could wait for the destructor, after status() had been asked.
    file.sync();
    return file.status() == QSettings::NoError;
}

// True for a variable set to an empty text as well.
bool environmentScales() { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR"); }

}  // namespace settings
