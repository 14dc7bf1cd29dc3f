// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/editor.h"

#include <algorithm>
#include <set>
#include <utility>

#include "maker/picture_limits.h"
#include "sheetfile/limits.h"

namespace maker {

// Holds one picture and changes it in steps that can be undone. Nearly every changing method first
// turns away what is out of range or alters nothing, then has begin() store the whole state, and
// only then edits now_, so a change turned away by those checks leaves both stacks alone. Adding
// or moving a point ends in keepWithinLimits, which may take the change back. The open line is
// stored with the picture, so undo and redo restore both.
Editor::Editor(Picture picture) { now_.picture = std::move(picture); }

// Call it after the checks and before the edit. It copies now_ rather than moving it, so
// references a caller already holds into the picture stay good.
void Editor::begin() {
    refusal_.clear();
    undo_.push_back(now_);
    if (undo_.size() > kMaxUndo) undo_.pop_front();
    redo_.clear();
    // The counter runs on past an undo: with revision 5 undone to 4, the next change gets 6, so a
    // save made at 5 is not mistaken for it.
    now_.revision = ++lastRevision_;
    appended_ = false;
}

bool Editor::keepWithinLimits(Point at) {
    // A press on a point draws only segments that end there, so while those
    // stay few the whole picture needs no look: nearly every change.
    std::set<std::pair<Point, Point>> ending;
    for (const Line& line : now_.picture.lines)
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const Point a = line.points[i - 1], b = line.points[i];
            if (a == at || b == at) ending.insert(std::minmax(a, b));
        }
    // The one added is for the point's own dot, which makeSheet draws after the segments.
    if (ending.size() + 1 <= sheetfile::kMaxItemsPerDrawing) return true;
    auto beyond = beyondLimits(now_.picture);
    if (!beyond) return true;
    // Relies on begin() having just stored the state before the change. Restoring it here rather
    // than through undo() leaves the refused change out of redo, and the old revision comes back
    // with it.
    now_ = std::move(undo_.back());
    undo_.pop_back();
    refusal_ = std::move(*beyond);
    return false;
}

// A negative index asks about the line alone, as deleteLine, setStyle and setHeading do with -1.
bool Editor::valid(int line, int index) const {
    const auto& lines = now_.picture.lines;
    if (line < 0 || line >= static_cast<int>(lines.size())) return false;
    return index < 0 || index < static_cast<int>(lines[line].points.size());
}

int Editor::currentLine() const {
    if (now_.open >= 0) return now_.open;
    return static_cast<int>(now_.picture.lines.size()) - 1;
}

bool Editor::addPoint(Point p) {
    if (!holds(records::Layout::B, p) || (!now_.picture.halfUnits && !p.isWhole())) return false;
    if (now_.picture.layout && !holds(*now_.picture.layout, p)) return false;
    auto& lines = now_.picture.lines;
    if (now_.open >= 0 && lines[now_.open].points.back() == p) return false;
    // Worked out before the edit, since a newly started line is then open and last as well but
    // does not count as an append. It is stored only after begin(), which resets appended_.
    const bool append = now_.open >= 0 && now_.open + 1 == static_cast<int>(lines.size());
    begin();
    if (now_.open < 0) {
        lines.push_back({{}, style, {}});
        now_.open = static_cast<int>(lines.size()) - 1;
    }
    lines[now_.open].points.push_back(p);
    appended_ = append;
    return keepWithinLimits(p);
}

// The next change stores the closed state, so undoing the first point of a new line leaves no line
// open.
void Editor::endLine() {
    // Not a change of the picture: nothing to undo.
    now_.open = -1;
}

bool Editor::movePoint(int line, int index, Point to) {
    if (!valid(line, index) || !holds(layoutFor(now_.picture).value_or(records::Layout::B), to)) return false;
    if (!now_.picture.halfUnits && !to.isWhole()) return false;
    auto& points = now_.picture.lines[line].points;
    if (points[index] == to) return false;
    // A move onto a neighbour would leave a segment of no length.
    if ((index > 0 && points[index - 1] == to) ||
        (index + 1 < static_cast<int>(points.size()) && points[index + 1] == to))
        return false;
    begin();
    now_.picture.lines[line].points[index] = to;
    return keepWithinLimits(to);
}

