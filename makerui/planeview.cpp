// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makerui/planeview.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/fonts.h"
#include "engine/plane.h"
#include "maker/make_sheet.h"

namespace maker {
namespace {

records::TwipSize areaOf(records::Layout layout) {
    const engine::PlaneGeometry& g = engine::planeGeometry(layout);
    return {g.right + 300, g.bottom + 240};
}

}  // namespace

// The canvas is made at the first render, for the plane that shows: one
// made before for another plane would be filled, a megabyte of fresh pages,
// and thrown away.
PlaneView::PlaneView(QWidget* parent) : QWidget(parent), canvas_({0, 0}, records::kDefaultBackground) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

Point PlaneView::keptOnGrid(Point p) const {
    const Grid g = gridOf(cursorGrid_);
    p.x2 = std::clamp(p.x2, 2 * g.left, 2 * g.right);
    p.y2 = std::clamp(p.y2, 2 * g.bottom, 2 * g.top);
    // Halves turned off: the whole point towards the origin, which every
    // grid holds.
    if (!halfUnits_) p = {p.x2 / 2 * 2, p.y2 / 2 * 2};
    return p;
}

void PlaneView::setCursorPoint(Point p) {
    p = keptOnGrid(p);
    if (p == cursor_) return;
    update(cursorRect());
    cursor_ = p;
    update(cursorRect());
    emit cursorMoved(cursor_);
}

QRect PlaneView::cursorRect() const {
    const int half = records::pixelOf(engine::planeGeometry(layout_).unit) / 2;
    return QRect(pixelOf(cursor_) - QPoint(half, half), pixelOf(cursor_) + QPoint(half, half));
}

void PlaneView::announce(const QString& text) {
    const QString before = std::exchange(announcement_, text);
    // Nobody listens unless a screen reader asked: nothing to build.
    if (!QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent event(this, 0, before, text);
    QAccessible::updateAccessibility(&event);
}

QPoint PlaneView::pixelOf(Point p) const {
    const engine::TwipPointF t = engine::toTwips(layout_, p.plane());
    return {records::pixelOf(t.x), records::pixelOf(t.y)};
}

Point PlaneView::pointAt(QPointF pixel) const {
    const engine::PlaneGeometry& g = engine::planeGeometry(layout_);
    const double tx = pixel.x() * records::kTwipsPerPixel + 7, ty = pixel.y() * records::kTwipsPerPixel + 7;
    return snap({(tx - g.originX) / g.unit, (g.originY - ty) / g.unit}, halfUnits_);
}

void PlaneView::drawDot(Point p, const Style& s) {
    const engine::TwipPointF t = engine::toTwips(layout_, p.plane());
    canvas_.setFillSolid(true);
    canvas_.setFillColour(s.dot);
    canvas_.circle(t.x, t.y, s.radius, s.dot);
}

void PlaneView::styledLine(Point from, Point to, records::Rgb colour, Qt::PenStyle style) {
    const engine::TwipPointF a = engine::toTwips(layout_, from.plane()), b = engine::toTwips(layout_, to.plane());
    if (style == Qt::SolidLine) return canvas_.line(a.x, a.y, b.x, b.y, colour);
    // Qt's dashes in widths of a pen two pixels wide, as the paper's are in
    // its wider pen: dashes, dots and gaps the eye tells apart at once.
    const QList<qreal> pattern = QPen(style).dashPattern();
    const double length = std::hypot(b.x - a.x, b.y - a.y), unit = 2 * records::kTwipsPerPixel;
    const auto at = [&](double d) {
        return engine::TwipPointF{a.x + (b.x - a.x) * d / length, a.y + (b.y - a.y) * d / length};
    };
    double done = 0;
    for (qsizetype i = 0; done < length && !pattern.isEmpty(); i = (i + 1) % pattern.size()) {
        const double piece = pattern[i] * unit;
        if (i % 2 == 0) {
            const engine::TwipPointF p = at(done), q = at(std::min(done + piece, length));
            canvas_.line(p.x, p.y, q.x, q.y, colour);
        }
        done += piece;
    }
}

void PlaneView::render(const Picture& picture, records::Layout layout, int openLine, const StyleOfColour& styles) {
    if (layout != layout_ || canvas_.image().isNull()) {
        layout_ = layout;
        canvas_ = engine::Canvas(areaOf(layout), records::kDefaultBackground);
        setFixedSize(canvas_.image().size());
    } else {
        canvas_.clear();
    }
    halfUnits_ = picture.halfUnits;
    canvas_.setPenWidth(1);
    engine::drawPlane(canvas_, layout_);
    points_.clear();
    for (const PointDrawing& d : pointDrawings(picture)) {
        if (!holds(layout_, d.at)) continue;
        points_.push_back(d.at);
        for (std::size_t i = 0; i < d.segments.size(); ++i)
            styledLine(d.segments[i].first, d.segments[i].second, d.colours[i],
                       styles ? styles(d.colours[i]) : Qt::SolidLine);
        drawDot(d.at, d.style);
    }
    canvas_.takeDirty();
    openEnd_.reset();
    if (openLine >= 0) openEnd_ = picture.lines[openLine].points.back();
    update();
    // A plane chosen, or halves turned off, may leave the cursor off its grid.
    cursorGrid_ = picture.layout.value_or(records::Layout::B);
    setCursorPoint(cursor_);
}

void PlaneView::renderAppend(const Picture& picture, int openLine) {
    const Line& line = picture.lines.back();
    const Point a = line.points[line.points.size() - 2], b = line.points.back();
    const auto ta = engine::toTwips(layout_, a.plane()), tb = engine::toTwips(layout_, b.plane());
    canvas_.line(ta.x, ta.y, tb.x, tb.y, line.style.segment);
    drawDot(a, line.style);
    drawDot(b, line.style);
    if (std::find(points_.begin(), points_.end(), b) == points_.end()) points_.push_back(b);
    QRect dirty = canvas_.takeDirty();
    if (openEnd_) dirty |= QRect(pixelOf(*openEnd_) - QPoint(8, 8), QSize(17, 17));
    openEnd_.reset();
    if (openLine >= 0) openEnd_ = picture.lines[openLine].points.back();
    update(dirty.adjusted(-8, -8, 8, 8));
}

void PlaneView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), canvas_.image(), event->rect());
    if (openEnd_) {
        // The end the next click continues from.
        p.setPen(QPen(Qt::darkGreen, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(pixelOf(*openEnd_), 7, 7);
    }
    // The keyboard's cursor while the keyboard is on the plane: a square
    // around the grid point, in white and blue so that it shows on every
    // colour, under the numbers so that they stay readable, and never in
    // the image the drawing is read from.
    if (hasFocus()) {
        // A rectangle's outline takes a pixel beyond its right and bottom.
        const QRect r = cursorRect().adjusted(1, 1, -2, -2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 3));
        p.drawRect(r);
        p.setPen(QPen(QColor(0, 114, 178), 1));
        p.drawRect(r);
    }
    // The axis numbers lie over the drawing, as the exercise's labels do.
    const QRect area = event->rect();
    p.setPen(Qt::black);
    for (const records::StaticLabel& l : engine::axisNumbers(layout_)) {
        const QRect r(records::pixelOf(l.at.x), records::pixelOf(l.at.y), records::pixelOf(l.size.width),
                      records::pixelOf(l.size.height));
        if (r.intersects(area)) engine::paintCaption(p, r, l.font, l.align, QString::fromStdString(l.caption));
    }
}

