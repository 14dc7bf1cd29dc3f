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

#include "lesson/problems.h"
#include "lesson/pupil.h"
#include "lesson/spool.h"

namespace lesson {

namespace {

// Lines the spool could not take, kept for the folder: an attempt's record
// is far smaller.
constexpr qsizetype kMaxUnspooled = 16 * 1024 * 1024;

struct Batch {
    std::vector<QByteArray> lines;
    bool spooled = true;  // in the spool file too
    qint64 events = 0;
};

}  // namespace

struct Writer::State {
    std::mutex mutex;
    // Held while a batch goes into the spool and the outbox, taken before
    // `mutex`: the folder's side sees the spool's bytes and the outbox agree.
    std::mutex spooling;
    qint64 spoolBytes = 0;
    std::condition_variable wake;     // something to spool, or stop
    std::condition_variable carry;    // something for the folder, or the spool is closed
    std::condition_variable written;  // a batch is through
    std::deque<TimedEvent> queue;
    std::deque<Batch> outbox;  // spooled, for the folder
    qint64 posted = 0, spooled = 0, tried = 0;
    bool stop = false, spoolClosed = false, done = false;

    std::unique_ptr<Journal> journal;
    Notice notice;
    QString folder, day, name, spoolPath;
    std::unique_ptr<QLockFile> lock;  // held while the spool's writer may still write
    bool spoolDirMade = false;

    void tell(const QString& what) {
        if (notice) notice(what);
    }
};

namespace {

// The spool's side, the only one to touch the journal and the spool file:
// every statement goes to the spool first, one write a line, so that a
// kill leaves at most that line cut; it never waits for the folder.
void spoolAll(std::shared_ptr<Writer::State> s) {
    QFile spool(s->spoolPath);
    bool usable = s->spoolDirMade && spool.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
    if (!usable)
        s->tell(QCoreApplication::translate("lesson", "the spool %1 cannot be written: recording straight to the "
                                                      "class folder")
                    .arg(QDir::toNativeSeparators(s->spoolPath)));
    std::unique_lock lock(s->mutex);
    while (true) {
        s->wake.wait(lock, [&] { return !s->queue.empty() || s->stop; });
        std::deque<TimedEvent> events;
        events.swap(s->queue);
        const bool stopping = s->stop;
        lock.unlock();

        Batch batch;
        batch.events = static_cast<qint64>(events.size());
        for (const TimedEvent& h : events)
            for (QByteArray& line : s->journal->take(h)) batch.lines.push_back(std::move(line));
        const std::lock_guard spooling(s->spooling);
        for (const QByteArray& line : batch.lines) {
            if (!usable) continue;
            if (spool.write(line) == line.size()) {
                s->spoolBytes += line.size();
                continue;
            }
            usable = false;
            s->tell(QCoreApplication::translate("lesson", "the spool %1 cannot be written: recording straight to the "
                                                          "class folder")
                        .arg(QDir::toNativeSeparators(s->spoolPath)));
        }
        batch.spooled = usable;

        lock.lock();
        s->spooled += batch.events;
        s->outbox.push_back(std::move(batch));
        s->carry.notify_all();
        s->written.notify_all();
        if (stopping && s->queue.empty()) break;
    }
    spool.close();
    s->spoolClosed = true;
    s->carry.notify_all();
}

// The folder's side: appends each spooled batch to the folder's file while
// the folder takes it; once a write failed, it delivers from the spool by
// id each second until the folder takes it again. A write to a frozen
// share blocks here, and nothing else waits for it.
class Courier {
public:
    explicit Courier(Writer::State& s) : s_(s) {
        if (const QString problem = folderProblem(s.folder); !problem.isEmpty()) s.tell(problem);
        deliverLeft();
    }

    ~Courier() {
        // Delivered whole: the spool's copy has served.
        if (synced_) QFile::remove(s_.spoolPath);
        s_.lock->unlock();
        QDir(spoolDir()).rmdir(s_.day);
    }

    bool synced() const { return synced_; }
    void spooledUpTo(qint64 bytes) { spooled_ = bytes; }

    void carry(const Batch& batch) {
        QByteArray all;
        for (const QByteArray& line : batch.lines) all += line;
        if (!batch.spooled && unspooled_.size() < kMaxUnspooled) unspooled_ += all;
        // Behind: retry() catches up from the spool.
        if (!synced_ || all.isEmpty()) return;
        QFile record;
        QString refusal;
        synced_ = openRecord(record, s_.folder, s_.day, s_.name, &refusal) && record.write(all) == all.size();
        if (!synced_) failed(refusal);
        // A folder away at the start (a mount that has not found its server
        // again yet) is here now.
        else if (!leftDelivered_) deliverLeft();
    }

