// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/picture.h"

#include <cmath>

namespace maker {

// Turns positions into half-unit points and tests them against the layouts' grids. The bounds are
// whole units, doubled before a point is compared, and the edges count as inside. layoutFor
// returns a layout already set without testing any point against it.
Grid gridOf(records::Layout layout) {
    switch (layout) {
    case records::Layout::A: return {-17, 18, -16, 16};
    case records::Layout::B: return {-21, 24, -18, 16};
    case records::Layout::C: break;
    }
    return {-14, 16, -12, 11};
}

bool holds(records::Layout layout, Point p) {
    const Grid g = gridOf(layout);
    return p.x2 >= 2 * g.left && p.x2 <= 2 * g.right && p.y2 >= 2 * g.bottom && p.y2 <= 2 * g.top;
}

std::optional<records::Layout> layoutFor(const Picture& picture) {
    if (picture.layout) return picture.layout;
    // Smallest grid first; a picture with no points passes the first test and gets C.
    for (records::Layout layout : {records::Layout::C, records::Layout::A, records::Layout::B}) {
        bool all = true;
        for (const Line& line : picture.lines)
            for (Point p : line.points) all = all && holds(layout, p);
        if (all) return layout;
    }
    return std::nullopt;
}

Point snap(records::PlanePoint p, bool halfUnits) {
    const double step = halfUnits ? 1 : 2;
    // Counts in half units: 2.3 becomes 4 on whole units and 5 on half units. Ties go away from
    // zero, and the result may lie outside every grid.
    auto round = [&](double v) { return static_cast<int>(std::lround(2 * v / step) * step); };
    return {round(p.x), round(p.y)};
}

const char* layoutName(records::Layout layout) {
    switch (layout) {
    case records::Layout::A: return "A";
    case records::Layout::B: return "B";
    case records::Layout::C: break;
    }
    return "C";
}

}  // namespace maker
