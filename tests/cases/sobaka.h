// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Собака's cases, the dog on layout A: its chain of 25 steps as the
// worksheet gives it, the Clear button cmd25 that answers Esc, the dots
// that come alone and the grid point (-7, -6) that carries no target.
#pragma once

#include "builtin/sheets.h"
#include "tests/cases/cases.h"

namespace cases::sobaka {

constexpr Rgb kBrown{64, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr int kRadius = 60;

// The chain as the worksheet gives it.
inline const std::vector<StepCase> kSteps{
    {"step 1, Cmd1", 1, "Cmd1", "Начать", TwipPoint{9240, 120}, {{"Lbl1", "[-9;-7] y=7"}}, "Cmd2"},
    {"step 2, Cmd2", 2, "Cmd2", "Шаг 2", TwipPoint{10440, 720}, {{"Label2", "x=-9 при y[4;7]"}}, "Cmd3"},
    {"step 3, Cmd3", 3, "Cmd3", "Шаг 3", TwipPoint{10440, 1080}, {{"Label3", "[-9;-7] y=4"}}, "Cmd4"},
    {"step 4, Cmd4", 4, "Cmd4", "Шаг 4", TwipPoint{10440, 1440}, {{"Label4", "[-7;-4] y=-5/3x-23/3"}}, "Cmd5"},
    {"step 5, Cmd5", 5, "Cmd5", "Шаг 5", TwipPoint{10440, 1800}, {{"Label5", "x=-4 при y[-1;-5]"}}, "Cmd6"},
    {"step 6, Cmd6", 6, "Cmd6", "Шаг 6", TwipPoint{10440, 2160}, {{"Label6", "[-5;-4] y=x-1"}}, "Cmd7"},
    {"step 7, Cmd7", 7, "Cmd7", "Шаг 7", TwipPoint{10440, 2520}, {{"Label7", "[-7;-2] y=-6"}}, "Cmd8"},
    {"step 8, Cmd8", 8, "Cmd8", "Шаг 8", TwipPoint{10440, 2880}, {{"Label8", "x=-2 при y[-1;-6]"}}, "Cmd9"},
    {"step 9, Cmd9", 9, "Cmd9", "Шаг 9", TwipPoint{10440, 3240}, {{"Label9", "[-2;7] y=-1"}}, "Cmd10"},
    {"step 10, Cmd10", 10, "Cmd10", "Шаг 10", TwipPoint{10440, 3600}, {{"Label10", "x=7 y[-1;-5]"}}, "Cmd11"},
    {"step 11, Cmd11", 11, "Cmd11", "Шаг 11", TwipPoint{10440, 3960}, {{"Label11", "[6;7] y=x-12"}}, "Cmd12"},
    {"step 12, Cmd12", 12, "Cmd12", "Шаг 12", TwipPoint{10440, 4320}, {{"Label12", "[6;9] y=-6"}}, "Cmd13"},
    {"step 13, Cmd13", 13, "Cmd13", "Шаг 13", TwipPoint{10440, 4680}, {{"Label13", "x=9 y[-6;2]"}}, "Cmd14"},
    {"step 14, Cmd14", 14, "Cmd14", "Шаг 14", TwipPoint{10440, 5040}, {{"Label14", "[9;11] y=x-7"}}, "Cmd15"},
    {"step 15, Cmd15", 15, "Cmd15", "Шаг 15", TwipPoint{10440, 5400}, {{"Label15", "[9;11] y=-1,5x+20,5"}}, "cmd16"},
    {"step 16, cmd16", 16, "cmd16", "Шаг 16", TwipPoint{10440, 5760}, {{"Label16", "[5;9] y=-0,25x+9,25"}}, "Cmd17"},
    {"step 17, Cmd17", 17, "Cmd17", "Шаг 17", TwipPoint{13560, 720}, {{"Label17", "[4;5] y=3x-7"}}, "Cmd18"},
    {"step 18, Cmd18", 18, "Cmd18", "Шаг 18", TwipPoint{13560, 1080}, {{"Label18", "[4;6] y=0,5x+3"}}, "Cmd19"},
    {"step 19, Cmd19", 19, "Cmd19", "Шаг 19", TwipPoint{13560, 1440}, {{"Label19", "[6;8] y=-x+12"}}, "cmd20"},
    {"step 20, cmd20", 20, "cmd20", "Шаг 20", TwipPoint{13560, 1800}, {{"Label20", "[7;8] y=2x-12"}}, "cmd21"},
    {"step 21, cmd21", 21, "cmd21", "Шаг 21", TwipPoint{13560, 2160}, {{"Label21", "[-2;7] y=2"}}, "cmd22"},
    {"step 22, cmd22", 22, "cmd22", "Шаг 22", TwipPoint{13560, 2520}, {{"Label22", "[-4;-2] y=-x"}}, "cmd23"},
    {"step 23, cmd23", 23, "cmd23", "Шаг 23", TwipPoint{13560, 2880}, {{"Label23", "x=-4 при y[4;6]"}}, "cmd24"},
    {"step 24, cmd24", 24, "cmd24", "Шаг 24", TwipPoint{13560, 3240}, {{"Label24", "[-5;-4] y=-x+2"}}, "cmd26"},
    {"step 25, cmd26",
     25,
     "cmd26",
     "Шаг 25",
     TwipPoint{13560, 3600},
     {{"Label1", "[-7;-6] y=2x+21"}, {"Label26", "[-6;-5] y=-2x-3"}, {"Label28", "(-7;6)"}}},
};

// With fifteen steps run and the origin's blue segment drawn, Esc and cmd25
// return the window to its start-up state; targets work again at once,
// without any step, and Start begins again.
inline ClearCase clearAfterStep15(const char* tag, const char* button) {
    return {.tag = tag,
            .steps = 15,
            .presses = {PlanePoint{0, 0}},
            .button = button,
            .drawn = {{PlanePoint{0, 0}, kBlue, kRadius}},
            .shown = {"Label27"},
            .buttons = {"Cmd1", "cmd25"},
            .then = Probe{PlanePoint{0, 0}, kBlue, kRadius},
            .restart = {"Lbl1", "Cmd2"}};
}

inline const SheetCases table{
    .sheet = builtin::sobaka,
    .title = "Собака",
    .chain = buttonsOf(kSteps),
    .line = kBrown,
    .dot = kBrown,
    .steps = kSteps,
    .clears =
        {
            // Esc right after start-up changes nothing: the Start button does
            // not answer it, and Clear leaves the window as it was.
            {.tag = "Esc at start-up", .hidden = {"Lbl1"}},
            clearAfterStep15("Esc", nullptr),
            clearAfterStep15("cmd25 Очистить", "cmd25"),
        },
    // (-7, -6) lies at 2500,4500.
    .misplaced =
        {
            {.tag = "(-7, -6): on the grid point",
             .at = {2500, 4500},
             .message = false,
             .pixel = records::kBlack,
             .noControl = true},
            {.tag = "(-7, -6): on white beside it",
             .at = {2550, 4550},
             .message = true,
             .pixel = records::kWhite,
             .noControl = true},
            {.tag = "(-7, -6): on white left of it",
             .at = {2445, 4455},
             .message = true,
             .pixel = records::kWhite,
             .noControl = true},
        },
    // All the brown of the picture lies in the dot's own small box.
    .dotOnly =
        {
            {"outline's first point (-7, 7)", {-7, 7}, kBrown, kRadius},
            {"eye (-7, 6)", {-7, 6}, kBrown, kRadius},
        },
};

}  // namespace cases::sobaka
