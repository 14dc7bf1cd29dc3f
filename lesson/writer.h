// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The thread that writes an attempt's record: the window's thread only
// hands over what happened, for the class's folder may block a write for
// twenty seconds. Each statement goes to the spool, then to the folder;
// while the folder cannot be reached it is retried each second, and the
// spools of ended programs are delivered as the folder comes back.
#pragma once

#include <QString>
#include <memory>

#include "lesson/journal.h"

namespace lesson {

class Writer {
public:
    // Starts the thread; `folder` the class's folder.
    Writer(std::unique_ptr<Journal> journal, const QString& folder, const QDateTime& start);
    // Writes what is left and ends the thread, waiting at most `linger` ms
    // for a folder that blocks: the spool has every statement by then.
    ~Writer();

    // From the window's thread; returns at once.
    void post(const TimedEvent& h);

    // Blocks until everything posted is in the spool and delivery has been
    // tried; for tests and the feeder.
    void sync();

    QString spoolFile() const;
    QString recordFile() const;  // in the folder

    static constexpr int kLinger = 3000;
    static constexpr int kRetryMs = 1000;

    // What the window's thread and the writer's share.
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace lesson
