// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowFit fitWindow(QSize content, QMargins frame, std::optional<QPoint> at, QRect available, int scrollBar) {
    const QSize room = available.marginsRemoved(frame).size();
    WindowFit fit{content, at, false};

    bool wide = content.width() > room.width();
    bool tall = content.height() > room.height();
    // A scroll bar along one edge takes room from the other direction.
    if (wide && !tall) tall = content.height() + scrollBar > room.height();
    if (tall && !wide) wide = content.width() + scrollBar > room.width();
    if (wide || tall) {
        fit.scroll = true;
        fit.size = QSize(std::min(room.width(), content.width() + (tall ? scrollBar : 0)),
                         std::min(room.height(), content.height() + (wide ? scrollBar : 0)))
                       .expandedTo(QSize(1, 1));
    }

    if (at) {
        // The framed window, moved just enough to lie inside the area; it is
        // never larger than the area, except on a screen smaller than a frame.
        const QRect framed = QRect(*at, fit.size).marginsAdded(frame);
        const int left = std::max(available.left(), std::min(framed.left(), available.right() + 1 - framed.width()));
        const int top = std::max(available.top(), std::min(framed.top(), available.bottom() + 1 - framed.height()));
        fit.at = *at + QPoint(left - framed.left(), top - framed.top());
    }
    return fit;
}

double fitScale(QSize content, QMargins frame, QRect available, double maxScale) {
    if (content.isEmpty()) return 1;
    // One pixel kept free: the toolkit rounds the scaled window to whole pixels.
    const QSize room = available.marginsRemoved(frame).size() - QSize(1, 1);
    const double f = std::min(static_cast<double>(room.width()) / content.width(),
                              static_cast<double>(room.height()) / content.height());
    return std::clamp(std::floor(f * 100) / 100, 0.01, maxScale);
}

}  // namespace engine