bool Editor::deletePoint(int line, int index) {
    if (!valid(line, index) || index < 0) return false;
    begin();
    auto& lines = now_.picture.lines;
    auto& points = lines[line].points;
    // The slot at `index` now holds the point that followed. In A, B, A, taking out B leaves A, A;
    // the second A goes too, and the line ends as a dot.
    points.erase(points.begin() + index);
    // Joining the neighbours of the point must not leave a segment of no length.
    if (index > 0 && index < static_cast<int>(points.size()) && points[index - 1] == points[index])
        points.erase(points.begin() + index);
    if (points.empty()) {
        lines.erase(lines.begin() + line);
        if (now_.open == line) now_.open = -1;
        else if (now_.open > line) --now_.open;
    }
    return true;
}

bool Editor::movePointAt(Point at, Point to) {
    // A point may be drawn more than once; the first that may move goes.
    const auto& lines = now_.picture.lines;
    // A try refused for a limit restores the same points, so the search can go on to the next one
    // drawn there.
    for (int l = static_cast<int>(lines.size()) - 1; l >= 0; --l)
        for (int i = 0; i < static_cast<int>(lines[l].points.size()); ++i)
            if (lines[l].points[i] == at && movePoint(l, i, to)) return true;
    return false;
}

bool Editor::deletePointAt(Point at) {
    const auto& lines = now_.picture.lines;
    // Goes backwards within a line too: a closed line A, B, C, A loses its last A, where a move
    // tries the first.
    for (int l = static_cast<int>(lines.size()) - 1; l >= 0; --l)
        for (int i = static_cast<int>(lines[l].points.size()) - 1; i >= 0; --i)
            if (lines[l].points[i] == at) return deletePoint(l, i);
    return false;
}

bool Editor::deleteLine(int line) {
    if (!valid(line, -1)) return false;
    begin();
    now_.picture.lines.erase(now_.picture.lines.begin() + line);
    if (now_.open == line) now_.open = -1;
    else if (now_.open > line) --now_.open;
    return true;
}

bool Editor::setStyle(int line, const Style& s) {
    if (!valid(line, -1) || now_.picture.lines[line].style == s) return false;
    begin();
    now_.picture.lines[line].style = s;
    return true;
}

bool Editor::setHeading(int line, const std::string& heading) {
    if (!valid(line, -1) || now_.picture.lines[line].heading == heading) return false;
    begin();
    now_.picture.lines[line].heading = heading;
    return true;
}

bool Editor::setTitle(const std::string& title) {
    if (now_.picture.title == title) return false;
    begin();
    now_.picture.title = title;
    return true;
}

bool Editor::setLayout(std::optional<records::Layout> layout) {
    if (now_.picture.layout == layout) return false;
    if (layout)
        for (const Line& l : now_.picture.lines)
            for (Point p : l.points)
                if (!holds(*layout, p)) return false;
    begin();
    now_.picture.layout = layout;
    return true;
}

bool Editor::setHalfUnits(bool half) {
    if (now_.picture.halfUnits == half) return false;
    // Points are never rounded here: one on a half unit keeps the setting on.
    if (!half)
        for (const Line& l : now_.picture.lines)
            for (Point p : l.points)
                if (!p.isWhole()) return false;
    begin();
    now_.picture.halfUnits = half;
    return true;
}

bool Editor::setPerStep(int perStep) {
    if (perStep < 1 || perStep > 10 || now_.picture.perStep == perStep) return false;
    begin();
    now_.picture.perStep = perStep;
    return true;
}

bool Editor::setClosing(const std::string& closing) {
    if (now_.picture.closing == closing) return false;
    begin();
    now_.picture.closing = closing;
    return true;
}

void Editor::replace(Picture picture) {
    begin();
    now_.picture = std::move(picture);
    // The index belonged to the lines of the picture replaced.
    now_.open = -1;
}

bool Editor::undo() {
    if (undo_.empty()) return false;
    redo_.push_back(std::move(now_));
    now_ = std::move(undo_.back());
    undo_.pop_back();
    appended_ = false;
    return true;
}

bool Editor::redo() {
    if (redo_.empty()) return false;
    // Needs no trimming: a redo only returns a state that an undo took off, and begin() empties
    // redo_, so both stacks together stay within kMaxUndo.
    undo_.push_back(std::move(now_));
    now_ = std::move(redo_.back());
    redo_.pop_back();
    appended_ = false;
    return true;
}

}  // namespace maker
