// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makerui/equationrow.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace maker {
namespace {

// Paints one row of the list, either straight onto the target or by copying a pixmap that an
// earlier paint of an equal row left in QPixmapCache. Both ways draw the text through one helper
// that gets font, colour and text as arguments, so that they agree. The paint method settles the
// colours first, then whether a copy can be exact, and only then builds the key and asks the
// cache.
void paintRow(QPainter* painter, const QRect& rect, const QFont& font, const QColor& ink, const QString& text) {
    painter->setFont(font);
    painter->setPen(ink);
    painter->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace

void EquationRow::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QBrush back = selected ? option.palette.highlight() : option.palette.base();
    if (selected) painter->fillRect(option.rect, back);
    const QVariant fontData = index.data(Qt::FontRole);
    const QFont font = fontData.isValid() ? fontData.value<QFont>() : option.font;
    const QColor ink = selected ? option.palette.highlightedText().color() : option.palette.text().color();
    const QString text = index.data(Qt::DisplayRole).toString();

    // A copy is the same pixels only where the row lies on a plain colour,
    // whole pixels apart from where it was drawn, at the same scale.
    QPaintDevice* device = painter->device();
    const QTransform& t = painter->deviceTransform();
    const bool copyable = back.style() == Qt::SolidPattern && back.color().alpha() == 255 &&
                          t.type() <= QTransform::TxTranslate && t.dx() == int(t.dx()) && t.dy() == int(t.dy()) &&
                          device && device->devicePixelRatio() == 1 && !option.rect.isEmpty();
    if (!copyable) return paintRow(painter, option.rect, font, ink, text);

    // Cleared before the lookup, never after it, since clearing would leave the iterator dangling.
    // With 17 fonts held, the next row starts the map afresh.
    if (fontKeys_.size() > 16) fontKeys_.clear();
    auto known = fontKeys_.find(font);
    if (known == fontKeys_.end()) known = fontKeys_.insert(font, font.key());
    // The key holds whatever changes the pixels, so a new width or colour finds another entry and
    // stale ones need no removal.
    const QString key = QLatin1String("maker-row:") + *known + QLatin1Char(':') + QString::number(option.rect.width()) +
                        QLatin1Char('x') + QString::number(option.rect.height()) + QLatin1Char(':') +
                        QString::number(back.color().rgba(), 16) + QLatin1Char(':') + QString::number(ink.rgba(), 16) +
                        QLatin1Char(':') + QString::number(device->logicalDpiY()) + QLatin1Char(':') + text;
    QPixmap row;
    if (!QPixmapCache::find(key, &row)) {
        row = QPixmap(option.rect.size());
        // A font in points takes its size from the device's resolution.
        if (row.logicalDpiY() != device->logicalDpiY()) return paintRow(painter, option.rect, font, ink, text);
        row.fill(back.color());
        QPainter p(&row);
        paintRow(&p, row.rect(), font, ink, text);
        // Painting has to end before the pixmap is shared with the cache and drawn from.
        p.end();
        QPixmapCache::insert(key, row);
    }
    painter->drawPixmap(option.rect.topLeft(), row);
}

}  // namespace maker
