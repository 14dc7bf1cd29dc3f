// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The threads that write an attempt's record: the window's thread only
// hands over what happened, for the class's folder may block a write for
// twenty seconds. One thread writes each statement to the local spool; the
// other carries it from there to the folder, so that a frozen folder holds
// up nothing but itself. While the folder cannot be reached it is retried
// each second, and the spools of ended programs are delivered as the
// folder comes back.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <thread>

#include "lesson/journal.h"

namespace lesson {

class Writer {
public:
    // What the pupil is told, once each, from a writer's thread: the folder
    // or the spool cannot be used, and why.
    using Notice = std::function<void(const QString&)>;

    // Starts the threads; `folder` the class's folder.
    Writer(std::unique_ptr<Journal> journal, const QString& folder, const QDateTime& start, Notice notice = {});
    // Writes what is left and ends the thread, waiting at most `linger` ms
    // for a folder that blocks: the spool has every statement by then.
    ~Writer();

    // From the window's thread; returns at once.
    void post(const TimedEvent& h);

    // Blocks until everything posted is in the spool and delivery has been
    // tried; for tests and the feeder.
    void sync();
    // Blocks until everything posted is in the spool, whatever the folder does.
    void syncSpool();

    QString spoolFile() const;
    QString recordFile() const;  // in the folder

    static constexpr int kLinger = 3000;
    static constexpr int kRetryMs = 1000;

    // What the window's thread and the writer's share.
    struct State;

private:
    std::shared_ptr<State> state_;
    std::thread spooler_, carrier_;
};

}  // namespace lesson
