// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two A4 pages of a worksheet, drawn in vector on a PDF writer or a
// printer by the same code: the pupil's sheet (name, class and date, the
// task, the plane on a light grid, the equations or the points) and the
// answer key (the picture, its points and the teacher's notes). The plane's
// squares are the 5 mm of a pupil's exercise book wherever the page's width
// allows it. In Russian whatever the locale.
#pragma once

#include <QPageLayout>
#include <QRectF>
#include <QString>

#include "records/exercise.h"

class QPagedPaintDevice;

namespace worksheet {

// Where the plane's white box lies on both pages of A4, in points (1/72
// inch) from the page's top-left corner, and how many points make a twip.
struct PagePlane {
    QRectF box;
    double pointsPerTwip;
};
PagePlane pagePlane(const records::Sheet& sheet);

// The A4 page and its printable area, in points.
QRectF a4Page();
QRectF printableArea();

struct Options {
    bool mono = false;    // the key in black, a line style for each colour
    bool points = false;  // the pupil gets the points in order, not the equations
};

// The worksheet's page: portrait A4 with margins that every printer prints
// within. A printer is set to it before its dialog opens.
QPageLayout pageLayout();

// Draws the two pages on `device` (a QPdfWriter or a QPrinter, its page
// layout set): false if the device would not start or finish them.
bool drawWorksheet(const records::Sheet& sheet, QPagedPaintDevice& device, const Options& options);

// Writes the two pages to `path`, whole or not at all; false with a reason
// if the file cannot be written.
bool writeWorksheet(const records::Sheet& sheet, const QString& path, QString* error = nullptr);
bool writeWorksheet(const records::Sheet& sheet, const QString& path, const Options& options, QString* error = nullptr);

}  // namespace worksheet
