// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace classview {

// A record file on a share anyone can write to: read only where it is a
// plain file, so that a pipe, a device or a link named like a record is
// refused and never blocks the reader.
struct FileState {
    enum Kind { Gone, Refused, Plain } kind = Gone;  // Gone: not there or not reachable now
    qint64 size = 0;
};

FileState plainFileState(const QString& path);

// The bytes from `from` to `to` (fewer where the file is shorter), or the
// file refused once it is open and found to be no plain file.
struct PlainRange {
    FileState::Kind kind = FileState::Gone;
    QByteArray data;
};

PlainRange readPlainRange(const QString& path, qint64 from, qint64 to);

}  // namespace classview
