// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// From what happened at the window to the attempt's statements: follows
// the step last revealed and the targets drawn since the start or the
// last Clear, so that every press is recorded as what it was and the
// picture's completion once.
#pragma once

#include <QByteArray>
#include <memory>
#include <vector>

#include "engine/window.h"
#include "lesson/picture_chain.h"
#include "lesson/statements.h"

namespace lesson {

// One thing that happened, as the window's thread hands it over: cheap to
// copy, with the time it happened.
struct TimedEvent {
    enum Kind { Launched, Event, Terminated };
    Kind kind = Event;
    qint64 at = 0;  // ms since the epoch
    engine::ExerciseWindow::Event event{engine::ExerciseWindow::Event::Press, {}, {}};
};

class Journal {
public:
    Journal(std::shared_ptr<const Chain> chain, Statements statements);

    // The lines a timed event makes: none, one, or an answer and the completion.
    std::vector<QByteArray> take(const TimedEvent& h);

    const Statements& statements() const { return statements_; }

private:
    std::shared_ptr<const Chain> chain_;
    Statements statements_;
    qint64 start_ = 0;
    bool started_ = false;
    int step_ = 0;             // last revealed, 1-based
    std::vector<bool> drawn_;  // by control, since the start or Clear
    int toDraw_ = 0;
    bool completed_ = false;
    bool terminated_ = false;
};

}  // namespace lesson
