// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Ruzivazu's cases, the crocodile on layout B: its chain of 23 steps as the
// worksheet gives it, Esc on the Start button, the presses that reach no
// control and the dots that come alone.
#pragma once

#include "builtin/sheets.h"
#include "tests/cases/cases.h"

namespace cases::ruzivazu {

constexpr Rgb kGreen = records::palette(2);

// The chain as the worksheet gives it.
inline const std::vector<StepCase> kSteps{
    {"step 1, Cmd1", 1, "Cmd1", "Начать", TwipPoint{11160, 120}, {{"Lbl1", "[-14;-9] y=0"}}, "Cmd2"},
    {"step 2, Cmd2", 2, "Cmd2", "Шаг 2", TwipPoint{12360, 960}, {{"Label2", "[-14;-13] y=-x-14"}}, "Cmd3"},
    {"step 3, Cmd3", 3, "Cmd3", "Шаг 3", TwipPoint{12360, 1320}, {{"Label3", "[-13;-6] y=-1"}}, "Cmd4"},
    {"step 4, Cmd4", 4, "Cmd4", "Шаг 4", TwipPoint{12360, 1680}, {{"Label4", "[-7;-6] y=2x+11"}}, "Cmd5"},
    {"step 5, Cmd5", 5, "Cmd5", "Шаг 5", TwipPoint{12360, 2040}, {{"Label5", "[-7;-6] y=-3"}}, "Cmd6"},
    {"step 6, Cmd6", 6, "Cmd6", "Шаг 6", TwipPoint{12360, 2400}, {{"Label6", "[-6;-5] y=2x+9"}}, "Cmd7"},
    {"step 7, Cmd7", 7, "Cmd7", "Шаг 7", TwipPoint{12360, 2760}, {{"Label7", "x=-5 при y[-1;-3]"}}, "Cmd8"},
    {"step 8, Cmd8", 8, "Cmd8", "Шаг 8", TwipPoint{12360, 3120}, {{"Label8", "[-5;-4] y=-3"}}, "Cmd9"},
    {"step 9, Cmd9", 9, "Cmd9", "Шаг 9", TwipPoint{12360, 3480}, {{"Label9", "x=-4 при y[-1;-3]"}}, "Cmd10"},
    {"step 10, Cmd10", 10, "Cmd10", "Шаг 10", TwipPoint{12360, 3840}, {{"Label10", "[-4;3] y=-1"}}, "Cmd11"},
    {"step 11, Cmd11", 11, "Cmd11", "Шаг 11", TwipPoint{12360, 4200}, {{"Label11", "[2;3] y=2x-7"}}, "Cmd12"},
    {"step 12, Cmd12", 12, "Cmd12", "Шаг 12", TwipPoint{12360, 4560}, {{"Label12", "[2;3] y=-3"}}, "Cmd13"},
    {"step 13, Cmd13", 13, "Cmd13", "Шаг 13", TwipPoint{12360, 4920}, {{"Label13", "[3;4] y=2x-9"}}, "Cmd14"},
    {"step 14, Cmd14", 14, "Cmd14", "Шаг 14", TwipPoint{12360, 5280}, {{"Label14", "x=4 при y[-1;-3]"}}, "Cmd15"},
    {"step 15, Cmd15", 15, "Cmd15", "Шаг 15", TwipPoint{12360, 5640}, {{"Label15", "[4;5] y=-3"}}, "cmd17"},
    {"step 16, cmd17", 16, "cmd17", "Шаг 16", TwipPoint{12360, 6000}, {{"Label18", "x=5 при y[-1;-3]"}}, "cmd18"},
    {"step 17, cmd18", 17, "cmd18", "Шаг 17", TwipPoint{12360, 6360}, {{"Label20", "[5;14] y=-1"}}, "cmd19"},
    {"step 18, cmd19", 18, "cmd19", "Шаг 18", TwipPoint{12360, 6720}, {{"Label21", "[5;14] y=-1/3x+11/3"}}, "cmd21"},
    {"step 19, cmd21", 19, "cmd21", "Шаг 19", TwipPoint{12360, 7080}, {{"Label22", "[-7;5] y=2"}}, "cmd22"},
    {"step 20, cmd22", 20, "cmd22", "Шаг 20", TwipPoint{15480, 960}, {{"Label30", "x=-7 при y[2;3]"}}, "cmd23"},
    {"step 21, cmd23", 21, "cmd23", "Шаг 21", TwipPoint{15480, 1320}, {{"Label31", "[-8;-7] y=3"}}, "cmd24"},
    {"step 22, cmd24", 22, "cmd24", "Шаг 22", TwipPoint{15480, 1680}, {{"Label32", "x=-8 при y[2;3]"}}, "cmd25"},
    {"step 23, cmd25",
     23,
     "cmd25",
     "Шаг 23",
     TwipPoint{15480, 2040},
     {{"Label19", "[-13;-8] y=-0,2x+0,4"},
      {"Label33", "[-14;-13] y=x+16"},
      {"Label34", "[-14;-9] y=-0,4x-3,6"},
      {"Label48", "(-8;1)"}}},
};

inline const SheetCases table{
    .sheet = builtin::ruzivazu,
    .title = "Ruzivazu",
    .chain = buttonsOf(kSteps),
    .line = kGreen,
    .dot = kGreen,
    .steps = kSteps,
    // Esc is the Start button here: it reveals the first step and clears
    // nothing; once Start ran, a second Esc changes nothing more.
    .escStart =
        {
            {.tag = "after a target",
             .press = PlanePoint{-8, 1},
             .shown = {"Lbl1", "Cmd2"},
             .buttons = {"Cmd1", "Cmd16", "Cmd2"}},
            {.tag = "after a target and step 2", .steps = 2, .press = PlanePoint{-8, 1}, .shown = {"Label2", "Cmd3"}},
        },
    .misplaced =
        {
            {.tag = "white plane", .at = {6050, 1050}, .message = true, .notPixel = records::kBlack},
            {.tag = "white cell just left of Label49",
             .at = {4750, 3050},
             .message = true,
             .notPixel = records::kBlack},
            {.tag = "window background right of the plane",
             .at = {9800, 5000},
             .message = true,
             .notPixel = records::kBlack},
        },
    // All the green of the picture lies in the dot's own small box.
    .dotOnly =
        {
            {"outline's first point (-9, 0)", {-9, 0}, kGreen, 30},
            {"eye (-8, 1)", {-8, 1}, kGreen, 50},
        },
};

}  // namespace cases::ruzivazu
