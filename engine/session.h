// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of an exercise, with no widgets: which controls are shown, which
// label lies uppermost at a point, and what a click, a press or Esc does.
// The window mirrors this state and paints the canvas.
#pragma once

#include <QRect>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "records/exercise.h"

namespace engine {

// One control of the window, in the sheet's order of controls.
struct Control {
    enum Kind { Start, Clear, StepButton, Equation, Heading, AxisNumber, Inert, Target };
    Kind kind;
    std::string name;  // with its index, "Lbl1_1(0)"
    records::TwipRect rect;
    std::string caption;
    records::Font font;
    records::Align align = records::Align::Left;
    const records::Step* step = nullptr;  // the step a Start or step button runs
    const records::Target* target = nullptr;

    bool isButton() const { return kind == Start || kind == Clear || kind == StepButton; }
    bool isLabel() const { return !isButton(); }
};

// What an event was, for whoever follows the exercise (a recorder, a
// screen reader): the control that took it and what it did.
struct Outcome {
    enum Kind {
        Nothing,    // a hidden control, or Esc where no button takes it
        Step,       // the Start or a step button ran its step
        Clear,      // the Clear button
        Target,     // a target drew its segments and dots
        Label,      // a label that does nothing took the press
        Grid,       // a misplaced press on a black pixel of the grid: swallowed
        Marker,     // a misplaced press in the marker box drew the dot
        Misplaced,  // a misplaced press anywhere else: the message
    };
    Kind kind = Nothing;
    int control = -1;  // the button or label, for Step to Label
};

// What an event changed, for the window to act on.
struct Effect {
    QRect dirty;                // pixels of the canvas to repaint
    bool shownChanged = false;  // some control was shown or hidden
    bool message = false;       // show "Точка указана неправильно"
    Outcome outcome = {};
};

class Session {
public:
    explicit Session(const records::Sheet& sheet);

    const records::Sheet& sheet() const { return sheet_; }
    const Canvas& canvas() const { return canvas_; }
    const std::vector<Control>& controls() const { return controls_; }
    bool shown(int control) const { return shown_[control]; }

    // The control of that name ("Cmd17", "ly5(0)"), or -1.
    int find(std::string_view name) const;

    // The uppermost shown label under the point, or -1.
    int labelAt(records::TwipPoint p) const;

    // A click on a shown button or label; hidden controls take nothing.
    Effect click(int control);

    // A press on the window that no button took: it goes to the uppermost
    // label there, and where there is none to the misplaced-click check.
    Effect press(records::TwipPoint p);

    // A press of the keyboard's cursor, which lands on a node of the grid:
    // a black pixel, or a label over it, which would swallow a mouse press.
    // Where it reaches no target it misses as a mouse press on a blank
    // pixel there does (the message, or the marker's dot in its box), so
    // that a wrong node is told as a wrong click is.
    Effect pressNode(records::TwipPoint p);

    // The Esc key: a click on the cancel button, if the sheet has one.
    Effect cancel();

    // Whether a press can reach the target control as the window starts:
    // some pixel of its square has it uppermost among the labels, with no
    // button over that pixel. Targets are active from start-up on. Found for
    // every target at once when the session starts.
    bool reachable(int control) const;

    // For every control, where a press would reach it now, with what is shown
    // at this moment: the first pixel, top to bottom and left to right, that
    // has the target uppermost among the labels and no button over it.
    // Nothing for a control that is no target or that no press reaches.
    std::vector<std::optional<records::TwipPoint>> pressPoints() const;

    // The sheet's closing message is shown: every reachable target has drawn
    // since start-up or the last Clear.
    bool closingShown() const { return closingShown_; }

    // How many events have changed what is shown: a view that keeps a copy
    // of the shown controls, such as the accessible tree, rebuilds it only
    // when this has moved.
    int shownChanges() const { return shownChanges_; }

    // The pen of the targets' segments and dots, in pixels; 0, the one the
    // plane leaves (3). Wider for a pupil who sees poorly; the grid and so
    // where presses land stay as they are.
    void setDrawingPen(int pixels) { drawingPen_ = pixels; }

    static constexpr const char* kMessage = "Точка указана неправильно";

private:
    Effect runStep(const records::Step& step);
    Effect runClear();
    Effect runTarget(const records::Target& target);
    Effect misplaced(records::TwipPoint p);
    Effect missed(records::TwipPoint p);  // misplaced, off the grid's lines
    Effect counted(Effect effect);        // shownChanges_ moved where it changed what is shown
    void draw(const records::Drawing& drawing);
    void show(std::string_view name, bool on);
    std::vector<std::optional<records::TwipPoint>> findPresses(const std::vector<bool>& shown) const;

    const records::Sheet& sheet_;
    Canvas canvas_;
    std::vector<Control> controls_;
    std::vector<int> byName_;  // the controls' indices, sorted by name
    std::vector<bool> shown_;
    std::vector<bool> reachable_;  // by control
    // For the closing message: the reachable targets not yet drawn.
    std::vector<int> reachableTargets_;
    std::vector<bool> drawnTargets_;
    int toDraw_ = 0;
    bool closingShown_ = false;
    int shownChanges_ = 0;
    int drawingPen_ = 0;
};

// The closing message's rectangle, in twips.
inline records::TwipRect closingRect(const records::ClosingMessage& m) {
    return {m.at.x, m.at.y, m.size.width, m.size.height};
}

// The marker box of a misplaced click, the same window rectangle everywhere.
inline constexpr records::TwipRect kMarkerBox{2200, 2800, 200, 200};
inline constexpr records::TwipPoint kMarkerCentre{2300, 2900};
inline constexpr int kMarkerRadius = 60;

}  // namespace engine
