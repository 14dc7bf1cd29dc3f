// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Динозавр's cases: Esc on the Clear button `Command1`, the big buttons in
// the System font, step 32 with its two equations, and the equations that
// name other points than the targets draw.
#pragma once

#include "builtin/sheets.h"
#include "tests/cases/cases.h"

namespace cases::dinozavr {

constexpr Rgb kRed{255, 0, 0};             // every segment
constexpr Rgb kDot = records::palette(4);  // every dot

inline const SheetCases table{
    .sheet = builtin::dinozavr,
    .title = "Динозавр",
    // The step buttons in the order of the chain, "Начать" first.
    .chain = {"Cmd1",      "Cmd2",      "Cmd3",      "Cmd4",      "Cmd5",      "Cmd6",      "Cmd7",
              "Cmd8",      "Cmd9",      "Cmd10",     "Cmd11",     "Cmd12",     "Cmd13",     "Cmd14",
              "Cmd15",     "cmd30",     "Cmd17",     "Cmd18",     "cmd19",     "cmd20",     "cmd21",
              "cmd22",     "cmd23",     "cmd24",     "Command7",  "Command8",  "Command9",  "Command10",
              "Command11", "Command12", "Command13", "Command14", "Command15", "Command16", "Command17"},
    .line = kRed,
    .dot = kDot,
    .steps =
        {
            {.tag = "step 1: Lbl1",
             .step = 1,
             .labels = {{"Lbl1", "x=0 при y[10;13]", QRect(8280, 720, 1935, 255)}},
             .next = "Cmd2",
             .nextCaption = "Шаг 2",
             .nextAt = TwipPoint{10440, 720}},
            {.tag = "step 16: button cmd30",
             .step = 16,
             .labels = {{"Label16", "[-5;-3] y=-x-6", QRect(8280, 6120, 1695, 255)}},
             .next = "Cmd17",
             .nextCaption = "Шаг 17",
             .nextAt = TwipPoint{10440, 6120}},
            {.tag = "step 20: Label1",
             .step = 20,
             .labels = {{"Label1", "[0;1] y=-x-2", QRect(8280, 7560, 1815, 255)}},
             .next = "cmd21",
             .nextCaption = "Шаг 21",
             .nextAt = TwipPoint{10440, 7560}},
            {.tag = "step 22: into the second column",
             .step = 22,
             .labels = {{"Label20", "x=3 при y[1;5]", QRect(11400, 720, 1815, 255)}},
             .next = "cmd23",
             .nextCaption = "Шаг 23",
             .nextAt = TwipPoint{13200, 720}},
            {.tag = "step 32: outline's last and eye's first",
             .step = 32,
             .labels = {{"Label27", "[0;1] y=-x+13", QRect(11400, 4320, 1815, 255)},
                        {"Label33", "[3;4] y=8", QRect(11400, 5400, 1815, 255)}},
             .next = "Command15",
             .nextCaption = "Шаг 33",
             .nextAt = TwipPoint{13200, 5400}},
            {.tag = "step 35: last, no button",
             .step = 35,
             .labels = {{"Label36", "[7;8] y=4", QRect(11400, 6480, 1815, 255)}}},
        },
    // Clear ran: nothing revealed, nothing drawn. The Start button did not:
    // it would have shown the first equation and "Шаг 2".
    .clears =
        {
            {.tag = "right after start-up", .shown = {"Cmd1"}, .hidden = {"Lbl1", "Cmd2"}},
            {.tag = "after two steps and a target",
             .steps = 2,
             .presses = {PlanePoint{1, 9}},  // lbl4: (1, 9) to (0, 10)
             .drawn = {{PlanePoint{0.5, 9.5}, kRed}},
             .shown = {"Cmd1"},
             .hidden = {"Lbl1", "Cmd2"}},
            {.tag = "after every step", .steps = 35, .shown = {"Cmd1"}, .hidden = {"Lbl1", "Cmd2"}},
        },
    // Points that an equation names but that carry no target, pressed a
    // little off the grid lines through them.
    .misplaced =
        {
            // (-3, 4) of "[-3;0] y=4": white plane, no control.
            {.tag = "(-3, 4)", .at = {3340, 2540}, .message = true, .pixel = records::kWhite},
            // (-1, -5) of "x=-1 при y[-5;-1]": covered by the axis number "-5".
            {.tag = "(-1, -5) under the -5", .at = {3740, 4340}, .message = false, .pixel = records::kWhite},
        },
    .otherSegments =
        {
            // Step 2 "[0;1] y=-x+16" names (0, 16) to (1, 15).
            {"lbl4 after step 2", {1, 9}, {0.5, 9.5}, PlanePoint{0.5, 15.5}},
            // Step 7 "[-3;0] y=4": lbl8 reaches on to (-4, 4).
            {"lbl8 after step 7", {-4, 4}, {-3.5, 4}},
            // Step 9 "[-9;-8] y=-x-7" names (-9, 2) to (-8, 1); lbl10 starts at (-4, 4).
            {"lbl10 after step 9", {-9, 2}, {-5.5, 3.4}, PlanePoint{-8.5, 1.5}},
        },
    // Both big buttons share the System face, unlike the engine's Clear
    // button in Times New Roman.
    .fonts = FontCase{"Cmd1", "Command1", false},
};

}  // namespace cases::dinozavr
