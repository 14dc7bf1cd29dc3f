// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records of an exercise sheet.
//
// A sheet is constant data that reads like the worksheet it came from: the
// window, the two big buttons, the static labels, the chain of steps with the
// equation labels each reveals, the targets with their drawings, and the order
// of controls that decides which label lies above which. The engine builds the
// window from it and holds no code for any particular picture. The records
// own their text, in UTF-8; a text the sheet file may leave out is optional.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/colour.h"
#include "records/text.h"
#include "records/units.h"

namespace records {

enum class Layout { A, B, C };
enum class Placement { Default, Manual };
enum class Align { Left, Centre };

// A font as the sheet names it; the engine maps the family to a face that
// the machine has. No family is the window's default font.
struct Font {
    std::optional<Text> family = std::nullopt;
    double points = 0;
    bool bold = false;
    bool underline = false;
};

inline const Font kDefaultFont{};
inline const Font kStartFont{"Arial", 9.75, true};
inline const Font kClearFont{"Times New Roman", 9.75, true};
inline const Font kSystemFont{"System", 9.75, true};
inline const Font kEquationFont{"MS Sans Serif", 9.75, true};
inline const Font kAxisNumberFont{"MS Sans Serif", 8.25, true};

inline constexpr TwipSize kBigButtonSize{1335, 375};
inline constexpr TwipSize kStepButtonSize{735, 255};
inline constexpr int kEquationHeight = 255;
inline constexpr TwipSize kTargetSize{240, 240};
inline constexpr Rgb kDefaultBackground = fromBgr(0xFFC0C0);
inline constexpr Rgb kBigButtonFace = fromBgr(0x8080FF);

// The largest client area, in pixels, that a 1366 x 768 screen holds with a
// frame and a 40-px panel: a sheet being made keeps within it, and the check
// warns of any that does not. A 1024 x 768 screen holds the narrower one.
inline constexpr int kMaxClientWidth = 1360;
inline constexpr int kMaxClientHeight = 700;
inline constexpr int kSmallClientWidth = 1018;

// One item of a drawing: a segment from `a` to `b` in `colour`, or a dot at
// `a` of `radius` twips, outlined in `colour` and filled with the fill colour.
struct Item {
    enum Kind { Segment, Dot };
    Kind kind = Segment;
    PlanePoint a;
    PlanePoint b;
    int radius = 0;
    Rgb colour;
};

constexpr Item segment(PlanePoint from, PlanePoint to, Rgb colour) { return {Item::Segment, from, to, 0, colour}; }
constexpr Item dot(PlanePoint centre, int radius, Rgb outline) { return {Item::Dot, centre, {}, radius, outline}; }

// The fill colour is set (fill style solid) before the items are drawn.
struct Drawing {
    Rgb fill;
    std::vector<Item> items;
};

// The Start or the Clear button.
struct Button {
    Text name;
    Text caption;
    TwipPoint at;
    Font font;
    bool cancel = false;  // the Esc key presses it
    TwipSize size = kBigButtonSize;
    Rgb face = kBigButtonFace;
};

// Labels that are there from start-up: headings, axis numbers, and
// caption-less labels without a click action (`Inert`).
struct StaticLabel {
    enum Kind { Heading, AxisNumber, Inert };
    Kind kind;
    Text name;  // with its index, e.g. "ly5(0)"
    Text caption;
    TwipPoint at;
    TwipSize size;
    Font font = kAxisNumberFont;
    Align align = Align::Centre;
    // Sized to its caption when the sheet was laid out; `size` is that
    // fitted size, and the engine keeps it as it stands.
    bool fitsCaption = false;
};

// An equation label; hidden until its step reveals it.
struct EquationLabel {
    Text name;
    Text caption;
    TwipPoint at;
    int width;
    Align align = Align::Left;
    int height = kEquationHeight;
    Font font = kEquationFont;
};

// One press of a step's button: step 1 is the Start button, whose place and
// font are those of `Sheet::start`.
struct Step {
    Text button;
    Text caption;  // "Начать", "Шаг 2", ...
    TwipPoint at;
    std::vector<EquationLabel> reveals;
    std::optional<Text> next;  // none for the last step
    std::optional<Drawing> drawing = std::nullopt;
    TwipSize size = kStepButtonSize;
};

// An invisible square on a point of the picture.
struct Target {
    Text name;
    TwipPoint square;  // top-left of the 240 x 240 hit square
    Drawing drawing;
    std::optional<Text> caption = std::nullopt;  // drawn in the default font, clipped
};

// A message shown once every target a press can reach has drawn, painted
// like a static label; it takes no press.
struct ClosingMessage {
    Text caption;
    TwipPoint at;
    TwipSize size;
    Font font = kEquationFont;
    Align align = Align::Centre;
};

struct Sheet {
    Text program;  // "Краб"
    Text alias;    // Latin alias, "krab"
    Text title;    // caption of the message box
    Text form;
    Text caption;  // window title
    TwipSize client;
    Placement placement;
    TwipPoint clientPosition;  // used with manual placement only
    Rgb background;
    Layout layout;
    Button start;
    Button clear;
    std::vector<StaticLabel> labels;
    std::vector<Step> steps;
    std::vector<Target> targets;
    std::vector<Text> order;  // every control, uppermost first
    std::optional<ClosingMessage> closing = std::nullopt;
};

}  // namespace records
