// Redezoz: the outline of a sperm whale, head and open jaw at the left, tail at
// the right, with two fins and an eye, on layout B.
#include "sheets/sheets.h"

namespace sheets {
using namespace ex;

namespace {
// Each segment() in the target table takes this blue, and no step here has a Drawing of its own.
// Items are drawn in list order, so the place of a segment decides what overlaps: in most targets
// the dot comes last and covers the line's end, while in Label27, Label51 and Lbl10 the lines run
// over the dot. The ends are literal grid points, not computed from the equations. For "[8;12]
// y=0,25x-8" the values are -6 at x=8 and -5 at x=12, which Lbl1_1(0) repeats as (8, -6) and (12,
// -5).
constexpr Rgb kLine = Rgb{0, 0, 255};  // every segment
// It is both the fill colour of each target and the colour argument of each dot(), so a dot shows
// no separate rim. Dots have radius 50 here, apart from the eye's 80. The hit square follows from
// the dot's grid point, with an x origin that differs from the layout A sheets: x is 4600 + 200 *
// gx, against 3800 + 200 * gx there, and y is 3200 - 200 * gy in both. The dot at (19, -5) thus
// gets {8400, 4200}. Squares copied from a layout A sheet would sit 800 units too far left.
constexpr Rgb kDot = palette(3);       // every dot, outline and fill
// Shared by the three headings, Label29, Label35 and Label47, so one edit restyles them all; the
// dinosaur and piglet sheets have a single heading each and write its font in place. The heading
// boxes are 255 high, and each stands 360 above the first line of its group: 600 over the equation
// at 960, 3600 over 3960, and 7320 over the eye's point at 7680. A larger size has to fit that
// spacing.
constexpr Font kHeadingFont{"MS Sans Serif", 8.25, true, true};
}  // namespace

// Each step names the next step's button, from Cmd1 to cmd32, whose nullptr ends the chain. The
// numbering has gaps: Cmd16 is the Clear button, so Cmd15 leads to cmd17, and cmd19 leads to
// cmd21. Steps that reveal several equations sit where one group ends and another begins; cmd18
// finishes the outline and shows Label22, the first fin's first equation, at y 960, where the next
// button, cmd19, also stands. Axis label names do not tell the axis: ly5(0) and ly20(0) lie in the
// horizontal row at y 3360, while ly5(1) belongs to the vertical axis. Keep the index when editing
// .order.
const Sheet redezoz{
    .program = "Redezoz",
    .alias = "redezoz",
    .title = "Redezoz",
    .form = "Redezoz",
    .caption = "Redezoz",
    .client = {16320, 8100},
    // The stored client position is not used: the window system places the window.
    .placement = Placement::Default,
    .clientPosition = {60, 420},
    .background = kDefaultBackground,
    .layout = Layout::B,
    .start = {"Cmd1", "Начать", {11160, 120}, kSystemFont, /*cancel*/ true},
    .clear = {"Cmd16", "Очистить", {12600, 120}, kClearFont},
    .labels = {
        {StaticLabel::Heading,    "Label29",  "Плавник 1", {13920, 600},  {1815, 255}, kHeadingFont, Align::Centre, /*fits caption*/ false},
        {StaticLabel::Heading,    "Label35",  "Плавник 2", {13920, 3600}, {1815, 255}, kHeadingFont, Align::Centre, /*fits caption*/ false},
        {StaticLabel::Heading,    "Label47",  "Глаз",      {13920, 7320}, {1695, 255}, kHeadingFont, Align::Centre, /*fits caption*/ false},
        {StaticLabel::AxisNumber, "ly15(1)",  "15",        {4700, 200},   {370, 370}},
        {StaticLabel::AxisNumber, "ly10(0)",  "10",        {4700, 1200},  {370, 370}},
        {StaticLabel::AxisNumber, "ly5(1)",   "5",         {4700, 2200},  {370, 370}},
        {StaticLabel::AxisNumber, "lym5(1)",  "-5",        {4300, 4150},  {370, 370}},
        {StaticLabel::AxisNumber, "lym10(0)", "-10",       {4300, 5150},  {375, 375}},
        {StaticLabel::AxisNumber, "lym15(1)", "-15",       {4300, 6150},  {375, 375}},
        {StaticLabel::AxisNumber, "ly20(0)",  "-20",       {440, 3360},   {495, 375}},
        {StaticLabel::AxisNumber, "lxm15(0)", "-15",       {1440, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lxm10(1)", "-10",       {2440, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lxm5(0)",  "-5",        {3440, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "l0(1)",    "0",         {4680, 3360},  {375, 375}},
        {StaticLabel::AxisNumber, "ly5(0)",   "5",         {5500, 3360},  {375, 375}},
        {StaticLabel::AxisNumber, "lx10(0)",  "10",        {6440, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lx15(1)",  "15",        {7440, 3360},  {495, 370}},
        {StaticLabel::AxisNumber, "lx20(1)",  "20",        {8400, 3360},  {495, 375}},
    },
    .steps = {
        // button, caption, at, reveals {name, caption, at, width}, next
        {"Cmd1",  "Начать", {11160, 120},  {{"Lbl1",    "[-16;-14] y=-0,5x-9",      {10200, 960},  1935}}, "Cmd2"},
        {"Cmd2",  "Шаг 2",  {12600, 960},  {{"Label2",  "[-14;-12] y=0,5x+5",       {10200, 1320}, 2175}}, "Cmd3"},
        {"Cmd3",  "Шаг 3",  {12600, 1320}, {{"Label3",  "[-12;-6] y=-1/6x-3",       {10200, 1680}, 1935}}, "Cmd4"},
        {"Cmd4",  "Шаг 4",  {12600, 1680}, {{"Label4",  "[-14;-6] y=1/8x-5/4",      {10200, 2040}, 1935}}, "Cmd5"},
        {"Cmd5",  "Шаг 5",  {12600, 2040}, {{"Label5",  "[-14;-6] y=-1/8x-19/4",    {10200, 2400}, 2175}}, "Cmd6"},
        {"Cmd6",  "Шаг 6",  {12600, 2400}, {{"Label6",  "[-6;-4] y=-0,5x-7",        {10200, 2760}, 1935}}, "Cmd7"},
        {"Cmd7",  "Шаг 7",  {12600, 2760}, {{"Label7",  "[-4;-2] y=0,5x-3",         {10200, 3120}, 1935}}, "Cmd8"},
        {"Cmd8",  "Шаг 8",  {12600, 3120}, {{"Label8",  "[-2;8] y=-0,2x-4,4",       {10200, 3480}, 1935}}, "Cmd9"},
        {"Cmd9",  "Шаг 9",  {12600, 3480}, {{"Label9",  "[8;12] y=0,25x-8",         {10200, 3840}, 1935}}, "Cmd10"},
        {"Cmd10", "Шаг 10", {12600, 3840}, {{"Label10", "[12;13] y=-2x+19",         {10200, 4200}, 1935}}, "Cmd11"},
        {"Cmd11", "Шаг 11", {12600, 4200}, {{"Label11", "[13;21] y=1/8x-69/8",      {10200, 4560}, 1935}}, "Cmd12"},
        {"Cmd12", "Шаг 12", {12600, 4560}, {{"Label12", "[6;21] y=-7/15x+3,8",      {10200, 4920}, 1935}}, "Cmd13"},
        {"Cmd13", "Шаг 13", {12600, 4920}, {{"Label13", "[5;6] y=-2x+13",           {10200, 5280}, 1935}}, "Cmd14"},
        {"Cmd14", "Шаг 14", {12600, 5280}, {{"Label14", "[3;5] y=0,5x+0,5",         {10200, 5640}, 2175}}, "Cmd15"},
        {"Cmd15", "Шаг 15", {12600, 5640}, {{"Label15", "[-1;3] y=-0,5x+3,5",       {10200, 6000}, 1935}}, "cmd17"},
        {"cmd17", "Шаг 16", {12600, 6000}, {{"Label18", "[-14;-1] y=-2/13x+50/13",  {10200, 6360}, 2415}}, "cmd18"},
        // The outline's last two equations, then the first fin's first in the second column.
        {"cmd18", "Шаг 17", {12600, 6360}, {
             {"Label20", "[-16;-14] y=x+20",         {10200, 6720}, 1935},
             {"Label21", "x=-16 при y[-1;4]",        {10200, 7080}, 1935},
             {"Label22", "[-3;-2] y=-2",             {13440, 960},  1935},
         }, "cmd19"},
        {"cmd19", "Шаг 18", {15480, 960},  {{"Label30", "[-2;-1] y=x",              {13440, 1320}, 1935}}, "cmd21"},
        {"cmd21", "Шаг 19", {15480, 1320}, {{"Label31", "[-1;1] y=-1",              {13440, 1680}, 1935}}, "cmd22"},
        {"cmd22", "Шаг 20", {15480, 1680}, {{"Label32", "[1;2] y=-x",               {13440, 2040}, 1935}}, "cmd23"},
        {"cmd23", "Шаг 21", {15480, 2040}, {{"Label33", "[1;2] y=x-4",              {13440, 2400}, 1935}}, "cmd24"},
        // The first fin's last two equations (Label19 on the row below Label34), then the
        // second fin's first.
        {"cmd24", "Шаг 22", {15480, 2400}, {
             {"Label19", "[-3;-2] y=-x-5",           {13440, 3120}, 1935},
             {"Label34", "[-2;1] y=-3",              {13440, 2760}, 1935},
             {"Label43", "[18;19] y=-2x+33",         {13440, 3960}, 1935},
         }, "cmd25"},
        {"cmd25", "Шаг 23", {15480, 3960}, {{"Label44", "[18;19] y=2x-39",          {13440, 4320}, 1935}}, "cmd26"},
        {"cmd26", "Шаг 24", {15480, 4320}, {{"Label45", "[19;21] y=0,5x-10,5",      {13440, 4680}, 1935}}, "cmd27"},
        {"cmd27", "Шаг 25", {15480, 4680}, {{"Label46", "[20;21] y=x-21",           {13440, 5040}, 2055}}, "cmd28"},
        {"cmd28", "Шаг 26", {15480, 5040}, {{"Label56", "[20;21] y=-3x+59",         {13440, 5400}, 2055}}, "cmd29"},
        {"cmd29", "Шаг 27", {15480, 5400}, {{"Label42", "x=21 при y[-7;-3]",        {13440, 5760}, 1935}}, "cmd30"},
        {"cmd30", "Шаг 28", {15480, 5760}, {{"Label57", "[19;21] y=2,5x-59,5",      {13440, 6120}, 2055}}, "cmd31"},
        {"cmd31", "Шаг 29", {15480, 6120}, {{"Label58", "[18;19] y=-2x+26",         {13440, 6480}, 2055}}, "cmd32"},
        // The eye's point under its heading, and the second fin's last equation.
        {"cmd32", "Шаг 30", {15480, 6480}, {
             {"Label48", "(-5;0)",                   {14160, 7680}, 1455},
             {"Label59", "[18;19] y=4x-82",          {13440, 6840}, 2055},
         }, nullptr},
    },
    .targets = {
        // name, hit square, {fill colour, items in drawing order}
        {"Label1",    {1800, 2000}, {kDot, {segment({-1, 4}, {-14, 6}, kLine), dot({-14, 6}, 50, kDot)}}},
        // Starts at (-1, -4), while "[-2;8] y=-0,2x-4,4" names (-2, -4).
        {"Label16",   {6200, 4400}, {kDot, {segment({-1, -4}, {8, -6}, kLine), dot({8, -6}, 50, kDot)}}},
        {"Label17",   {5000, 3600}, {kDot, {segment({1, -1}, {2, -2}, kLine), dot({2, -2}, 50, kDot)}}},
        // Start point of the second fin: a dot and no segment.
        {"Label23",   {8400, 4200}, {kDot, {dot({19, -5}, 50, kDot)}}},
        {"Label24",   {8400, 3400}, {kDot, {segment({18, -3}, {19, -1}, kLine), dot({19, -1}, 50, kDot)}}},
        {"Label25",   {4400, 2400}, {kDot, {segment({3, 2}, {-1, 4}, kLine), dot({-1, 4}, 50, kDot)}}},
        {"Label26",   {4400, 3400}, {kDot, {segment({-2, -2}, {-1, -1}, kLine), dot({-1, -1}, 50, kDot)}}},
        // Closes the first fin; the dot comes first, then both segments.
        {"Label27",   {4200, 3800}, {kDot, {dot({-2, -3}, 50, kDot), segment({1, -3}, {-2, -3}, kLine), segment({-3, -2}, {-2, -3}, kLine)}}},
        {"Label28",   {3400, 3600}, {kDot, {segment({-12, -1}, {-6, -2}, kLine), dot({-6, -2}, 50, kDot)}}},
        {"Label36",   {3400, 4000}, {kDot, {segment({-14, -3}, {-6, -4}, kLine), dot({-6, -4}, 50, kDot)}}},
        {"Label37",   {3800, 4200}, {kDot, {segment({-6, -4}, {-4, -5}, kLine), dot({-4, -5}, 50, kDot)}}},
        {"Label38",   {1800, 3800}, {kDot, {segment({-6, -2}, {-14, -3}, kLine), dot({-14, -3}, 50, kDot)}}},
        {"Label39",   {1800, 3600}, {kDot, {segment({-16, -1}, {-14, -2}, kLine), dot({-14, -2}, 50, kDot)}}},
        {"Label40",   {8800, 3200}, {kDot, {segment({19, -1}, {21, 0}, kLine), dot({21, 0}, 50, kDot)}}},
        {"Label41",   {4800, 3400}, {kDot, {segment({-1, -1}, {1, -1}, kLine), dot({1, -1}, 50, kDot)}}},
        {"Label49",   {5600, 2600}, {kDot, {segment({6, 1}, {5, 3}, kLine), dot({5, 3}, 50, kDot)}}},
        // Start point of the outline: a dot and no segment.
        {"Label50",   {1400, 3400}, {kDot, {dot({-16, -1}, 50, kDot)}}},
        // The dot comes first, then the segment.
        {"Label51",   {5800, 3000}, {kDot, {dot({6, 1}, 50, kDot), segment({21, -6}, {6, 1}, kLine)}}},
        {"Label52",   {8400, 5600}, {kDot, {segment({21, -7}, {19, -12}, kLine), dot({19, -12}, 50, kDot)}}},
        {"Label53",   {8200, 5200}, {kDot, {segment({19, -12}, {18, -10}, kLine), dot({18, -10}, 50, kDot)}}},
        // Last of the second fin: it ends at (19, -6), one unit below its start, and stays open.
        {"Label54",   {8400, 4400}, {kDot, {segment({18, -10}, {19, -6}, kLine), dot({19, -6}, 50, kDot)}}},
        // The eye: a dot of radius 80 and no segment.
        {"Label55",   {3600, 3200}, {kDot, {dot({-5, 0}, 80, kDot)}}},
        {"Lbl1_1(0)", {7000, 4200}, {kDot, {segment({8, -6}, {12, -5}, kLine), dot({12, -5}, 50, kDot)}}},
        {"Lbl2_2(1)", {8800, 4400}, {kDot, {segment({13, -7}, {21, -6}, kLine), dot({21, -6}, 50, kDot)}}},
        {"Lbl3",      {2200, 3400}, {kDot, {segment({-14, -2}, {-12, -1}, kLine), dot({-12, -1}, 50, kDot)}}},
        {"Lbl4",      {7200, 4600}, {kDot, {segment({12, -5}, {13, -7}, kLine), dot({13, -7}, 50, kDot)}}},
        // Ends at (-1, -4), while "[-4;-2] y=0,5x-3" names (-2, -4).
        {"Lbl5",      {4400, 4000}, {kDot, {segment({-4, -5}, {-1, -4}, kLine), dot({-1, -4}, 50, kDot)}}},
        {"Lbl6",      {4800, 3800}, {kDot, {segment({2, -2}, {1, -3}, kLine), dot({1, -3}, 50, kDot)}}},
        // Start point of the first fin: a dot and no segment.
        {"Lbl7",      {4000, 3600}, {kDot, {dot({-3, -2}, 50, kDot)}}},
        {"Lbl8",      {8200, 3800}, {kDot, {segment({19, -5}, {18, -3}, kLine), dot({18, -3}, 50, kDot)}}},
        {"Lbl9",      {4200, 3600}, {kDot, {segment({-3, -2}, {-2, -2}, kLine), dot({-2, -2}, 50, kDot)}}},
        // The dot comes first, then the segment.
        {"Lbl10",     {5200, 2800}, {kDot, {dot({3, 2}, 50, kDot), segment({5, 3}, {3, 2}, kLine)}}},
        // Closes the outline: both segments that end at (-16, 4).
        {"Lbl11",     {1400, 2400}, {kDot, {segment({-14, 6}, {-16, 4}, kLine), segment({-16, -1}, {-16, 4}, kLine), dot({-16, 4}, 50, kDot)}}},
        // Starts at (21, -4), while "x=21 при y[-7;-3]" names (21, -3).
        {"Lbl12",     {8800, 4600}, {kDot, {segment({21, -4}, {21, -7}, kLine), dot({21, -7}, 50, kDot)}}},
        {"Lbl13",     {8600, 3400}, {kDot, {segment({21, 0}, {20, -1}, kLine), dot({20, -1}, 50, kDot)}}},
        {"Lbl14",     {8800, 4000}, {kDot, {segment({20, -1}, {21, -4}, kLine), dot({21, -4}, 50, kDot)}}},
    },
    .order = {
        "cmd32", "cmd31", "cmd30", "cmd29", "cmd28", "cmd27", "cmd26", "cmd25", "cmd24",
        "cmd23", "cmd22", "cmd21", "cmd19", "cmd18", "cmd17", "Cmd16", "Cmd15", "Cmd14",
        "Cmd13", "Cmd12", "Cmd11", "Cmd10", "Cmd9", "Cmd8", "Cmd7", "Cmd6", "Cmd5", "Cmd4",
        "Cmd3", "Cmd1", "Cmd2", "Label59", "Label58", "Label57", "Label56", "Label55",
        "Label54", "Label53", "Label52", "Label51", "Label50", "Label49", "Label48", "Label47",
        "Label46", "Label45", "Label44", "Label43", "Label42", "Label19", "Lbl1_1(0)",
        "Label41", "Label40", "Label39", "Label38", "Label37", "Label36", "Label35", "Label34",
        "Label33", "Label32", "Label31", "Label30", "Label29", "Label28", "Label27", "Label26",
        "Label25", "Label24", "Label23", "Label22", "Label21", "Label20", "Label18", "Label17",
        "Label16", "Label1", "ly5(0)", "ly5(1)", "Lbl14", "Label15", "Label14", "Label13",
        "Lbl13", "Lbl12", "Label12", "Lbl11", "Label11", "Lbl10", "Label10", "Lbl9", "Label9",
        "Lbl8", "Lbl7", "Label7", "Label8", "Lbl6", "Label6", "Lbl5", "Label5", "Lbl4",
        "Label4", "Lbl3", "Label3", "Label2", "Lbl2_2(1)", "Lbl1", "lym15(1)", "lym10(0)",
        "lym5(1)", "ly20(0)", "ly15(1)", "ly10(0)", "lx20(1)", "lx10(0)", "lx15(1)", "l0(1)",
        "lxm15(0)", "lxm10(1)", "lxm5(0)",
    },
};

}  // namespace sheets
