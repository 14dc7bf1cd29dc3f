// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer key: which targets a press can reach and in which order their
// drawings, and the drawings of steps, build the picture. The worksheets
// print it; the recorder judges each press against it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/session.h"
#include "records/exercise.h"

namespace engine {

// A session in which every step has been run, so that every equation label
// and step button is shown: the state in which the pupil has seen it all.
Session allRevealed(const records::Sheet& sheet);

// One drawing of the answer key: a target's, or a step's own.
struct Stroke {
    const records::Drawing* drawing;
    const records::Target* target;  // nullptr for a step's drawing
    int step;                       // the step it belongs to, 1 for "Начать"; 0 for none
    records::TwipPoint press;       // where a press runs the target
    int label = -1;                 // the place among the step's labels of the
                                    // equation it stands at; -1 for none
    bool reachable = true;          // false: no press runs the target
};

// The drawings in the order in which the picture is built: each target at
// the step whose equation names what it draws, a step's own drawing at the
// start of its step; targets that no press can reach are left out.
std::vector<Stroke> answerKey(const records::Sheet& sheet);

// The same order with the targets that no press can reach kept in, at the
// place their drawing would take: what the teacher's notes speak of.
std::vector<Stroke> placedStrokes(const records::Sheet& sheet);

}  // namespace engine
