// Вельмор: the outline of a whale with its head at the left, two fins and an
// eye, on layout B.
#include "sheets/sheets.h"

namespace sheets {
using namespace ex;

namespace {
constexpr Rgb kLine = Rgb{0, 0, 255};  // every segment
constexpr Rgb kDot = palette(3);       // every dot: fill and outline
constexpr Font kHeadingFont{"MS Sans Serif", 8.25, true, false};
}  // namespace

const Sheet velmor{
    .program = "Вельмор",
    .alias = "velmor",
    .title = "Вельмор",
    .form = "Form1",
    .caption = "Вельмор",
    .client = {16320, 7800},
    .placement = Placement::Default,
    .clientPosition = {60, 420},
    .background = kDefaultBackground,
    .layout = Layout::B,
    // The Start button is set in the System font and answers the Esc key.
    .start = {"Cmd1", "Начать", {11160, 120}, kSystemFont, /*cancel*/ true},
    .clear = {"Cmd16", "Очистить", {12600, 120}, kClearFont},
    .labels = {
        {StaticLabel::Heading,    "Label29",   "Плавник 1", {13920, 600},  {1815, 255}, kHeadingFont, Align::Centre, /*fits caption*/ false},
        {StaticLabel::Heading,    "Label35",   "Плавник 2", {13920, 3000}, {1815, 255}, kHeadingFont, Align::Centre, /*fits caption*/ false},
        {StaticLabel::Heading,    "Label47",   "Глаз",      {13920, 6240}, {1695, 255}, kHeadingFont, Align::Centre, /*fits caption*/ false},
        {StaticLabel::AxisNumber, "ly20(0)",   "-20",       {440, 3360},   {495, 375}},
        {StaticLabel::AxisNumber, "lxm15(0)",  "-15",       {1440, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lxm10(1)",  "-10",       {2440, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lxm5(0)",   "-5",        {3440, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "l0(1)",     "0",         {4680, 3360},  {375, 375}},
        // Two labels share the name ly5: the 5 of the x axis and the 5 of the y axis.
        {StaticLabel::AxisNumber, "ly5(0)",    "5",         {5500, 3360},  {375, 375}},
        {StaticLabel::AxisNumber, "lx10(0)",   "10",        {6440, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "lx15(1)",   "15",        {7440, 3360},  {495, 370}},
        {StaticLabel::AxisNumber, "lx20(1)",   "20",        {8445, 3360},  {495, 375}},
        {StaticLabel::AxisNumber, "ly15(1)",   "15",        {4700, 200},   {370, 370}},
        {StaticLabel::AxisNumber, "ly10(0)",   "10",        {4700, 1200},  {370, 370}},
        {StaticLabel::AxisNumber, "ly5(1)",    "5",         {4700, 2200},  {370, 370}},
        {StaticLabel::AxisNumber, "lym5(1)",   "-5",        {4300, 4150},  {370, 370}},
        {StaticLabel::AxisNumber, "lym10(0)",  "-10",       {4300, 5150},  {375, 375}},
        {StaticLabel::AxisNumber, "lym15(1)",  "-15",       {4300, 6150},  {375, 375}},
        // No caption and no click action; it lies under the target Label49 on one square.
        {StaticLabel::Inert,      "Lbl1_2(1)", "",          {4800, 3000},  {240, 240}},
    },
    .steps = {
        // button, caption, at, reveals {name, caption, at, width}, next
        // The х in the captions of Lbl1 and Label3 is the Cyrillic letter.
        {"Cmd1",  "Начать", {11160, 120},  {{"Lbl1",    "[-19;-13] y=5/6х+53/6", {10200, 960},  2175}}, "Cmd2"},
        {"Cmd2",  "Шаг 2",  {12360, 960},  {{"Label2",  "[-19;-18] y=-x-26",     {10200, 1320}, 2175}}, "Cmd3"},
        {"Cmd3",  "Шаг 3",  {12360, 1320}, {{"Label3",  "[-18;-10] y=0,25х-3,5", {10200, 1680}, 2175}}, "Cmd4"},
        {"Cmd4",  "Шаг 4",  {12360, 1680}, {{"Label4",  "[-10;-4] y=0,5x-1",     {10200, 2040}, 1935}}, "Cmd5"},
        {"Cmd5",  "Шаг 5",  {12360, 2040}, {{"Label5",  "[-4;1] y=0,8x+0,2",     {10200, 2400}, 1935}}, "Cmd6"},
        {"Cmd6",  "Шаг 6",  {12360, 2400}, {{"Label6",  "[1;7] y=1/6x+5/6",      {10200, 2760}, 1935}}, "Cmd7"},
        {"Cmd7",  "Шаг 7",  {12360, 2760}, {{"Label7",  "[7;17] y=-0,4x+4,8",    {10200, 3120}, 1935}}, "Cmd8"},
        {"Cmd8",  "Шаг 8",  {12360, 3120}, {{"Label8",  "[12;17] y=-x+15",       {10200, 3480}, 1935}}, "Cmd9"},
        {"Cmd9",  "Шаг 9",  {12360, 3480}, {{"Label9",  "x=12 при y[3;5]",       {10200, 3840}, 1935}}, "Cmd10"},
        {"Cmd10", "Шаг 10", {12360, 3840}, {{"Label10", "[10;12] y=0,5x-1",      {10200, 4200}, 1935}}, "Cmd11"},
        {"Cmd11", "Шаг 11", {12360, 4200}, {{"Label11", "[7;10] y=-1/3x+22/3",   {10200, 4560}, 1935}}, "Cmd12"},
        {"Cmd12", "Шаг 12", {12360, 4560}, {{"Label12", "[0;7] y=-1/7x+6",       {10200, 4920}, 1935}}, "Cmd13"},
        {"Cmd13", "Шаг 13", {12360, 4920}, {{"Label13", "[-5;0] y=6",            {10200, 5280}, 1935}}, "Cmd14"},
        {"Cmd14", "Шаг 14", {12360, 5280}, {{"Label14", "[-13;-5] y=3/8x+63/8",  {10200, 5640}, 2175}}, "Cmd15"},
        {"Cmd15", "Шаг 15", {12360, 5640}, {{"Label15", "[-14;-13] y=2x+29",     {10200, 6000}, 1935}}, "cmd17"},
        {"cmd17", "Шаг 16", {12360, 6000}, {{"Label18", "[-20;-14] y=7/6x+52/3", {10200, 6360}, 2175}}, "cmd18"},
        // Step 17: the last two equations of the outline.
        {"cmd18", "Шаг 17", {12360, 6360}, {{"Label20", "x=-20 при y[-7;-6]",    {10200, 6720}, 1935},
                                            {"Label21", "[-20;-19] y=-7",        {10200, 7080}, 1935}}, "cmd19"},
        // From step 18 on the equations stand in the second column.
        {"cmd19", "Шаг 18", {12360, 6720}, {{"Label22", "[-7;-5] y=0,5x+5,5",    {13440, 960},  1935}}, "cmd21"},
        // The buttons of steps 19 to 27 are cmd21 to cmd29; there is no cmd20.
        {"cmd21", "Шаг 19", {15480, 960},  {{"Label30", "[-5;-3] y=3",           {13440, 1320}, 1935}}, "cmd22"},
        {"cmd22", "Шаг 20", {15480, 1320}, {{"Label31", "[-3;-2] y=-x",          {13440, 1680}, 1935}}, "cmd23"},
        // Step 21: the last two equations of the first fin and the first of the second fin.
        {"cmd23", "Шаг 21", {15480, 1680}, {{"Label32", "[-3;-2] y=x+4",         {13440, 2040}, 1935},
                                            {"Label33", "[-7;-3] y=-1/4x+1/4",   {13440, 2400}, 1935},
                                            {"Label34", "[14;15] y=x-16",        {13560, 3480}, 1935}}, "cmd24"},
        // The control named Label19 holds the equation of step 22.
        {"cmd24", "Шаг 22", {15480, 3480}, {{"Label19", "[13;14] y=3x-44",       {13560, 3840}, 1935}}, "cmd25"},
        {"cmd25", "Шаг 23", {15480, 3840}, {{"Label42", "x=13 при y[-7;-5]",     {13560, 4200}, 1935}}, "cmd26"},
        {"cmd26", "Шаг 24", {15480, 4200}, {{"Label43", "[13;15] y=1,5x-26,5",   {13560, 4560}, 1935}}, "cmd27"},
        {"cmd27", "Шаг 25", {15480, 4560}, {{"Label44", "[15;20] y=x-19",        {13560, 4920}, 1935}}, "cmd28"},
        {"cmd28", "Шаг 26", {15480, 4920}, {{"Label45", "[17;20] y=1/3x-17/3",   {13560, 5280}, 1935}}, "cmd29"},
        // Step 27: the last equation of the second fin and the eye's point; no next button.
        {"cmd29", "Шаг 27", {15480, 5280}, {{"Label46", "[15;17] y=0,5x-8,5",    {13560, 5640}, 2055},
                                            {"Label48", "(-11;0)",               {13560, 6600}, 2055}}, nullptr},
    },
    .targets = {
        // name, hit square, {fill colour, items in drawing order}
        // Each dot is drawn at the target's own point, 100 twips right of and below
        // the square's corner, and each segment starts there, unless noted.
        {"Label1",    {1800, 3000}, {kDot, {segment({-14, 1}, {-13, 3}, kLine), dot({-14, 1}, 60, kDot)}}},
        {"Label16",   {600, 4400},  {kDot, {segment({-20, -6}, {-14, 1}, kLine), dot({-20, -6}, 60, kDot)}}},
        // First point of the first fin: a dot only.
        {"Label17",   {3200, 2800}, {kDot, {dot({-7, 2}, 60, kDot)}}},
        {"Label23",   {3600, 2600}, {kDot, {segment({-5, 3}, {-7, 2}, kLine), dot({-5, 3}, 60, kDot)}}},
        {"Label24",   {4000, 2600}, {kDot, {segment({-3, 3}, {-5, 3}, kLine), dot({-3, 3}, 60, kDot)}}},
        {"Label25",   {4200, 2800}, {kDot, {segment({-2, 2}, {-3, 3}, kLine), dot({-2, 2}, 60, kDot)}}},
        // Two segments: the two equations of the first fin that step 21 reveals.
        {"Label26",   {4000, 3000}, {kDot, {segment({-3, 1}, {-2, 2}, kLine), segment({-3, 1}, {-7, 2}, kLine), dot({-3, 1}, 60, kDot)}}},
        // The dot is drawn before the segment.
        {"Label27",   {7600, 3400}, {kDot, {dot({15, -1}, 60, kDot), segment({15, -1}, {14, -2}, kLine)}}},
        // First point of the second fin: a dot only.
        {"Label28",   {7400, 3600}, {kDot, {dot({14, -2}, 60, kDot)}}},
        {"Label36",   {7200, 4200}, {kDot, {segment({13, -5}, {14, -2}, kLine), dot({13, -5}, 60, kDot)}}},
        {"Label37",   {7200, 4600}, {kDot, {segment({13, -7}, {13, -5}, kLine), dot({13, -7}, 60, kDot)}}},
        {"Label38",   {7600, 4000}, {kDot, {segment({15, -4}, {13, -7}, kLine), dot({15, -4}, 60, kDot)}}},
        // Shares its square with Label50, which lies above it. It draws the segment of
        // Label51 the other way round and Label51's dot at (20, 1), far from the square.
        {"Label39",   {8000, 3600}, {kDot, {segment({15, -4}, {20, 1}, kLine), dot({20, 1}, 60, kDot)}}},
        {"Label40",   {8000, 3200}, {kDot, {segment({17, 0}, {20, 1}, kLine), dot({17, 0}, 60, kDot)}}},
        // Off the grid: the dot at (15.5, -0.5), the square's corner straight above it,
        // 100 twips up. The segment ends there, not on the line of step 27.
        {"Label41",   {7800, 3300}, {kDot, {segment({17, 0}, {15.5, -0.5}, kLine), dot({15.5, -0.5}, 60, kDot)}}},
        // Lies above the inert label Lbl1_2(1), on the same square.
        {"Label49",   {4800, 3000}, {kDot, {segment({1, 1}, {-4, -3}, kLine), dot({1, 1}, 60, kDot)}}},
        // Shares its square with Label39 and lies above it.
        {"Label50",   {8000, 3600}, {kDot, {segment({17, -2}, {7, 2}, kLine), dot({17, -2}, 60, kDot)}}},
        // The dot is drawn before the segment.
        {"Label51",   {8600, 3000}, {kDot, {dot({20, 1}, 60, kDot), segment({20, 1}, {15, -4}, kLine)}}},
        // Two segments: the two equations of step 17.
        {"Lbl1_1(0)", {600, 4600},  {kDot, {segment({-20, -7}, {-20, -6}, kLine), segment({-20, -7}, {-19, -7}, kLine), dot({-20, -7}, 60, kDot)}}},
        {"Lbl2_2(1)", {6000, 2800}, {kDot, {segment({7, 2}, {1, 1}, kLine), dot({7, 2}, 60, kDot)}}},
        {"Lbl3",      {2600, 4400}, {kDot, {segment({-10, -6}, {-18, -8}, kLine), dot({-10, -6}, 60, kDot)}}},
        // First point of the outline: a dot only.
        {"Lbl4",      {800, 4600},  {kDot, {dot({-19, -7}, 60, kDot)}}},
        {"Lbl5",      {1000, 4800}, {kDot, {segment({-18, -8}, {-19, -7}, kLine), dot({-18, -8}, 60, kDot)}}},
        {"Lbl6",      {2000, 3600}, {kDot, {segment({-13, -2}, {-19, -7}, kLine), dot({-13, -2}, 60, kDot)}}},
        {"Lbl7",      {7000, 2600}, {kDot, {segment({12, 3}, {17, -2}, kLine), dot({12, 3}, 60, kDot)}}},
        {"Lbl8",      {7000, 2200}, {kDot, {segment({12, 5}, {12, 3}, kLine), dot({12, 5}, 60, kDot)}}},
        {"Lbl9",      {6600, 2400}, {kDot, {segment({10, 4}, {12, 5}, kLine), dot({10, 4}, 60, kDot)}}},
        // The dot is drawn before the segment.
        {"Lbl10",     {6000, 2200}, {kDot, {dot({7, 5}, 60, kDot), segment({7, 5}, {10, 4}, kLine)}}},
        {"Lbl11",     {2000, 2600}, {kDot, {segment({-13, 3}, {-5, 6}, kLine), dot({-13, 3}, 60, kDot)}}},
        {"Lbl12",     {4600, 2000}, {kDot, {segment({0, 6}, {7, 5}, kLine), dot({0, 6}, 60, kDot)}}},
        {"Lbl13",     {3600, 2000}, {kDot, {segment({-5, 6}, {0, 6}, kLine), dot({-5, 6}, 60, kDot)}}},
        {"Lbl14",     {3800, 3800}, {kDot, {segment({-4, -3}, {-10, -6}, kLine), dot({-4, -3}, 60, kDot)}}},
    },
    .order = {
        "cmd29", "cmd28", "cmd27", "cmd26", "cmd25", "cmd24", "cmd23", "cmd22", "cmd21",
        "cmd19", "cmd18", "cmd17", "Cmd16", "Cmd15", "Cmd14", "Cmd13", "Cmd12", "Cmd11",
        "Cmd10", "Cmd9", "Cmd8", "Cmd7", "Cmd6", "Cmd5", "Cmd4", "Cmd3", "Cmd1", "Cmd2",
        "Label51", "Label50", "Label49", "Label48", "Label47", "Label46", "Label45", "Label44",
        "Label43", "Label42", "Label19", "Lbl1_1(0)", "Label41", "Label40", "Label39",
        "Label38", "Label37", "Label36", "Label35", "Label34", "Label33", "Label32", "Label31",
        "Label30", "Label29", "Label28", "Label27", "Label26", "Label25", "Label24", "Label23",
        "Label22", "Label21", "Label20", "Label18", "Label17", "Label16", "Label1", "ly5(0)",
        "ly5(1)", "Lbl14", "Label15", "Label14", "Label13", "Lbl13", "Lbl12", "Label12",
        "Lbl11", "Label11", "Lbl10", "Label10", "Lbl9", "Label9", "Lbl8", "Lbl7", "Label7",
        "Label8", "Lbl6", "Label6", "Lbl5", "Label5", "Lbl4", "Label4", "Lbl3", "Label3",
        "Label2", "Lbl2_2(1)", "Lbl1", "Lbl1_2(1)", "lym15(1)", "lym10(0)", "lym5(1)",
        "ly20(0)", "ly15(1)", "ly10(0)", "lx20(1)", "lx10(0)", "lx15(1)", "l0(1)", "lxm15(0)",
        "lxm10(1)", "lxm5(0)",
    },
};

}  // namespace sheets
