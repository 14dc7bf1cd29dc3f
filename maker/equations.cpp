// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/equations.h"

#include "notation/caption.h"

namespace maker {

// Computes the equations of a picture's lines from their points and groups them into the steps
// that reveal them. A line of n points gives n - 1 equations, each numbered by the point its
// segment starts from, while a lone point gives one numbered -1. Both equations() and steps() go
// through the lines in drawing order.
std::vector<Equation> equationsOf(const Picture& picture, int line) {
    const auto& points = picture.lines[line].points;
    std::vector<Equation> out;
    if (points.size() == 1) {
        // Half units are small fractions, so a caption always exists.
        out.push_back({line, -1, notation::caption(points[0].plane(), points[0].plane()).value_or("")});
        return out;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        out.push_back({line, static_cast<int>(i),
                       notation::caption(points[i].plane(), points[i + 1].plane()).value_or("")});
    return out;
}

// The line needs at least one point. With four points the result is segment 2, from points[2] to
// points[3].
Equation lastEquationOf(const Picture& picture, int line) {
    const auto& points = picture.lines[line].points;
    const std::size_t n = points.size();
    if (n == 1) return {line, -1, notation::caption(points[0].plane(), points[0].plane()).value_or("")};
    return {line, static_cast<int>(n - 2), notation::caption(points[n - 2].plane(), points[n - 1].plane()).value_or("")};
}

std::vector<Equation> equations(const Picture& picture) {
    std::vector<Equation> out;
    for (int l = 0; l < static_cast<int>(picture.lines.size()); ++l)
        for (Equation& e : equationsOf(picture, l)) out.push_back(std::move(e));
    return out;
}

std::vector<Step> steps(const Picture& picture) {
    std::vector<Step> out;
    const int per = picture.perStep < 1 ? 1 : picture.perStep;
    for (int l = 0; l < static_cast<int>(picture.lines.size()); ++l) {
        const std::string& heading = picture.lines[l].heading;
        for (Equation& e : equationsOf(picture, l)) {
            // True only for a line's first equation, numbered 0, or -1 for a dot. With two per
            // step, a line of three equations fills one step and half of another; a following line
            // with a heading opens a third, one without fills the second first.
            const bool opensGroup = !heading.empty() && e.segment <= 0;
            if (out.empty() || opensGroup || static_cast<int>(out.back().reveals.size()) >= per)
                out.push_back({opensGroup ? heading : std::string(), {}});
            out.back().reveals.push_back(std::move(e));
        }
    }
    return out;
}

}  // namespace maker
