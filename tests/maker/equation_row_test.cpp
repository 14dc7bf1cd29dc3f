// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The equation list's rows come from a cache of pixmaps: what it shows must
// be what painting each row's text afresh shows, after the texts, the
// fonts and the selection change as well.
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QTest>

#include "makerui/equationrow.h"

namespace {

// Each row painted afresh, as the list painted them before the cache.
class Afresh : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(option.rect, option.palette.highlight());
        const QVariant font = index.data(Qt::FontRole);
        painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        painter->drawText(option.rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
    }
};

void fill(QListWidget& list) {
    auto* heading = new QListWidgetItem(QStringLiteral("Туловище"), &list);
    QFont f = heading->font();
    f.setBold(true);
    f.setUnderline(true);
    heading->setFont(f);
    for (const char* e : {"y = −2x + 3, −1 ≤ x ≤ 2", "x = 4, 0 ≤ y ≤ 5", "y = 0,5x − 7, −10 ≤ x ≤ 10", "(3; −2)"})
        list.addItem(QString::fromUtf8(e));
    // The heading's text again, in the equations' font: a font of its own.
    list.addItem(QStringLiteral("Туловище"));
}

}  // namespace

class EquationRowTest : public QObject {
    Q_OBJECT
private slots:
    void theCachedRowsAreThoseDrawnAfresh() {
        QListWidget cached, afresh;
        for (QListWidget* list : {&cached, &afresh}) {
            list->setUniformItemSizes(true);
            list->resize(300, 200);
            fill(*list);
        }
        cached.setItemDelegate(new maker::EquationRow(&cached));
        afresh.setItemDelegate(new Afresh(&afresh));
        const auto same = [&](const char* when) {
            const QImage a = cached.grab().toImage(), b = afresh.grab().toImage();
            QVERIFY2(a == b, when);
        };
        same("at first");
        same("from the cache");
        for (QListWidget* list : {&cached, &afresh}) list->setCurrentRow(2);
        same("a row selected");
        for (QListWidget* list : {&cached, &afresh}) {
            list->item(3)->setText(QStringLiteral("x = 5, 0 ≤ y ≤ 5"));
            list->setCurrentRow(1);
        }
        same("a text changed and the selection moved");
        for (QListWidget* list : {&cached, &afresh}) list->resize(200, 200);
        same("narrower rows");
    }
};

QTEST_MAIN(EquationRowTest)
#include "equation_row_test.moc"
