// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/canvas.h"

#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Paints shapes given in twips into one image in memory, and makes smaller pictures of such an
// image. Each drawing operation converts its positions to pixels, paints with a short-lived
// painter and widens a shared dirty rectangle, which takeDirty() hands out and empties. The pen
// width set beforehand applies to lines and circles, the fill to circles alone. Shrink keeps only
// a percentage: it maps positions both ways and shows, in each picture pixel, the darkest drawing
// pixel that lands there.
QColor qcolor(records::Rgb c) { return QColor(c.r, c.g, c.b); }

// Aliased, so that a black line reads back exactly black.
void prepare(QPainter& p) { p.setRenderHint(QPainter::Antialiasing, false); }

}  // namespace

Canvas::Canvas(records::TwipSize client, records::Rgb background)
    : image_(records::pixelOf(client.width), records::pixelOf(client.height), QImage::Format_RGB32),
      background_(background) {
    // A new QImage holds undefined pixels until it is filled. The dirty rectangle stays empty, so
    // takeDirty() does not report this fill.
    image_.fill(qcolor(background_));
}

void Canvas::clear() {
    image_.fill(qcolor(background_));
    dirty_ = image_.rect();
}

void Canvas::line(double x1, double y1, double x2, double y2, records::Rgb colour) {
    const QPoint a(records::pixelOf(x1), records::pixelOf(y1));
    const QPoint b(records::pixelOf(x2), records::pixelOf(y2));
    QPainter p(&image_);
    prepare(p);
    p.setPen(QPen(qcolor(colour), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    // Half the pen's width and a pixel to spare, which covers the round caps: 1 for a pen of 1, 2
    // for a pen of 3.
    const int reach = penWidth_ / 2 + 1;
    dirty_ |= QRect(a, b).normalized().adjusted(-reach, -reach, reach, reach);
}

void Canvas::filledBox(double x1, double y1, double x2, double y2, records::Rgb colour) {
    // Both corners belong to the box.
    const QRect box =
        QRect(QPoint(records::pixelOf(x1), records::pixelOf(y1)), QPoint(records::pixelOf(x2), records::pixelOf(y2)))
            .normalized();
    QPainter p(&image_);
    prepare(p);
    p.fillRect(box, qcolor(colour));
    dirty_ |= box;
}

void Canvas::circle(double x, double y, int radiusTwips, records::Rgb outline) {
    const QPoint c(records::pixelOf(x), records::pixelOf(y));
    const double r = static_cast<double>(radiusTwips) / records::kTwipsPerPixel;
    QPainter p(&image_);
    prepare(p);
    p.setPen(QPen(qcolor(outline), penWidth_));
    p.setBrush(fillSolid_ ? QBrush(qcolor(fillColour_)) : QBrush(Qt::NoBrush));
    p.drawEllipse(QPointF(c), r, r);
    // The cast drops the fraction of r and the extra pixel makes up for it: r = 4.7 with a pen of
    // 1 gives a reach of 6, a square of 13 by 13.
    const int reach = static_cast<int>(r) + penWidth_ + 1;
    dirty_ |= QRect(c.x() - reach, c.y() - reach, 2 * reach + 1, 2 * reach + 1);
}

records::Rgb Canvas::pixel(records::TwipPoint t) const {
    const int x = records::pixelOf(t.x);
    const int y = records::pixelOf(t.y);
    if (!image_.valid(x, y)) return background_;
    const QRgb v = image_.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(v)), static_cast<std::uint8_t>(qGreen(v)),
            static_cast<std::uint8_t>(qBlue(v))};
}

QRect Canvas::takeDirty() {
    const QRect d = dirty_ & image_.rect();
    dirty_ = QRect();
    return d;
}

}  // namespace engine

namespace engine {
namespace {

int darkness(QRgb v) { return 3 * 255 - qRed(v) - qGreen(v) - qBlue(v); }

}  // namespace

// Works from the last pixel, so that it keeps a place: 101 pixels at 50 percent end in picture
// pixel 50, which makes 51.
QSize Shrink::size(QSize drawing) const { return {to(drawing.width() - 1) + 1, to(drawing.height() - 1) + 1}; }

QRect Shrink::rect(const QRect& drawing) const {
    // Without this an empty rectangle could gain a pixel: left 11 and right 10 both land in 5 at
    // 50 percent.
    if (drawing.isEmpty()) return {};
    return QRect(to(drawing.topLeft()), to(drawing.bottomRight()));
}

QRect Shrink::from(const QRect& picture) const {
    if (picture.isEmpty()) return {};
    // Ends just before the next picture pixel's first: at 75 percent, picture pixel 3 covers
    // drawing pixels 4 to 5. The result is not clipped to the drawing.
    return QRect(QPoint(first(picture.left()), first(picture.top())),
                 QPoint(first(picture.right() + 1) - 1, first(picture.bottom() + 1) - 1));
}

QPoint Shrink::shown(const QImage& drawing, QPoint picture) const {
    const QRect lands = from(QRect(picture, QSize(1, 1))) & drawing.rect();
    QPoint best = lands.topLeft();
    // Below any darkness, so that a white pixel, at 0, can still be chosen.
    int most = -1;
    for (int y = lands.top(); y <= lands.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        for (int x = lands.left(); x <= lands.right(); ++x)
            if (darkness(line[x]) > most) {
                most = darkness(line[x]);
                best = {x, y};
            }
    }
    return best;
}

QImage Shrink::picture(const QImage& drawing, const QRect& area) const {
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    const QRect whole = QRect(QPoint(), size(drawing.size())) & area;
    if (whole.isEmpty()) return out;
    // The drawing's columns that land in each column of the picture, as in shown().
    std::vector<std::pair<int, int>> columns;
    for (int x = whole.left(); x <= whole.right(); ++x)
        columns.emplace_back(first(x), std::min(first(x + 1), drawing.width()) - 1);
    for (int y = whole.top(); y <= whole.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y - area.top())) + (whole.left() - area.left());
        const int top = first(y), bottom = std::min(first(y + 1), drawing.height()) - 1;
        for (const auto& [left, right] : columns) {
            QRgb best = 0;
            int most = -1;
            for (int sy = top; sy <= bottom; ++sy) {
                const auto* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(sy));
                // Scan order and strict comparison must match shown(): pure red and pure blue both
                // have darkness 510, and a press must reach the pixel whose colour is seen.
                for (int sx = left; sx <= right; ++sx)
                    if (darkness(line[sx]) > most) {
                        most = darkness(line[sx]);
                        best = line[sx];
                    }
            }
            *row++ = best;
        }
    }
    return out;
}

}  // namespace engine
