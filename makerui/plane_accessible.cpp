// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makerui/plane_accessible.h"

#include <QAccessibleWidget>

#include "makerui/planeview.h"

namespace maker {
namespace {

// The text is the announcement; nothing of it can be selected or edited.
class PlaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PlaneAccessible(PlaneView* plane) : QAccessibleWidget(plane, QAccessible::Canvas) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The text interface is a second base, at another address than the first; `void*` forgets
        // the type, so the cast must come before the return.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // `end` is exclusive while `mid` takes a length: 2 to 5 of "Undone" gives "don".
    QString text(int start, int end) const override { return said().mid(start, end - start); }
    using QAccessibleWidget::text;
    int characterCount() const override { return static_cast<int>(said().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes spans the whole text, whatever offset is asked for.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // Read afresh from the plane at each call: `announce()` stores the new text before it sends
    // its event, so a reader answering the event gets the new one.
    const QString& said() const { return static_cast<const PlaneView*>(widget())->announcement(); }
};

QAccessibleInterface* planeFactory(const QString&, QObject* object) {
    // Null for any other object leaves it to Qt's other factories; Qt owns the interface returned.
    if (auto* plane = qobject_cast<PlaneView*>(object)) return new PlaneAccessible(plane);
    return nullptr;
}

}  // namespace

void installPlaneAccessible() {
    // The static's initialiser runs at the first call only; the comma gives it a value, as
    // `installFactory` returns none.
    static const bool installed = (QAccessible::installFactory(planeFactory), true);
    (void)installed;
}

}  // namespace maker
