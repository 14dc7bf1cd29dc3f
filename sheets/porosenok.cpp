// Поросенок: the outline of a piglet facing left, with its eye, on layout A.
#include "sheets/sheets.h"

namespace sheets {
using namespace ex;

namespace {
constexpr Rgb kLine = Rgb{255, 0, 0};  // segments and the outline of every dot
constexpr Rgb kFill = palette(4);      // inside of every dot
}  // namespace

const Sheet porosenok{
    .program = "Поросенок",
    .alias = "porosenok",
    .title = "Поросенок",
    .form = "Form1",
    .caption = "Поросенок",
    .client = {13380, 7425},
    .placement = Placement::Default,
    .clientPosition = {60, 420},
    .background = kDefaultBackground,
    .layout = Layout::A,
    .start = {"Cmd1", "Начать", {9240, 120}, kStartFont, /*cancel*/ true},
    // At the foot of the window, under the column of equations.
    .clear = {"Cmd16", "Очистить", {9360, 6840}, kClearFont},
    .labels = {
        {StaticLabel::Heading, "Label19", "Глаз", {12030, 720}, {555, 240},
         {"MS Sans Serif", 9.75, true, false}, Align::Centre, /*fits caption*/ true},
        {StaticLabel::AxisNumber, "ly15(0)",  "15",  {3840, 240},   {375, 375}},
        {StaticLabel::AxisNumber, "ly10(1)",  "10",  {3840, 1200},  {495, 375}},
        {StaticLabel::AxisNumber, "ly5(0)",   "5",   {3840, 2280},  {495, 495}},
        {StaticLabel::AxisNumber, "lym5(1)",  "-5",  {3480, 4080},  {495, 615}},
        {StaticLabel::AxisNumber, "lym10(0)", "-10", {3380, 5120},  {615, 375}},
        {StaticLabel::AxisNumber, "lym15(1)", "-15", {3480, 6120},  {375, 375}},
        {StaticLabel::AxisNumber, "lxm15(0)", "-15", {600, 3360},   {495, 375}},
        {StaticLabel::AxisNumber, "lxm10(1)", "-10", {1560, 3360},  {615, 375}},
        {StaticLabel::AxisNumber, "lxm5(0)",  "-5",  {2640, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "l0(1)",    "0",   {3600, 3360},  {375, 375}},
        {StaticLabel::AxisNumber, "lx5(1)",   "5",   {4680, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lx10(0)",  "10",  {5640, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lx15(1)",  "15",  {6720, 3360},  {375, 375}},
    },
    .steps = {
        // button, caption, at, reveals {name, caption, at, width[, alignment]}, next
        {"Cmd1",  "Начать", {9240, 120},   {{"Lbl1", "[9;11] y=х - 8", {8280, 720}, 2175}}, "Cmd2"},
        {"Cmd2",  "Шаг 2",  {10440, 720},  {{"Label2", "[7;9] y= - 1,5х+14,5", {8280, 1080}, 2175}}, "Cmd3"},
        {"Cmd3",  "Шаг 3",  {10440, 1080}, {{"Label3", "[-2;7]   y=4", {8280, 1440}, 1935}}, "Cmd4"},
        {"Cmd4",  "Шаг 4",  {10440, 1440}, {{"Label4", "[-4;-2]  y= - х+2", {8280, 1800}, 1935}}, "Cmd5"},
        // The one equation with the Latin x.
        {"Cmd5",  "Шаг 5",  {10440, 1800}, {{"Label5", "x=-4 при y[4;6]", {8280, 2160}, 1935}}, "Cmd6"},
        {"Cmd6",  "Шаг 6",  {10440, 2160}, {{"Label6", "[-8;-4] y=0,5х+6", {8280, 2520}, 1935}}, "Cmd7"},
        // A colon inside the brackets.
        {"Cmd7",  "Шаг 7",  {10440, 2520}, {{"Label7", "х= -8 при y[1:2]", {8280, 2880}, 1935}}, "Cmd8"},
        {"Cmd8",  "Шаг 8",  {10440, 2880}, {{"Label8", "[-8;-4] y= -3/4х - 5", {8280, 3240}, 1935}}, "Cmd9"},
        {"Cmd9",  "Шаг 9",  {10440, 3240}, {{"Label9", "[-4;-2] y= - 2,5х - 12", {8280, 3600}, 2175}}, "Cmd10"},
        {"Cmd10", "Шаг 10", {10440, 3600}, {{"Label10", "[-2;1]  y=4/3х - 13/3", {8280, 3960}, 2175}}, "Cmd11"},
        {"Cmd11", "Шаг 11", {10440, 3960}, {{"Label11", "[1;4] y= - 3", {8280, 4320}, 1935}}, "Cmd12"},
        {"Cmd12", "Шаг 12", {10440, 4320}, {{"Label12", "[4;6] y= - 1,5х+3", {8280, 4680}, 1935}}, "Cmd13"},
        // The last step: two equations and the eye's point, centred under "Глаз".
        {"Cmd13", "Шаг 13", {10440, 4680}, {
             {"Label13", "[6;9] y=4/3х - 14", {8280, 5040}, 1935},
             {"Label14", "х= 9 при y[-2;1]", {8280, 5400}, 1935},
             {"Label20", "(-5;2)", {11640, 1080}, 1335, Align::Centre},
         }, nullptr},
    },
    .targets = {
        // name, hit square, {fill colour, items in drawing order};
        // most dots lie at the first point of their segment
        {"Label1",    {5000, 4400}, {kFill, {segment({6, -6}, {4, -3}, kLine), dot({6, -6}, 60, kLine)}}},
        // Both segments that meet at (9, -2), the last two of the outline.
        {"Label18",   {5600, 3600}, {kFill, {segment({9, -2}, {9, 1}, kLine), segment({9, -2}, {6, -6}, kLine), dot({9, -2}, 60, kLine)}}},
        {"Label21",   {3400, 4600}, {kFill, {segment({-2, -7}, {-4, -2}, kLine), dot({-2, -7}, 60, kLine)}}},
        // The tail.
        {"Lbl1_1(0)", {6000, 2600}, {kFill, {segment({11, 3}, {9, 1}, kLine), dot({11, 3}, 60, kLine)}}},
        {"Lbl2_2(1)", {4600, 3800}, {kFill, {segment({4, -3}, {1, -3}, kLine), dot({4, -3}, 60, kLine)}}},
        {"Lbl3",      {5200, 2400}, {kFill, {segment({7, 4}, {9, 1}, kLine), dot({7, 4}, 60, kLine)}}},
        // The only dot at the end of its segment.
        {"Lbl5",      {2200, 3000}, {kFill, {segment({-8, 2}, {-8, 1}, kLine), dot({-8, 1}, 60, kLine)}}},
        {"Lbl7",      {3400, 2400}, {kFill, {segment({-2, 4}, {7, 4}, kLine), dot({-2, 4}, 60, kLine)}}},
        {"Lbl8",      {4000, 3800}, {kFill, {segment({1, -3}, {-2, -7}, kLine), dot({1, -3}, 60, kLine)}}},
        {"Lbl9",      {3000, 3600}, {kFill, {segment({-4, -2}, {-8, 1}, kLine), dot({-4, -2}, 60, kLine)}}},
        // The outline's first point: a dot only.
        {"Lbl10",     {5600, 3000}, {kFill, {dot({9, 1}, 60, kLine)}}},
        {"Lbl11",     {3000, 2000}, {kFill, {segment({-4, 6}, {-2, 4}, kLine), dot({-4, 6}, 60, kLine)}}},
        // The eye: a dot and no segment.
        {"Lbl12",     {2800, 2800}, {kFill, {dot({-5, 2}, 60, kLine)}}},
        {"Lbl13",     {3000, 2400}, {kFill, {segment({-4, 4}, {-4, 6}, kLine), dot({-4, 4}, 60, kLine)}}},
        // Its square covers the whole marker box.
        {"Lbl14",     {2200, 2800}, {kFill, {segment({-8, 2}, {-4, 4}, kLine), dot({-8, 2}, 60, kLine)}}},
    },
    .order = {"Cmd16", "Cmd13", "Cmd12", "Cmd11", "Cmd10", "Cmd9", "Cmd8", "Cmd7", "Cmd6", "Cmd5",
               "Cmd4", "Cmd3", "Cmd1", "Cmd2", "Label14", "Label21", "Label20", "Label19",
               "Label18", "Label1", "Lbl14", "Label13", "Lbl13", "Lbl12", "Label12", "Lbl11",
               "Label11", "Lbl10", "Label10", "Lbl9", "Label9", "Lbl8", "Lbl7", "Label7", "Label8",
               "Label6", "Lbl5", "Label5", "Label4", "Lbl3", "Label3", "Label2", "Lbl2_2(1)",
               "Lbl1", "Lbl1_1(0)", "lym15(1)", "lym10(0)", "lym5(1)", "ly15(0)", "ly10(1)",
               "ly5(0)", "lx15(1)", "lx10(0)", "lx5(1)", "l0(1)", "lxm15(0)", "lxm10(1)", "lxm5(0)"},
};

}  // namespace sheets
