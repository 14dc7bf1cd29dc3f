// Dazerer: the outline of a rhinoceros facing right, with a short tail, two
// legs and an eye, on layout C (300 twips to the plane unit).
#include "sheets/sheets.h"

namespace sheets {
using namespace ex;

namespace {
// Gives one picture as constant data: fixed labels, a chain of steps, squares with what is drawn
// for each, and the order of the controls. Each step reveals its equation labels and names the
// following row's button as next, from Cmd1 to the nullptr after cmd31. Steps and targets do not
// refer to each other and agree only by geometry: step 4's [-6;-4] y=0,5x+7 is the segment from
// (-6, 4) to (-4, 5) in Lbl14. A renamed step button must also change in the preceding step's next
// and in the order.
constexpr Rgb kLine = palette(5);    // outline: segments and dots
// Label25 alone uses it, for its fill, segment and dot. The thirds there need a double as
// numerator, as in -28.0 / 3: with integers, -28 / 3 is -9, -26 / 3 is -8 and 1 / 3 is 0, which
// would lay the slanting stroke flat from (-9, 0) to (-8, 0).
constexpr Rgb kStroke = palette(2);  // the short stroke by the tail
}  // namespace

// Designated initialisers must keep the order in which the members are declared. Each target has
// one dot, and its square follows from it: a dot at (x, y) puts the square at {4600 + 300x, 3300 -
// 300y}. Label1's dot (-6, 4) gives {2800, 2100}, and Label25's (-26/3, -1/3) gives {2000, 3400}.
// A dot that moves needs its square moved by the same rule. The start button and the first step
// both describe Cmd1, so their caption and place must change together; the clear button holds
// Cmd16, which the steps skip.
const Sheet dazerer{
    .program = "Dazerer",
    .alias = "dazerer",
    .title = "Dazerer",
    .form = "Form1",
    .caption = "Dazerer",
    .client = {16320, 7800},
    .placement = Placement::Manual,
    .clientPosition = {60, 3645},
    .background = kDefaultBackground,
    .layout = Layout::C,
    .start = {"Cmd1", "Начать", {11160, 120}, kSystemFont, /*cancel*/ true},
    .clear = {"Cmd16", "Очистить", {12600, 120}, kClearFont},
    .labels = {
        {StaticLabel::Heading,    "Label47",   "Глаз", {13440, 5640}, {1695, 255},
         {"MS Sans Serif", 8.25, true, false}, Align::Centre, /*fits caption*/ false},
        {StaticLabel::AxisNumber, "lxm10(1)",  "-10",  {1500, 3480},  {495, 375}},
        {StaticLabel::AxisNumber, "lxm5(0)",   "-5",   {3000, 3480},  {495, 375}},
        {StaticLabel::AxisNumber, "l0(1)",     "0",    {4600, 3400},  {375, 375}},
        {StaticLabel::AxisNumber, "ly5(0)",    "5",    {6000, 3495},  {375, 375}},
        {StaticLabel::AxisNumber, "lx10(0)",   "10",   {7500, 3500},  {495, 375}},
        {StaticLabel::AxisNumber, "ly10(0)",   "10",   {4700, 300},   {370, 370}},
        {StaticLabel::AxisNumber, "ly5(1)",    "5",    {4680, 1800},  {375, 375}},
        {StaticLabel::AxisNumber, "lym5(1)",   "-5",   {4305, 4730},  {375, 375}},
        {StaticLabel::AxisNumber, "lym10(0)",  "-10",  {4305, 6230},  {375, 375}},
        // Two labels without a click action on one square.
        {StaticLabel::Inert,      "Label49",   "",     {4800, 3000},  {240, 240}},
        {StaticLabel::Inert,      "Lbl1_2(1)", "",     {4800, 3000},  {240, 240}},
    },
    .steps = {
        // button, caption, at, reveals {name, caption, at, width}, next
        {"Cmd1",  "Начать", {11160, 120},  {{"Lbl1",    "[-9;-8] y=х+9",     {10200, 960},  1935}}, "Cmd2"},
        {"Cmd2",  "Шаг 2",  {12360, 960},  {{"Label2",  "x=-8 при y[0;2]",   {10200, 1320}, 2175}}, "Cmd3"},
        {"Cmd3",  "Шаг 3",  {12360, 1320}, {{"Label3",  "[-8;-6] y=x+10",    {10200, 1680}, 1935}}, "Cmd4"},
        {"Cmd4",  "Шаг 4",  {12360, 1680}, {{"Label4",  "[-6;-4] y=0,5x+7",  {10200, 2040}, 1935}}, "Cmd5"},
        {"Cmd5",  "Шаг 5",  {12360, 2040}, {{"Label5",  "[-4;2] y=5",        {10200, 2400}, 1935}}, "Cmd6"},
        {"Cmd6",  "Шаг 6",  {12360, 2400}, {{"Label6",  "[2;4] y=-x+7",      {10200, 2760}, 1935}}, "Cmd7"},
        {"Cmd7",  "Шаг 7",  {12360, 2760}, {{"Label7",  "[4;5] y=3",         {10200, 3120}, 1935}}, "Cmd8"},
        {"Cmd8",  "Шаг 8",  {12360, 3120}, {{"Label8",  "[5;6] y=x-2",       {10200, 3480}, 1935}}, "Cmd9"},
        {"Cmd9",  "Шаг 9",  {12360, 3480}, {{"Label9",  "x=6 при y[3;4]",    {10200, 3840}, 1935}}, "Cmd10"},
        {"Cmd10", "Шаг 10", {12360, 3840}, {{"Label10", "[6;7] y=-x+9",      {10200, 4200}, 1935}}, "Cmd11"},
        {"Cmd11", "Шаг 11", {12360, 4200}, {{"Label11", "[7;8] y=2",         {10200, 4560}, 1935}}, "Cmd12"},
        {"Cmd12", "Шаг 12", {12360, 4560}, {{"Label12", "x=8 при y[2;3]",    {10200, 4920}, 1935}}, "Cmd13"},
        {"Cmd13", "Шаг 13", {12360, 4920}, {{"Label13", "[8;9] y=-2x+19",    {10200, 5280}, 1935}}, "Cmd14"},
        {"Cmd14", "Шаг 14", {12360, 5280}, {{"Label14", "[7;9] y=x-8",       {10200, 5640}, 2175}}, "Cmd15"},
        {"Cmd15", "Шаг 15", {12360, 5640}, {{"Label15", "[5;7] y=-1",        {10200, 6000}, 1935}}, "cmd17"},
        {"cmd17", "Шаг 16", {12360, 6000}, {{"Label18", "x=5 при y[-1;0]",   {10200, 6360}, 2175}}, "cmd18"},
        {"cmd18", "Шаг 17", {12360, 6360}, {{"Label20", "[3;5] y=x-5",       {10200, 6720}, 1935}}, "cmd19"},
        {"cmd19", "Шаг 18", {12360, 6720}, {{"Label21", "x=3 при y[-3;-2]",  {10200, 7080}, 1935}}, "cmd21"},
        // Step 19 still has its button in the first column; no control is named cmd20.
        {"cmd21", "Шаг 19", {12360, 7080}, {{"Label31", "[3;4] y=-x",        {13440, 960},  1935}}, "cmd22"},
        {"cmd22", "Шаг 20", {15480, 960},  {{"Label33", "[2;4] y=-4",        {13440, 1320}, 1935}}, "cmd23"},
        {"cmd23", "Шаг 21", {15480, 1320}, {{"Label34", "[1;2] y=-x-2",      {13440, 1680}, 1935}}, "cmd24"},
        {"cmd24", "Шаг 22", {15480, 1680}, {{"Label32", "x=1 при y[-3;-2]",  {13440, 2040}, 1935}}, "cmd25"},
        {"cmd25", "Шаг 23", {15480, 2040}, {{"Label19", "[-3;1] y=-2",       {13440, 2400}, 1935}}, "cmd26"},
        {"cmd26", "Шаг 24", {15480, 2400}, {{"Label30", "x=-3 при y[-3;-2]", {13440, 2760}, 1935}}, "cmd27"},
        {"cmd27", "Шаг 25", {15480, 2760}, {{"Label22", "[-3;-2] y=-x-6",    {13440, 3120}, 1935}}, "cmd28"},
        {"cmd28", "Шаг 26", {15480, 3120}, {{"Label27", "[-4;-2] y=-4",      {13440, 3480}, 1935}}, "cmd29"},
        {"cmd29", "Шаг 27", {15480, 3480}, {{"Label29", "[-5;-4] y=-x-8",    {13440, 3840}, 1935}}, "cmd30"},
        {"cmd30", "Шаг 28", {15480, 3840}, {{"Label35", "x=-5 при y[-3;-2]", {13440, 4200}, 1935}}, "cmd31"},
        // The last step: the two equations that close the outline, and the eye.
        {"cmd31", "Шаг 29", {15480, 4200}, {{"Label42", "[-6;-5] y=-2",      {13440, 4560}, 1935},
                                            {"Label43", "[-8;-6] y=-x-8",    {13440, 4920}, 1935},
                                            {"Label48", "(6;2)",             {13560, 6000}, 1695}}, nullptr},
    },
    .targets = {
        // name, hit square, {fill colour, items in drawing order}
        {"Label1",    {2800, 2100}, {kLine,   {segment({-8, 2}, {-6, 4}, kLine), dot({-6, 4}, 60, kLine)}}},
        {"Label16",   {3700, 3900}, {kLine,   {segment({1, -2}, {-3, -2}, kLine), dot({-3, -2}, 60, kLine)}}},
        // The tail.
        {"Label17",   {2200, 3000}, {kLine,   {segment({-9, 0}, {-8, 1}, kLine), dot({-8, 1}, 60, kLine)}}},
        {"Label23",   {6400, 2400}, {kLine,   {segment({6, 4}, {6, 3}, kLine), dot({6, 3}, 60, kLine)}}},
        {"Label24",   {6100, 3600}, {kLine,   {segment({7, -1}, {5, -1}, kLine), dot({5, -1}, 60, kLine)}}},
        // Off the grid and on no equation: a palette 2 stroke through (-9, 0), a small dot.
        {"Label25",   {2000, 3400}, {kStroke, {segment({-28.0 / 3, 1.0 / 3}, {-26.0 / 3, -1.0 / 3}, kStroke), dot({-26.0 / 3, -1.0 / 3}, 30, kStroke)}}},
        // Start of the tail, the first point: a dot and no segment.
        {"Label26",   {1900, 3300}, {kLine,   {dot({-9, 0}, 60, kLine)}}},
        {"Label28",   {6700, 3600}, {kLine,   {segment({9, 1}, {7, -1}, kLine), dot({7, -1}, 60, kLine)}}},
        {"Label36",   {5500, 3900}, {kLine,   {segment({5, 0}, {3, -2}, kLine), dot({3, -2}, 60, kLine)}}},
        {"Label37",   {5200, 4500}, {kLine,   {segment({4, -4}, {2, -4}, kLine), dot({2, -4}, 60, kLine)}}},
        {"Label38",   {5800, 4500}, {kLine,   {segment({3, -3}, {4, -4}, kLine), dot({4, -4}, 60, kLine)}}},
        {"Label39",   {5500, 4200}, {kLine,   {segment({3, -2}, {3, -3}, kLine), dot({3, -3}, 60, kLine)}}},
        {"Label40",   {5200, 1800}, {kLine,   {segment({-4, 5}, {2, 5}, kLine), dot({2, 5}, 60, kLine)}}},
        {"Label41",   {6400, 2100}, {kLine,   {segment({5, 3}, {6, 4}, kLine), dot({6, 4}, 60, kLine)}}},
        {"Label44",   {3100, 3900}, {kLine,   {segment({-5, -3}, {-5, -2}, kLine), dot({-5, -2}, 60, kLine)}}},
        // Both closing segments of the last step, then one dot.
        {"Label45",   {2800, 3900}, {kLine,   {segment({-5, -2}, {-6, -2}, kLine), segment({-8, 0}, {-6, -2}, kLine), dot({-6, -2}, 60, kLine)}}},
        // The eye: a dot and no segment.
        {"Label46",   {6400, 2700}, {kLine,   {dot({6, 2}, 60, kLine)}}},
        {"Label50",   {6100, 3300}, {kLine,   {segment({5, -1}, {5, 0}, kLine), dot({5, 0}, 60, kLine)}}},
        {"Label51",   {4900, 3900}, {kLine,   {segment({1, -3}, {1, -2}, kLine), dot({1, -2}, 60, kLine)}}},
        {"Lbl1_1(0)", {4000, 4500}, {kLine,   {segment({-3, -3}, {-2, -4}, kLine), dot({-2, -4}, 60, kLine)}}},
        {"Lbl2_2(1)", {3700, 4200}, {kLine,   {segment({-3, -2}, {-3, -3}, kLine), dot({-3, -3}, 60, kLine)}}},
        {"Lbl3",      {4900, 4200}, {kLine,   {segment({2, -4}, {1, -3}, kLine), dot({1, -3}, 60, kLine)}}},
        {"Lbl4",      {3400, 4500}, {kLine,   {segment({-2, -4}, {-4, -4}, kLine), dot({-4, -4}, 60, kLine)}}},
        {"Lbl5",      {3100, 4200}, {kLine,   {segment({-4, -4}, {-5, -3}, kLine), dot({-5, -3}, 60, kLine)}}},
        {"Lbl6",      {7300, 3000}, {kLine,   {segment({8, 3}, {9, 1}, kLine), dot({9, 1}, 60, kLine)}}},
        {"Lbl7",      {6100, 2400}, {kLine,   {segment({4, 3}, {5, 3}, kLine), dot({5, 3}, 60, kLine)}}},
        // First point of the body's outline: a dot and no segment.
        {"Lbl8",      {2200, 3300}, {kLine,   {dot({-8, 0}, 60, kLine)}}},
        {"Lbl9",      {7000, 2400}, {kLine,   {segment({8, 2}, {8, 3}, kLine), dot({8, 3}, 60, kLine)}}},
        {"Lbl10",     {5800, 2400}, {kLine,   {segment({2, 5}, {4, 3}, kLine), dot({4, 3}, 60, kLine)}}},
        {"Lbl11",     {7000, 2700}, {kLine,   {segment({7, 2}, {8, 2}, kLine), dot({8, 2}, 60, kLine)}}},
        {"Lbl12",     {6700, 2700}, {kLine,   {segment({6, 3}, {7, 2}, kLine), dot({7, 2}, 60, kLine)}}},
        {"Lbl13",     {2200, 2700}, {kLine,   {segment({-8, 0}, {-8, 2}, kLine), dot({-8, 2}, 60, kLine)}}},
        {"Lbl14",     {3400, 1800}, {kLine,   {segment({-6, 4}, {-4, 5}, kLine), dot({-4, 5}, 60, kLine)}}},
    },
    .order = {
        "cmd31", "cmd30", "cmd29", "cmd28", "cmd27", "cmd26", "cmd25", "cmd24", "cmd23", "cmd22",
        "cmd21", "cmd19", "cmd18", "cmd17", "Cmd16", "Cmd15", "Cmd14", "Cmd13", "Cmd12", "Cmd11",
        "Cmd10", "Cmd9", "Cmd8", "Cmd7", "Cmd6", "Cmd5", "Cmd4", "Cmd3", "Cmd1", "Cmd2", "Label46",
        "Label45", "Label44", "Label43", "Label42", "Label35", "Label29", "Label27", "Label22",
        "Label19", "Label51", "Label50", "Label49", "Label48", "Label47", "Lbl1_1(0)", "Label41",
        "Label40", "Label39", "Label38", "Label37", "Label36", "Label34", "Label33", "Label32",
        "Label31", "Label30", "Label28", "Label26", "Label25", "Label24", "Label23", "Label21",
        "Label20", "Label18", "Label17", "Label16", "Label1", "ly5(0)", "ly5(1)", "Lbl14",
        "Label15", "Label14", "Label13", "Lbl13", "Lbl12", "Label12", "Lbl11", "Label11", "Lbl10",
        "Label10", "Lbl9", "Label9", "Lbl8", "Lbl7", "Label7", "Label8", "Lbl6", "Label6", "Lbl5",
        "Label5", "Lbl4", "Label4", "Lbl3", "Label3", "Label2", "Lbl2_2(1)", "Lbl1", "Lbl1_2(1)",
        "lym10(0)", "lym5(1)", "ly10(0)", "lx10(0)", "l0(1)", "lxm10(1)", "lxm5(0)",
    },
};

}  // namespace sheets
