// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The persistent drawing: an image of the whole client area in pixels, with
// the drawing state, and the drawing operations in twips.
#pragma once

#include <QImage>
#include <QRect>

#include "records/colour.h"
#include "records/units.h"

namespace ex {

class Canvas {
public:
    Canvas(TwipSize client, Rgb background);

    const QImage& image() const { return image_; }

    // Fills the whole image with the background; the drawing state stays.
    void clear();

    void setPenWidth(int pixels) { penWidth_ = pixels; }
    void setFillSolid(bool solid) { fillSolid_ = solid; }
    void setFillColour(Rgb c) { fillColour_ = c; }
    int penWidth() const { return penWidth_; }
    bool fillSolid() const { return fillSolid_; }
    Rgb fillColour() const { return fillColour_; }

    // Positions in twips; fractions come from plane points in thirds.
    void line(double x1, double y1, double x2, double y2, Rgb colour);
    void filledBox(double x1, double y1, double x2, double y2, Rgb colour);
    void circle(double x, double y, int radiusTwips, Rgb outline);

    Rgb pixel(TwipPoint p) const;

    // The pixels touched since the last call, for a partial repaint.
    QRect takeDirty();

private:
    QImage image_;
    Rgb background_;
    int penWidth_ = 1;
    bool fillSolid_ = false;
    Rgb fillColour_ = kBlack;
    QRect dirty_;
};

}  // namespace ex
