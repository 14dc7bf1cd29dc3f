// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dazerer's cases, the rhinoceros on layout C, 300 twips to the plane unit:
// the plane and its origin, the chain of 29 steps whose equation labels are
// named out of step order, its buttons and captions, Esc on the Start
// button, and the two labels without a click action on one square.
#pragma once

#include "builtin/sheets.h"
#include "tests/cases/cases.h"

namespace cases::dazerer {

const Rgb kLine = records::palette(5);    // outline: segments and dots
const Rgb kStroke = records::palette(2);  // Label25's stroke and dot
const Rgb kMarker = records::palette(4);
constexpr Rgb kBackground{192, 192, 255};

inline const SheetCases table{
    .sheet = builtin::dazerer,
    .title = "Dazerer",
    .line = kLine,
    .dot = kLine,
    // Layout C: origin (4700, 3400) on a crossing of grid lines 300 twips
    // apart, the outermost lines framing the box.
    .plane =
        {
            {"origin", {4700, 3400}, records::kBlack},
            {"(1, 1)", {5000, 3100}, records::kBlack},
            {"(-1, -1)", {4400, 3700}, records::kBlack},
            {"middle of the square (0..1, 0..1)", {4850, 3250}, records::kWhite},
            {"where layout B has its x axis", {4850, 3300}, records::kWhite},
            {"where layout B has a vertical grid line", {4900, 3250}, records::kWhite},
            {"top-left corner of the box", {500, 100}, records::kBlack},
            {"bottom edge of the box", {5150, 7000}, records::kBlack},
            {"above the bottom edge", {5150, 6950}, records::kWhite},
            {"beside the plane", {9700, 3000}, kBackground},
        },
    .steps =
        {
            {.tag = "1", .step = 1, .button = "Cmd1", .labels = {{"Lbl1"}}, .next = "Cmd2"},
            {.tag = "15", .step = 15, .button = "Cmd15", .labels = {{"Label15"}}, .next = "cmd17"},
            {.tag = "18", .step = 18, .button = "cmd19", .labels = {{"Label21"}}, .next = "cmd21"},
            {.tag = "19", .step = 19, .button = "cmd21", .labels = {{"Label31"}}, .next = "cmd22"},
            {.tag = "20", .step = 20, .button = "cmd22", .labels = {{"Label33"}}, .next = "cmd23"},
            {.tag = "21", .step = 21, .button = "cmd23", .labels = {{"Label34"}}, .next = "cmd24"},
            {.tag = "22", .step = 22, .button = "cmd24", .labels = {{"Label32"}}, .next = "cmd25"},
            {.tag = "23", .step = 23, .button = "cmd25", .labels = {{"Label19"}}, .next = "cmd26"},
            {.tag = "24", .step = 24, .button = "cmd26", .labels = {{"Label30"}}, .next = "cmd27"},
            {.tag = "25", .step = 25, .button = "cmd27", .labels = {{"Label22"}}, .next = "cmd28"},
            {.tag = "26", .step = 26, .button = "cmd28", .labels = {{"Label27"}}, .next = "cmd29"},
            {.tag = "27", .step = 27, .button = "cmd29", .labels = {{"Label29"}}, .next = "cmd30"},
            {.tag = "28", .step = 28, .button = "cmd30", .labels = {{"Label35"}}, .next = "cmd31"},
            {.tag = "29: last, three labels",
             .step = 29,
             .button = "cmd31",
             .labels = {{"Label42"}, {"Label43"}, {"Label48"}}},
        },
    // х (U+0445) is the Cyrillic letter in Lbl1 only.
    .captions =
        {
            {"Lbl1", "Lbl1", "[-9;-8] y=\u0445+9"},
            {"Label2", "Label2", "x=-8 \u043f\u0440\u0438 y[0;2]"},
            {"Label43", "Label43", "[-8;-6] y=-x-8"},
            {"Label48", "Label48", "(6;2)"},
        },
    // After the last step every button is shown. Step 19's button still
    // stands in the first column, below step 18's; no control is named cmd20.
    .buttons =
        {
            {"Cmd1", "Cmd1", "Начать", {11160, 120}},
            {"Cmd16", "Cmd16", "Очистить", {12600, 120}},
            {"cmd17", "cmd17", "Шаг 16", {12360, 6000}},
            {"cmd19", "cmd19", "Шаг 18", {12360, 6720}},
            {"cmd21", "cmd21", "Шаг 19", {12360, 7080}},
            {"cmd22", "cmd22", "Шаг 20", {15480, 960}},
            {"cmd31", "cmd31", "Шаг 29", {15480, 4200}},
        },
    .absent = {"cmd20"},
    // Esc is the Start button's key, not the Clear button's.
    .escStart =
        {{.tag = "after Label25", .press = TwipPoint{2100, 3600}, .shown = {"Lbl1", "Cmd2"}, .hidden = {"Label2"}}},
    .clears = {{.tag = "Cmd16 after four steps and three presses",
                .steps = 4,
                .presses = {TwipPoint{2100, 3600},   // Label25
                            PlanePoint{-6, -2},      // Label45
                            TwipPoint{2250, 2970}},  // the marker dot
                .button = "Cmd16",
                .shown = {"Label47"},
                .hidden = {"Lbl1", "Label4", "Cmd2", "Cmd5"}}},
    // Label49 and Lbl1_2(1), both without a click action, share 4800,3000 to
    // 5040,3240: a press there is taken and does nothing.
    .misplaced =
        {
            {.tag = "inert square: top-left", .at = {4800, 3000}, .message = false, .pixel = records::kWhite},
            {.tag = "inert square: white inside", .at = {4850, 3150}, .message = false, .pixel = records::kWhite},
            {.tag = "inert square: white inside, right button",
             .at = {4850, 3150},
             .message = false,
             .button = Qt::RightButton,
             .pixel = records::kWhite},
            {.tag = "inert square: far corner", .at = {5025, 3225}, .message = false, .pixel = records::kWhite},
            {.tag = "inert square: right of it, on white",
             .at = {5040, 3150},
             .message = true,
             .pixel = records::kWhite},
            {.tag = "inert square: left of it, on white",
             .at = {4785, 3150},
             .message = true,
             .pixel = records::kWhite},
        },
    // The start of the tail, the start of the body's outline and the eye: a
    // dot and no segment.
    .dotOnly =
        {
            {"Label26 (-9, 0)", {-9, 0}, kLine},
            {"Lbl8 (-8, 0)", {-8, 0}, kLine},
            {"Label46 (6, 2)", {6, 2}, kLine},
        },
};

}  // namespace cases::dazerer
