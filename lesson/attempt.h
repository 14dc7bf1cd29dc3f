// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One attempt as the class view reads it back from its record file: who
// claims it, who wrote it, the picture, and its events in order. What the
// reader makes of a file, and what the table, the pupil's picture and the
// map of mistakes are made from.
#pragma once

#include <QDateTime>
#include <QPoint>
#include <optional>
#include <string>
#include <vector>

#include "records/exercise.h"

namespace lesson {

// An equation as revealed: its caption and, where the notation reads it,
// the end points of its segment (`to` is the point to press).
struct Equation {
    std::string text;
    std::optional<records::PlanePoint> from;
    std::optional<records::PlanePoint> to;
};

struct Event {
    enum Kind { Revealed, Cleared, Answered, Completed };
    Kind kind = Answered;
    QDateTime at;
    int step = 0;                      // the step last revealed, 1-based; 0 none
    std::optional<Equation> equation;  // the equation last revealed
    // Answered only:
    std::string press;  // a word of lesson::press
    bool success = false;
    records::PlanePoint point{};  // plane units
    QPoint pixel;
    std::optional<std::string> target;
    std::optional<int> targetStep;
    std::optional<records::Drawing> drawing;  // what the target drew
};

struct Attempt {
    std::string file;  // relative to the lesson folder
    std::string registration;
    // Whom the records claim.
    std::string pupil;
    std::string pupilClass;
    std::string account;  // actor.account.name
    // Who wrote them: the same on every line, or the file is a forgery.
    std::string computer;
    std::string login;
    // The picture.
    std::string sheetId;  // after "urn:tochkograf:sheet:"
    std::string sheetName;
    std::string sheetHash;
    records::Layout layout = records::Layout::A;
    int steps = 0;
    // When.
    QDateTime launched;
    QDateTime last;  // the latest statement
    std::optional<QDateTime> completed;
    std::optional<QDateTime> terminated;
    std::vector<Event> events;  // revealed, cleared, answered, completed
    int skipped = 0;            // lines that could not be read
};

}  // namespace lesson
