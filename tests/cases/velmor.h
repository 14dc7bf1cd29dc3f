// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Вельмор's cases, the whale on layout B: the open strip at the foot of the
// plane, the targets that draw their dot before their segment, the eye that
// has no target, and the chain of 27 steps with its irregular button names.
#pragma once

#include "builtin/sheets.h"
#include "tests/cases/cases.h"

namespace cases::velmor {

constexpr Rgb kLine{0, 0, 255};            // every segment
constexpr Rgb kDot = records::palette(3);  // every dot, outline and fill
constexpr Rgb kBackground{192, 192, 255};

inline const SheetCases table{
    .sheet = builtin::velmor,
    .title = "Вельмор",
    .line = kLine,
    .dot = kDot,
    // Layout B: the grid stops at 6900 while the box, the y axis and the
    // vertical grid lines go down to 7000.
    .plane =
        {
            {"open strip below the last grid line", {5000, 6950}, records::kWhite},
            {"y axis through the strip", {4700, 6950}, records::kBlack},
            {"vertical grid line through the strip", {4900, 6950}, records::kBlack},
            {"last horizontal grid line", {5050, 6900}, records::kBlack},
            {"origin", {4700, 3300}, records::kBlack},
            {"grid crossing (1, 1)", {4900, 3100}, records::kBlack},
            {"inside a square", {4800, 3200}, records::kWhite},
            {"off-grid point (15.5, -0.5)", {7800, 3400}, records::kWhite},
            {"beside the plane", {9700, 3000}, kBackground},
        },
    .steps =
        {
            {.tag = "1", .step = 1, .button = "Cmd1", .labels = {{"Lbl1"}}, .next = "Cmd2"},
            {.tag = "16", .step = 16, .button = "cmd17", .labels = {{"Label18"}}, .next = "cmd18"},
            {.tag = "17: two labels",
             .step = 17,
             .button = "cmd18",
             .labels = {{"Label20"}, {"Label21"}},
             .next = "cmd19"},
            {.tag = "18: into the second column",
             .step = 18,
             .button = "cmd19",
             .labels = {{"Label22"}},
             .next = "cmd21"},
            {.tag = "21: three labels",
             .step = 21,
             .button = "cmd23",
             .labels = {{"Label32"}, {"Label33"}, {"Label34"}},
             .next = "cmd24"},
            {.tag = "22: Label19", .step = 22, .button = "cmd24", .labels = {{"Label19"}}, .next = "cmd25"},
            {.tag = "27: last, no button", .step = 27, .button = "cmd29", .labels = {{"Label46"}, {"Label48"}}},
        },
    // х (U+0445) is the Cyrillic letter in Lbl1 and Label3 only.
    .captions =
        {
            {"Lbl1", "Lbl1", "[-19;-13] y=5/6\u0445+53/6"},
            {"Label3", "Label3", "[-18;-10] y=0,25\u0445-3,5"},
            {"Label2", "Label2", "[-19;-18] y=-x-26"},
            {"Label20", "Label20", "x=-20 \u043f\u0440\u0438 y[-7;-6]"},
            {"Label19", "Label19", "[13;14] y=3x-44"},
            {"Label34", "Label34", "[14;15] y=x-16"},
            {"Label46", "Label46", "[15;17] y=0,5x-8,5"},
            {"Label48", "Label48", "(-11;0)"},
        },
    // After the last step every button is shown: names that skip cmd20,
    // captions that carry the step number.
    .buttons =
        {
            {"Cmd1", "Cmd1", "Начать", {11160, 120}},
            {"Cmd16", "Cmd16", "Очистить", {12600, 120}},
            {"Cmd15", "Cmd15", "Шаг 15", {12360, 5640}},
            {"cmd17", "cmd17", "Шаг 16", {12360, 6000}},
            {"cmd19", "cmd19", "Шаг 18", {12360, 6720}},
            {"cmd21", "cmd21", "Шаг 19", {15480, 960}},
            {"cmd24", "cmd24", "Шаг 22", {15480, 3480}},
            {"cmd29", "cmd29", "Шаг 27", {15480, 5280}},
        },
    .absent = {"cmd20"},
    // Esc is the Start button's key, not the Clear button's.
    .escStart = {{.tag = "after Label50",
                  .press = TwipPoint{8100, 3700},
                  .shown = {"Lbl1", "Cmd2"},
                  .hidden = {"Label2"},
                  .after = {{PlanePoint{17, -2}, kDot}}}},
    // The targets still work at once, without a step.
    .clears = {{.tag = "Cmd16 after three steps and three presses",
                .steps = 3,
                .presses = {TwipPoint{8100, 3700},  // Label50
                            TwipPoint{8025, 3525},  // Label41
                            PlanePoint{-20, -7}},   // Lbl1_1(0)
                .button = "Cmd16",
                .shown = {"Label29", "Label35", "Label47"},
                .hidden = {"Lbl1", "Label3", "Cmd2", "Cmd4"},
                .then = Probe{TwipPoint{8100, 3700}, kDot}}},
    // The eye (-11, 0) has no target and lies on the x axis; the last step
    // reveals "(-11;0)".
    .misplaced =
        {
            {.tag = "on the eye's point", .at = {2500, 3300}, .message = false, .steps = 27, .revealed = {"Label48"}},
            {.tag = "on it, right button",
             .at = {2500, 3300},
             .message = false,
             .button = Qt::RightButton,
             .steps = 27,
             .revealed = {"Label48"}},
            {.tag = "on the grid line above it",
             .at = {2500, 3250},
             .message = false,
             .steps = 27,
             .revealed = {"Label48"}},
            {.tag = "beside it on white", .at = {2550, 3250}, .message = true, .steps = 27, .revealed = {"Label48"}},
            {.tag = "beside it, right button",
             .at = {2550, 3250},
             .message = true,
             .button = Qt::RightButton,
             .steps = 27,
             .revealed = {"Label48"}},
            {.tag = "open strip at the foot",
             .at = {5000, 6950},
             .message = true,
             .steps = 27,
             .revealed = {"Label48"}},
        },
    // The first points of the outline and of both fins: a dot and no segment.
    .dotOnly =
        {
            {"Lbl4 (-19, -7)", {-19, -7}, kDot},
            {"Label17 (-7, 2)", {-7, 2}, kDot},
            {"Label28 (14, -2)", {14, -2}, kDot},
        },
    // Where the dot comes first, the segment drawn after it crosses the dot's
    // centre in the segment's colour; elsewhere the dot covers the segment's end.
    .dotOrder =
        {
            {.tag = "Label27 (15, -1)", .target = {15, -1}, .centre = kLine, .aside = {2, -2}},
            {.tag = "Label51 (20, 1)", .target = {20, 1}, .centre = kLine, .aside = {2, -2}},
            {.tag = "Lbl10 (7, 5)", .target = {7, 5}, .centre = kLine, .aside = {-2, -2}},
            {.tag = "Label40 (17, 0), segment first", .target = {17, 0}, .centre = kDot, .aside = {-2, 2}},
            {.tag = "Lbl12 (0, 6), segment first", .target = {0, 6}, .centre = kDot, .aside = {-2, -2}},
        },
};

}  // namespace cases::velmor
