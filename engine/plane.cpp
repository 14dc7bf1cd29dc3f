// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/plane.h"

namespace engine {

// Holds the fixed measurements of the plane layouts, in twips, and paints a plane from them.
// planeGeometry() is the common source: toTwips() and drawPlane() both work from its origin, so
// converted points agree with the painted grid. The captions in axisNumbers() are a separate table
// with places of their own, and drawPlane() does not paint them. Both tables are built on the
// first call and returned by reference, so callers share them.
const PlaneGeometry& planeGeometry(records::Layout layout) {
    // Values go by position: the box's left, right, top and bottom, the origin, the unit, then the
    // ticks. The origin must lie whole units from the left and top edges, where the grid starts:
    // here 3400 / 200 = 17 and 3200 / 200 = 16. Ticks stand at every fifth unit, such as 3900 + 5
    // * 200 = 4900.
    static const PlaneGeometry a{500,
                                 7500,
                                 100,
                                 6500,
                                 3900,
                                 3300,
                                 200,
                                 3250,
                                 3350,
                                 {2900, 1900, 900, 4900, 5900, 6900},
                                 3850,
                                 3950,
                                 {300, 1300, 2300, 4300, 5300, 6300}};
    // The tick lists need no order, since each entry is drawn as a line of its own.
    static const PlaneGeometry b{500,
                                 9500,
                                 100,
                                 7000,
                                 4700,
                                 3300,
                                 200,
                                 3250,
                                 3350,
                                 {700, 1700, 3700, 2700, 5700, 6700, 7700, 8700},
                                 4650,
                                 4750,
                                 {300, 1300, 4300, 2300, 5300, 6300}};
    // Layout C's x ticks are drawn upwards, and it has none at x = 15.
    static const PlaneGeometry c{500,
                                 9500,
                                 100,
                                 7000,
                                 4700,
                                 3400,
                                 300,
                                 3450,
                                 3350,
                                 {1700, 3200, 6200, 7700},
                                 4650,
                                 4750,
                                 {400, 1900, 4900, 6400}};
    switch (layout) {
    case records::Layout::A: return a;
    case records::Layout::B: return b;
    case records::Layout::C: return c;
    }
    return a;
}

// The places are written out, not derived from planeGeometry(): moving an origin or changing a
// unit there means editing these rows as well.
const std::vector<records::StaticLabel>& axisNumbers(records::Layout layout) {
    auto axis = [](const char* name, const char* caption, records::TwipPoint at, records::TwipSize size) {
        return records::StaticLabel{records::StaticLabel::AxisNumber, name, caption, at, size};
    };
    static const std::vector<records::StaticLabel> a{
        axis("lym15(1)", "-15", {3480, 6120}, {375, 375}), axis("lym10(0)", "-10", {3380, 5120}, {615, 375}),
        axis("lym5(1)", "-5", {3480, 4080}, {495, 615}),   axis("ly15(0)", "15", {3840, 240}, {375, 375}),
        axis("ly10(1)", "10", {3840, 1200}, {495, 375}),   axis("ly5(0)", "5", {3840, 2280}, {495, 495}),
        axis("lx15(1)", "15", {6720, 3360}, {375, 375}),   axis("lx10(0)", "10", {5640, 3360}, {495, 375}),
        axis("lx5(1)", "5", {4680, 3360}, {495, 375}),     axis("l0(1)", "0", {3600, 3360}, {375, 375}),
        axis("lxm15(0)", "-15", {600, 3360}, {495, 375}),  axis("lxm10(1)", "-10", {1560, 3360}, {615, 375}),
        axis("lxm5(0)", "-5", {2640, 3360}, {495, 375}),
    };
    // Tell the axis by the place, not by the name: ly5(0) stands here at y 3360, among the numbers
    // along the x axis, while ly5(1) belongs to the y axis.
    static const std::vector<records::StaticLabel> b{
        axis("ly15(1)", "15", {4700, 200}, {370, 370}),    axis("ly10(0)", "10", {4700, 1200}, {370, 370}),
        axis("ly5(1)", "5", {4700, 2200}, {370, 370}),     axis("lym5(1)", "-5", {4300, 4150}, {370, 370}),
        axis("lym10(0)", "-10", {4300, 5150}, {375, 375}), axis("lym15(1)", "-15", {4300, 6150}, {375, 375}),
        axis("ly20(0)", "-20", {440, 3360}, {495, 375}),   axis("lxm15(0)", "-15", {1440, 3360}, {495, 375}),
        axis("lxm10(1)", "-10", {2440, 3360}, {495, 375}), axis("lxm5(0)", "-5", {3440, 3360}, {495, 375}),
        axis("l0(1)", "0", {4680, 3360}, {375, 375}),      axis("ly5(0)", "5", {5500, 3360}, {375, 375}),
        axis("lx10(0)", "10", {6440, 3360}, {495, 375}),   axis("lx15(1)", "15", {7440, 3360}, {495, 370}),
        axis("lx20(1)", "20", {8400, 3360}, {495, 375}),
    };
    static const std::vector<records::StaticLabel> c{
        axis("lxm10(1)", "-10", {1500, 3480}, {495, 375}), axis("lxm5(0)", "-5", {3000, 3480}, {495, 375}),
        axis("l0(1)", "0", {4600, 3400}, {375, 375}),      axis("ly5(0)", "5", {6000, 3495}, {375, 375}),
        axis("lx10(0)", "10", {7500, 3500}, {495, 375}),   axis("ly10(0)", "10", {4700, 300}, {370, 370}),
        axis("ly5(1)", "5", {4680, 1800}, {375, 375}),     axis("lym5(1)", "-5", {4305, 4730}, {375, 375}),
        axis("lym10(0)", "-10", {4305, 6230}, {375, 375}),
    };
    switch (layout) {
    case records::Layout::A: return a;
    case records::Layout::B: return b;
    case records::Layout::C: return c;
    }
    return a;
}

TwipPointF toTwips(records::Layout layout, records::PlanePoint p) {
    const PlaneGeometry& g = planeGeometry(layout);
    // Twips grow downwards and the plane's y upwards, hence the minus: in layout A, (3, -2) gives
    // 3900 + 600 = 4500 and 3300 + 400 = 3700.
    return {g.originX + g.unit * p.x, g.originY - g.unit * p.y};
}

// The white box must come first, as it wipes whatever lay there; the black lines after it could go
// in any order. The pen is left 3 wide, so code that draws next must set the width it needs.
void drawPlane(Canvas& canvas, records::Layout layout) {
    const PlaneGeometry& g = planeGeometry(layout);
    // Layout B's grid stops at 6900 while the box goes on to 7000: the plane
    // ends in an open white strip with the vertical lines running through it.
    canvas.filledBox(g.left, g.top, g.right, g.bottom, records::kWhite);
    canvas.setPenWidth(3);
    canvas.line(g.originX, g.top, g.originX, g.bottom, records::kBlack);
    canvas.line(g.left, g.originY, g.right, g.originY, records::kBlack);
    canvas.setPenWidth(1);
    // The far edge gets a line only where whole units reach it, as in layout C: 100 + 23 * 300 =
    // 7000.
    for (int y = g.top; y <= g.bottom; y += g.unit) canvas.line(g.left, y, g.right, y, records::kBlack);
    for (int x = g.left; x <= g.right; x += g.unit) canvas.line(x, g.top, x, g.bottom, records::kBlack);
    canvas.setPenWidth(3);
    // Ticks cross their axis by 50 twips on either side, such as 3250 to 3350 around 3300 in
    // layout A.
    for (int x : g.xTicks) canvas.line(x, g.xTickTop, x, g.xTickBottom, records::kBlack);
    for (int y : g.yTicks) canvas.line(g.yTickLeft, y, g.yTickRight, y, records::kBlack);
}

}  // namespace engine
