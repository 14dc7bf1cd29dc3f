// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's cursor on the plane: a point of the grid that the arrow
// keys move, and the pixel a press at it lands on. It draws nothing into
// the canvas; the window paints it over the drawing.
#pragma once

#include <QRect>
#include <QString>

#include "records/colour.h"
#include "records/exercise.h"

namespace engine {

// The cursor's ring: dark, apart from the palette's bright segment colours.
inline constexpr records::Rgb kCursorColour{0, 0, 139};

// A point of the plane in whole units.
struct GridPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(GridPoint, GridPoint) = default;
};

class GridCursor {
public:
    // At the origin of the layout's plane.
    explicit GridCursor(records::Layout layout);

    GridPoint point() const { return point_; }
    // Moves by whole units and stops at the last grid lines; false where it
    // stayed where it was.
    bool move(int dx, int dy);
    void moveTo(GridPoint p);

    // The grid points the cursor reaches: where a vertical and a horizontal
    // grid line of the plane cross.
    GridPoint lowest() const { return lowest_; }
    GridPoint highest() const { return highest_; }

    // Where a press at the point lands, as a mouse press on the pixel that
    // holds the point: that pixel's first twip.
    records::TwipPoint press() const;
    QPoint pixel() const;
    // The pixels of the unit square centred on the point: all the cursor
    // may paint.
    QRect square() const;

private:
    records::Layout layout_;
    GridPoint point_;
    GridPoint lowest_, highest_;
};

// A point as the pupil's exercise book writes it: "(3; −2)", with a minus
// sign, not a hyphen.
QString pointText(GridPoint p);

}  // namespace engine
