// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/display.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>
#include <cstdio>

namespace settings {
namespace {

// Keeps the display's scale in the settings files. readScale walks files(), the user's first, and
// hands the first value it finds to parseScale; a bad value or an unreadable file is reported and
// gives the default scale without a look at later files. writeScale stores the text that scaleText
// makes, in the form parseScale reads, in the user's file alone.
const QString kRelative = QStringLiteral("tochkograf/tochkograf.conf");
const QString kKey = QStringLiteral("display/scale");

void toStderr(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

}  // namespace

QString userFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(kRelative);
}

QStringList files() {
    QStringList all;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        all << QDir(dir).filePath(kRelative);
    // The user's file must lead, as readScale stops at the first file that sets the key. With the
    // user's file A and the locations B, A the list becomes A, B, A, and removeDuplicates keeps
    // the first of each: A, B.
    if (all.isEmpty() || all.front() != userFile()) all.prepend(userFile());
    all.removeDuplicates();
    return all;
}

std::optional<Scale> parseScale(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0) return Scale{1, true};
    bool ok = false;
    const double f = t.toDouble(&ok);   // the C locale: 1.5, never 1,5
    // NaN would pass both range tests, since it compares false with either limit, so isfinite
    // turns it away.
    if (!ok || !std::isfinite(f) || f < kMinScale || f > kMaxScale) return std::nullopt;
    return Scale{f, false};
}

QString scaleText(Scale scale) {
    // number() keeps six significant digits: 1.2345678 is written as 1.23457.
    return scale.fit ? QStringLiteral("fit") : QString::number(scale.factor);
}

Scale readScale(const Warn& warn) {
    const Warn& say = warn ? warn : Warn(&toStderr);
    for (const QString& path : files()) {
        if (!QFileInfo(path).isFile()) continue;
        QSettings file(path, QSettings::IniFormat);
        if (file.status() != QSettings::NoError) {
            say(QStringLiteral("%1: cannot be read as settings; the scale stays 1").arg(path));
            return {};
        }
        if (!file.contains(kKey)) continue;
        const QVariant value = file.value(kKey);
        // A value with a comma reads as a list: no factor either.
        const std::optional<Scale> scale =
            value.typeId() == QMetaType::QString ? parseScale(value.toString()) : std::nullopt;
        if (scale) return *scale;
        // A list of several items has no text of its own, so it is joined for the message: 1,5 in
        // the file shows as "1, 5".
        const QString shown = value.typeId() == QMetaType::QStringList
                                  ? value.toStringList().join(QLatin1String(", "))
                                  : value.toString();
        say(QStringLiteral("%1: [display] scale \"%2\" is neither a factor from 1 to 3 nor fit; "
                           "the scale stays 1")
                .arg(path, shown));
        return {};
    }
    return {};
}

bool writeScale(Scale scale) {
    const QString path = userFile();
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    // QSettings writes through a temporary file and a rename.
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kKey, scaleText(scale));
    file.sync();
    return file.status() == QSettings::NoError;
}

bool environmentScales() { return qEnvironmentVariableIsSet("QT_SCALE_FACTOR"); }

}  // namespace settings