    // Once a second, or now where the program ends.
    void retry(bool now = false) {
        if (synced_ || (!now && sinceTry_.isValid() && sinceTry_.elapsed() < Writer::kRetryMs)) return;
        QString refusal;
        synced_ = deliver(s_.spoolPath, s_.folder, s_.day, s_.name, unspooled_, &refusal, spooled_);
        if (!synced_) return failed(refusal);
        // The folder is back: so are the spools of programs that ended meanwhile.
        deliverEnded(s_.folder);
        leftDelivered_ = true;
    }

private:
    // What ended programs left behind, once the folder is here.
    void deliverLeft() {
        leftDelivered_ = folderExists(s_.folder);
        if (leftDelivered_) deliverEnded(s_.folder);
    }

    void failed(const QString& refusal) {
        sinceTry_.start();
        // An absent share comes back by itself; a refusal is told, once.
        if (!refusal.isEmpty() && !told_) {
            told_ = true;
            s_.tell(refusal);
            // The teacher cannot see a record that is not there: a line
            // beside the day's folder says whose is missing.
            leaveProblem(s_.folder, s_.day, computer(), login());
        }
    }

    Writer::State& s_;
    bool synced_ = true;  // the folder's file holds all carried so far
    bool told_ = false;
    bool leftDelivered_ = false;  // the ended programs' spools, once the folder was here
    QByteArray unspooled_;
    qint64 spooled_ = 0;  // the spool's bytes of the batches carried
    QElapsedTimer sinceTry_;
};

void carryAll(std::shared_ptr<Writer::State> s) {
    {
        Courier courier(*s);
        std::unique_lock lock(s->mutex);
        while (true) {
            auto ready = [&] { return !s->outbox.empty() || s->spoolClosed; };
            if (courier.synced()) s->carry.wait(lock, ready);
            else s->carry.wait_for(lock, std::chrono::milliseconds(Writer::kRetryMs), ready);
            lock.unlock();
            std::deque<Batch> batches;
            qint64 spooled = 0;
            bool ending = false;
            {
                // Only what the outbox has handed over is delivered from the
                // spool: the rest would be appended twice.
                const std::lock_guard spooling(s->spooling);
                lock.lock();
                batches.swap(s->outbox);
                ending = s->spoolClosed;
                spooled = s->spoolBytes;
                lock.unlock();
            }
            courier.spooledUpTo(spooled);

            qint64 events = 0;
            for (const Batch& b : batches) courier.carry(b), events += b.events;
            courier.retry(ending);

            lock.lock();
            s->tried += events;
            s->written.notify_all();
            if (ending && s->outbox.empty()) break;
        }
    }
    const std::lock_guard lock(s->mutex);
    s->done = true;
    s->written.notify_all();
}

}  // namespace

Writer::Writer(std::unique_ptr<Journal> journal, const QString& folder, const QDateTime& start, Notice notice)
    : state_(std::make_shared<State>()) {
    State& s = *state_;
    s.journal = std::move(journal);
    s.notice = std::move(notice);
    s.folder = folder;
    s.day = dayOf(start);
    s.name = recordName(computer(), login(), start, QCoreApplication::applicationPid());
    s.spoolPath = QDir(spoolDir()).filePath(s.day + QLatin1Char('/') + s.name);
    // Before the folder's side delivers ended spools: this one is live.
    s.spoolDirMade = QDir().mkpath(QDir(spoolDir()).filePath(s.day));
    s.lock = std::make_unique<QLockFile>(lockOf(s.spoolPath));
    s.lock->tryLock(0);
    spooler_ = std::thread(spoolAll, state_);
    carrier_ = std::thread(carryAll, state_);
}

Writer::~Writer() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLinger);
    std::unique_lock lock(state_->mutex);
    state_->stop = true;
    state_->wake.notify_all();
    // The spool is local and takes everything first; a frozen share holds
    // the folder's side up to its timeout: the program ends without it, and
    // the spool keeps what the folder did not get.
    const bool done = state_->written.wait_until(lock, until, [&] { return state_->done; });
    lock.unlock();
    // Threads that are through are joined, so that none ends, freeing what
    // it holds of Qt's, while the process does; the folder's side, held up
    // by a share, is left blocked in the share's call, and the spool's side
    // with it.
    if (done) {
        spooler_.join();
        carrier_.join();
    } else {
        spooler_.detach();
        carrier_.detach();
    }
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
    state_->written.wait(lock, [&] { return state_->tried >= upTo || state_->done; });
}

void Writer::syncSpool() {
    std::unique_lock lock(state_->mutex);
    const qint64 upTo = state_->posted;
    state_->written.wait(lock, [&] { return state_->spooled >= upTo || state_->done; });
}

QString Writer::spoolFile() const { return state_->spoolPath; }

QString Writer::recordFile() const {
    return QDir(state_->folder).filePath(state_->day + QLatin1Char('/') + state_->name);
}

}  // namespace lesson
