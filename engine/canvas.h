// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The persistent drawing: an image of the whole client area in pixels, with
// the drawing state, and the drawing operations in twips.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "records/colour.h"
#include "records/units.h"

namespace engine {

class Canvas {
public:
    Canvas(records::TwipSize client, records::Rgb background);

    const QImage& image() const { return image_; }

    // Fills the whole image with the background; the drawing state stays.
    void clear();

    void setPenWidth(int pixels) { penWidth_ = pixels; }
    void setFillSolid(bool solid) { fillSolid_ = solid; }
    void setFillColour(records::Rgb c) { fillColour_ = c; }
    int penWidth() const { return penWidth_; }
    bool fillSolid() const { return fillSolid_; }
    records::Rgb fillColour() const { return fillColour_; }

    // Positions in twips; fractions come from plane points in thirds.
    void line(double x1, double y1, double x2, double y2, records::Rgb colour);
    void filledBox(double x1, double y1, double x2, double y2, records::Rgb colour);
    void circle(double x, double y, int radiusTwips, records::Rgb outline);

    records::Rgb pixel(records::TwipPoint p) const;

    // The pixels touched since the last call, for a partial repaint.
    QRect takeDirty();

private:
    QImage image_;
    records::Rgb background_;
    int penWidth_ = 1;
    bool fillSolid_ = false;
    records::Rgb fillColour_ = records::kBlack;
    QRect dirty_;
};

// The drawing shown smaller than its pixels, at `percent` (1 to 99) of them,
// for a screen that holds the window only so. Every pixel of the drawing
// lands in one pixel of the picture, and a pixel of the picture shows the
// darkest of those that land in it: no line one pixel wide is lost, and a
// press on the picture reaches the drawing's pixel that it shows.
class Shrink {
public:
    explicit Shrink(int percent) : percent_(percent) {}

    int percent() const { return percent_; }
    // The picture's pixel that a drawing's pixel lands in.
    int to(int pixel) const { return pixel * percent_ / 100; }
    QPoint to(QPoint p) const { return {to(p.x()), to(p.y())}; }
    // The picture of a drawing of that size.
    QSize size(QSize drawing) const;
    // The picture's pixels that show any of a rectangle of the drawing.
    QRect rect(const QRect& drawing) const;
    // The drawing's pixels that land in a rectangle of the picture.
    QRect from(const QRect& picture) const;
    // The pixel of the drawing that a pixel of the picture shows.
    QPoint shown(const QImage& drawing, QPoint picture) const;
    // The picture's pixels in `area` (picture coordinates), as an image of that size.
    QImage picture(const QImage& drawing, const QRect& area) const;

private:
    // The first drawing pixel that lands in picture pixel d.
    int first(int d) const { return (d * 100 + percent_ - 1) / percent_; }

    int percent_;
};

}  // namespace engine
