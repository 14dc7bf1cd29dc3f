// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/step_equations.h"

#include <algorithm>
#include <tuple>

#include "notation/caption.h"

namespace maker {

std::vector<Equation> equationsOf(const Picture& picture, int line) {
    const auto& points = picture.lines[line].points;
    std::vector<Equation> out;
    if (points.size() == 1) {
        // Half units are small fractions, so a caption always exists.
        out.push_back({line, -1, notation::caption(points[0].plane(), points[0].plane()).value_or("")});
        return out;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        out.push_back(
            {line, static_cast<int>(i), notation::caption(points[i].plane(), points[i + 1].plane()).value_or("")});
    return out;
}

Equation lastEquationOf(const Picture& picture, int line) {
    const auto& points = picture.lines[line].points;
    const std::size_t n = points.size();
    if (n == 1) return {line, -1, notation::caption(points[0].plane(), points[0].plane()).value_or("")};
    return {line, static_cast<int>(n - 2),
            notation::caption(points[n - 2].plane(), points[n - 1].plane()).value_or("")};
}

std::vector<Equation> equations(const Picture& picture) {
    std::vector<Equation> out;
    for (int l = 0; l < static_cast<int>(picture.lines.size()); ++l)
        for (Equation& e : equationsOf(picture, l)) out.push_back(std::move(e));
    return out;
}

std::map<Point, int> firstReached(const Picture& picture) {
    std::map<Point, int> out;
    for (const Line& line : picture.lines)
        for (Point p : line.points) out.emplace(p, static_cast<int>(out.size()));
    return out;
}

Point drawingEnd(const std::map<Point, int>& reached, Point a, Point b) {
    return reached.at(a) >= reached.at(b) ? a : b;
}

namespace {

// The points an equation names: a segment's two ends, or a dot's point.
std::pair<Point, Point> endsOf(const Picture& picture, const Equation& e) {
    const auto& points = picture.lines[e.line].points;
    if (e.segment < 0) return {points[0], points[0]};
    return {points[e.segment], points[e.segment + 1]};
}

// Each segment's equation revealed no later than the first step that
// touches the point whose press draws it. A move can make a point touched
// earlier, so it repeats until nothing moves; every move goes to an earlier
// step, so it ends.
void revealWithTheirPress(const Picture& picture, std::vector<Step>& out) {
    const std::map<Point, int> reached = firstReached(picture);
    for (bool moved = true; moved;) {
        moved = false;
        std::map<Point, int> touched;
        std::map<std::pair<Point, Point>, int> revealed;  // a segment either way: its first step
        for (int s = 0; s < static_cast<int>(out.size()); ++s)
            for (const Equation& e : out[s].reveals) {
                const auto [a, b] = endsOf(picture, e);
                touched.emplace(a, s);
                touched.emplace(b, s);
                revealed.emplace(std::minmax(a, b), s);
            }
        for (int s = 0; s < static_cast<int>(out.size()); ++s) {
            auto& reveals = out[s].reveals;
            for (std::size_t i = 0; i < reveals.size();) {
                const auto [a, b] = endsOf(picture, reveals[i]);
                // The same segment drawn again has the same equation: where
                // it was revealed in time already, this one keeps its place.
                const int due = touched.at(drawingEnd(reached, a, b));
                if (reveals[i].segment < 0 || revealed.at(std::minmax(a, b)) <= due) {
                    ++i;
                    continue;
                }
                out[due].reveals.push_back(std::move(reveals[i]));
                reveals.erase(reveals.begin() + static_cast<std::ptrdiff_t>(i));
                moved = true;
            }
        }
    }
    // In drawing order within a step; a step left with nothing goes, and
    // its heading passes to the step after it unless that one has its own.
    auto drawingOrder = [](const Equation& x, const Equation& y) {
        return std::tie(x.line, x.segment) < std::tie(y.line, y.segment);
    };
    std::vector<Step> kept;
    std::string heading;
    for (Step& st : out) {
        if (st.reveals.empty()) {
            if (heading.empty()) heading = st.heading;
            continue;
        }
        std::sort(st.reveals.begin(), st.reveals.end(), drawingOrder);
        if (st.heading.empty()) st.heading = std::move(heading);
        heading.clear();
        kept.push_back(std::move(st));
    }
    out = std::move(kept);
}

}  // namespace

std::vector<Step> steps(const Picture& picture) {
    std::vector<Step> out;
    const int per = picture.perStep < 1 ? 1 : picture.perStep;
    for (int l = 0; l < static_cast<int>(picture.lines.size()); ++l) {
        const std::string& heading = picture.lines[l].heading;
        for (Equation& e : equationsOf(picture, l)) {
            const bool opensGroup = !heading.empty() && e.segment <= 0;
            if (out.empty() || opensGroup || static_cast<int>(out.back().reveals.size()) >= per)
                out.push_back({opensGroup ? heading : std::string(), {}});
            out.back().reveals.push_back(std::move(e));
        }
    }
    revealWithTheirPress(picture, out);
    return out;
}

}  // namespace maker
