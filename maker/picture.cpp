// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/picture.h"

#include <cmath>

namespace maker {

Grid gridOf(ex::Layout layout) {
    switch (layout) {
    case ex::Layout::A: return {-17, 18, -16, 16};
    case ex::Layout::B: return {-21, 24, -18, 16};
    case ex::Layout::C: break;
    }
    return {-14, 16, -12, 11};
}

bool holds(ex::Layout layout, Point p) {
    const Grid g = gridOf(layout);
    return p.x2 >= 2 * g.left && p.x2 <= 2 * g.right && p.y2 >= 2 * g.bottom && p.y2 <= 2 * g.top;
}

std::optional<ex::Layout> layoutFor(const Picture& picture) {
    if (picture.layout) return picture.layout;
    for (ex::Layout layout : {ex::Layout::C, ex::Layout::A, ex::Layout::B}) {
        bool all = true;
        for (const Line& line : picture.lines)
            for (Point p : line.points) all = all && holds(layout, p);
        if (all) return layout;
    }
    return std::nullopt;
}

Point snap(ex::PlanePoint p, bool halfUnits) {
    const double step = halfUnits ? 1 : 2;
    auto round = [&](double v) { return static_cast<int>(std::lround(2 * v / step) * step); };
    return {round(p.x), round(p.y)};
}

const char* layoutName(ex::Layout layout) {
    switch (layout) {
    case ex::Layout::A: return "A";
    case ex::Layout::B: return "B";
    case ex::Layout::C: break;
    }
    return "C";
}

}  // namespace maker
