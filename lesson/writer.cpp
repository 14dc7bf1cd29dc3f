// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "lesson/pupil.h"
#include "lesson/spool.h"

namespace lesson {

struct Writer::State {
    std::mutex mutex;
    std::condition_variable wake;     // something to write, or stop
    std::condition_variable written;  // a batch is through
    std::deque<TimedEvent> queue;
    qint64 posted = 0, through = 0;
    bool stop = false, done = false;

    std::unique_ptr<Journal> journal;
    QString folder, day, name, spoolPath;
};

namespace {

// The attempt's record written through its spool: every line into the spool
// first, then into the folder's file while the folder takes it. The
// thread's own: everything here is touched by the thread alone.
class SpooledRecord {
public:
    explicit SpooledRecord(Writer::State& s) : s_(s), lock_(lockOf(s.spoolPath)) {
        QDir().mkpath(QDir(spoolDir()).filePath(s.day));
        lock_.tryLock(0);
        spool_.setFileName(s.spoolPath);
        spool_.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
        // What ended programs left behind, while the folder is here.
        deliverEnded(s.folder);
    }

    ~SpooledRecord() {
        spool_.close();
        // Delivered whole: the spool's copy has served.
        if (synced_) QFile::remove(s_.spoolPath);
        lock_.unlock();
        QDir(spoolDir()).rmdir(s_.day);
    }

    bool synced() const { return synced_; }

    void write(const std::vector<QByteArray>& lines) {
        QByteArray all;
        for (const QByteArray& line : lines) {
            // One write a line: a kill leaves at most that line cut.
            spool_.write(line);
            all += line;
        }
        // Behind: retry() catches up from the spool.
        if (!synced_) return;
        QFile record;
        synced_ = all.isEmpty() || (openRecord(record, s_.folder, s_.day, s_.name) && record.write(all) == all.size());
        if (!synced_) sinceTry_.start();
    }

    // Once a second, or now where the program ends.
    void retry(bool now = false) {
        if (synced_ || (!now && sinceTry_.isValid() && sinceTry_.elapsed() < Writer::kRetryMs)) return;
        sinceTry_.start();
        synced_ = deliver(s_.spoolPath, s_.folder, s_.day, s_.name);
        // The folder is back: so are the spools of programs that ended meanwhile.
        if (synced_) deliverEnded(s_.folder);
    }

private:
    Writer::State& s_;
    QLockFile lock_;
    QFile spool_;
    bool synced_ = true;  // the folder's file holds all written so far
    QElapsedTimer sinceTry_;
};

void run(std::shared_ptr<Writer::State> s) {
    {
        SpooledRecord record(*s);
        std::unique_lock lock(s->mutex);
        while (true) {
            auto ready = [&] { return !s->queue.empty() || s->stop; };
            if (record.synced()) s->wake.wait(lock, ready);
            else s->wake.wait_for(lock, std::chrono::milliseconds(Writer::kRetryMs), ready);
            std::deque<TimedEvent> batch;
            batch.swap(s->queue);
            const bool stopping = s->stop;
            lock.unlock();

            std::vector<QByteArray> lines;
            for (const TimedEvent& h : batch)
                for (QByteArray& line : s->journal->take(h)) lines.push_back(std::move(line));
            if (!lines.empty()) record.write(lines);
            record.retry(stopping);

            lock.lock();
            s->through += static_cast<qint64>(batch.size());
            s->written.notify_all();
            if (stopping && s->queue.empty()) break;
        }
    }
    const std::lock_guard lock(s->mutex);
    s->done = true;
    s->written.notify_all();
}

}  // namespace

Writer::Writer(std::unique_ptr<Journal> journal, const QString& folder, const QDateTime& start)
    : state_(std::make_shared<State>()) {
    State& s = *state_;
    s.journal = std::move(journal);
    s.folder = folder;
    s.day = dayOf(start);
    s.name = recordName(computer(), login(), start, QCoreApplication::applicationPid());
    s.spoolPath = QDir(spoolDir()).filePath(s.day + QLatin1Char('/') + s.name);
    std::thread(run, state_).detach();
}

Writer::~Writer() {
    std::unique_lock lock(state_->mutex);
    state_->stop = true;
    state_->wake.notify_all();
    // A frozen share holds the thread up to its timeout: the program ends
    // without it, and the spool keeps what the folder did not get.
    state_->written.wait_for(lock, std::chrono::milliseconds(kLinger), [&] { return state_->done; });
}

void Writer::post(const TimedEvent& h) {
    {
        const std::lock_guard lock(state_->mutex);
        state_->queue.push_back(h);
        ++state_->posted;
    }
    state_->wake.notify_one();
}

void Writer::sync() {
    std::unique_lock lock(state_->mutex);
    const qint64 upTo = state_->posted;
    state_->written.wait(lock, [&] { return state_->through >= upTo || state_->done; });
}

QString Writer::spoolFile() const { return state_->spoolPath; }

QString Writer::recordFile() const {
    return QDir(state_->folder).filePath(state_->day + QLatin1Char('/') + state_->name);
}

}  // namespace lesson
