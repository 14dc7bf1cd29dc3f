// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chain of a picture as the recorder needs it: the equation each step
// reveals with the end point to press, the step each target ends, and what
// a press on a control was. A copy of the sheet's facts, so that the
// recorder's own thread needs neither the sheet nor the session.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/session.h"
#include "lesson/attempt.h"

namespace lesson {

class Chain {
public:
    explicit Chain(const engine::Session& session);

    int steps() const { return static_cast<int>(equations_.size()); }
    records::Layout layout() const { return layout_; }

    // The equation step (1-based) reveals: its first equation of a segment,
    // else its first point, else its first label's caption; none for a step
    // that reveals nothing, or out of range.
    const std::optional<Equation>& equation(int step) const;

    // The step (1-based) a Start or step button runs; 0 for any other control.
    int stepRunBy(int control) const;

    // The step whose equation ends at the target: where the answer key
    // places it by what it draws; none for another control, a target no
    // press reaches, or one that no equation names.
    std::optional<int> targetStep(int control) const;

    // A press's word (lesson::press) for what the window did with it, with
    // the step last revealed; nullptr for an outcome that is no press.
    const char* pressOf(const engine::Outcome& outcome, int lastStep) const;

    const std::string& name(int control) const { return controls_[control].name; }
    const records::Drawing* drawing(int control) const;

    // The targets a press can reach as the window starts: all drawn is done.
    const std::vector<int>& reachableTargets() const { return reachable_; }
    int controls() const { return static_cast<int>(controls_.size()); }

private:
    struct Control {
        std::string name;
        int step = 0;  // the step it runs
        std::optional<int> targetStep;
        std::optional<records::Drawing> drawing;  // a target's
    };
    records::Layout layout_;
    std::vector<std::optional<Equation>> equations_;  // by step, 0-based
    std::vector<Control> controls_;
    std::vector<int> reachable_;
};

// Plane units of a twip of the layout's plane, rounded to 0.01.
records::PlanePoint planeOf(records::Layout layout, records::TwipPoint at);

}  // namespace lesson
