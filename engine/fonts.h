// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces that stand in for the fonts the sheets name.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

#include "records/exercise.h"

namespace engine {

// Makes toQFont and defaultQFont give the faces the sheets were laid out
// in where a system also has older faces of the same names. Call it before
// the first application object; later it does nothing.
void useSheetFaces();

// Metric-compatible faces, sized in pixels at 96 dots per inch, so that a
// caption fits the label it was laid out for on any screen. A font that
// names no size has the default font's.
QFont toQFont(const records::Font& font);

// The window's default font, used by step buttons and target captions.
QFont defaultQFont();

// Paints a label's caption as the exercise window shows it: in the painter's
// pen, from the label's top, on one line, clipped to the label's pixels.
void paintCaption(QPainter& painter, const QRect& label, const records::Font& font, records::Align align,
                  const QString& text);

}  // namespace engine
