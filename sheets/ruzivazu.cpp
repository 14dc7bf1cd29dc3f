// Ruzivazu: the outline of a crocodile facing left, with four legs, a long
// tail at the right and an eye, on layout B.
#include "sheets/sheets.h"

namespace sheets {
using namespace ex;

namespace {
// Each target passes this colour separately as its fill, to each segment and to its dot, so a new
// value here recolours the whole drawing, while changing one argument in the table would leave a
// target in two colours. A constexpr variable needs a constant initialiser, so palette must stay
// usable at compile time with the argument 2. The name is local to this source file:
// sheets/sobaka.cpp defines its own kLine with another value, and the two do not clash.
constexpr Rgb kLine = palette(2);  // outline and eye: segments, dots and fill
}  // namespace

// The steps form a chain by name: each entry ends with the next entry's button, and nullptr ends
// it. Cmd15 leads to cmd17 because Cmd16 is Clear. A target holds the segment that ends at its own
// point, so its start must equal the previous point. Step 2 runs from (-14, 0) to (-13, -1), which
// is Label25. Hit squares follow x = 4600 + 200 * gx and y = 3200 - 200 * gy, so (-13, -1) gives
// {2000, 3400}. The order list names each button, label and target exactly once, so renaming one
// means changing it there too.
const Sheet ruzivazu{
    .program = "Ruzivazu",
    .alias = "ruzivazu",
    .title = "Ruzivazu",
    .form = "Form1",
    .caption = "Ruzivazu",
    .client = {16320, 7800},
    .placement = Placement::Default,
    .clientPosition = {60, 420},
    .background = kDefaultBackground,
    .layout = Layout::B,
    .start = {"Cmd1", "Начать", {11160, 120}, kSystemFont, /*cancel*/ true},
    .clear = {"Cmd16", "Очистить", {12600, 120}, kClearFont},
    .labels = {
        // Heading above the eye's point.
        {StaticLabel::Heading, "Label47", "Глаз", {13560, 3720}, {1695, 255},
         {"MS Sans Serif", 8.25, true, false}, Align::Centre, /*fits caption*/ false},
        {StaticLabel::AxisNumber, "ly20(0)",   "-20", {440, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lxm15(0)",  "-15", {1440, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "lxm10(1)",  "-10", {2440, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "lxm5(0)",   "-5",  {3440, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "l0(1)",     "0",   {4680, 3360}, {375, 375}},
        {StaticLabel::AxisNumber, "ly5(0)",    "5",   {5500, 3360}, {375, 375}},
        {StaticLabel::AxisNumber, "lx10(0)",   "10",  {6440, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "lx15(1)",   "15",  {7440, 3360}, {495, 370}},
        {StaticLabel::AxisNumber, "lx20(1)",   "20",  {8445, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "ly15(1)",   "15",  {4700, 200},  {370, 370}},
        {StaticLabel::AxisNumber, "ly10(0)",   "10",  {4700, 1200}, {370, 370}},
        {StaticLabel::AxisNumber, "ly5(1)",    "5",   {4700, 2200}, {370, 370}},
        {StaticLabel::AxisNumber, "lym5(1)",   "-5",  {4300, 4150}, {370, 370}},
        {StaticLabel::AxisNumber, "lym10(0)",  "-10", {4300, 5150}, {375, 375}},
        {StaticLabel::AxisNumber, "lym15(1)",  "-15", {4300, 6150}, {375, 375}},
        // Label49 and Lbl1_2(1) share one square, over the grid point (1, 1).
        {StaticLabel::Inert,      "Label49",   "",    {4800, 3000}, {240, 240}},
        {StaticLabel::Inert,      "Lbl1_2(1)", "",    {4800, 3000}, {240, 240}},
        // Overlaps the square of the target Label23 in a strip 40 twips wide.
        {StaticLabel::Inert,      "Label27",   "",    {7600, 3400}, {240, 240}},
        {StaticLabel::Inert,      "Label41",   "",    {7800, 3300}, {240, 240}},
        {StaticLabel::Inert,      "Label40",   "",    {8000, 3200}, {240, 240}},
        // Overlaps the square of the target Label25 in a strip 40 twips high.
        {StaticLabel::Inert,      "Lbl6",      "",    {2000, 3600}, {240, 240}},
        {StaticLabel::Inert,      "Lbl10",     "",    {6000, 405},  {240, 240}},
    },
    .steps = {
        // button, caption, at, reveals {name, caption, at, width}, next
        {"Cmd1",  "Начать", {11160, 120},  {{"Lbl1",    "[-14;-9] y=0",         {10200, 960},  1935}}, "Cmd2"},
        {"Cmd2",  "Шаг 2",  {12360, 960},  {{"Label2",  "[-14;-13] y=-x-14",    {10200, 1320}, 2175}}, "Cmd3"},
        {"Cmd3",  "Шаг 3",  {12360, 1320}, {{"Label3",  "[-13;-6] y=-1",        {10200, 1680}, 1935}}, "Cmd4"},
        {"Cmd4",  "Шаг 4",  {12360, 1680}, {{"Label4",  "[-7;-6] y=2x+11",      {10200, 2040}, 1935}}, "Cmd5"},
        {"Cmd5",  "Шаг 5",  {12360, 2040}, {{"Label5",  "[-7;-6] y=-3",         {10200, 2400}, 1935}}, "Cmd6"},
        {"Cmd6",  "Шаг 6",  {12360, 2400}, {{"Label6",  "[-6;-5] y=2x+9",       {10200, 2760}, 1935}}, "Cmd7"},
        // The vertical equations of steps 7, 9, 14 and 16 run from the upper end down.
        {"Cmd7",  "Шаг 7",  {12360, 2760}, {{"Label7",  "x=-5 при y[-1;-3]",    {10200, 3120}, 1935}}, "Cmd8"},
        {"Cmd8",  "Шаг 8",  {12360, 3120}, {{"Label8",  "[-5;-4] y=-3",         {10200, 3480}, 1935}}, "Cmd9"},
        {"Cmd9",  "Шаг 9",  {12360, 3480}, {{"Label9",  "x=-4 при y[-1;-3]",    {10200, 3840}, 1935}}, "Cmd10"},
        {"Cmd10", "Шаг 10", {12360, 3840}, {{"Label10", "[-4;3] y=-1",          {10200, 4200}, 1935}}, "Cmd11"},
        {"Cmd11", "Шаг 11", {12360, 4200}, {{"Label11", "[2;3] y=2x-7",         {10200, 4560}, 1935}}, "Cmd12"},
        {"Cmd12", "Шаг 12", {12360, 4560}, {{"Label12", "[2;3] y=-3",           {10200, 4920}, 1935}}, "Cmd13"},
        {"Cmd13", "Шаг 13", {12360, 4920}, {{"Label13", "[3;4] y=2x-9",         {10200, 5280}, 1935}}, "Cmd14"},
        {"Cmd14", "Шаг 14", {12360, 5280}, {{"Label14", "x=4 при y[-1;-3]",     {10200, 5640}, 2175}}, "Cmd15"},
        {"Cmd15", "Шаг 15", {12360, 5640}, {{"Label15", "[4;5] y=-3",           {10200, 6000}, 1935}}, "cmd17"},
        {"cmd17", "Шаг 16", {12360, 6000}, {{"Label18", "x=5 при y[-1;-3]",     {10200, 6360}, 2175}}, "cmd18"},
        {"cmd18", "Шаг 17", {12360, 6360}, {{"Label20", "[5;14] y=-1",          {10200, 6720}, 1935}}, "cmd19"},
        {"cmd19", "Шаг 18", {12360, 6720}, {{"Label21", "[5;14] y=-1/3x+11/3",  {10200, 7080}, 1935}}, "cmd21"},
        // Still in the first column, below the button of step 18.
        {"cmd21", "Шаг 19", {12360, 7080}, {{"Label22", "[-7;5] y=2",           {13440, 960},  1935}}, "cmd22"},
        // Second column; steps 20 and 22 give their y interval from the lower end up.
        {"cmd22", "Шаг 20", {15480, 960},  {{"Label30", "x=-7 при y[2;3]",      {13440, 1320}, 1935}}, "cmd23"},
        {"cmd23", "Шаг 21", {15480, 1320}, {{"Label31", "[-8;-7] y=3",          {13440, 1680}, 1935}}, "cmd24"},
        {"cmd24", "Шаг 22", {15480, 1680}, {{"Label32", "x=-8 при y[2;3]",      {13440, 2040}, 1935}}, "cmd25"},
        // The three equations that close the head, and the eye.
        {"cmd25", "Шаг 23", {15480, 2040}, {
             {"Label19", "[-13;-8] y=-0,2x+0,4", {13440, 2400}, 1935},
             {"Label33", "[-14;-13] y=x+16",     {13440, 2760}, 1935},
             {"Label34", "[-14;-9] y=-0,4x-3,6", {13440, 3120}, 1935},
             {"Label48", "(-8;1)",               {13560, 4080}, 1815},
         },
         nullptr},
    },
    .targets = {
        // name, hit square, {fill colour, items in drawing order}
        {"Label1",    {3000, 2800}, {kLine, {segment({-8, 3}, {-8, 2}, kLine), dot({-8, 2}, 30, kLine)}}},
        {"Label16",   {3600, 3400}, {kLine, {segment({-6, -3}, {-5, -1}, kLine), dot({-5, -1}, 30, kLine)}}},
        {"Label17",   {3200, 2800}, {kLine, {segment({5, 2}, {-7, 2}, kLine), dot({-7, 2}, 30, kLine)}}},
        {"Label23",   {7400, 3400}, {kLine, {segment({5, -1}, {14, -1}, kLine), dot({14, -1}, 30, kLine)}}},
        {"Label24",   {5600, 3400}, {kLine, {segment({5, -3}, {5, -1}, kLine), dot({5, -1}, 30, kLine)}}},
        {"Label25",   {2000, 3400}, {kLine, {segment({-14, 0}, {-13, -1}, kLine), dot({-13, -1}, 30, kLine)}}},
        // The first point of the outline: a dot and no segment.
        {"Label26",   {2800, 3200}, {kLine, {dot({-9, 0}, 30, kLine)}}},
        {"Label28",   {5200, 3400}, {kLine, {segment({-4, -1}, {3, -1}, kLine), dot({3, -1}, 30, kLine)}}},
        {"Label36",   {5400, 3400}, {kLine, {segment({3, -3}, {4, -1}, kLine), dot({4, -1}, 30, kLine)}}},
        // The one larger dot of the outline.
        {"Label37",   {5600, 3800}, {kLine, {segment({4, -3}, {5, -3}, kLine), dot({5, -3}, 40, kLine)}}},
        {"Label38",   {5400, 3800}, {kLine, {segment({4, -1}, {4, -3}, kLine), dot({4, -3}, 30, kLine)}}},
        {"Label39",   {5200, 3800}, {kLine, {segment({2, -3}, {3, -3}, kLine), dot({3, -3}, 30, kLine)}}},
        {"Label50",   {5000, 3800}, {kLine, {segment({3, -1}, {2, -3}, kLine), dot({2, -3}, 30, kLine)}}},
        {"Label51",   {3800, 3400}, {kLine, {segment({-4, -3}, {-4, -1}, kLine), dot({-4, -1}, 30, kLine)}}},
        {"Lbl1_1(0)", {3600, 3800}, {kLine, {segment({-5, -1}, {-5, -3}, kLine), dot({-5, -3}, 30, kLine)}}},
        {"Lbl2_2(1)", {3800, 3800}, {kLine, {segment({-5, -3}, {-4, -3}, kLine), dot({-4, -3}, 30, kLine)}}},
        {"Lbl3",      {3400, 3400}, {kLine, {segment({-13, -1}, {-6, -1}, kLine), dot({-6, -1}, 30, kLine)}}},
        {"Lbl4",      {3400, 3800}, {kLine, {segment({-7, -3}, {-6, -3}, kLine), dot({-6, -3}, 30, kLine)}}},
        {"Lbl5",      {3200, 3800}, {kLine, {segment({-6, -1}, {-7, -3}, kLine), dot({-7, -3}, 30, kLine)}}},
        {"Lbl7",      {5600, 2800}, {kLine, {segment({14, -1}, {5, 2}, kLine), dot({5, 2}, 30, kLine)}}},
        // The eye: a dot and no segment.
        {"Lbl8",      {3000, 3000}, {kLine, {dot({-8, 1}, 50, kLine)}}},
        // Two segments and one dot: the last two equations of step 23; the second closes the outline.
        {"Lbl9",      {1800, 2800}, {kLine, {segment({-13, 3}, {-14, 2}, kLine), segment({-9, 0}, {-14, 2}, kLine), dot({-14, 2}, 30, kLine)}}},
        {"Lbl11",     {2000, 2600}, {kLine, {segment({-8, 2}, {-13, 3}, kLine), dot({-13, 3}, 30, kLine)}}},
        {"Lbl12",     {1800, 3200}, {kLine, {segment({-9, 0}, {-14, 0}, kLine), dot({-14, 0}, 30, kLine)}}},
        {"Lbl13",     {3200, 2600}, {kLine, {segment({-7, 2}, {-7, 3}, kLine), dot({-7, 3}, 30, kLine)}}},
        {"Lbl14",     {3000, 2600}, {kLine, {segment({-7, 3}, {-8, 3}, kLine), dot({-8, 3}, 30, kLine)}}},
    },
    .order = {
        "cmd25", "cmd24", "cmd23", "cmd22", "cmd21", "cmd19", "cmd18", "cmd17", "Cmd16", "Cmd15",
        "Cmd14", "Cmd13", "Cmd12", "Cmd11", "Cmd10", "Cmd9", "Cmd8", "Cmd7", "Cmd6", "Cmd5",
        "Cmd4", "Cmd3", "Cmd1", "Cmd2", "Label19", "Label51", "Label50", "Label49", "Label48",
        "Label47", "Lbl1_1(0)", "Label41", "Label40", "Label39", "Label38", "Label37", "Label36",
        "Label34", "Label33", "Label32", "Label31", "Label30", "Label28", "Label27", "Label26",
        "Label25", "Label24", "Label23", "Label22", "Label21", "Label20", "Label18", "Label17",
        "Label16", "Label1", "ly5(0)", "ly5(1)", "Lbl14", "Label15", "Label14", "Label13", "Lbl13",
        "Lbl12", "Label12", "Lbl11", "Label11", "Lbl10", "Label10", "Lbl9", "Label9", "Lbl8",
        "Lbl7", "Label7", "Label8", "Lbl6", "Label6", "Lbl5", "Label5", "Lbl4", "Label4", "Lbl3",
        "Label3", "Label2", "Lbl2_2(1)", "Lbl1", "Lbl1_2(1)", "lym15(1)", "lym10(0)", "lym5(1)",
        "ly20(0)", "ly15(1)", "ly10(0)", "lx20(1)", "lx10(0)", "lx15(1)", "l0(1)", "lxm15(0)",
        "lxm10(1)", "lxm5(0)",
    },
};

}  // namespace sheets
