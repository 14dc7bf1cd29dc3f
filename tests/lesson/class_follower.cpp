// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// class_follower: the class view's reader following a day's folder as the
// window does, refreshing every 200 ms, for tests on a real share.
//
//   class_follower FOLDER YYYY-MM-DD STOP_FILE
//
// Once STOP_FILE exists it reads a last time, skipping cut lines as a
// command does, and prints one line per record file:
//   FILE EVENTS SKIPPED
// (EVENTS: the revealed, cleared, answered and completed statements read),
// then "skipped N" for the whole folder and "refreshes N failed M". Exit
// code 0, 2 for bad arguments.
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QThread>
#include <cstdio>

#include "classview/reader.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDate day = args.size() == 4 ? QDate::fromString(args[2], Qt::ISODate) : QDate();
    if (!day.isValid()) {
        std::fprintf(stderr, "usage: class_follower FOLDER YYYY-MM-DD STOP_FILE\n");
        return 2;
    }
    classview::DayReader reader(args[1], day);
    int refreshes = 0, failed = 0;
    // A refresh may fail while the server is away; the window goes on too.
    while (!QFile::exists(args[3])) {
        ++refreshes;
        if (!reader.refresh(false)) ++failed;
        QThread::msleep(200);
    }
    QString error;
    if (!reader.refresh(true, &error)) {
        std::fprintf(stderr, "class_follower: %s\n", qPrintable(error));
        return 1;
    }
    for (const classview::Record& r : reader.records())
        std::printf("%s %zu %d\n", r.attempt.file.c_str(), r.attempt.events.size(), r.attempt.skipped);
    std::printf("skipped %d\nrefreshes %d failed %d\n", reader.skipped(), refreshes, failed);
    return 0;
}
