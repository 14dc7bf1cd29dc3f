// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Redezoz's cases: layout B, Esc on the Start button, the steps that reveal
// three and two equations, the dots drawn before their segments and the
// targets that draw other points than their equations name.
#pragma once

#include "builtin/sheets.h"
#include "tests/cases/cases.h"

namespace cases::redezoz {

constexpr Rgb kBlue{0, 0, 255};            // every segment
constexpr Rgb kDot = records::palette(3);  // every dot
constexpr Rgb kBackground{192, 192, 255};

inline const SheetCases table{
    .sheet = builtin::redezoz,
    .title = "Redezoz",
    // The step buttons in the order of the chain, "Начать" first.
    .chain = {"Cmd1",  "Cmd2",  "Cmd3",  "Cmd4",  "Cmd5",  "Cmd6",  "Cmd7",  "Cmd8",  "Cmd9",  "Cmd10",
              "Cmd11", "Cmd12", "Cmd13", "Cmd14", "Cmd15", "cmd17", "cmd18", "cmd19", "cmd21", "cmd22",
              "cmd23", "cmd24", "cmd25", "cmd26", "cmd27", "cmd28", "cmd29", "cmd30", "cmd31", "cmd32"},
    .line = kBlue,
    .dot = kDot,
    // Layout B.
    .plane =
        {
            {"origin", {4700, 3300}, records::kBlack},
            {"white strip under the last grid line", {5000, 6950}, records::kWhite},
            {"y axis through the strip", {4700, 6950}, records::kBlack},
            {"x axis right of x = 14", {8010, 3300}, records::kBlack},
            {"white cell right of x = 14", {8010, 3010}, records::kWhite},
            {"right edge of the box", {9500, 3010}, records::kBlack},
            {"beside the box", {9560, 3010}, kBackground},
            {"below the box", {5000, 7050}, kBackground},
        },
    .steps =
        {
            {.tag = "step 17: three, then the second column",
             .step = 17,
             .labels = {{"Label20", "[-16;-14] y=x+20", QRect(10200, 6720, 1935, 255)},
                        {"Label21", "x=-16 при y[-1;4]", QRect(10200, 7080, 1935, 255)},
                        {"Label22", "[-3;-2] y=-2", QRect(13440, 960, 1935, 255)}},
             .next = "cmd19",
             .nextCaption = "Шаг 18",
             .nextAt = TwipPoint{15480, 960}},
            {.tag = "step 18: cmd19, then cmd21",
             .step = 18,
             .labels = {{"Label30", "[-2;-1] y=x", QRect(13440, 1320, 1935, 255)}},
             .next = "cmd21",
             .nextCaption = "Шаг 19",
             .nextAt = TwipPoint{15480, 1320}},
            // Label19 stands on the row below Label34.
            {.tag = "step 22: three, Label19 below Label34",
             .step = 22,
             .labels = {{"Label19", "[-3;-2] y=-x-5", QRect(13440, 3120, 1935, 255)},
                        {"Label34", "[-2;1] y=-3", QRect(13440, 2760, 1935, 255)},
                        {"Label43", "[18;19] y=-2x+33", QRect(13440, 3960, 1935, 255)}},
             .next = "cmd25",
             .nextCaption = "Шаг 23",
             .nextAt = TwipPoint{15480, 3960}},
            {.tag = "step 30: two, no button",
             .step = 30,
             .labels = {{"Label48", "(-5;0)", QRect(14160, 7680, 1455, 255)},
                        {"Label59", "[18;19] y=4x-82", QRect(13440, 6840, 2055, 255)}}},
        },
    .escStart =
        {
            {.tag = "at start-up", .shown = {"Lbl1", "Cmd2"}, .hidden = {"Label2"}},
            // Once "Начать" ran, Esc changes nothing: it neither clears nor goes on.
            {.tag = "once Start ran, after a target",
             .steps = 1,
             .press = PlanePoint{-16, -1},
             .after = {{PlanePoint{-16, -1}, kDot}}},
        },
    // Points an equation names that carry no target, pressed a little off
    // the grid lines through them: a misplaced click.
    .misplaced =
        {
            {.tag = "(-2, -4) of steps 7 and 8", .at = {4340, 4140}, .message = true, .pixel = records::kWhite},
            {.tag = "(21, -3) of step 27", .at = {8940, 3940}, .message = true, .pixel = records::kWhite},
        },
    .otherSegments =
        {
            // "[-4;-2] y=0,5x-3" ends at (-2, -4); Lbl5 draws (-4, -5) to (-1, -4).
            {"Lbl5 after step 7", {-1, -4}, {-2.5, -4.5}, PlanePoint{-2, -4}},
            // "[-2;8] y=-0,2x-4,4" starts at (-2, -4); Label16 at (-1, -4).
            {"Label16 after step 8", {8, -6}, {0.5, -13.0 / 3}, PlanePoint{-1.5, -4.1}},
            // "x=21 при y[-7;-3]" starts at (21, -3); Lbl12 at (21, -4).
            {"Lbl12 after step 27", {21, -7}, {21, -5.5}, PlanePoint{21, -3.5}},
        },
    .dotOrder =
        {
            // Dot first: the segments run over it up to its centre.
            {"Label27, two segments", {-2, -3}, kBlue, QPoint(2, 0), kBlue, {0, 2}},
            {"Label51, to (21, -6)", {6, 1}, kBlue, QPoint(2, 1), kBlue, {-2, 0}},
            {"Lbl10, to (5, 3)", {3, 2}, kBlue, QPoint(2, -1), kBlue, {-2, 0}},
            // Dot last: it lies over the ends of its segments.
            {"Lbl11, dot last", {-16, 4}, kDot, QPoint(2, -2), kDot, {-2, 0}},
            {"Label41, dot last", {1, -1}, kDot, QPoint(-2, 0), kDot, {2, 0}},
        },
    // "Начать" in the System font, "Очистить" with the engine's Times New Roman.
    .fonts = FontCase{"Cmd1", "Cmd16", true},
};

}  // namespace cases::redezoz
