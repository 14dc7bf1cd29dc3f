// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a row of the equation list is painted: its text in its font, and the
// selection, nothing else. The style's own item painting costs several
// times as much, and the whole list is painted again each time a new
// equation scrolls it, so the cost of a point would grow with the list.
#pragma once

#include <QStyledItemDelegate>

namespace maker {

class EquationRow : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace maker
