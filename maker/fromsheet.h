// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture from a sheet's drawing, to start a variant from: the segments
// and dots its targets draw, chained into lines in the order of the sheet's
// equations, so that the equations are computed afresh from the drawing.
#pragma once

#include "records/exercise.h"
#include "maker/picture.h"

namespace maker {

// Points off the half-unit grid are moved to the nearest half unit.
Picture pictureOf(const records::Sheet& sheet);

}  // namespace maker
