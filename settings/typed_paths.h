// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A path in tochkograf.conf as an administrator types it on Windows. Qt's
// INI reader takes a backslash as an escape: "folder=Z:\school\share"
// would read as "Z:choolhare" and a trailing "\" would swallow the next
// line. QSettings itself writes a backslash doubled ("Z:\\school") and a
// quote as \", and no other escape a path can hold but control characters.
//
// The rule, for the keys whose values are paths: the value (after "=", up
// to a ";" outside quotes, Qt's comment) is QSettings' own writing when
// every backslash in it pairs as \\ or \"; Qt's reading stands. Otherwise,
// a single backslash anywhere ("Z:\school", "\\server\share", a run of
// three), it was typed as Windows shows it and means itself: each of its
// backslashes is doubled before Qt reads the file, so Qt reads it as typed.
// A UNC path always has a single backslash after its server's name.
// Ambiguous only where an administrator doubles every backslash by hand
// ("Z:\\school\\share" reads as Z:\school\share, as Qt would) or a name
// holds a control character (never so on Windows).
#pragma once

#include <QByteArray>
#include <QStringList>

namespace settings {

// The keys ("lesson/folder") whose values are paths.
const QStringList& pathKeys();

// `ini`, the text of a settings file, with the backslashes of each typed
// value of `keys` (in any case of letters) doubled; every other byte as it
// was.
QByteArray escapeTypedPaths(const QByteArray& ini, const QStringList& keys);

}  // namespace settings
