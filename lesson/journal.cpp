// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/journal.h"

namespace lesson {
namespace {

// Turns the window's timed events into the lines of one attempt's record. Each goes through take,
// which remembers the step last revealed, the targets drawn and the start time, asks the chain
// what a press meant at that step, and has the statements make the lines. What a press means
// depends on the events before it, so they must be handed over in the order they happened; after
// Terminated nothing more is written.
const char* sourceOf(engine::ExerciseWindow::Event::Source s) {
    switch (s) {
    case engine::ExerciseWindow::Event::Button: return "button";
    case engine::ExerciseWindow::Event::Press: return "press";
    case engine::ExerciseWindow::Event::Escape: return "escape";
    }
    return "press";
}

}  // namespace

Journal::Journal(std::shared_ptr<const Chain> chain, Statements statements)
    : chain_(std::move(chain)), statements_(std::move(statements)) {
    // Indexed by control number, while the count covers reachable targets alone, so an unreachable
    // one cannot hold up completion.
    drawn_.assign(static_cast<std::size_t>(chain_->controls()), false);
    toDraw_ = static_cast<int>(chain_->reachableTargets().size());
}

std::vector<QByteArray> Journal::take(const TimedEvent& h) {
    std::vector<QByteArray> out;
    if (terminated_) return out;
    // The first event starts the clock whatever its kind; both durations below are measured from
    // it.
    if (!started_) started_ = true, start_ = h.at;
    const Chain& chain = *chain_;
    switch (h.kind) {
    case TimedEvent::Launched: out.push_back(statements_.launched(h.at)); return out;
    case TimedEvent::Terminated:
        terminated_ = true;
        out.push_back(statements_.terminated(h.at, h.at - start_));
        return out;
    case TimedEvent::Event: break;
    }

    const engine::Outcome& o = h.event.outcome;
    const char* source = sourceOf(h.event.source);
    switch (o.kind) {
    case engine::Outcome::Nothing: break;
    case engine::Outcome::Step:
        step_ = chain.stepRunBy(o.control);
        out.push_back(statements_.revealed(h.at, source, step_, chain.equation(step_)));
        break;
    case engine::Outcome::Clear:
        // completed_ is left as it is, so drawing the picture again after a Clear gives no second
        // completion.
        step_ = 0;
        drawn_.assign(drawn_.size(), false);
        toDraw_ = static_cast<int>(chain.reachableTargets().size());
        out.push_back(statements_.cleared(h.at, source));
        break;
    default: {
        Press p;
        p.press = chain.pressOf(o, step_);
        if (!p.press) break;
        const records::TwipPoint at = h.event.at.value_or(records::TwipPoint{});
        p.point = planeOf(chain.layout(), at);
        p.pixel = QPoint(records::pixelOf(at.x), records::pixelOf(at.y));
        p.step = step_;
        // Points into the chain, which the journal shares ownership of, so no copy is needed.
        p.equation = &chain.equation(step_);
        if (o.kind == engine::Outcome::Target) {
            p.target = QString::fromStdString(chain.name(o.control));
            p.targetStep = chain.targetStep(o.control);
            p.drawing = chain.drawing(o.control);
        }
        out.push_back(statements_.answered(h.at, source, p));
        if (o.kind == engine::Outcome::Target && o.control >= 0 && o.control < chain.controls()) {
            // A target counts down once until the next Clear: with two reachable, presses on the
            // first, first and second take toDraw_ 2, 1, 1, 0.
            for (int t : chain.reachableTargets())
                if (t == o.control && !drawn_[static_cast<std::size_t>(t)]) {
                    drawn_[static_cast<std::size_t>(t)] = true;
                    --toDraw_;
                }
            if (toDraw_ == 0 && !completed_) {
                completed_ = true;
                out.push_back(statements_.completed(h.at, h.at - start_));
            }
        }
    }
    }
    return out;
}

}  // namespace lesson
