// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces that stand in for the fonts the sheets name.
#pragma once

#include <QFont>

#include "records/exercise.h"

namespace ex {

// Metric-compatible faces, sized in pixels at 96 dots per inch, so that a
// caption fits the label it was laid out for on any screen. A font that
// names no size has the default font's.
QFont toQFont(const Font& font);

// The window's default font, used by step buttons and target captions.
QFont defaultQFont();

}  // namespace ex
