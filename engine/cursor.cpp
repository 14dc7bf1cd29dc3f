// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/cursor.h"

#include <algorithm>
#include <cmath>

#include "engine/plane.h"

namespace engine {

GridCursor::GridCursor(records::Layout layout) : layout_(layout) {
    const PlaneGeometry& g = planeGeometry(layout);
    // The grid's lines start at the box's top and left edges, a unit apart,
    // and stop at the last that fits in the box (layout B's box goes on
    // past its last horizontal line).
    const int lastX = g.left + (g.right - g.left) / g.unit * g.unit;
    const int lastY = g.top + (g.bottom - g.top) / g.unit * g.unit;
    auto ceilDiv = [](int a, int b) { return static_cast<int>(std::ceil(static_cast<double>(a) / b)); };
    auto floorDiv = [](int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); };
    lowest_ = {ceilDiv(g.left - g.originX, g.unit), ceilDiv(g.originY - lastY, g.unit)};
    highest_ = {floorDiv(lastX - g.originX, g.unit), floorDiv(g.originY - g.top, g.unit)};
}

bool GridCursor::move(int dx, int dy) {
    const GridPoint was = point_;
    moveTo({point_.x + dx, point_.y + dy});
    return point_ != was;
}

void GridCursor::moveTo(GridPoint p) {
    point_ = {std::clamp(p.x, lowest_.x, highest_.x), std::clamp(p.y, lowest_.y, highest_.y)};
}

QPoint GridCursor::pixel() const {
    const TwipPointF t = toTwips(layout_, {static_cast<double>(point_.x), static_cast<double>(point_.y)});
    return {records::pixelOf(t.x), records::pixelOf(t.y)};
}

records::TwipPoint GridCursor::press() const {
    const QPoint p = pixel();
    return {records::twipsOf(p.x()), records::twipsOf(p.y())};
}

QRect GridCursor::square() const {
    const int unit = planeGeometry(layout_).unit;
    const TwipPointF t = toTwips(layout_, {static_cast<double>(point_.x), static_cast<double>(point_.y)});
    const QPoint from(records::pixelOf(t.x - unit / 2.0), records::pixelOf(t.y - unit / 2.0));
    const QPoint to(records::pixelOf(t.x + unit / 2.0 - 1), records::pixelOf(t.y + unit / 2.0 - 1));
    return QRect(from, to);
}

QString pointText(GridPoint p) {
    auto number = [](int v) { return v < 0 ? QString(QChar(0x2212)) + QString::number(-v) : QString::number(v); };
    return QStringLiteral("(%1; %2)").arg(number(p.x), number(p.y));
}

}  // namespace engine
