// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the settings come from: tochkograf.conf in Qt's INI format, the
// user's file, $XDG_CONFIG_HOME/tochkograf/tochkograf.conf, before the
// system's in $XDG_CONFIG_DIRS (/etc/xdg/tochkograf/tochkograf.conf). Each
// key is read from the first file that sets it, for every group alike. A
// path typed with Windows' backslashes reads as typed (typed_paths.h).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>

namespace settings {

// The file the user's own settings are written to.
QString userFile();
// The files read, the user's first, then the system's.
QStringList filesUserFirst();
// The file an administrator edits for every account of the computer: the
// first of the system's (/etc/xdg/tochkograf/tochkograf.conf on Linux,
// C:/ProgramData/tochkograf/tochkograf.conf on Windows).
QString systemFile();

// Where a reader says what it could not take; by default a line on stderr.
using Warn = std::function<void(const QString&)>;
void warnOnStderr(const QString& text);

struct Setting {
    QString file;  // the file that set it
    QVariant value;
};

// Each of `keys` ("display/scale") from the first file that sets it; a key
// that no file sets is not in the result. A file that cannot be read as
// settings ends the search: warn hears "FILE: cannot be read as settings; "
// and `stays`, what that leaves as it is, and the keys not found before it
// stay unset.
std::map<QString, Setting> firstSettings(const QStringList& keys, const QString& stays, const Warn& warn);

}  // namespace settings
