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
#include "engine/cursor.h"
#include "engine/session.h"

class QPainter;
class QPushButton;

namespace engine {

// How a pupil plays who cannot hold a mouse steady or who sees poorly; the
// caller reads it from wherever the user set it. Both off: the window as
// the sheet lays it out, pixel for pixel and key for key.
struct Access {
    // A cursor on the plane's grid: the arrow keys move it (with Shift five
    // units), Return, Enter and Space press where it is, Page Down clicks
    // the last step button shown; its point is written below the plane.
    bool keyboard = false;
    // Segments and dots drawn wider, the cursor with a halo.
    bool highContrast = false;
};

// The window's size at scale 1: the sheet's client area, and below it the
// strip of the cursor's point where the keyboard plays.
QSize windowSize(const records::Sheet& sheet, const Access& access);

class ExerciseWindow : public QWidget {
    // A meta-object of its own, by which Qt 6.8 asks the accessibility's
    // factory for the window's interface.
    Q_OBJECT

public:
    // The window of a sheet that outlives it, such as a built-in picture.
    explicit ExerciseWindow(const records::Sheet& sheet, QWidget* parent = nullptr);
    // The window of a sheet it keeps, such as a picture the maker tries.
    explicit ExerciseWindow(std::unique_ptr<const records::Sheet> sheet, QWidget* parent = nullptr);

    const Session& session() const { return session_; }

    // Shows the window smaller, at `percent` (1 to 99) of its sheet's
    // pixels, for a screen that holds it only so: the toolkit scales
    // widgets down to no less than their own size. The drawing, presses and
    // hit-testing stay at full size; the view shows the drawing through
    // Shrink, so that no line is lost, and a press on it reaches the pixel
    // of the drawing that it shows. Call before the window is shown.
    void shrink(int percent);
    // The hundredths of its pixels that the drawing is shown at: 100 but
    // where shrunk.
    int shownPercent() const { return shrink_ ? shrink_->percent() : 100; }

    // The button widget of a control, or nullptr for a label.
    QPushButton* button(int control) const { return buttons_[control]; }

    // Shows the message of a misplaced click; the default opens the real
    // modal box. Tests may put a recorder here.
    using MessageHandler = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
    void setMessageHandler(MessageHandler handler) { message_ = std::move(handler); }
    static void showMessageBox(QWidget* parent, const QString& title, const QString& text);

    // One event as the window met it, told after the window has acted on
    // it (the message box, where there is one, has been closed): where it
    // came from, where a press was, and what it did.
    struct Event {
        enum Source { Button, Press, Escape };
        Source source;
        std::optional<records::TwipPoint> at;  // for a press: the twips it was at
        Outcome outcome;
    };
    // Followers watch, and change nothing of the exercise: a recorder, a
    // screen reader's announcement.
    using Follower = std::function<void(const Event&)>;
    void addFollower(Follower follower) { followers_.push_back(std::move(follower)); }

    // Set once, before the window is shown.
    void setAccess(Access access);
    const Access& access() const { return access_; }

    // The keyboard's cursor, where the keyboard plays.
    const GridCursor* cursor() const { return cursor_ ? &*cursor_ : nullptr; }
    // What the keys do, also for a caller with no keyboard: moves the
    // cursor by whole units; a press at it, as a mouse press on its pixel
    // (a button there takes it); a click on the last step button shown.
    void moveCursor(int dx, int dy);
    void pressAtCursor();
    void clickLastStep();
    // Where the cursor's point is written, below the plane, in the window's
    // pixels; empty without the keyboard.
    QRect readoutRect() const;
    // What lies at the cursor's point, for a screen reader.
    QString atCursor() const;

    // Told when the cursor has moved.
    using CursorFollower = std::function<void()>;
    void addCursorFollower(CursorFollower follower) { cursorFollowers_.push_back(std::move(follower)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void clicked(int control);
    void apply(const Effect& effect, Event event);
    void syncButtons();
    void paintCursor(QPainter& p, const QRect& area);
    // The window's size: the drawing, the strip of the cursor's point
    // where the keyboard plays, shown smaller where shrunk.
    QSize wholeSize() const;
    // The strip in the drawing's pixels, as the painter draws it.
    QRect readoutInDrawing() const;
    // The window's pixel that shows a pixel of the drawing, and those that
    // painting a rectangle of the drawing may touch.
    QPoint shownPixel(QPoint drawing) const;
    QRect touched(const QRect& drawing) const;

    std::unique_ptr<const records::Sheet> own_;  // the sheet, where the window keeps it
    Session session_;
    std::vector<QPushButton*> buttons_;  // by control index
    MessageHandler message_ = &ExerciseWindow::showMessageBox;
    std::vector<Follower> followers_;
    std::optional<Shrink> shrink_;  // where shown smaller
    Access access_;
    std::optional<GridCursor> cursor_;
    std::vector<CursorFollower> cursorFollowers_;
};

}  // namespace engine
