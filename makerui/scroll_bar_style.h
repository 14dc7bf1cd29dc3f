// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The equation list's scroll bar, painted with the same pixels for less.
// Each added equation moves the bar, and the style paints it whole: a groove
// as tall as the list and a slider over it. Qt's raster engine hands every
// fill of 96 rows or more to its thread pool, so those tall fills woke the
// pool's threads a dozen times a point, and a point cost more once the list
// scrolled. Here the groove, which the value does not change, is painted
// once and copied (a copy of an image of the device's own format is a plain
// copy of memory), and the slider is painted in bands of fewer rows.
//
// Only for Fusion, whose scroll bar is painted groove first, then slider,
// then arrows, the groove opaque under them (the tests compare it, pixel
// for pixel, with the style's own painting): makeScrollBarStyle() gives
// none for another style.
#pragma once

#include <QImage>
#include <QPalette>
#include <QProxyStyle>

class QStyleOptionSlider;

namespace maker {

class ScrollBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    // The groove last painted, with what it was painted for.
    struct Groove {
        QImage image;
        QSize size;
        State state;
        SubControls active;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qint64 palette = 0;
        QImage::Format format = QImage::Format_Invalid;
    };
    const QImage* grooveFor(const QStyleOptionSlider& bar, QImage::Format format, const QWidget* widget) const;

    mutable Groove groove_;
};

// A style for the scroll bars of a list, owned by parent; none where the
// application's style is not Fusion.
ScrollBarStyle* makeScrollBarStyle(QObject* parent);

}  // namespace maker
