// A program's icon: its finished picture, drawn by the engine from the sheet.
#pragma once

#include <QImage>

#include "engine/exercise.h"

namespace icons {

// Every step's and every target's drawing, on white, cropped to the picture
// with a margin and scaled smoothly to a square of `size` pixels. The pen is
// widened for small sizes so that the outline stays visible after scaling.
QImage renderIcon(const ex::Sheet& sheet, int size);

}  // namespace icons
