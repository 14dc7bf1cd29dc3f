// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's mistakes: each press away from the point to press that
// reached no target or another step's (the segment's start, drawn already,
// among them), classified against the end points of the equation last
// revealed by the first kind that fits, in the order of Kind, and summed
// per picture and step.
//
// A press is taken at its nearest grid point, and so is an end point. A
// target's square (240 twips) is wider than a unit of the plane (200 or
// 300), centred on its point: a press lands nearest the node whose square
// the pupil aimed at, and a press beside the grid (on a label, a grid
// line's pixel) still names the node the pupil meant.
#pragma once

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lesson/attempt.h"

namespace worksheet {
class PrintedRussian;
}

namespace classview {

struct Record;

enum class Mistake { Swapped, SignX, SignY, BothSigns, OtherEnd, Neighbour, OtherStep, Elsewhere };
inline constexpr int kMistakeKinds = 8;
inline constexpr std::array<Mistake, kMistakeKinds> kAllMistakes{
    Mistake::Swapped,  Mistake::SignX,     Mistake::SignY,     Mistake::BothSigns,
    Mistake::OtherEnd, Mistake::Neighbour, Mistake::OtherStep, Mistake::Elsewhere};

// The node a point is taken at.
struct Node {
    long x, y;
    friend bool operator==(Node, Node) = default;
};
Node nodeOf(records::PlanePoint p);

// The kind of a press at `press` while `equation` was revealed last;
// `others` are the end points of the picture's other steps.
Mistake classify(records::PlanePoint press, const std::optional<lesson::Equation>& equation,
                 const std::vector<records::PlanePoint>& others);

// Whether an answered event is a mistake: a press that did not reach the
// revealed step's target (it missed every target, or reached another
// step's), unless it lies at the point to press.
bool isMistake(const lesson::Event& event);

// The equations of a picture's steps, as its attempts revealed them.
using Equations = std::map<int, lesson::Equation>;  // by step

struct Press {
    records::PlanePoint point;
    Mistake kind;
    std::optional<records::PlanePoint> expected;  // the end point to press
    std::size_t record;                           // whose: an index into the records
};

struct StepMistakes {
    int step = 0;
    std::optional<lesson::Equation> equation;
    int pupils = 0;                               // who reached the step
    std::array<int, kMistakeKinds> pupilsWith{};  // who made each kind there
    std::array<int, kMistakeKinds> presses{};
    std::vector<Press> all;
};

// One picture's mistakes, step by step.
struct PictureMistakes {
    std::string sheetId, sheetName;
    records::Layout layout = records::Layout::A;
    Equations equations;
    std::vector<StepMistakes> steps;  // those with a mistake, in step order
};

// Every picture of the records, in the order of their names. A pupil is
// the claimed account of an attempt; each pupil's presses are classified
// against that pupil's steps.
std::vector<PictureMistakes> classMistakes(const std::vector<Record>& records);

// The mistakes of one attempt, classified against its picture's steps.
std::array<int, kMistakeKinds> attemptMistakes(const lesson::Attempt& attempt, const Equations& equations);
// The steps as the class revealed them, and as one pupil (an account) did.
// A press is classified against its pupil's own: a step made up in one file
// changes no classmate's mistakes.
Equations equationsOf(const std::vector<Record>& records, const std::string& sheetId);
Equations pupilEquations(const std::vector<Record>& records, const std::string& sheetId, const std::string& account);

// "Step 7: 9 of 24 swapped x and y; 2 of 24 ...", the kinds most made first:
// in the window's language, or in Russian through `paper` for a printed page.
QString summary(const StepMistakes& step, const worksheet::PrintedRussian* paper = nullptr);
// "x and y swapped" and the like, for legends.
QString mistakeName(Mistake kind, const worksheet::PrintedRussian* paper = nullptr);

}  // namespace classview
