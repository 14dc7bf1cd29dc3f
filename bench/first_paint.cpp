// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into a program, writes one byte to standard output once its first
// window's first paint is complete, and ends it at once: the caller times
// the whole process from its spawn to that byte. Installed from the
// application's constructor, so that the program's own main runs unchanged.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // The window paints first, then its children, then the frame is
            // flushed; a queued call runs after all of that.
            QTimer::singleShot(0, [] {
                const char done = 'p';
                [[maybe_unused]] const auto n = ::write(STDOUT_FILENO, &done, 1);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watchFirstPaint() { qApp->installEventFilter(new FirstPaint); }
Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

}  // namespace
