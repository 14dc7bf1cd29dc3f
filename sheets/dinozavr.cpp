// Динозавр: the outline of a dinosaur facing right, head at the upper right and
// tail at the left, with its square eye, on layout A.
#include "sheets/sheets.h"

namespace sheets {
using namespace ex;

namespace {
// The target table passes this red to each segment() call. No step on this sheet carries a Drawing
// of its own, so the lines come from the targets alone. The ends of a segment are literal grid
// points, held apart from the equation text that a step reveals, so a change to one must be
// repeated in the other. For example, "[0;3] y=x-2" gives -2 at x=0 and 1 at x=3, and lbl22 holds
// the same ends, (0, -2) and (3, 1). The unnamed namespace keeps this constant local, so the blue
// kLine of delfin.cpp does not clash with it.
constexpr Rgb kLine = Rgb{255, 0, 0};  // every segment
// One constant serves both as the fill colour that opens each target and as the colour argument of
// its dot(), so inside and outline match. Giving them different colours takes a second constant,
// as kFill does in porosenok.cpp. Where a target has a segment, the dot follows it in the list and
// is drawn over the line's end. The hit square's position follows from the dot's grid point: x is
// 3800 + 200 * gx and y is 3200 - 200 * gy. For lbl22 at (3, 1) that gives {4400, 3000}, so a
// moved dot needs a new square too.
constexpr Rgb kDot = palette(4);       // every dot, outline and fill
}  // namespace

// The steps are linked by button name: each row ends with the name of the next row's button, and
// nullptr at Command17 ends the chain. Numbers in names do not follow the captions: Cmd15 leads to
// cmd30, which is "Шаг 16", and cmd24 leads to Command7. Inserting or renaming a step therefore
// means relinking the row before it and updating .order. From Cmd2 on, a button stands level with
// the last equation its predecessor revealed: Lbl1 and Cmd2 both have y 720. In .order the control
// in front comes first: lbl33 precedes Lbl2 and lies above it in their shared square.
const Sheet dinozavr{
    .program = "Динозавр",
    .alias = "dinozavr",
    .title = "Динозавр",
    .form = "Dinozavr",
    .caption = "Динозавр",
    .client = {14895, 9960},
    .placement = Placement::Manual,
    .clientPosition = {60, 420},
    .background = kDefaultBackground,
    .layout = Layout::A,
    // Both big buttons in the System font; Esc presses Clear, not Start.
    .start = {"Cmd1", "Начать", {9240, 120}, kSystemFont, /*cancel*/ false},
    .clear = {"Command1", "Очистить", {11400, 120}, kSystemFont, /*cancel*/ true},
    .labels = {
        // The heading over the eye's four equations.
        {StaticLabel::Heading, "Label31", "Глаз", {12240, 4920}, {1695, 495},
         {"MS Sans Serif", 9.75, true, false}, Align::Left, /*fits caption*/ false},
        {StaticLabel::AxisNumber, "ly15(0)",  "15",  {3840, 240},  {375, 375}},
        {StaticLabel::AxisNumber, "ly10(1)",  "10",  {3840, 1200}, {495, 375}},
        {StaticLabel::AxisNumber, "ly5(0)",   "5",   {3840, 2280}, {495, 495}},
        {StaticLabel::AxisNumber, "lym5(1)",  "-5",  {3360, 4080}, {495, 615}},
        {StaticLabel::AxisNumber, "lym10(0)", "-10", {3360, 5160}, {615, 375}},
        {StaticLabel::AxisNumber, "lym15(1)", "-15", {3480, 6120}, {375, 375}},
        {StaticLabel::AxisNumber, "lxm15(0)", "-15", {600, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lxm10(1)", "-10", {1560, 3360}, {615, 375}},
        {StaticLabel::AxisNumber, "lxm5(0)",  "-5",  {2640, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "l0(1)",    "0",   {3600, 3360}, {375, 375}},
        {StaticLabel::AxisNumber, "lx5(1)",   "5",   {4680, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "lx10(0)",  "10",  {5640, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "lx15(1)",  "15",  {6720, 3360}, {375, 375}},
    },
    .steps = {
        // button, caption, at, reveals {name, caption, at, width}, next
        {"Cmd1",      "Начать",  {9240, 120},   {{"Lbl1",    "x=0 при y[10;13]",    {8280, 720},   1935}}, "Cmd2"},
        // The next target, lbl4, draws (1, 9) to (0, 10).
        {"Cmd2",      "Шаг 2",   {10440, 720},  {{"Label2",  "[0;1] y=-x+16",       {8280, 1080},  1935}}, "Cmd3"},
        {"Cmd3",      "Шаг 3",   {10440, 1080}, {{"Label3",  "x=1 при y[5;9]",      {8280, 1440},  1935}}, "Cmd4"},
        {"Cmd4",      "Шаг 4",   {10440, 1440}, {{"Label4",  "[0;1] y=5",           {8280, 1800},  1935}}, "Cmd5"},
        // No target lies at (-1, -5).
        {"Cmd5",      "Шаг 5",   {10440, 1800}, {{"Label5",  "x=-1 при y[-5;-1]",   {8280, 2160},  1935}}, "Cmd6"},
        {"Cmd6",      "Шаг 6",   {10440, 2160}, {{"Label6",  "x=0 при y[4;5]",      {8280, 2520},  1935}}, "Cmd7"},
        // Steps 7 to 9 name (-3, 4) and (-8, 1), while lbl8, lbl9 and lbl10 each start at (-4, 4).
        {"Cmd7",      "Шаг 7",   {10440, 2520}, {{"Label7",  "[-3;0] y=4",          {8280, 2880},  1935}}, "Cmd8"},
        {"Cmd8",      "Шаг 8",   {10440, 2880}, {{"Label8",  "[-8;-3] y=0,6+5,8",   {8280, 3240},  1935}}, "Cmd9"},
        {"Cmd9",      "Шаг 9",   {10440, 3240}, {{"Label9",  "[-9;-8] y=-x-7",      {8280, 3600},  1935}}, "Cmd10"},
        {"Cmd10",     "Шаг 10",  {10440, 3600}, {{"Label10", "[-11;-9] y=2",        {8280, 3960},  1935}}, "Cmd11"},
        {"Cmd11",     "Шаг 11",  {10440, 3960}, {{"Label11", "[-11;-10] y=-x-9",    {8280, 4320},  1935}}, "Cmd12"},
        {"Cmd12",     "Шаг 12",  {10440, 4320}, {{"Label12", "[-10;-8] y=1",        {8280, 4680},  1935}}, "Cmd13"},
        {"Cmd13",     "Шаг 13",  {10440, 4680}, {{"Label13", "[-8;-5] y=-x-7",      {8280, 5040},  1935}}, "Cmd14"},
        {"Cmd14",     "Шаг 14",  {10440, 5040}, {{"Label14", "[-6;-5] y=x+3",       {8280, 5400},  1935}}, "Cmd15"},
        {"Cmd15",     "Шаг 15",  {10440, 5400}, {{"Label15", "[-6;-3] y=-3",        {8280, 5760},  1935}}, "cmd30"},
        {"cmd30",     "Шаг 16",  {10440, 5760}, {{"Label16", "[-5;-3] y=-x-6",      {8280, 6120},  1695}}, "Cmd17"},
        {"Cmd17",     "Шаг 17",  {10440, 6120}, {{"Label17", "[-5;-1] y=-1",        {8280, 6480},  1815}}, "Cmd18"},
        {"Cmd18",     "Шаг 18",  {10440, 6480}, {{"Label32", "x=-1 при y[-3;-1]",   {8280, 6840},  1815}}, "cmd19"},
        {"cmd19",     "Шаг 19",  {10440, 6840}, {{"Label18", "[-1;1] y=-3",         {8280, 7200},  1815}}, "cmd20"},
        // Label1 is the equation of this step; step 1's equation is Lbl1.
        {"cmd20",     "Шаг 20",  {10440, 7200}, {{"Label1",  "[0;1] y=-x-2",        {8280, 7560},  1815}}, "cmd21"},
        {"cmd21",     "Шаг 21",  {10440, 7560}, {{"Label19", "[0;3] y=x-2",         {8280, 7920},  1815}}, "cmd22"},
        {"cmd22",     "Шаг 22",  {10440, 7920}, {{"Label20", "x=3 при y[1;5]",      {11400, 720},  1815}}, "cmd23"},
        {"cmd23",     "Шаг 23",  {13200, 720},  {{"Label21", "[3;6] y=5",           {11400, 1080}, 1815}}, "cmd24"},
        {"cmd24",     "Шаг 24",  {13200, 1080}, {{"Label22", "[5;6] y=-x+11",       {11400, 1440}, 1815}}, "Command7"},
        {"Command7",  "Шаг 25",  {13200, 1440}, {{"Label23", "[5;7] y=6",           {11400, 1800}, 1815}}, "Command8"},
        {"Command8",  "Шаг 26",  {13200, 1800}, {{"Label28", "x=7 при y[6;8]",      {11400, 2160}, 1815}}, "Command9"},
        {"Command9",  "Шаг 27",  {13200, 2160}, {{"Label24", "[5;7] y=8",           {11400, 2520}, 1815}}, "Command10"},
        {"Command10", "Шаг 28",  {13200, 2520}, {{"Label29", "x=5 при y[8;9]",      {11400, 2880}, 1815}}, "Command11"},
        {"Command11", "Шаг 29",  {13200, 2880}, {{"Label25", "[2;5] y=9",           {11400, 3240}, 1815}}, "Command12"},
        {"Command12", "Шаг 30",  {13200, 3240}, {{"Label26", "[1;2] y=-x+11",       {11400, 3600}, 1815}}, "Command13"},
        {"Command13", "Шаг 31",  {13200, 3600}, {{"Label30", "x=1 при y[10;12]",    {11400, 3960}, 1815}}, "Command14"},
        // The last equation of the outline and the first of the eye, shown together.
        {"Command14", "Шаг 32",  {13200, 3960}, {{"Label27", "[0;1] y=-x+13",       {11400, 4320}, 1815},
                                                 {"Label33", "[3;4] y=8",           {11400, 5400}, 1815}}, "Command15"},
        {"Command15", "Шаг 33",  {13200, 5400}, {{"Label35", "[7;8] y=3",           {11400, 5760}, 1815}}, "Command16"},
        // A side of the eye that no target draws.
        {"Command16", "Шаг 34",  {13200, 5760}, {{"Label34", "[3;4] y=7",           {11400, 6120}, 1815}}, "Command17"},
        {"Command17", "Шаг 35",  {13200, 6120}, {{"Label36", "[7;8] y=4",           {11400, 6480}, 1815}}, nullptr},
    },
    .targets = {
        // name, hit square, {fill colour, items in drawing order}
        // The outline's first point: a dot and no segment. Same square as lbl33, which lies above.
        {"Lbl2",  {3800, 600},  {kDot, {                                     dot({0, 13}, 60, kDot)}}},
        {"lbl3",  {3800, 1200}, {kDot, {segment({0, 10},  {0, 13},  kLine), dot({0, 10}, 60, kDot)}}},
        {"lbl4",  {4000, 1400}, {kDot, {segment({1, 9},   {0, 10},  kLine), dot({1, 9}, 60, kDot)}}},
        {"lbl5",  {4000, 2200}, {kDot, {segment({1, 9},   {1, 5},   kLine), dot({1, 5}, 60, kDot)}}},
        {"lbl6",  {3800, 2200}, {kDot, {segment({0, 5},   {1, 5},   kLine), dot({0, 5}, 60, kDot)}}},
        {"lbl7",  {3800, 2400}, {kDot, {segment({0, 5},   {0, 4},   kLine), dot({0, 4}, 60, kDot)}}},
        {"lbl8",  {3000, 2400}, {kDot, {segment({-4, 4},  {0, 4},   kLine), dot({-4, 4}, 60, kDot)}}},
        // Shares its square with lbl13, which lies above.
        {"lbl9",  {2200, 3000}, {kDot, {segment({-4, 4},  {-8, 1},  kLine), dot({-8, 1}, 60, kDot)}}},
        // Starts at (-4, 4), not at (-8, 1).
        {"lbl10", {2000, 2800}, {kDot, {segment({-4, 4},  {-9, 2},  kLine), dot({-9, 2}, 60, kDot)}}},
        {"lbl11", {1600, 2800}, {kDot, {segment({-11, 2}, {-9, 2},  kLine), dot({-11, 2}, 60, kDot)}}},
        {"lbl12", {1800, 3000}, {kDot, {segment({-11, 2}, {-10, 1}, kLine), dot({-10, 1}, 60, kDot)}}},
        // Shares its square with lbl9 and lies above it.
        {"lbl13", {2200, 3000}, {kDot, {segment({-8, 1},  {-10, 1}, kLine), dot({-8, 1}, 60, kDot)}}},
        {"lbl14", {2800, 3600}, {kDot, {segment({-8, 1},  {-5, -2}, kLine), dot({-5, -2}, 60, kDot)}}},
        {"lbl15", {2600, 3800}, {kDot, {segment({-6, -3}, {-5, -2}, kLine), dot({-6, -3}, 60, kDot)}}},
        {"lbl16", {3200, 3800}, {kDot, {segment({-6, -3}, {-3, -3}, kLine), dot({-3, -3}, 60, kDot)}}},
        {"lbl17", {2800, 3400}, {kDot, {segment({-5, -1}, {-3, -3}, kLine), dot({-5, -1}, 60, kDot)}}},
        {"lbl18", {3600, 3400}, {kDot, {segment({-5, -1}, {-1, -1}, kLine), dot({-1, -1}, 60, kDot)}}},
        {"lbl19", {3600, 3800}, {kDot, {segment({-1, -3}, {-1, -1}, kLine), dot({-1, -3}, 60, kDot)}}},
        {"lbl20", {4000, 3800}, {kDot, {segment({-1, -3}, {1, -3},  kLine), dot({1, -3}, 60, kDot)}}},
        {"lbl21", {3800, 3600}, {kDot, {segment({0, -2},  {1, -3},  kLine), dot({0, -2}, 60, kDot)}}},
        {"lbl22", {4400, 3000}, {kDot, {segment({0, -2},  {3, 1},   kLine), dot({3, 1}, 60, kDot)}}},
        {"lbl23", {4400, 2200}, {kDot, {segment({3, 5},   {3, 1},   kLine), dot({3, 5}, 60, kDot)}}},
        {"lbl24", {5000, 2200}, {kDot, {segment({3, 5},   {6, 5},   kLine), dot({6, 5}, 60, kDot)}}},
        {"lbl25", {4800, 2000}, {kDot, {segment({5, 6},   {6, 5},   kLine), dot({5, 6}, 60, kDot)}}},
        {"lbl26", {5200, 2000}, {kDot, {segment({5, 6},   {7, 6},   kLine), dot({7, 6}, 60, kDot)}}},
        {"lbl27", {5200, 1600}, {kDot, {segment({7, 8},   {7, 6},   kLine), dot({7, 8}, 60, kDot)}}},
        {"lbl28", {4800, 1600}, {kDot, {segment({7, 8},   {5, 8},   kLine), dot({5, 8}, 60, kDot)}}},
        {"lbl29", {4800, 1400}, {kDot, {segment({5, 9},   {5, 8},   kLine), dot({5, 9}, 60, kDot)}}},
        {"lbl30", {4200, 1400}, {kDot, {segment({5, 9},   {2, 9},   kLine), dot({2, 9}, 60, kDot)}}},
        {"lbl31", {4000, 1200}, {kDot, {segment({1, 10},  {2, 9},   kLine), dot({1, 10}, 60, kDot)}}},
        {"lbl32", {4000, 800},  {kDot, {segment({1, 10},  {1, 12},  kLine), dot({1, 12}, 60, kDot)}}},
        // Closes the outline. Shares its square with Lbl2 and lies above it.
        {"lbl33", {3800, 600},  {kDot, {segment({0, 13},  {1, 12},  kLine), dot({0, 13}, 60, kDot)}}},
        // The eye's first point: a dot and no segment.
        {"lbl34", {4400, 1800}, {kDot, {                                     dot({3, 7}, 60, kDot)}}},
        {"lbl35", {4400, 1600}, {kDot, {segment({3, 7},   {3, 8},   kLine), dot({3, 8}, 60, kDot)}}},
        {"lbl36", {4600, 1600}, {kDot, {segment({4, 8},   {3, 8},   kLine), dot({4, 8}, 60, kDot)}}},
        // No target draws the eye's side (3, 7) to (4, 7).
        {"lbl37", {4600, 1800}, {kDot, {segment({4, 8},   {4, 7},   kLine), dot({4, 7}, 60, kDot)}}},
    },
    .order = {
        "cmd30", "Command1", "Command17", "Command16", "Command15", "Command14", "Command13",
        "Command12", "Command11", "Command10", "Command9", "Command8", "Command7", "cmd24",
        "cmd23", "cmd22", "cmd21", "cmd20", "cmd19", "Cmd18", "Cmd17", "Cmd15", "Cmd14",
        "Cmd13", "Cmd12", "Cmd11", "Cmd10", "Cmd9", "Cmd8", "Cmd7", "Cmd6", "Cmd5", "Cmd4",
        "Cmd3", "Cmd1", "Cmd2", "Label36", "Label35", "Label34", "Label33", "Label32",
        "Label31", "Label30", "Label29", "Label28", "Label27", "Label26", "Label25", "Label24",
        "Label23", "Label22", "Label21", "Label20", "Label19", "Label1", "lbl37", "lbl36",
        "lbl35", "lbl34", "lbl33", "lbl32", "lbl31", "lbl30", "lbl29", "lbl28", "lbl27",
        "lbl26", "lbl25", "lbl24", "lbl23", "lbl22", "lbl21", "lbl20", "lbl19", "lbl18",
        "lbl17", "lbl16", "lbl15", "lbl14", "lbl13", "lbl12", "lbl11", "lbl10", "lbl9", "lbl8",
        "lbl7", "lbl6", "lbl5", "lbl4", "lbl3", "Label18", "Label17", "Label16", "Label15",
        "Label14", "Label13", "Label12", "Label11", "Label10", "Label9", "Lbl2", "Label7",
        "Label8", "Label6", "Label5", "Label4", "Label3", "Label2", "Lbl1", "lym15(1)",
        "lym10(0)", "lym5(1)", "ly15(0)", "ly10(1)", "ly5(0)", "lx15(1)", "lx10(0)", "lx5(1)",
        "l0(1)", "lxm15(0)", "lxm10(1)", "lxm5(0)",
    },
};

}  // namespace sheets
