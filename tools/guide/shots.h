// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The guide's screenshots: the real exercise window, built from its sheet
// and driven the way a pupil drives it, grabbed off screen.
#pragma once

#include <QImage>

#include "records/exercise.h"

namespace guide {

// The window after the pupil has run steps 1 to `steps` and pressed every
// target of those steps, in the order of the answer key; 0 is the window
// at start-up, and a number past the last step finishes the picture.
QImage windowAfter(const records::Sheet& sheet, int steps);

// The window after the first step, with the box that a press beside the
// points brings up drawn over its middle.
QImage misplacedPress(const records::Sheet& sheet);

}  // namespace guide
