// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fitting a window to a screen too small for it: the pure geometry, with no
// widgets. A window that fits its screen keeps its size and its place; one
// that does not takes the largest size that fits and scrolls its content.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace engine {

struct WindowFit {
    // The client area: its size, and its top-left corner on the screen where
    // the window is placed by hand (none: the window system places it).
    QSize size;
    std::optional<QPoint> at;
    // Whether the content sits in a scroll area; then size is the scroll
    // area's, scroll bars included.
    bool scroll = false;
};

// content: the client size the window asks for; frame: the window system's
// frame around it; at: the client area's stated top-left corner, if any;
// available: the screen's area free of panels; scrollBar: the extent of a
// scroll bar. A window that fits is returned exactly as asked; otherwise the
// size is the content's, less what the area cannot hold, plus the scroll bars
// that the cut needs, and the position moves just enough to lie inside.
WindowFit fitWindow(QSize content, QMargins frame, std::optional<QPoint> at, QRect available, int scrollBar);

// The largest scale, in hundredths and at most maxScale, at which a window of
// client size content fits the available area with its frame. The frame is
// the window system's own and does not grow with the scale.
double fitScale(QSize content, QMargins frame, QRect available, double maxScale);

}  // namespace engine
