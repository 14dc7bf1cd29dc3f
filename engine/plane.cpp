// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/plane.h"

namespace ex {

const PlaneGeometry& planeGeometry(Layout layout) {
    static const PlaneGeometry a{500, 7500, 100, 6500, 3900, 3300, 200,
                                 3250, 3350, {2900, 1900, 900, 4900, 5900, 6900},
                                 3850, 3950, {300, 1300, 2300, 4300, 5300, 6300}};
    static const PlaneGeometry b{500, 9500, 100, 7000, 4700, 3300, 200,
                                 3250, 3350, {700, 1700, 3700, 2700, 5700, 6700, 7700, 8700},
                                 4650, 4750, {300, 1300, 4300, 2300, 5300, 6300}};
    // Layout C's x ticks are drawn upwards, and it has none at x = 15.
    static const PlaneGeometry c{500, 9500, 100, 7000, 4700, 3400, 300,
                                 3450, 3350, {1700, 3200, 6200, 7700},
                                 4650, 4750, {400, 1900, 4900, 6400}};
    switch (layout) {
    case Layout::A: return a;
    case Layout::B: return b;
    case Layout::C: return c;
    }
    return a;
}

TwipPointF toTwips(Layout layout, PlanePoint p) {
    const PlaneGeometry& g = planeGeometry(layout);
    return {g.originX + g.unit * p.x, g.originY - g.unit * p.y};
}

void drawPlane(Canvas& canvas, Layout layout) {
    const PlaneGeometry& g = planeGeometry(layout);
    // Layout B's grid stops at 6900 while the box goes on to 7000: the plane
    // ends in an open white strip with the vertical lines running through it.
    canvas.filledBox(g.left, g.top, g.right, g.bottom, kWhite);
    canvas.setPenWidth(3);
    canvas.line(g.originX, g.top, g.originX, g.bottom, kBlack);
    canvas.line(g.left, g.originY, g.right, g.originY, kBlack);
    canvas.setPenWidth(1);
    for (int y = g.top; y <= g.bottom; y += g.unit) canvas.line(g.left, y, g.right, y, kBlack);
    for (int x = g.left; x <= g.right; x += g.unit) canvas.line(x, g.top, x, g.bottom, kBlack);
    canvas.setPenWidth(3);
    for (int x : g.xTicks) canvas.line(x, g.xTickTop, x, g.xTickBottom, kBlack);
    for (int y : g.yTicks) canvas.line(g.yTickLeft, y, g.yTickRight, y, kBlack);
}

}  // namespace ex
