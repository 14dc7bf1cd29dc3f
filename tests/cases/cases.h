// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kinds of case that several sheets share, as plain rows: each sheet's
// header beside this one fills a SheetCases with its own, and
// tests/cases_test.cpp runs one test body per kind over the rows of every
// sheet. A sheet leaves a kind empty where it has no such case.
#pragma once

#include <QRect>
#include <optional>
#include <vector>

#include "records/colour.h"
#include "records/exercise.h"
#include "records/units.h"

namespace cases {

using records::PlanePoint;
using records::Rgb;
using records::TwipPoint;

// A place in the window: a position in twips, or a point of the plane.
struct Spot {
    Spot(TwipPoint t) : twip(t) {}
    Spot(PlanePoint p) : point(p), onPlane(true) {}
    TwipPoint twip{};
    PlanePoint point{};
    bool onPlane = false;
};

// The colour a place shows; with a radius (twips), a filled dot of that
// radius there.
struct Probe {
    Spot at;
    Rgb colour;
    int dotRadius = 0;
};

// A pixel of the window at start-up.
struct PlaneCase {
    const char* tag;
    TwipPoint at;
    Rgb colour;
};

// An equation label that a step reveals: its caption and its place (twips)
// where the case names them.
struct Reveal {
    const char* name;
    const char* caption = nullptr;
    std::optional<QRect> rect = std::nullopt;
};

// One press of a step button, after the steps before it: exactly these
// labels, in this order, and the next button appear; nothing hides, nothing
// is drawn, and the same button again changes nothing.
struct StepCase {
    const char* tag;
    int step;                       // from 1
    const char* button = nullptr;   // the chain's own unless named
    const char* caption = nullptr;  // the button's, when checked
    std::optional<TwipPoint> at = std::nullopt;
    std::vector<Reveal> labels = {};
    const char* next = nullptr;  // none after the last step
    const char* nextCaption = nullptr;
    std::optional<TwipPoint> nextAt = std::nullopt;
};

// A label's caption; with a step, the label shows only from that step on.
struct CaptionCase {
    const char* tag;
    const char* label;
    const char* caption;
    int step = 0;
};

// A button after the last step: shown, with its caption, at its place.
struct ButtonCase {
    const char* tag;
    const char* name;
    const char* caption;
    TwipPoint at;
};

// Esc where it is the Start button's key: after `steps` steps and a press,
// Esc reveals what Start does, once, and never clears.
struct EscStartCase {
    const char* tag;
    int steps = 0;
    std::optional<Spot> press = std::nullopt;
    std::vector<const char*> shown = {};  // after Esc
    std::vector<const char*> hidden = {};
    std::vector<Probe> after = {};
    std::vector<const char*> buttons = {};  // all the shown buttons, when checked
};

// The Clear button or Esc, where Esc is the Clear button's key: after
// `steps` steps and the presses, the window is as at start-up.
struct ClearCase {
    const char* tag;
    int steps = 0;
    std::vector<Spot> presses = {};
    const char* button = nullptr;                     // Esc unless named
    std::optional<TwipPoint> pressAt = std::nullopt;  // a press on the button's place instead
    std::vector<Probe> drawn = {};                    // before the clear
    std::vector<Probe> after = {};
    std::vector<const char*> shown = {};
    std::vector<const char*> hidden = {};
    std::vector<const char*> buttons = {};     // all the shown buttons, when checked
    bool equationsHidden = false;              // every equation label, by its kind
    std::optional<Probe> then = std::nullopt;  // a target pressed afterwards
    std::vector<const char*> restart = {};     // Start afterwards reveals these
};

// A press that reaches no target: nothing is drawn, and the message comes
// where the press lies outside every control.
struct MisplacedCase {
    const char* tag;
    TwipPoint at;
    bool message;
    Qt::MouseButton button = Qt::LeftButton;
    int steps = 0;
    std::vector<const char*> revealed = {};   // shown after the steps
    std::optional<Rgb> pixel = std::nullopt;  // the colour at the press
    std::optional<Rgb> notPixel = std::nullopt;
    bool noControl = false;  // no label at all lies there
};

// A target that draws its dot and no segment.
struct DotOnlyCase {
    const char* tag;
    PlanePoint point;
    Rgb colour;
    int radius = 60;  // twips
};

// A target: its dot at its own point, a segment to each end, no dot at
// those ends, nothing else; a second press changes nothing.
struct TargetCase {
    const char* tag;
    PlanePoint point;
    std::vector<PlanePoint> ends;
};
struct TargetColours {
    Rgb line;
    Rgb fill;  // the dot's inside
    Rgb ring;  // the dot's outline
};

// A target that draws another segment than its equation names.
struct OtherSegmentCase {
    const char* tag;
    PlanePoint target;
    PlanePoint drawn;                                // on the drawn segment
    std::optional<PlanePoint> named = std::nullopt;  // only on the named one
};

// The dot and its segments one over the other: the colour of the dot's
// centre, of a pixel inside the dot on a segment, of one away from them.
struct DotOrderCase {
    const char* tag;
    PlanePoint target;
    Rgb centre;
    std::optional<QPoint> along = std::nullopt;  // px from the centre
    Rgb alongColour{};
    QPoint aside;  // always the dot's colour
};

// The faces of the two big buttons.
struct FontCase {
    const char* start;
    const char* clear;
    bool clearInEngineFont;  // else in the Start button's face
};

struct SheetCases {
    const records::Sheet& sheet;
    const char* title;                    // of the message box
    std::vector<const char*> chain = {};  // the step buttons expected; the sheet's own if empty
    Rgb line{};                           // segments
    Rgb dot{};                            // dots
    std::vector<PlaneCase> plane = {};
    std::vector<StepCase> steps = {};
    std::vector<CaptionCase> captions = {};
    std::vector<ButtonCase> buttons = {};
    std::vector<const char*> absent = {};  // names no control has
    std::vector<EscStartCase> escStart = {};
    std::vector<ClearCase> clears = {};
    std::vector<MisplacedCase> misplaced = {};
    std::vector<DotOnlyCase> dotOnly = {};
    std::vector<TargetCase> targets = {};
    std::optional<TargetColours> targetColours = std::nullopt;
    std::vector<OtherSegmentCase> otherSegments = {};
    std::vector<DotOrderCase> dotOrder = {};
    std::optional<FontCase> fonts = std::nullopt;
};

// The buttons of a chain of steps, in order.
inline std::vector<const char*> buttonsOf(const std::vector<StepCase>& steps) {
    std::vector<const char*> out;
    for (const StepCase& s : steps) out.push_back(s.button);
    return out;
}

}  // namespace cases
