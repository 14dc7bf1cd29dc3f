// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows a window so that the screen can hold it: as it is where the screen's
// available area holds the window with its frame, else in a scroll area of
// the largest size that fits, the content unchanged and at the same scale.
#pragma once

#include <QObject>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>

class QScrollArea;

namespace engine {

class FittedWindow : public QObject {
public:
    // content: a window of fixed size; at: its client area's stated top-left
    // corner on the screen, or none where the window system places it.
    FittedWindow(std::unique_ptr<QWidget> content, std::optional<QPoint> at);
    ~FittedWindow() override;

    void show();

    QWidget* content() const { return content_; }
    // The top-level window: the content itself, or the scroll area.
    QWidget* window() const;
    // The scroll area, or nullptr where the content fits the screen.
    QScrollArea* scrollArea() const { return area_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wrap();
    void settle();

    QWidget* content_;
    QScrollArea* area_ = nullptr;
    std::optional<QPoint> at_;
    bool settled_ = false;
};

}  // namespace engine
