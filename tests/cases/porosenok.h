// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Поросенок's cases: dots outlined in red and filled with palette 4, the
// target that closes the outline with two segments, the Clear button at the
// foot of the window, Esc on the Start button, and the captions with a
// colon, repeated blanks and the one Latin x.
#pragma once

#include "builtin/sheets.h"
#include "tests/cases/cases.h"

namespace cases::porosenok {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kFill = records::palette(4);  // RGB (128, 0, 0)
constexpr int kSteps = 13;

// Every target's point and the other ends of the segments it draws.
inline const std::vector<TargetCase> kTargets{
    {"Lbl10 (9, 1) the outline's first point, dot only", {9, 1}, {}},
    {"Lbl1_1(0) (11, 3) the tail", {11, 3}, {{9, 1}}},
    {"Lbl3 (7, 4) back to (9, 1), not to (11, 3)", {7, 4}, {{9, 1}}},
    {"Lbl7 (-2, 4)", {-2, 4}, {{7, 4}}},
    {"Lbl11 (-4, 6)", {-4, 6}, {{-2, 4}}},
    {"Lbl13 (-4, 4)", {-4, 4}, {{-4, 6}}},
    {"Lbl14 (-8, 2)", {-8, 2}, {{-4, 4}}},
    {"Lbl5 (-8, 1) dot at the end of the snout", {-8, 1}, {{-8, 2}}},
    {"Lbl9 (-4, -2)", {-4, -2}, {{-8, 1}}},
    {"Label21 (-2, -7)", {-2, -7}, {{-4, -2}}},
    {"Lbl8 (1, -3)", {1, -3}, {{-2, -7}}},
    {"Lbl2_2(1) (4, -3)", {4, -3}, {{1, -3}}},
    {"Label1 (6, -6)", {6, -6}, {{4, -3}}},
    {"Label18 (9, -2) two segments", {9, -2}, {{9, 1}, {6, -6}}},
    {"Lbl12 (-5, 2) the eye, dot only", {-5, 2}, {}},
};

inline std::vector<Spot> everyTarget() {
    std::vector<Spot> out;
    for (const TargetCase& c : kTargets) out.push_back(c.point);
    return out;
}

inline const SheetCases table{
    .sheet = builtin::porosenok,
    .title = "Поросенок",
    .chain = {"Cmd1", "Cmd2", "Cmd3", "Cmd4", "Cmd5", "Cmd6", "Cmd7", "Cmd8", "Cmd9", "Cmd10", "Cmd11", "Cmd12",
              "Cmd13"},
    .line = kRed,
    .dot = kFill,
    // Captions with a colon, repeated blanks and the one Latin x, as they stand.
    .captions =
        {
            {"step 1", "Lbl1", "[9;11] y=\u0445 - 8", 1},
            {"step 3, three blanks", "Label3", "[-2;7]   y=4", 3},
            {"step 4, two blanks", "Label4", "[-4;-2]  y= - \u0445+2", 4},
            {"step 5, Latin x", "Label5", "x=-4 при y[4;6]", 5},
            {"step 7, colon", "Label7", "\u0445= -8 при y[1:2]", 7},
            {"step 10, two blanks", "Label10", "[-2;1]  y=4/3\u0445 - 13/3", 10},
        },
    // Esc presses "Начать", never the Clear button.
    .escStart =
        {
            {.tag = "at start-up", .shown = {"Lbl1", "Cmd2"}, .hidden = {"Label3", "Cmd4"}},
            {.tag = "after a step and a target",
             .steps = 3,
             .press = PlanePoint{11, 3},
             .shown = {"Lbl1", "Cmd2", "Label3", "Cmd4"}},  // nothing was cleared
        },
    // Cmd16 stands at the foot of the window, 9360,6840: a press there, through
    // the window, clears everything back to the start-up state; Start begins
    // again, and targets work at once.
    .clears = {{.tag = "a press on Cmd16 after every step and target",
                .steps = kSteps,
                .presses = everyTarget(),
                .pressAt = TwipPoint{9360 + 600, 6840 + 180},
                .shown = {"Label19", "Cmd1", "Cmd16"},
                .hidden = {"Lbl1", "Label2", "Label7", "Label13", "Label14", "Label20"},
                .then = Probe{PlanePoint{9, 1}, kFill},
                .restart = {"Lbl1", "Cmd2"}}},
    // Outside every control the message carries the program title.
    .misplaced =
        {
            {.tag = "white cell beside (0, 5)", .at = {3960, 2260}, .message = true},
            {.tag = "window background beside the plane", .at = {7800, 6000}, .message = true},
            {.tag = "grid crossing (1, 5)", .at = {4100, 2300}, .message = false},
        },
    // Each target: its segments in red, then a dot at its own point with a
    // red outline and a palette 4 inside; no dot at the far ends, nothing else.
    .targets = kTargets,
    .targetColours = TargetColours{kRed, kFill, kRed},
};

}  // namespace cases::porosenok
