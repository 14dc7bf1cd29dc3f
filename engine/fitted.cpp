// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/fitted.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include "engine/fit.h"

namespace engine {
namespace {

// A scroll area whose wheel also scrolls sideways: with Shift held, or where
// there is nothing to scroll up and down.
class ScrollArea : public QScrollArea {
protected:
    void wheelEvent(QWheelEvent* e) override {
        const bool sideways =
            e->angleDelta().x() == 0 && ((e->modifiers() & Qt::ShiftModifier) || verticalScrollBar()->maximum() == 0);
        if (!sideways) return QScrollArea::wheelEvent(e);
        QWheelEvent turned(e->position(), e->globalPosition(), e->pixelDelta().transposed(),
                           e->angleDelta().transposed(), e->buttons(), e->modifiers() & ~Qt::ShiftModifier, e->phase(),
                           e->inverted(), e->source());
        QCoreApplication::sendEvent(horizontalScrollBar(), &turned);
        e->setAccepted(turned.isAccepted());
    }
};

int scrollBarExtent(const QScrollArea* area) {
    return area ? area->verticalScrollBar()->sizeHint().width()
                : QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

QRect availableAt(const std::optional<QPoint>& at) {
    const QScreen* s = at ? QGuiApplication::screenAt(*at) : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void place(QWidget* w, const WindowFit& fit) {
    w->setFixedSize(fit.size);
    // setGeometry places the client area, move() would place the frame.
    if (fit.at) w->setGeometry(QRect(*fit.at, fit.size));
}

}  // namespace

FittedWindow::FittedWindow(std::unique_ptr<QWidget> content, std::optional<QPoint> at)
    : content_(content.release()), at_(at) {}

FittedWindow::~FittedWindow() { delete window(); }

QWidget* FittedWindow::window() const { return area_ ? static_cast<QWidget*>(area_) : content_; }

void FittedWindow::show() {
    // The frame is not known before the window is shown: fit the client
    // area alone first, then again with the frame once the window is there.
    const QRect available = availableAt(at_);
    const WindowFit fit = available.isEmpty()
                              ? WindowFit{content_->size(), at_, false}
                              : fitWindow(content_->size(), {}, at_, available, scrollBarExtent(nullptr));
    if (fit.scroll) wrap();
    place(window(), fit);
    window()->winId();  // creates the native window, to watch its first expose
    window()->windowHandle()->installEventFilter(this);
    window()->show();
}

void FittedWindow::wrap() {
    area_ = new ScrollArea;
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWindowTitle(content_->windowTitle());
    // Takes the content in and shows it; the content's pixels start at the
    // area's top-left corner, as they did at the window's.
    area_->setWidget(content_);
    area_->setAutoFillBackground(false);
}

bool FittedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && !settled_ && watched == window()->windowHandle() &&
        window()->windowHandle()->isExposed()) {
        settled_ = true;
        settle();
    }
    return QObject::eventFilter(watched, event);
}

void FittedWindow::settle() {
    QWidget* w = window();
    const QPoint at = w->geometry().topLeft();
    const QScreen* screen = QGuiApplication::screenAt(at);
    const QRect available = (screen ? screen : w->screen())->availableGeometry();
    const QMargins frame = w->windowHandle()->frameMargins();
    const WindowFit fit = fitWindow(content_->size(), frame, at, available, scrollBarExtent(area_));
    if (fit.scroll && !area_) {
        wrap();
        place(area_, fit);
        area_->show();
    } else if (fit.size != w->size() || fit.at != at) {
        place(w, fit);
    }
}

}  // namespace engine
