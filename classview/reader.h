// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record reader: one day's folder of a class's records (FOLDER/
// YYYY-MM-DD/*.jsonl) read into attempts. A refresh reads only what was
// appended to each file since the last one, and only that day's folder, so
// a share with years of lessons costs what today's costs. What it cannot
// read it skips and counts; the limits of limits.h bound everything.
#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "lesson/attempt.h"

namespace classview {

struct Statement;

// An attempt and what casts doubt on who wrote it: lines of one file that
// name other writers, or a file name that names another computer or
// login. The attempt's computer and login are those of its first line.
//
// A statement's id belongs to the file that wrote it first: a later copy of
// it elsewhere adds nothing to that file's attempt and is only counted. A
// file of copies alone takes whom they claim and when, and no event.
struct Record {
    lesson::Attempt attempt;
    bool read = false;  // a statement of its own has been read
    bool doubtful = false;
    std::string fileHost, fileLogin;  // from the file's name; empty where it names none
    int firstSkipped = 0;             // the line number of the first line skipped; 0 none
    int copies = 0;                   // statements whose id another file wrote first
    bool outsideDay = false;          // a statement of it is dated on another day than its folder's
};

// An attempt that cannot be a pupil's work: a time outside its day, or
// finished without a single press on a target.
bool implausible(const Record& record);

class DayReader {
public:
    DayReader(const QString& folder, QDate day);
    ~DayReader();

    // A line cut at the end of a file is waited for this long after the
    // file last grew (the writer may still be writing it, or its share be
    // frozen in the middle of a write); then skipped.
    static constexpr int kCutWaitMs = 30000;

    // Reads what was appended since the last refresh. settle: skip a cut
    // last line now (a command's one reading). False with a message where
    // the day's folder exists but cannot be listed.
    bool refresh(bool settle = false, QString* error = nullptr);

    const std::vector<Record>& records() const { return records_; }
    // Lines and files skipped: lines and files refused over all refreshes,
    // and the files the last listing left unread.
    int skipped() const { return skipped_ + unread_; }
    // Bytes read by the last refresh, for the benchmark.
    qint64 lastBytesRead() const { return lastBytes_; }

    QString dayFolder() const;
    QDate day() const { return day_; }

private:
    struct File;
    struct Taken;
    struct Owner;
    void readFile(File& f, bool settle, std::deque<Taken>& taken);
    void take(File& f, const QByteArray& line, std::deque<Taken>& taken);
    void skip(File& f, int line);
    void own(std::deque<Taken>& taken);
    bool firstToWrite(const File& a, const File& b, const Statement& s) const;
    void apply(Record& r, Statement&& s) const;
    static void copied(Record& r, const Statement& s);
    void reset(File& f);

    QString folder_;
    QDate day_;
    std::vector<std::unique_ptr<File>> files_;
    QHash<QString, std::size_t> byName_;
    QHash<QString, int> perWriter_;  // files taken, by the computer and login their names give
    int unread_ = 0;
    std::vector<Record> records_;      // one a file, in the order found
    QHash<QByteArray, Owner> owners_;  // every statement's id of the day: whose it is
    int skipped_ = 0;
    qint64 lastBytes_ = 0;
};

}  // namespace classview
