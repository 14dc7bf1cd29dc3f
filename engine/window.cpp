// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QtMath>
#include <algorithm>

#include "engine/fonts.h"
#include "engine/plane.h"
#include "engine/window_access.h"
#include "engine/window_texts.h"

namespace engine {
namespace {

QRect pixels(const records::TwipRect& r) {
    return QRect(records::pixelOf(r.left), records::pixelOf(r.top), records::pixelOf(r.width),
                 records::pixelOf(r.height));
}

// A flat face in the button's own colour: with a border in the style sheet
// the face is painted plain instead of with the style's gradient.
QString bigButtonStyle(records::Rgb face) {
    const QString c = QStringLiteral("rgb(%1,%2,%3)").arg(face.r).arg(face.g).arg(face.b);
    return QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; color: black; }"
                          "QPushButton:pressed { border-style: inset; }")
        .arg(c);
}

// The strip below the client area where the cursor's point is written:
// beside the plane, never over it or over any control of the sheet.
constexpr int kReadoutHeight = 20;

}  // namespace

ExerciseWindow::ExerciseWindow(const records::Sheet& sheet, QWidget* parent) : QWidget(parent), session_(sheet) {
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
            const records::Button& rec = c.kind == Control::Start ? sheet.start : sheet.clear;
            b->setStyleSheet(bigButtonStyle(rec.face));
        }
        connect(b, &QPushButton::clicked, this, [this, i] { clicked(i); });
        buttons_[i] = b;
    }
    syncButtons();

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] { apply(session_.cancel(), {Event::Escape, {}, {}}); });

    // A screen reader sees the window whatever the settings.
    makeAccessible(*this);
}

void ExerciseWindow::setAccess(Access access) {
    access_ = access;
    if (access.highContrast) session_.setDrawingPen(5);
    if (!access.keyboard || cursor_) return;
    cursor_.emplace(session_.sheet().layout);
    setFixedSize(wholeSize());
    // Shortcuts of the window, so that they reach it also inside a scroll
    // area and never reach it while the message box is open.
    auto key = [this](QKeyCombination keys, auto act) {
        auto* s = new QShortcut(QKeySequence(keys), this);
        connect(s, &QShortcut::activated, this, act);
    };
    const struct {
        Qt::Key key;
        int dx, dy;
    } arrows[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, 1}, {Qt::Key_Down, 0, -1}};
    for (const auto& a : arrows) {
        key(QKeyCombination(a.key), [this, a] { moveCursor(a.dx, a.dy); });
        key(QKeyCombination(Qt::ShiftModifier, a.key), [this, a] { moveCursor(5 * a.dx, 5 * a.dy); });
    }
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        key(QKeyCombination(k), [this] { pressAtCursor(); });
    key(QKeyCombination(Qt::Key_PageDown), [this] { clickLastStep(); });
}

QSize windowSize(const records::Sheet& sheet, const Access& access) {
    return {records::pixelOf(sheet.client.width),
            records::pixelOf(sheet.client.height) + (access.keyboard ? kReadoutHeight : 0)};
}

QSize ExerciseWindow::wholeSize() const {
    const QSize whole = windowSize(session_.sheet(), {cursor_.has_value(), false});
    return shrink_ ? shrink_->size(whole) : whole;
}

QRect ExerciseWindow::readoutInDrawing() const {
    if (!cursor_) return {};
    const QSize canvas = session_.canvas().image().size();
    return QRect(0, canvas.height(), canvas.width(), kReadoutHeight);
}

QRect ExerciseWindow::readoutRect() const {
    const QRect drawn = readoutInDrawing();
    return shrink_ ? shrink_->rect(drawn) : drawn;
}

QPoint ExerciseWindow::shownPixel(QPoint drawing) const { return shrink_ ? shrink_->to(drawing) : drawing; }

QRect ExerciseWindow::touched(const QRect& drawing) const {
    // What the painter scaled down covers reaches at most a pixel beyond the
    // pixels the rectangle lands in.
    return shrink_ ? shrink_->rect(drawing).adjusted(-1, -1, 1, 1) : drawing;
}

void ExerciseWindow::moveCursor(int dx, int dy) {
    if (!cursor_) return;
    const QRect was = cursor_->square();
    if (!cursor_->move(dx, dy)) return;
    update(touched(was));
    update(touched(cursor_->square()));
    update(touched(readoutInDrawing()));
    // On a screen too small for the window, the part with the cursor in view.
    if (QWidget* viewport = parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(viewport->parentWidget())) {
            const QRect square = touched(cursor_->square());
            area->ensureVisible(square.center().x(), square.center().y(), square.width(), square.height());
        }
    for (const CursorFollower& follow : cursorFollowers_) follow();
}

void ExerciseWindow::pressAtCursor() {
    if (!cursor_) return;
    // As a mouse press on the pixel that shows the point: a button there
    // takes it; else a press on the node, which a wrong one misses.
    if (auto* b = qobject_cast<QPushButton*>(childAt(shownPixel(cursor_->pixel())))) {
        b->click();
        return;
    }
    const records::TwipPoint at = cursor_->press();
    apply(session_.pressNode(at), {Event::Press, at, {}});
}

