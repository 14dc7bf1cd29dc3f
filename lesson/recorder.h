// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recorder of one attempt: follows an exercise window from its
// showing to its closing and hands each event to the writer's thread.
// The window's thread does no more than copy the event and the time.
#pragma once

#include <QObject>
#include <memory>
#include <thread>

#include "engine/run.h"
#include "engine/window.h"
#include "lesson/statements.h"
#include "lesson/writer.h"
#include "settings/lesson.h"
#include "sheetfile/sheetfile.h"

namespace lesson {

class Recorder : public QObject {
public:
    // Records the window into `folder` as the pupil's attempt at the
    // picture; a child of the window, it ends with it.
    Recorder(engine::ExerciseWindow& window, const Pupil& pupil, const Picture& picture, const QString& folder);
    ~Recorder() override;

    // Where the record cannot go as it should, the window's title says why
    // (and stderr): its pixels stay as they are.
    const Writer& writer() const { return *writer_; }
    Writer& writer() { return *writer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void terminate();

    struct NoticeBox;

    engine::ExerciseWindow& window_;
    std::shared_ptr<NoticeBox> notices_;
    QString title_;  // the window's own, before a notice
    std::unique_ptr<Writer> writer_;
    bool launched_ = false;
    bool terminated_ = false;
};

// The picture of a built-in alias or of a sheet file read from `path`
// (empty for a built-in one): its id, name and the hash of its file.
Picture pictureOf(const sheetfile::SheetFile& file, const QString& path = {});

// runExercise's attach for a lesson: finds who the pupil is (asking where
// the lesson asks) and records the window. A pupil who cancels the dialog
// works unrecorded; the window opens either way. Where the lesson's folder
// was refused, nothing is asked or recorded and the window's title says why.
engine::Attach recording(const settings::Lesson& lesson, const Picture& picture);

// What the programs that record nothing do with a lesson folder: deliver
// the spools of programs that ended, on a thread of its own, waiting for it
// at most Writer::kLinger ms as the program ends, and joining it once it
// has delivered.
class EndedSpoolDelivery {
public:
    explicit EndedSpoolDelivery(const settings::Lesson& lesson);
    ~EndedSpoolDelivery();

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace lesson
