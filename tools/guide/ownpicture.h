// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of the chapter on a teacher's own picture: the picture maker
// with a small fish drawn on it by clicks, and the chooser that lists the
// fish saved beside the nine.
#pragma once

#include <QImage>

namespace maker {
class MakerWindow;
}

namespace guide {

// Draws the fish as a teacher would: plane C picked, then clicks on grid
// points, a heading for each line and a double click to end it.
void drawFish(maker::MakerWindow& window);

// The maker, in Russian, with the fish and its equations beside it.
QImage makerWithFish();

// The chooser, in Russian, with the fish saved in the teacher's folder and
// that folder shown as the teacher's desktop names it.
QImage chooserWithFish();

}  // namespace guide