void ExerciseWindow::clickLastStep() {
    const records::Sheet& sheet = session_.sheet();
    for (int k = static_cast<int>(sheet.steps.size()) - 1; k >= 0; --k) {
        const int i = session_.find(k == 0 ? sheet.start.name : sheet.steps[k].button);
        if (i >= 0 && session_.shown(i) && buttons_[i]) {
            buttons_[i]->click();
            return;
        }
    }
}

QString ExerciseWindow::atCursor() const {
    if (!cursor_) return {};
    if (auto* b = qobject_cast<QPushButton*>(childAt(shownPixel(cursor_->pixel()))))
        return QString::fromUtf8(window_texts::kButton).arg(b->text());
    const records::TwipPoint at = cursor_->press();
    // A target's square is the answer, not something to read out: only a
    // label that shows a caption is named.
    const int label = session_.labelAt(at);
    if (label >= 0) {
        const Control& c = session_.controls()[label];
        if (c.kind != Control::Target && !c.caption.empty())
            return QString::fromUtf8(window_texts::kLabel).arg(QString::fromStdString(c.caption));
    }
    const records::Rgb colour = session_.canvas().pixel(at);
    if (colour == records::kBlack) return QString::fromUtf8(window_texts::kGridLine);
    if (colour == records::kWhite) return QString::fromUtf8(window_texts::kBlank);
    return QString::fromUtf8(window_texts::kDrawn);
}

ExerciseWindow::ExerciseWindow(std::unique_ptr<const records::Sheet> sheet, QWidget* parent)
    : ExerciseWindow(*sheet, parent) {
    own_ = std::move(sheet);
}

void ExerciseWindow::shrink(int percent) {
    shrink_.emplace(percent);
    setFixedSize(wholeSize());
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
        message_(this, QString::fromStdString(session_.sheet().title), QString::fromUtf8(Session::kMessage));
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
    const QImage& image = session_.canvas().image();
    if (shrink_) {
        // The picture at its own size; the captions drawn over it at the
        // same scale, in the drawing's pixels.
        const QRect shown = area & QRect(QPoint(0, 0), shrink_->size(image.size()));
        if (!shown.isEmpty()) p.drawImage(shown.topLeft(), shrink_->picture(image, shown));
        p.scale(shrink_->percent() / 100.0, shrink_->percent() / 100.0);
        area = shrink_->from(area).adjusted(-1, -1, 1, 1);
    } else {
        // The whole drawing, which the paint event clips to what changed: at
        // a fractional scale a part drawn on its own is sampled otherwise at
        // its edges (Qt 6.8) and leaves a seam beside the rest.
        p.drawImage(QPoint(0, 0), image);
    }

    // Captions of the shown labels, the lowest first so that an upper
    // label's text lies over a lower one's. Each is clipped to its label.
    p.setPen(Qt::black);
    auto caption = [&](const records::TwipRect& rect, const records::Font& font, records::Align align,
                       const std::string& text) {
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
        const records::ClosingMessage& m = *session_.sheet().closing;
        caption(closingRect(m), m.font, m.align, m.caption);
    }
    if (cursor_) paintCursor(p, area);
}

void ExerciseWindow::paintCursor(QPainter& p, const QRect& area) {
    const QRect square = cursor_->square();
    if (square.intersects(area)) {
        p.save();
        p.setClipRect(square);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        const QPointF centre = QPointF(cursor_->pixel()) + QPointF(0.5, 0.5);
        const double r = std::min(square.width(), square.height()) / 2.0 - 2;
        if (access_.highContrast) {
            p.setPen(QPen(Qt::white, 4));
            p.drawEllipse(centre, r, r);
        }
        p.setPen(QPen(QColor(kCursorColour.r, kCursorColour.g, kCursorColour.b), 2));
        p.drawEllipse(centre, r, r);
        p.restore();
    }
    const QRect readout = readoutInDrawing();
    if (readout.intersects(area)) {
        const records::Rgb bg = session_.sheet().background;
        p.fillRect(readout, QColor(bg.r, bg.g, bg.b));
        p.setPen(Qt::black);
        p.setFont(defaultQFont());
        const int left = records::pixelOf(planeGeometry(session_.sheet().layout).left);
        p.drawText(readout.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, pointText(cursor_->point()));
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
    // The strip of the cursor's point is no part of the sheet's window.
    const QImage& image = session_.canvas().image();
    if (shrink_) {
        if (!QRect(QPoint(0, 0), shrink_->size(image.size())).contains(px)) return;
        px = shrink_->shown(image, px);
    }
    if (!image.rect().contains(px)) return;
    const records::TwipPoint at{records::twipsOf(px.x()), records::twipsOf(px.y())};
    apply(session_.press(at), {Event::Press, at, {}});
}

// A double click is one press: the second press of it changes nothing.
void ExerciseWindow::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace engine
