// Собака: the outline of a dog facing left, with an ear, an eye and a curled
// tail, on layout A.
#include "sheets/sheets.h"

namespace sheets {
using namespace ex;

namespace {
// Every target except lbl23 uses this colour, for its fill as well as for its segments and dot.
// The three uses are separate arguments, so a target given another colour needs all of them
// changed together. The unnamed namespace keeps the name local to this source file, which lets
// sheets/ruzivazu.cpp have a kLine of its own with a different value.
constexpr Rgb kLine = Rgb{64, 0, 0};    // outline, eye: segments and dots
// Only the target lbl23 uses this colour, as fill, segment and dot. Its segment starts at (-3,
// -3), a point where no other segment begins or ends and which has no target, so it stays apart
// from the chain of outline points. Its hit square {3800, 3200} is that of the grid point (0, 0),
// which makes it the reference for the other squares: one grid unit is 200 twips, added to x going
// right and taken from y going up.
constexpr Rgb kExtra = Rgb{0, 0, 255};  // the lone segment to the origin
}  // namespace

// The extern declaration in sheets.h gives this const object external linkage; otherwise it would
// be local to this source file. Button names link the steps, and cmd24 leads to cmd26 because
// cmd25 is Clear. Cmd1's caption and position stand both in start and in the first step, so they
// must change together. Equations and targets are separate data that must agree: step 4,
// y=-5/3x-23/3, gives 4 at x=-7 and -1 at x=-4, matching lbl22's segment from (-7, 4) to (-4, -1).
// Its square is {3800 - 4 * 200, 3200 + 200}, or {3000, 3400}.
const Sheet sobaka{
    .program = "Собака",
    .alias = "sobaka",
    .title = "Собака",
    .form = "Form1",
    .caption = "Собака",
    .client = {14925, 6705},
    .placement = Placement::Default,
    .clientPosition = {60, 420},
    .background = kDefaultBackground,
    .layout = Layout::A,
    .start = {"Cmd1", "Начать", {9240, 120}, kSystemFont},
    // The Clear button answers the Esc key; the Start button does not.
    .clear = {"cmd25", "Очистить", {11040, 120}, kSystemFont, /*cancel*/ true},
    .labels = {
        // Heading above the eye's point.
        {StaticLabel::Heading, "Label27", "Глаз", {11880, 5040}, {1335, 255},
         {"MS Sans Serif", 9.75, true, false}, Align::Left, /*fits caption*/ false},
        {StaticLabel::AxisNumber, "ly15(0)",   "15",  {3840, 240},  {375, 375}},
        {StaticLabel::AxisNumber, "ly10(1)",   "10",  {3840, 1200}, {495, 375}},
        {StaticLabel::AxisNumber, "ly5(0)",    "5",   {3840, 2280}, {495, 495}},
        {StaticLabel::AxisNumber, "lym5(1)",   "-5",  {3360, 4080}, {495, 615}},
        {StaticLabel::AxisNumber, "lym10(0)",  "-10", {3360, 5160}, {615, 375}},
        {StaticLabel::AxisNumber, "lym15(1)",  "-15", {3480, 6120}, {375, 375}},
        {StaticLabel::AxisNumber, "lxm15(0)",  "-15", {600, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lxm10(1)",  "-10", {1560, 3360}, {615, 375}},
        {StaticLabel::AxisNumber, "lxm5(0)",   "-5",  {2640, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "l0(1)",     "0",   {3600, 3360}, {375, 375}},
        {StaticLabel::AxisNumber, "lx5(1)",    "5",   {4680, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "lx10(0)",   "10",  {5640, 3360}, {495, 375}},
        {StaticLabel::AxisNumber, "lx15(1)",   "15",  {6720, 3360}, {375, 375}},
    },
    .steps = {
        // button, caption, at, reveals {name, caption, at, width}, next
        {"Cmd1",  "Начать", {9240, 120},   {{"Lbl1",    "[-9;-7] y=7",          {8280, 720},   1935}}, "Cmd2"},
        {"Cmd2",  "Шаг 2",  {10440, 720},  {{"Label2",  "x=-9 при y[4;7]",      {8280, 1080},  1935}}, "Cmd3"},
        {"Cmd3",  "Шаг 3",  {10440, 1080}, {{"Label3",  "[-9;-7] y=4",          {8280, 1440},  1935}}, "Cmd4"},
        {"Cmd4",  "Шаг 4",  {10440, 1440}, {{"Label4",  "[-7;-4] y=-5/3x-23/3", {8280, 1800},  1935}}, "Cmd5"},
        {"Cmd5",  "Шаг 5",  {10440, 1800}, {{"Label5",  "x=-4 при y[-1;-5]",    {8280, 2160},  1935}}, "Cmd6"},
        {"Cmd6",  "Шаг 6",  {10440, 2160}, {{"Label6",  "[-5;-4] y=x-1",        {8280, 2520},  1935}}, "Cmd7"},
        // Reads from (-7, -6); the target at (-2, -6) draws from (-5, -6).
        {"Cmd7",  "Шаг 7",  {10440, 2520}, {{"Label7",  "[-7;-2] y=-6",         {8280, 2880},  1935}}, "Cmd8"},
        {"Cmd8",  "Шаг 8",  {10440, 2880}, {{"Label8",  "x=-2 при y[-1;-6]",    {8280, 3240},  1935}}, "Cmd9"},
        {"Cmd9",  "Шаг 9",  {10440, 3240}, {{"Label9",  "[-2;7] y=-1",          {8280, 3600},  1935}}, "Cmd10"},
        {"Cmd10", "Шаг 10", {10440, 3600}, {{"Label10", "x=7 y[-1;-5]",         {8280, 3960},  1935}}, "Cmd11"},
        {"Cmd11", "Шаг 11", {10440, 3960}, {{"Label11", "[6;7] y=x-12",         {8280, 4320},  1935}}, "Cmd12"},
        {"Cmd12", "Шаг 12", {10440, 4320}, {{"Label12", "[6;9] y=-6",           {8280, 4680},  1935}}, "Cmd13"},
        {"Cmd13", "Шаг 13", {10440, 4680}, {{"Label13", "x=9 y[-6;2]",          {8280, 5040},  1935}}, "Cmd14"},
        {"Cmd14", "Шаг 14", {10440, 5040}, {{"Label14", "[9;11] y=x-7",         {8280, 5400},  2175}}, "Cmd15"},
        {"Cmd15", "Шаг 15", {10440, 5400}, {{"Label15", "[9;11] y=-1,5x+20,5",  {8280, 5760},  1935}}, "cmd16"},
        // Second column. cmd16 is a step button; the Clear button is cmd25.
        {"cmd16", "Шаг 16", {10440, 5760}, {{"Label16", "[5;9] y=-0,25x+9,25",  {11400, 720},  2055}}, "Cmd17"},
        {"Cmd17", "Шаг 17", {13560, 720},  {{"Label17", "[4;5] y=3x-7",         {11400, 1080}, 1815}}, "Cmd18"},
        {"Cmd18", "Шаг 18", {13560, 1080}, {{"Label18", "[4;6] y=0,5x+3",       {11400, 1440}, 1815}}, "Cmd19"},
        {"Cmd19", "Шаг 19", {13560, 1440}, {{"Label19", "[6;8] y=-x+12",        {11400, 1800}, 1815}}, "cmd20"},
        {"cmd20", "Шаг 20", {13560, 1800}, {{"Label20", "[7;8] y=2x-12",        {11400, 2160}, 1815}}, "cmd21"},
        {"cmd21", "Шаг 21", {13560, 2160}, {{"Label21", "[-2;7] y=2",           {11400, 2520}, 1815}}, "cmd22"},
        {"cmd22", "Шаг 22", {13560, 2520}, {{"Label22", "[-4;-2] y=-x",         {11400, 2880}, 1815}}, "cmd23"},
        {"cmd23", "Шаг 23", {13560, 2880}, {{"Label23", "x=-4 при y[4;6]",      {11400, 3240}, 1815}}, "cmd24"},
        {"cmd24", "Шаг 24", {13560, 3240}, {{"Label24", "[-5;-4] y=-x+2",       {11400, 3600}, 1815}}, "cmd26"},
        // The last step shows three labels at once: both sides of the ear,
        // Label1 first although it stands below Label26, then the eye's point.
        {"cmd26", "Шаг 25", {13560, 3600}, {
             {"Label1",  "[-7;-6] y=2x+21", {11400, 4320}, 1815},
             {"Label26", "[-6;-5] y=-2x-3", {11400, 3960}, 1815},
             {"Label28", "(-7;6)",          {11520, 5400}, 1575},
         },
         nullptr},
    },
    .targets = {
        // name, hit square, {fill colour, items in drawing order}, caption
        {"Label25", {4800, 1600}, {kLine,  {segment({9, 7}, {5, 8}, kLine), dot({5, 8}, 60, kLine)}}},
        {"Label29", {2800, 1800}, {kLine,  {segment({-4, 6}, {-5, 7}, kLine), dot({-5, 7}, 60, kLine)}}},
        // Both sides of the ear in one click.
        {"Label30", {2600, 1400}, {kLine,  {segment({-5, 7}, {-6, 9}, kLine), segment({-7, 7}, {-6, 9}, kLine), dot({-6, 9}, 60, kLine)}}},
        // The eye: a dot and no segment.
        {"Label31", {2400, 2000}, {kLine,  {dot({-7, 6}, 60, kLine)}}},
        {"lbl2",    {5200, 4200}, {kLine,  {segment({7, -1}, {7, -5}, kLine), dot({7, -5}, 60, kLine)}}},
        {"Lbl3",    {6000, 2400}, {kLine,  {segment({9, 2}, {11, 4}, kLine), dot({11, 4}, 60, kLine)}}},
        {"Lbl4",    {5400, 2400}, {kLine,  {segment({6, 6}, {8, 4}, kLine), dot({8, 4}, 60, kLine)}}},
        {"Lbl5",    {5200, 2800}, {kLine,  {segment({8, 4}, {7, 2}, kLine), dot({7, 2}, 60, kLine)}}},
        // The one target with a caption, drawn inside its own square and clipped.
        {"Lbl6",    {5600, 1800}, {kLine,  {segment({11, 4}, {9, 7}, kLine), dot({9, 7}, 60, kLine)}}, " имтттт"},
        {"Lbl7",    {5000, 2000}, {kLine,  {segment({4, 5}, {6, 6}, kLine), dot({6, 6}, 60, kLine)}}},
        {"Lbl8",    {3000, 2400}, {kLine,  {segment({-2, 2}, {-4, 4}, kLine), dot({-4, 4}, 60, kLine)}}},
        {"Lbl9",    {2000, 2400}, {kLine,  {segment({-9, 7}, {-9, 4}, kLine), dot({-9, 4}, 60, kLine)}}},
        {"Lbl10",   {3400, 2800}, {kLine,  {segment({7, 2}, {-2, 2}, kLine), dot({-2, 2}, 60, kLine)}}},
        // The outline's first point: a dot and no segment.
        {"Lbl11",   {2400, 1800}, {kLine,  {dot({-7, 7}, 60, kLine)}}},
        {"Lbl12",   {2400, 2400}, {kLine,  {segment({-9, 4}, {-7, 4}, kLine), dot({-7, 4}, 60, kLine)}}},
        {"Lbl13",   {2000, 1800}, {kLine,  {segment({-7, 7}, {-9, 7}, kLine), dot({-9, 7}, 60, kLine)}}},
        {"Lbl14",   {3000, 2000}, {kLine,  {segment({-4, 4}, {-4, 6}, kLine), dot({-4, 6}, 60, kLine)}}},
        {"Lbl15",   {2800, 4400}, {kLine,  {segment({-4, -5}, {-5, -6}, kLine), dot({-5, -6}, 60, kLine)}}},
        {"Lbl16",   {5000, 4400}, {kLine,  {segment({7, -5}, {6, -6}, kLine), dot({6, -6}, 60, kLine)}}},
        // From (-5, -6), where the segment before ends; no target at (-7, -6).
        {"Lbl17",   {3400, 4400}, {kLine,  {segment({-5, -6}, {-2, -6}, kLine), dot({-2, -6}, 60, kLine)}}},
        {"Lbl18",   {3000, 4200}, {kLine,  {segment({-4, -1}, {-4, -5}, kLine), dot({-4, -5}, 60, kLine)}}},
        {"Lbl19",   {5600, 4400}, {kLine,  {segment({6, -6}, {9, -6}, kLine), dot({9, -6}, 60, kLine)}}},
        {"lbl20",   {5200, 3400}, {kLine,  {segment({-2, -1}, {7, -1}, kLine), dot({7, -1}, 60, kLine)}}},
        {"lbl21",   {3400, 3400}, {kLine,  {segment({-2, -6}, {-2, -1}, kLine), dot({-2, -1}, 60, kLine)}}},
        {"lbl22",   {3000, 3400}, {kLine,  {segment({-7, 4}, {-4, -1}, kLine), dot({-4, -1}, 60, kLine)}}},
        // In blue: a segment from (-3, -3) to the origin that no equation describes.
        {"lbl23",   {3800, 3200}, {kExtra, {segment({-3, -3}, {0, 0}, kExtra), dot({0, 0}, 60, kExtra)}}},
        {"lbl24",   {5600, 2800}, {kLine,  {segment({9, -6}, {9, 2}, kLine), dot({9, 2}, 60, kLine)}}},
        {"lbl26",   {4600, 2200}, {kLine,  {segment({5, 8}, {4, 5}, kLine), dot({4, 5}, 60, kLine)}}},
    },
    .order = {
        "cmd26", "cmd16", "cmd25", "cmd24", "cmd23", "cmd22", "cmd21", "cmd20",
        "Cmd19", "Cmd18", "Cmd17", "Cmd15", "Cmd14", "Cmd13", "Cmd12", "Cmd11",
        "Cmd10", "Cmd9", "Cmd8", "Cmd7", "Cmd6", "Cmd5", "Cmd4", "Cmd3", "Cmd1",
        "Cmd2", "Label31", "Label30", "Label29", "Label28", "Label27", "Label1",
        "Label26", "lbl24", "lbl23", "lbl22", "lbl26", "lbl21", "lbl20", "Label25",
        "lbl2", "Label24", "Label23", "Label22", "Label21", "Label20", "Label19",
        "Lbl19", "Lbl18", "Lbl17", "Lbl16", "Lbl15", "Label18", "Label17", "Label16",
        "Lbl14", "Label15", "Label14", "Label13", "Lbl13", "Lbl12", "Label12", "Lbl11",
        "Label11", "Lbl10", "Label10", "Lbl9", "Label9", "Lbl8", "Lbl7", "Label7",
        "Label8", "Lbl6", "Label6", "Lbl5", "Label5", "Lbl4", "Label4", "Lbl3",
        "Label3", "Label2", "Lbl1", "lym15(1)", "lym10(0)", "lym5(1)", "ly15(0)",
        "ly10(1)", "ly5(0)", "lx15(1)", "lx10(0)", "lx5(1)", "l0(1)", "lxm15(0)",
        "lxm10(1)", "lxm5(0)",
    },
};

}  // namespace sheets
