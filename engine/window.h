// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt view of a session: one widget that paints the canvas and, over it,
// the captions of the shown labels; real push buttons for the buttons; Esc;
// the modal message box.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas.h"
#include "engine/session.h"

class QPushButton;

namespace ex {

class ExerciseWindow : public QWidget {
public:
    // The window of a sheet that outlives it, such as a built-in picture.
    explicit ExerciseWindow(const Sheet& sheet, QWidget* parent = nullptr);
    // The window of a sheet it keeps, such as a picture the maker tries.
    explicit ExerciseWindow(std::unique_ptr<const Sheet> sheet, QWidget* parent = nullptr);

    const Session& session() const { return session_; }

    // Shows the window smaller, at `percent` (1 to 99) of its sheet's
    // pixels, for a screen that holds it only so: the toolkit scales
    // widgets down to no less than their own size. The drawing, presses and
    // hit-testing stay at full size; the view shows the drawing through
    // Shrink, so that no line is lost, and a press on it reaches the pixel
    // of the drawing that it shows. Call before the window is shown.
    void shrink(int percent);

    // The button widget of a control, or nullptr for a label.
    QPushButton* button(int control) const { return buttons_[control]; }

    // Shows the message of a misplaced click; the default opens the real
    // modal box. Tests may put a recorder here.
    using MessageHandler = std::function<void(QWidget* parent, const QString& title,
                                              const QString& text)>;
    void setMessageHandler(MessageHandler handler) { message_ = std::move(handler); }
    static void showMessageBox(QWidget* parent, const QString& title, const QString& text);

    // One event as the window met it, told after the window has acted on
    // it (the message box, where there is one, has been closed): where it
    // came from, where a press was, and what it did.
    struct Event {
        enum Source { Button, Press, Escape };
        Source source;
        std::optional<TwipPoint> at;  // for a press: the twips it was at
        Outcome outcome;
    };
    // Followers watch, and change nothing of the exercise: a recorder, a
    // screen reader's announcement.
    using Follower = std::function<void(const Event&)>;
    void addFollower(Follower follower) { followers_.push_back(std::move(follower)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void clicked(int control);
    void apply(const Effect& effect, Event event);
    void syncButtons();

    std::unique_ptr<const Sheet> own_;    // the sheet, where the window keeps it
    Session session_;
    std::vector<QPushButton*> buttons_;   // by control index
    MessageHandler message_ = &ExerciseWindow::showMessageBox;
    std::vector<Follower> followers_;
    std::optional<Shrink> shrink_;        // where shown smaller
};

}  // namespace ex
