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

// An attempt's day folder, "2026-12-31", and its file name:
// <host>_<login>_<HHMMSS>_<pid>_<8 hex random>.jsonl.
QString dayOf(const QDateTime& start);
QString recordName(const QString& host, const QString& login, const QDateTime& start, qint64 pid);

// The folder exists (nothing ever creates it).
bool folderExists(const QString& folder);

// Opens FOLDER/DAY/NAME for appending read-write (a share refuses
// write-only appends), making the day folder where the folder exists.
bool openRecord(QFile& file, const QString& folder, const QString& day, const QString& name);

// Appends to the folder's file what the spool file holds and it lacks, by
// id and in order, after ending a cut last line; true when it then holds
// every complete statement of the spool file.
bool deliver(const QString& spoolFile, const QString& folder, const QString& day, const QString& name);

// Delivers every spool file whose writer ended, deleting each delivered
// whole; the number delivered whole. Nothing where the folder is missing.
int deliverEnded(const QString& folder);

// The lock a spool file's writer holds while it writes: <file>.lock.
QString lockOf(const QString& spoolFile);

}  // namespace lesson
