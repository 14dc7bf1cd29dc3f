// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Дельфин's cases: the Clear button on Esc, the dots at the start of their
// segments, and the equations whose captions are odd on purpose.
#pragma once

#include "builtin/sheets.h"
#include "tests/cases/cases.h"

namespace cases::delfin {

constexpr Rgb kBlue{0, 0, 255};
// On the segment "Шаг 24" draws, off the grid lines.
constexpr PlanePoint kClosing{8.25, 6.5};
constexpr int kSteps = 25;

inline const SheetCases table{
    .sheet = builtin::delfin,
    .title = "Дельфин",
    // The step buttons in the order of the chain, "Начать" first.
    .chain = {"Cmd1",  "Cmd2",  "Cmd3",  "Cmd4",  "Cmd5",  "Cmd6",  "Cmd7",  "Cmd8",  "Cmd9",
              "Cmd10", "Cmd11", "Cmd12", "Cmd13", "Cmd14", "Cmd15", "cmd16", "Cmd17", "Cmd18",
              "Cmd19", "cmd20", "cmd21", "cmd22", "cmd23", "cmd24", "cmd26"},
    .line = kBlue,
    .dot = kBlue,
    // The equations as they stand, read from the session after their step.
    .captions =
        {
            {"step 1", "Lbl1", "[5;9] y=0,75x+1,25", 1},
            {"step 2", "Label2", "[7;9] y=-2x-10", 2},
            {"step 11, blank before the bracket", "Label11", "x=-9 при y [-7;0]", 11},
            {"step 13", "Label13", "[-13;-8] y=0,6x-7,5", 13},
            {"step 15, Cyrillic х", "Label15", "[-8;-5] y=-1/3\u0445-50/3", 15},
            {"step 19, two minus signs", "Label19", "[--5;-4] y=-2x-15", 19},
            {"step 21", "Label21", "[-4;0] y=x", 21},
            {"step 24", "Label24", "[8;9] y=2x-10", 24},
            {"step 25, the eye", "Label26", "(2;6)", 25},
        },
    // Esc and the Clear button cmd25 do the same; Esc never runs "Начать".
    // Targets work at once afterwards, without any step.
    .clears =
        {
            {.tag = "Esc at start-up: Start does not answer",
             .after = {{kClosing, records::kWhite}},
             .shown = {"Cmd1", "cmd25"},
             .hidden = {"Lbl1", "Cmd2"},
             .equationsHidden = true,
             .then = Probe{PlanePoint{5, 5}, kBlue}},
            {.tag = "Esc after all steps and targets",
             .steps = kSteps,
             .presses = {PlanePoint{5, 5}, PlanePoint{9, 8}, PlanePoint{7, 8}, PlanePoint{2, 6}},
             .drawn = {{kClosing, kBlue}},
             .after = {{kClosing, records::kWhite}},
             .shown = {"Cmd1", "cmd25"},
             .hidden = {"Lbl1", "Cmd2"},
             .equationsHidden = true,
             .then = Probe{PlanePoint{5, 5}, kBlue}},
            {.tag = "cmd25 after all steps and targets",
             .steps = kSteps,
             .presses = {PlanePoint{5, 5}, PlanePoint{9, 8}, PlanePoint{7, 8}, PlanePoint{2, 6}},
             .button = "cmd25",
             .drawn = {{kClosing, kBlue}},
             .after = {{kClosing, records::kWhite}},
             .shown = {"Cmd1", "cmd25"},
             .hidden = {"Lbl1", "Cmd2"},
             .equationsHidden = true,
             .then = Probe{PlanePoint{5, 5}, kBlue}},
            {.tag = "Esc right after Шаг 24",
             .steps = 24,
             .drawn = {{kClosing, kBlue}},
             .after = {{kClosing, records::kWhite}},
             .shown = {"Cmd1", "cmd25"},
             .hidden = {"Lbl1", "Cmd2"},
             .equationsHidden = true,
             .then = Probe{PlanePoint{5, 5}, kBlue}},
        },
    // Presses that reach no control: no target lies at (-4, -4).
    .misplaced =
        {
            {.tag = "grid point (-4, -4): black, nothing", .at = {3100, 4100}, .message = false},
            {.tag = "beside (-4, -4) on white", .at = {3160, 4160}, .message = true},
            {.tag = "window background beside the plane", .at = {7800, 3000}, .message = true},
        },
    // Every target: a blue dot at its own point, the one segment that joins
    // it to the point before it in the outline, no dot at the segment's
    // other end, and nothing anywhere else.
    .targets =
        {
            {"Label25 (8, 6) dot at start", {8, 6}, {{4, 2}}},
            {"lbl2 (-6, -6) dot at start", {-6, -6}, {{-7, -9}}},
            {"Lbl3 (5, 5) dot only", {5, 5}, {}},
            {"Lbl4 (9, 8)", {9, 8}, {{5, 5}}},
            {"Lbl5 (7, 8) dot at start, horizontal to (9, 8)", {7, 8}, {{9, 8}}},
            {"Lbl6 (5, 7)", {5, 7}, {{7, 8}}},
            {"Lbl7 (2, 8) dot at start", {2, 8}, {{5, 7}}},
            {"Lbl8 (0, 8)", {0, 8}, {{2, 8}}},
            {"Lbl9 (-2, 7) dot at start", {-2, 7}, {{0, 8}}},
            {"Lbl10 (-7, 9) dot at start", {-7, 9}, {{-2, 7}}},
            {"Lbl11 (-4, 5)", {-4, 5}, {{-7, 9}}},
            {"Lbl12 (-7, 3) dot at start", {-7, 3}, {{-4, 5}}},
            {"Lbl13 (-9, 0)", {-9, 0}, {{-7, 3}}},
            {"Lbl14 (-9, -7) dot at start", {-9, -7}, {{-9, 0}}},
            {"Lbl15 (-8, -12)", {-8, -12}, {{-9, -7}}},
            {"Lbl16 (-13, -15) dot at start, to (-8, -12)", {-13, -15}, {{-8, -12}}},
            {"Lbl17 (-8, -14)", {-8, -14}, {{-13, -15}}},
            {"Lbl18 (-5, -15) dot at start", {-5, -15}, {{-8, -14}}},
            {"Lbl19 (-7, -9) dot at start", {-7, -9}, {{-5, -15}}},
            {"lbl20 (-5, -5) dot at start", {-5, -5}, {{-6, -6}}},
            {"lbl21 (-4, -7)", {-4, -7}, {{-5, -5}}},
            {"lbl22 (-3, -3) dot at start", {-3, -3}, {{-4, -7}}},
            {"lbl23 (0, 0) from (-3, -3), not (-4, -4)", {0, 0}, {{-3, -3}}},
            {"lbl24 (4, 2) dot at start", {4, 2}, {{0, 0}}},
            {"lbl26 (2, 6) the eye, dot only", {2, 6}, {}},
        },
    .targetColours = TargetColours{kBlue, kBlue, kBlue},
};

}  // namespace cases::delfin
