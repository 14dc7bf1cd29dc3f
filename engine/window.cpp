// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QtMath>
#include <algorithm>

#include "engine/fonts.h"

namespace ex {
namespace {

QRect pixels(const TwipRect& r) {
    return QRect(pixelOf(r.left), pixelOf(r.top), pixelOf(r.width), pixelOf(r.height));
}

// A flat face in the button's own colour: with a border in the style sheet
// the face is painted plain instead of with the style's gradient.
QString bigButtonStyle(Rgb face) {
    const QString c = QStringLiteral("rgb(%1,%2,%3)").arg(face.r).arg(face.g).arg(face.b);
    return QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; color: black; }"
                          "QPushButton:pressed { border-style: inset; }")
        .arg(c);
}

}  // namespace

ExerciseWindow::ExerciseWindow(const Sheet& sheet, QWidget* parent)
    : QWidget(parent), session_(sheet) {
    setObjectName(QString::fromStdString(sheet.form));
    setWindowTitle(QString::fromStdString(sheet.caption));
    setFixedSize(session_.canvas().image().size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(defaultQFont());

    const auto& controls = session_.controls();
    buttons_.assign(controls.size(), nullptr);
    // Siblings stack in the order of creation: the lowest button first, so
    // that a control earlier in the order of controls lies above.
    for (int i = static_cast<int>(controls.size()) - 1; i >= 0; --i) {
        const Control& c = controls[i];
        if (!c.isButton()) continue;
        auto* b = new QPushButton(QString::fromStdString(c.caption), this);
        b->setObjectName(QString::fromStdString(c.name));
        b->setGeometry(pixels(c.rect));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(toQFont(c.font));
        if (c.kind != Control::StepButton) {
            const Button& rec = c.kind == Control::Start ? sheet.start : sheet.clear;
            b->setStyleSheet(bigButtonStyle(rec.face));
        }
        connect(b, &QPushButton::clicked, this, [this, i] { clicked(i); });
        buttons_[i] = b;
    }
    syncButtons();

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this,
            [this] { apply(session_.cancel(), {Event::Escape, {}, {}}); });
}

ExerciseWindow::ExerciseWindow(std::unique_ptr<const Sheet> sheet, QWidget* parent)
    : ExerciseWindow(*sheet, parent) {
    own_ = std::move(sheet);
}

void ExerciseWindow::shrink(int percent) {
    shrink_.emplace(percent);
    setFixedSize(shrink_->size(session_.canvas().image().size()));
    const auto& controls = session_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QPushButton* b = buttons_[i];
        if (!b) continue;
        b->setGeometry(shrink_->rect(pixels(controls[i].rect)));
        QFont f = b->font();
        if (f.pixelSize() > 0) f.setPixelSize(std::max(1, f.pixelSize() * percent / 100));
        else f.setPointSizeF(f.pointSizeF() * percent / 100);
        b->setFont(f);
    }
}

void ExerciseWindow::clicked(int control) { apply(session_.click(control), {Event::Button, {}, {}}); }

void ExerciseWindow::apply(const Effect& effect, Event event) {
    if (effect.shownChanged) {
        syncButtons();
        update();
    } else if (!effect.dirty.isEmpty()) {
        update(shrink_ ? shrink_->rect(effect.dirty) : effect.dirty);
    }
    if (effect.message)
        message_(this, QString::fromStdString(session_.sheet().title),
                 QString::fromUtf8(Session::kMessage));
    event.outcome = effect.outcome;
    for (const Follower& follow : followers_) follow(event);
}

void ExerciseWindow::syncButtons() {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]) buttons_[i]->setVisible(session_.shown(static_cast<int>(i)));
}

void ExerciseWindow::showMessageBox(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void ExerciseWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    QRect area = event->rect();
    if (shrink_) {
        // The picture at its own size; the captions drawn over it at the
        // same scale, in the drawing's pixels.
        p.drawImage(area.topLeft(), shrink_->picture(session_.canvas().image(), area));
        p.scale(shrink_->percent() / 100.0, shrink_->percent() / 100.0);
        area = shrink_->from(area).adjusted(-1, -1, 1, 1);
    } else {
        p.drawImage(area, session_.canvas().image(), area);
    }

    // Captions of the shown labels, the lowest first so that an upper
    // label's text lies over a lower one's. Each is clipped to its label.
    p.setPen(Qt::black);
    auto caption = [&](const TwipRect& rect, const Font& font, Align align, const std::string& text) {
        const QRect r = pixels(rect);
        if (r.intersects(area)) paintCaption(p, r, font, align, QString::fromStdString(text));
    };
    const auto& controls = session_.controls();
    for (int i = static_cast<int>(controls.size()) - 1; i >= 0; --i) {
        const Control& c = controls[i];
        if (!c.isLabel() || c.caption.empty() || !session_.shown(i)) continue;
        caption(c.rect, c.font, c.align, c.caption);
    }
    // The closing message lies over everything it covers.
    if (session_.closingShown()) {
        const ClosingMessage& m = *session_.sheet().closing;
        caption(closingRect(m), m.font, m.align, m.caption);
    }
}

void ExerciseWindow::mousePressEvent(QMouseEvent* event) {
    // Any mouse button counts. The press is converted to twips once, here.
    // position() is rounded to whole pixels; on a scaled screen that moves a
    // press on the right half of a line to the pixel beside it, so floor the
    // exact position instead: the scene's, less where this widget lies in its
    // window (a whole number of pixels, also when scrolled).
    const QPointF exact = event->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    QPoint px(qFloor(exact.x()), qFloor(exact.y()));
    event->accept();
    // A button ignores presses of other mouse buttons and lets them through
    // to the window; they are still not presses on the background.
    if (childAt(px)) return;
    if (shrink_) px = shrink_->shown(session_.canvas().image(), px);
    const TwipPoint at{twipsOf(px.x()), twipsOf(px.y())};
    apply(session_.press(at), {Event::Press, at, {}});
}

// A double click is one press: the second press of it changes nothing.
void ExerciseWindow::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace ex
