// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Editing a picture with undo and redo of every change. Each change keeps
// the picture as it was: a picture is a few kilobytes, so a copy is cheaper
// and surer than an inverse for every kind of change.
#pragma once

#include <QString>
#include <deque>

#include "maker/picture.h"

namespace maker {

class Editor {
public:
    explicit Editor(Picture picture = {});

    const Picture& picture() const { return now_.picture; }
    // The line that clicks extend, or -1 when the next click starts a line.
    int openLine() const { return now_.open; }
    // Names the state of the picture: every change makes a new one, and
    // undo and redo bring back the one of the state they return to, so that
    // undoing back to a save counts as saved again.
    long revision() const { return now_.revision; }

    // Whether the picture differs from the state last marked saved, as a
    // clean undo stack would tell: undo and redo back to it count as saved.
    bool isModified() const { return now_.revision != saved_; }
    void setSaved() { saved_ = now_.revision; }
    // No state is saved: a drawing restored after a crash, saved nowhere.
    void setSavedNowhere() { saved_ = -1; }

    // The line that headings, styles and "delete the line" act on: the open
    // line, or else the last; -1 when there is none.
    int currentLine() const;

    // The style and heading a new line takes.
    Style style;

    // Adds a point to the open line or starts a line with it. Nothing
    // happens (false) for the point the open line ends with, for a point
    // no layout holds, or where a press on the point would then draw more
    // than a sheet file lets one press draw (see refusal()).
    bool addPoint(Point p);
    // The next click starts a new line; a line of one point stays a dot.
    void endLine();

    // Refused (false) like addPoint where the press on `to` would draw too much.
    bool movePoint(int line, int index, Point to);
    bool deletePoint(int line, int index);  // a line left empty goes too
    // The same for the point drawn at `at`, as the plane knows it: lines
    // drawn later lie on top, so the last line's point is the one taken.
    bool movePointAt(Point at, Point to);
    bool deletePointAt(Point at);
    bool deleteLine(int line);
    bool setStyle(int line, const Style& s);
    bool setHeading(int line, const std::string& heading);

    bool setTitle(const std::string& title);
    bool setLayout(std::optional<records::Layout> layout);
    bool setHalfUnits(bool half);
    bool setPerStep(int perStep);
    bool setClosing(const std::string& closing);
    // Starts over from another picture, as one change.
    void replace(Picture picture);

    // Why the last add or move was refused, for the window to say; empty
    // where it was not refused for a limit.
    const QString& refusal() const { return refusal_; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

    // Whether the last change appended one point to the last line, so that
    // a view may draw only that segment and add only its equation.
    bool lastWasAppend() const { return appended_; }

    static constexpr std::size_t kMaxUndo = 1000;

private:
    struct State {
        Picture picture;
        int open = -1;
        long revision = 0;
    };
    void begin();                     // keeps the state before a change
    bool keepWithinLimits(Point at);  // undoes a change past the limits
    bool valid(int line, int index) const;

    State now_;
    std::deque<State> undo_, redo_;
    long lastRevision_ = 0;  // never handed out twice
    long saved_ = 0;         // the revision saved, or -1
    QString refusal_;
    bool appended_ = false;
};

}  // namespace maker
