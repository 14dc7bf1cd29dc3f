// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The suite's icons: each program's finished picture, taken from its sheet,
// and the suite's own pictures; drawn at any size and as SVG from the same
// picture data.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "records/exercise.h"

class QPainter;

namespace icons {

// One stroke or dot of a picture, in the picture's own units (for a sheet,
// pixels of the program's window). A dot is outlined in `colour` and filled
// with `fill`.
struct Mark {
    enum Kind { Segment, Dot };
    Kind kind = Segment;
    QPointF a;
    QPointF b;
    double radius = 0;
    QColor colour;
    QColor fill;
};

// A sheet of squared paper under the marks: its rectangle, the grid's step
// and the axes' crossing, in the picture's units.
struct Paper {
    QRectF rect;
    double step = 0;
    QPointF origin;
};

struct IconArt {
    std::vector<Mark> marks;  // in drawing order
    QRectF bounds;            // what must show, strokes' centres
    bool paper = false;
    Paper sheet;
};

// Every step's and every target's drawing, as a pupil who ran every step and
// clicked every target would see it.
IconArt pictureOf(const records::Sheet& sheet);

// The suite's own pictures by name ("tochkograf"); nullptr for another name.
const IconArt* ownPicture(const QString& name);
QStringList ownPictureNames();

// The picture fitted into a transparent square of `size` pixels. Small sizes
// get relatively thicker strokes; every stroke lies on a halo of a colour
// that contrasts with it, so that it reads on light and dark panels alike.
void paint(QPainter& painter, const IconArt& picture, int size);
QImage renderIcon(const IconArt& picture, int size);

// The same drawing as a scalable SVG document.
QByteArray renderSvg(const IconArt& picture, const QString& title);

}  // namespace icons
