// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a row of the equation list is painted: its text in its font, and the
// selection, nothing else. The style's own item painting costs several
// times as much, and the whole list is painted again each time a new
// equation scrolls it, so the cost of a point would grow with the list.
// Laying the text out is most of what is left, so a row is drawn once into
// a pixmap kept in Qt's pixmap cache and copied from there while its text,
// font, size and colours stay the same.
#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

namespace maker {

class EquationRow : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // QFont::key() spells the font out each time; the list has a font or two.
    mutable QHash<QFont, QString> fontKeys_;
};

}  // namespace maker
