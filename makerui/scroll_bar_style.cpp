// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makerui/scroll_bar_style.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <algorithm>

namespace maker {
namespace {

// Fewer rows than the 96 from which the raster engine fills in parallel;
// its own pieces are of 64.
constexpr int kBandRows = 64;

// Rows beyond the slider's rectangle that its outline may touch.
constexpr int kSliderMargin = 8;

bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb c) { return qAlpha(c) != 255; })) return false;
    }
    return true;
}

}  // namespace

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // The copy is the same pixels only onto an image, whole pixels apart
    // from where the groove was painted, at the same scale.
    const QPaintDevice* device = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    const QTransform& t = painter->deviceTransform();
    const bool copyable = control == CC_ScrollBar && bar && (bar->subControls & SC_ScrollBarGroove) && device &&
                          device->devType() == QInternal::Image && device->devicePixelRatio() == 1 &&
                          t.type() <= QTransform::TxTranslate && t.dx() == int(t.dx()) && t.dy() == int(t.dy()) &&
                          !bar->rect.isEmpty();
    const QImage* groove = copyable ? grooveFor(*bar, static_cast<const QImage*>(device)->format(), widget) : nullptr;
    if (!groove) return QProxyStyle::drawComplexControl(control, option, painter, widget);

    // In the style's order: the groove, the slider over it, then the rest.
    painter->drawImage(bar->rect.topLeft(), *groove);
    QStyleOptionSlider part = *bar;
    part.subControls = bar->subControls & SC_ScrollBarSlider;
    if (part.subControls) {
        const QRect slider = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget)
                                 .adjusted(-kSliderMargin, -kSliderMargin, kSliderMargin, kSliderMargin)
                                 .intersected(bar->rect);
        for (int y = slider.top(); y <= slider.bottom(); y += kBandRows) {
            painter->save();
            painter->setClipRect(
                QRect(bar->rect.left(), y, bar->rect.width(), std::min(kBandRows, slider.bottom() + 1 - y)),
                Qt::IntersectClip);
            QProxyStyle::drawComplexControl(control, &part, painter, widget);
            painter->restore();
        }
    }
    part.subControls = bar->subControls & ~(SC_ScrollBarGroove | SC_ScrollBarSlider);
    if (part.subControls) QProxyStyle::drawComplexControl(control, &part, painter, widget);
}

const QImage* ScrollBarStyle::grooveFor(const QStyleOptionSlider& bar, QImage::Format format,
                                        const QWidget* widget) const {
    Groove& g = groove_;
    const bool same = g.size == bar.rect.size() && g.state == bar.state && g.active == bar.activeSubControls &&
                      g.direction == bar.direction && g.palette == bar.palette.cacheKey() && g.format == format;
    if (!same) {
        g = {QImage(),      bar.rect.size(),        bar.state, bar.activeSubControls,
             bar.direction, bar.palette.cacheKey(), format};
        QImage image(bar.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QStyleOptionSlider only = bar;
        only.subControls = SC_ScrollBarGroove;
        QPainter p(&image);
        p.translate(-bar.rect.topLeft());
        QProxyStyle::drawComplexControl(CC_ScrollBar, &only, &p, widget);
        p.end();
        // A groove that lets what is under it show through is painted as
        // the style paints it, over what is there.
        if (opaque(image)) g.image = image.convertToFormat(format);
    }
    return g.image.isNull() ? nullptr : &g.image;
}

ScrollBarStyle* makeScrollBarStyle(QObject* parent) {
    const QString name = QApplication::style()->name();
    if (name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return nullptr;
    // A style of its own to wrap: wrapping the application's would make it
    // paint every widget through this one.
    auto* style = new ScrollBarStyle(QStyleFactory::create(name));
    style->setParent(parent);
    return style;
}

}  // namespace maker
