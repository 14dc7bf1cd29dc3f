// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/recorder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "lesson/picture_chain.h"
#include "lesson/journal.h"
#include "lesson/pupil.h"
#include "lesson/spool.h"
#include "sheetfile/limits.h"
#include "sheetfile/sheetfile.h"

namespace lesson {
namespace {

qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

// A file name as part of an IRI: what an IRI may not hold, percent-encoded.
QString iriPart(const QString& name) {
    QString out;
    for (const QChar c : name) {
        if (c.unicode() <= 0x20 || QStringLiteral("<>\"{}|\\^`%#?").contains(c) || c.unicode() == 0x7f)
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else out += c;
    }
    return out;
}

// The notice after the title of the window's frame, its own title kept in
// `own` at the first: the title, not the window's pixels, so that the pupil
// goes on working.
void tellInTitle(engine::ExerciseWindow& window, QString& own, const QString& what) {
    QWidget* frame = window.window();
    if (own.isNull()) own = frame->windowTitle();
    frame->setWindowTitle(QCoreApplication::translate("lesson", "%1 — the lesson's record: %2").arg(own, what));
}

}  // namespace

// Where a writer's thread tells the window: nowhere once the recorder ends.
struct Recorder::NoticeBox {
    std::mutex mutex;
    QObject* target = nullptr;
};

Picture pictureOf(const sheetfile::SheetFile& file, const QString& path) {
    Picture p;
    p.name = QString::fromStdString(file.sheet.program);
    p.layout = file.sheet.layout;
    p.steps = static_cast<int>(file.sheet.steps.size());
    // A built-in picture's file is a resource of its alias.
    QFile f(path.isEmpty() ? QStringLiteral(":/sheets/") + QString::fromStdString(file.name) : path);
    p.id = path.isEmpty() ? QString::fromStdString(file.sheet.alias) : iriPart(QFileInfo(path).fileName());
    if (f.open(QIODevice::ReadOnly))
        p.hash = QString::fromLatin1(
            QCryptographicHash::hash(f.read(sheetfile::kMaxFileBytes), QCryptographicHash::Sha256).toHex());
    return p;
}

Recorder::Recorder(engine::ExerciseWindow& window, const Pupil& pupil, const Picture& picture, const QString& folder)
    : QObject(&window), window_(window) {
    Picture p = picture;
    p.layout = window.session().sheet().layout;
    p.steps = static_cast<int>(window.session().sheet().steps.size());
    auto journal = std::make_unique<Journal>(std::make_shared<const Chain>(window.session()),
                                             Statements(pupil, p, computer(), login()));
    notices_ = std::make_shared<NoticeBox>();
    notices_->target = this;
    auto notice = [box = notices_](const QString& what) {
        std::fprintf(stderr, "%s\n", qPrintable(what));
        const std::lock_guard lock(box->mutex);
        if (!box->target) return;
        auto* recorder = static_cast<Recorder*>(box->target);
        QMetaObject::invokeMethod(
            recorder, [recorder, what] { tellInTitle(recorder->window_, recorder->title_, what); },
            Qt::QueuedConnection);
    };
    writer_ = std::make_unique<Writer>(std::move(journal), folder, QDateTime::currentDateTime(), std::move(notice));
    Writer* writer = writer_.get();
    // The window's followers end before its children: never a dangling writer.
    window.addFollower([writer](const engine::ExerciseWindow::Event& e) {
        writer->post({TimedEvent::Event, now(), e});
    });
    window.installEventFilter(this);
}

Recorder::~Recorder() {
    terminate();
    const std::lock_guard lock(notices_->mutex);
    notices_->target = nullptr;
}

void Recorder::terminate() {
    if (terminated_) return;
    terminated_ = true;
    writer_->post({TimedEvent::Terminated, now(), {}});
}

bool Recorder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == &window_ && !launched_) {
        launched_ = true;
        writer_->post({TimedEvent::Launched, now(), {}});
        // The frame the window lies in, where it has one, is what closes.
        if (window_.window() != &window_) window_.window()->installEventFilter(this);
    } else if (event->type() == QEvent::Close && launched_) {
        terminate();
    }
    return false;
}

engine::Attach recording(const settings::Lesson& lesson, const Picture& picture) {
    if (!lesson.recording()) {
        // A folder refused as set: nothing to record into, no pupil to ask.
        return [problem = folderProblem(lesson.refused)](engine::ExerciseWindow& window) {
            QMetaObject::invokeMethod(
                &window,
                [&window, problem] {
                    QString own;
                    tellInTitle(window, own, problem);
                },
                Qt::QueuedConnection);
            return true;
        };
    }
    return [lesson, picture](engine::ExerciseWindow& window) {
        if (const auto pupil = identify(lesson.identity)) new Recorder(window, *pupil, picture, lesson.folder);
        return true;
    };
}

struct EndedSpoolDelivery::State {
    std::mutex mutex;
    std::condition_variable over;
    bool done = false;
};

EndedSpoolDelivery::EndedSpoolDelivery(const settings::Lesson& lesson) : state_(std::make_shared<State>()) {
    if (!lesson.recording()) {
        state_->done = true;
        return;
    }
    thread_ = std::thread([s = state_, folder = lesson.folder] {
        deliverEnded(folder);
        const std::lock_guard lock(s->mutex);
        s->done = true;
        s->over.notify_all();
    });
}

EndedSpoolDelivery::~EndedSpoolDelivery() {
    bool done;
    {
        std::unique_lock lock(state_->mutex);
        done = state_->over.wait_for(lock, std::chrono::milliseconds(Writer::kLinger), [&] { return state_->done; });
    }
    if (!thread_.joinable()) return;
    // A thread that has delivered is joined: it ends, freeing what it holds
    // of Qt's, before the process does. One held up by a frozen share is
    // left to the process's end, blocked in the share's call.
    if (done) thread_.join();
    else thread_.detach();
}

}  // namespace lesson
