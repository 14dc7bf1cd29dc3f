// Дельфин: the outline of a dolphin with its eye, on layout A. The step
// "Шаг 24" draws the segment that closes the outline itself.
#include "sheets/sheets.h"

namespace sheets {
using namespace ex;

namespace {
constexpr Rgb kLine = Rgb{0, 0, 255};  // outline and eye: segments, dots and fill
}  // namespace

const Sheet delfin{
    .program = "Дельфин",
    .alias = "delfin",
    .title = "Дельфин",
    .form = "Дельфин",
    .caption = "Дельфин",
    .client = {13545, 10380},
    .placement = Placement::Default,
    .clientPosition = {60, 420},
    .background = kDefaultBackground,
    .layout = Layout::A,
    .start = {"Cmd1", "Начать", {9240, 120}, kSystemFont},
    // Esc presses the Clear button here; cmd16 is an ordinary step button.
    .clear = {"cmd25", "Очистить", {11040, 120}, kSystemFont, /*cancel*/ true},
    .labels = {
        {StaticLabel::AxisNumber, "ly15(0)",  "15",  {3840, 240},   {375, 375}},
        {StaticLabel::AxisNumber, "ly10(1)",  "10",  {3840, 1200},  {495, 375}},
        {StaticLabel::AxisNumber, "ly5(0)",   "5",   {3840, 2280},  {495, 495}},
        {StaticLabel::AxisNumber, "lym5(1)",  "-5",  {3360, 4080},  {495, 615}},
        {StaticLabel::AxisNumber, "lym10(0)", "-10", {3360, 5160},  {615, 375}},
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
        // button, caption, at, reveals {name, caption, at, width}, next[, drawing]
        {"Cmd1",  "Начать", {9240, 120},   {{"Lbl1", "[5;9] y=0,75x+1,25", {8280, 720}, 1935}}, "Cmd2"},
        // The target at (7, 8) draws it as the horizontal (7, 8) -> (9, 8).
        {"Cmd2",  "Шаг 2",  {10440, 720},  {{"Label2", "[7;9] y=-2x-10", {8280, 1080}, 1935}}, "Cmd3"},
        {"Cmd3",  "Шаг 3",  {10440, 1080}, {{"Label3", "[5;7] y=0,5x+4,5", {8280, 1440}, 1935}}, "Cmd4"},
        {"Cmd4",  "Шаг 4",  {10440, 1440}, {{"Label4", "[2;5] y=-1/3x+26/3", {8280, 1800}, 1935}}, "Cmd5"},
        {"Cmd5",  "Шаг 5",  {10440, 1800}, {{"Label5", "[0;2] y=8", {8280, 2160}, 1935}}, "Cmd6"},
        {"Cmd6",  "Шаг 6",  {10440, 2160}, {{"Label6", "[-2;0] y=0,5x+8", {8280, 2520}, 1935}}, "Cmd7"},
        {"Cmd7",  "Шаг 7",  {10440, 2520}, {{"Label7", "[-7;-2] y=-0,4x+6,2", {8280, 2880}, 1935}}, "Cmd8"},
        {"Cmd8",  "Шаг 8",  {10440, 2880}, {{"Label8", "[-7;-4] y=-4/3x-1/3", {8280, 3240}, 1935}}, "Cmd9"},
        {"Cmd9",  "Шаг 9",  {10440, 3240}, {{"Label9", "[-7;-4] y=2/3x+23/3", {8280, 3600}, 1935}}, "Cmd10"},
        {"Cmd10", "Шаг 10", {10440, 3600}, {{"Label10", "[-9;-7] y=1,5x+13,5", {8280, 3960}, 1935}}, "Cmd11"},
        // A blank stands before the bracket.
        {"Cmd11", "Шаг 11", {10440, 3960}, {{"Label11", "x=-9 при y [-7;0]", {8280, 4320}, 1935}}, "Cmd12"},
        {"Cmd12", "Шаг 12", {10440, 4320}, {{"Label12", "[-9;-8] y=-5x-52", {8280, 4680}, 1935}}, "Cmd13"},
        // The target at (-13, -15) draws it between the grid points (-13, -15) and (-8, -12).
        {"Cmd13", "Шаг 13", {10440, 4680}, {{"Label13", "[-13;-8] y=0,6x-7,5", {8280, 5040}, 1935}}, "Cmd14"},
        {"Cmd14", "Шаг 14", {10440, 5040}, {{"Label14", "[-13;-8] y=0,2x-12,4", {8280, 5400}, 2175}}, "Cmd15"},
        // Cyrillic х before -50/3; every other equation has the Latin x.
        {"Cmd15", "Шаг 15", {10440, 5400}, {{"Label15", "[-8;-5] y=-1/3х-50/3", {8280, 5760}, 1935}}, "cmd16"},
        {"cmd16", "Шаг 16", {10440, 5760}, {{"Label16", "[-7;-5] y=-3x-30", {8280, 6120}, 1695}}, "Cmd17"},
        {"Cmd17", "Шаг 17", {10440, 6120}, {{"Label17", "[-7;-6] y=3x+12", {8280, 6480}, 1815}}, "Cmd18"},
        {"Cmd18", "Шаг 18", {10440, 6480}, {{"Label18", "[-6;-5] y=x", {8280, 6840}, 1815}}, "Cmd19"},
        // Two minus signs before the 5.
        {"Cmd19", "Шаг 19", {10440, 6840}, {{"Label19", "[--5;-4] y=-2x-15", {8280, 7200}, 1815}}, "cmd20"},
        {"cmd20", "Шаг 20", {10440, 7200}, {{"Label20", "[-4;-3] y=4x+9", {8280, 7560}, 1815}}, "cmd21"},
        // The target at the origin draws it from (-3, -3), where step 20 ends.
        {"cmd21", "Шаг 21", {10440, 7560}, {{"Label21", "[-4;0] y=x", {8280, 7920}, 1815}}, "cmd22"},
        {"cmd22", "Шаг 22", {10440, 7920}, {{"Label22", "[0;4] y=0,5x", {8280, 8280}, 1815}}, "cmd23"},
        {"cmd23", "Шаг 23", {10440, 8280}, {{"Label23", "[4;8] y=x-2", {8280, 8640}, 1815}}, "cmd24"},
        // Draws the closing segment on every press, with no dot.
        {"cmd24", "Шаг 24", {10440, 8640}, {{"Label24", "[8;9] y=2x-10", {8280, 9000}, 1815}}, "cmd26",
         Drawing{kLine, {segment({8, 6}, {9, 8}, kLine)}}},
        // The last step: the eye's point.
        {"cmd26", "Шаг 25", {10440, 9000}, {{"Label26", "(2;6)", {8280, 9360}, 1815}}, nullptr},
    },
    .targets = {
        // name, hit square, {fill colour, items in drawing order}[, caption];
        // most dots lie at the first point of their segment
        {"Label25", {5400, 2000}, {kLine, {segment({8, 6}, {4, 2}, kLine), dot({8, 6}, 60, kLine)}}},
        {"lbl2",    {2600, 4400}, {kLine, {segment({-6, -6}, {-7, -9}, kLine), dot({-6, -6}, 60, kLine)}}},
        // The outline's first point: a dot only.
        {"Lbl3",    {4800, 2200}, {kLine, {dot({5, 5}, 60, kLine)}}},
        {"Lbl4",    {5600, 1600}, {kLine, {segment({5, 5}, {9, 8}, kLine), dot({9, 8}, 60, kLine)}}},
        {"Lbl5",    {5200, 1600}, {kLine, {segment({7, 8}, {9, 8}, kLine), dot({7, 8}, 60, kLine)}}},
        // The one target with a caption, clipped to its square.
        {"Lbl6",    {4800, 1800}, {kLine, {segment({7, 8}, {5, 7}, kLine), dot({5, 7}, 60, kLine)}}, " имтттт"},
        {"Lbl7",    {4200, 1600}, {kLine, {segment({2, 8}, {5, 7}, kLine), dot({2, 8}, 60, kLine)}}},
        {"Lbl8",    {3800, 1600}, {kLine, {segment({2, 8}, {0, 8}, kLine), dot({0, 8}, 60, kLine)}}},
        {"Lbl9",    {3400, 1800}, {kLine, {segment({-2, 7}, {0, 8}, kLine), dot({-2, 7}, 60, kLine)}}},
        {"Lbl10",   {2400, 1400}, {kLine, {segment({-7, 9}, {-2, 7}, kLine), dot({-7, 9}, 60, kLine)}}},
        {"Lbl11",   {3000, 2200}, {kLine, {segment({-7, 9}, {-4, 5}, kLine), dot({-4, 5}, 60, kLine)}}},
        {"Lbl12",   {2400, 2600}, {kLine, {segment({-7, 3}, {-4, 5}, kLine), dot({-7, 3}, 60, kLine)}}},
        {"Lbl13",   {2000, 3200}, {kLine, {segment({-7, 3}, {-9, 0}, kLine), dot({-9, 0}, 60, kLine)}}},
        {"Lbl14",   {2000, 4600}, {kLine, {segment({-9, -7}, {-9, 0}, kLine), dot({-9, -7}, 60, kLine)}}},
        {"Lbl15",   {2200, 5600}, {kLine, {segment({-9, -7}, {-8, -12}, kLine), dot({-8, -12}, 60, kLine)}}},
        {"Lbl16",   {1200, 6200}, {kLine, {segment({-13, -15}, {-8, -12}, kLine), dot({-13, -15}, 60, kLine)}}},
        {"Lbl17",   {2200, 6000}, {kLine, {segment({-13, -15}, {-8, -14}, kLine), dot({-8, -14}, 60, kLine)}}},
        {"Lbl18",   {2800, 6200}, {kLine, {segment({-5, -15}, {-8, -14}, kLine), dot({-5, -15}, 60, kLine)}}},
        {"Lbl19",   {2400, 5000}, {kLine, {segment({-7, -9}, {-5, -15}, kLine), dot({-7, -9}, 60, kLine)}}},
        {"lbl20",   {2800, 4200}, {kLine, {segment({-5, -5}, {-6, -6}, kLine), dot({-5, -5}, 60, kLine)}}},
        {"lbl21",   {3000, 4600}, {kLine, {segment({-5, -5}, {-4, -7}, kLine), dot({-4, -7}, 60, kLine)}}},
        {"lbl22",   {3200, 3800}, {kLine, {segment({-3, -3}, {-4, -7}, kLine), dot({-3, -3}, 60, kLine)}}},
        {"lbl23",   {3800, 3200}, {kLine, {segment({-3, -3}, {0, 0}, kLine), dot({0, 0}, 60, kLine)}}},
        {"lbl24",   {4600, 2800}, {kLine, {segment({4, 2}, {0, 0}, kLine), dot({4, 2}, 60, kLine)}}},
        // The eye: a dot and no segment.
        {"lbl26",   {4200, 2000}, {kLine, {dot({2, 6}, 60, kLine)}}},
    },
    .order = {"cmd26", "cmd16", "cmd25", "cmd24", "cmd23", "cmd22", "cmd21", "cmd20", "Cmd19",
               "Cmd18", "Cmd17", "Cmd15", "Cmd14", "Cmd13", "Cmd12", "Cmd11", "Cmd10", "Cmd9",
               "Cmd8", "Cmd7", "Cmd6", "Cmd5", "Cmd4", "Cmd3", "Cmd1", "Cmd2", "Label26", "lbl24",
               "lbl23", "lbl22", "lbl26", "lbl21", "lbl20", "Label25", "lbl2", "Label24", "Label23",
               "Label22", "Label21", "Label20", "Label19", "Lbl19", "Lbl18", "Lbl17", "Lbl16",
               "Lbl15", "Label18", "Label17", "Label16", "Lbl14", "Label15", "Label14", "Label13",
               "Lbl13", "Lbl12", "Label12", "Lbl11", "Label11", "Lbl10", "Label10", "Lbl9",
               "Label9", "Lbl8", "Lbl7", "Label7", "Label8", "Lbl6", "Label6", "Lbl5", "Label5",
               "Lbl4", "Label4", "Lbl3", "Label3", "Label2", "Lbl1", "lym15(1)", "lym10(0)",
               "lym5(1)", "ly15(0)", "ly10(1)", "ly5(0)", "lx15(1)", "lx10(0)", "lx5(1)", "l0(1)",
               "lxm15(0)", "lxm10(1)", "lxm5(0)"},
};

}  // namespace sheets