void PlaneView::keyPressEvent(QKeyEvent* event) {
    // One unit a press, five with Shift; half a unit where halves are on.
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : halfUnits_ ? 1 : 2;
    Point to = cursor_;
    switch (event->key()) {
    case Qt::Key_Left: to.x2 -= step; break;
    case Qt::Key_Right: to.x2 += step; break;
    case Qt::Key_Up: to.y2 += step; break;
    case Qt::Key_Down: to.y2 -= step; break;
    case Qt::Key_Space: emit clicked(cursor_); return;
    case Qt::Key_Delete:
        if (event->modifiers() & ~Qt::KeypadModifier) break;
        emit rightClicked(cursor_);
        return;
    default: return QWidget::keyPressEvent(event);
    }
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return QWidget::keyPressEvent(event);
    setCursorPoint(to);
}

void PlaneView::focusInEvent(QFocusEvent* event) {
    update(cursorRect());
    QWidget::focusInEvent(event);
}

void PlaneView::focusOutEvent(QFocusEvent* event) {
    update(cursorRect());
    QWidget::focusOutEvent(event);
}

void PlaneView::mousePressEvent(QMouseEvent* event) {
    const Point p = pointAt(event->position());
    if (event->button() == Qt::RightButton) {
        emit rightClicked(p);
        return;
    }
    if (event->button() == Qt::LeftButton) pressed_ = p;
}

void PlaneView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    const Point from = *pressed_, to = pointAt(event->position());
    pressed_.reset();
    const bool onPoint = std::find(points_.begin(), points_.end(), from) != points_.end();
    if (from != to && onPoint) emit dragged(from, to);
    else emit clicked(to);
}

void PlaneView::mouseMoveEvent(QMouseEvent* event) {
    // Reported when the point changes only, not for every pixel the pointer
    // crosses; nothing beyond the plane's grid, where a click adds no point.
    std::optional<Point> p = pointAt(event->position());
    if (!holds(layout_, *p)) p.reset();
    if (hovered_ == p) return;
    hovered_ = p;
    emit pointerMoved(p);
}

void PlaneView::leaveEvent(QEvent*) {
    if (!hovered_) return;
    hovered_.reset();
    emit pointerMoved(std::nullopt);
}

void PlaneView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click of the two added the point already.
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace maker
