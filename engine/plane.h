// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The coordinate plane of layouts A, B and C.
#pragma once

#include <vector>

#include "engine/canvas.h"
#include "records/exercise.h"

namespace engine {

struct PlaneGeometry {
    int left, right, top, bottom;  // the white box, in twips
    int originX, originY;
    int unit;                   // twips per plane unit
    int xTickTop, xTickBottom;  // tick marks on the x axis span these y
    std::vector<int> xTicks;    // x of each tick on the x axis, in drawing order
    int yTickLeft, yTickRight;
    std::vector<int> yTicks;
};

const PlaneGeometry& planeGeometry(records::Layout layout);

// The numbers along the axes of a layout, as labels for a sheet being made:
// the first program of the layout carries them so, and a new sheet of that
// layout looks the same. Sheets keep their own axis-number labels.
const std::vector<records::StaticLabel>& axisNumbers(records::Layout layout);

// x_twips = origin_x + unit * x, y_twips = origin_y - unit * y.
struct TwipPointF {
    double x, y;
};
TwipPointF toTwips(records::Layout layout, records::PlanePoint p);

// Persistent drawing on; white box, axes, grid, ticks. Leaves the pen at 3.
void drawPlane(Canvas& canvas, records::Layout layout);

}  // namespace engine
