// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plane the teacher draws on: the exercises' own plane drawing, with
// the picture drawn as its targets would draw it, and the axis numbers the
// exercise will show. Presses are grid points; the point under the pointer
// is reported as it moves, so the window can say what a click would add.
// The keyboard has a grid cursor of its own, starting at the origin: arrows
// move it, Space presses there as a click does, Delete as a right click.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "engine/canvas.h"
#include "maker/picture.h"

namespace maker {

class PlaneView : public QWidget {
    Q_OBJECT
public:
    explicit PlaneView(QWidget* parent = nullptr);

    // The pen style a colour of segment is drawn in, where styles are shown.
    using StyleOfColour = std::function<Qt::PenStyle(records::Rgb)>;
    // Draws the plane and the whole picture anew; solid unless styles are given.
    void render(const Picture& picture, records::Layout layout, int openLine, const StyleOfColour& styles = {});
    // Draws only the last segment of the last line and the dots at its ends.
    void renderAppend(const Picture& picture, int openLine);

    records::Layout layout() const { return layout_; }
    const QImage& image() const { return canvas_.image(); }

    // The window position of a grid point, in pixels.
    QPoint pixelOf(Point p) const;

    // The keyboard's grid point. It stays on the grid of the plane the
    // picture is set to, or of B, the largest, where it is set to none; it
    // may lie beyond the plane shown until the window shows a larger one.
    Point cursorPoint() const { return cursor_; }
    void setCursorPoint(Point p);

    // Tells a screen reader what the last key did: the text of the plane's
    // accessible text, replaced with an event.
    void announce(const QString& text);
    const QString& announcement() const { return announcement_; }

signals:
    void clicked(maker::Point at);                     // a click on a grid point
    void dragged(maker::Point from, maker::Point to);  // a drawn point moved
    void rightClicked(maker::Point at);
    void doubleClicked();
    // The grid point a click would add, or nothing once the pointer left.
    void pointerMoved(std::optional<maker::Point> at);
    void cursorMoved(maker::Point at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Point pointAt(QPointF pixel) const;
    void drawDot(Point p, const Style& s);
    void styledLine(Point from, Point to, records::Rgb colour, Qt::PenStyle style);
    QRect cursorRect() const;         // the unit square centred on the cursor, in pixels
    Point keptOnGrid(Point p) const;  // within the cursor's grid, whole where halves are off

    records::Layout layout_ = records::Layout::B;
    bool halfUnits_ = false;
    engine::Canvas canvas_;
    std::optional<Point> pressed_;
    std::optional<Point> openEnd_;                     // marked: the next click continues from it
    std::vector<Point> points_;                        // every point drawn, to know what a drag takes
    std::optional<Point> hovered_;                     // the last point reported under the pointer
    Point cursor_;                                     // the keyboard's point
    records::Layout cursorGrid_ = records::Layout::B;  // the grid it keeps to
    QString announcement_;
};

}  // namespace maker
