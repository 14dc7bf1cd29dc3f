// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where an attempt's record lives: first in the local spool, then in the
// class's folder under the same name, and how it gets there exactly once.
// Every statement is appended to the spool file (flushed) before it goes
// to the folder; after a failure the folder's file is read for the ids it
// has and only the missing statements are appended, in order. A spool file
// whose writer ended (its lock can be taken) and that is delivered whole
// is deleted, by whichever program of the suite finds the folder reachable.
#pragma once

#include <QDateTime>
#include <QString>

class QFile;

namespace lesson {

// $XDG_STATE_HOME/tochkograf/spool, by default ~/.local/state/tochkograf/spool.
QString spoolDir();

// A host or login name as a record's file name holds it: each character
// (code point) that is not A-Z, a-z, 0-9, '.' or '-' becomes one '-', cut
// to kMaxNamePart characters; "-" for an empty name. The class view checks
// a record's names by this same rule.
inline constexpr int kMaxNamePart = 64;
QString reducedName(const QString& name);

// An attempt's day folder, "2026-12-31", and its file name:
// <host>_<login>_<HHMMSS>_<pid>_<8 hex random>.jsonl.
QString dayOf(const QDateTime& start);
QString recordName(const QString& host, const QString& login, const QDateTime& start, qint64 pid);

// The folder exists (nothing ever creates it).
bool folderExists(const QString& folder);

// Why `folder` cannot be the class's folder, for the pupil and the teacher
// (empty, too long, relative, missing, not a folder); empty where it can.
QString folderProblem(const QString& folder);

// Opens FOLDER/DAY/NAME for appending read-write (a share refuses
// write-only appends), making the day folder where the folder exists with
// the folder's permissions for group and others. A day folder or a file
// that is a link is refused. Where the folder is there but refuses (no
// permission, a link), `refusal` says why, for the pupil.
bool openRecord(QFile& file, const QString& folder, const QString& day, const QString& name,
                QString* refusal = nullptr);

// Appends to the folder's file the statements that the spool file (then
// `more`, lines the spool could not take) holds and it lacks, by id and in
// order, after ending a cut last line; true when it then holds every
// complete statement of them. Only the spool's first `spoolBytes` bytes
// count where that is not -1.
bool deliver(const QString& spoolFile, const QString& folder, const QString& day, const QString& name,
             const QByteArray& more = {}, QString* refusal = nullptr, qint64 spoolBytes = -1);

// Delivers every spool file whose writer ended, deleting each delivered
// whole; the number delivered whole. Nothing where the folder is missing.
int deliverEnded(const QString& folder);

// The lock a spool file's writer holds while it writes: <file>.lock.
QString lockOf(const QString& spoolFile);

}  // namespace lesson
