// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/guide/shots.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "engine/answer_key.h"
#include "engine/plane.h"
#include "engine/window.h"

namespace guide {
namespace {

// A press of the left button on a pixel, through the window's own handler,
// as the pupil's mouse would give it.
void press(engine::ExerciseWindow& w, QPoint px) {
    const QPointF at(px.x() + 0.5, px.y() + 0.5);
    QMouseEvent down(QEvent::MouseButtonPress, at, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, at, w.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(&w, &up);
}

// A pixel whose press reaches the target: the window takes a press at the
// first twip of its pixel, so a point of the answer key may lie a pixel off.
std::optional<QPoint> pixelOfTarget(const engine::Session& s, const records::Target& t) {
    const int control = s.find(t.name);
    const records::TwipRect r = s.controls()[control].rect;
    for (int y = records::pixelOf(r.top); records::twipsOf(y) < r.top + r.height; ++y)
        for (int x = records::pixelOf(r.left); records::twipsOf(x) < r.left + r.width; ++x)
            if (s.labelAt({records::twipsOf(x), records::twipsOf(y)}) == control) return QPoint(x, y);
    return std::nullopt;
}

// The window as the program shows it; a message that driving it brings up
// is counted instead of shown, since every press of a figure should hit.
std::unique_ptr<engine::ExerciseWindow> shownWindow(const records::Sheet& sheet, int* messages) {
    auto w = std::make_unique<engine::ExerciseWindow>(sheet);
    w->setMessageHandler([messages](QWidget*, const QString&, const QString&) { ++*messages; });
    w->show();
    QApplication::processEvents();
    return w;
}

// Runs steps 1 to `steps` with their buttons, then the targets of those steps.
void drive(engine::ExerciseWindow& w, int steps) {
    const records::Sheet& sheet = w.session().sheet();
    for (int k = 0; k < steps && k < static_cast<int>(sheet.steps.size()); ++k) {
        QPushButton* b = w.button(w.session().find(sheet.steps[k].button));
        if (b && b->isVisible()) b->click();
    }
    const bool all = steps > static_cast<int>(sheet.steps.size());
    for (const engine::Stroke& s : engine::answerKey(sheet)) {
        if (!s.target || !(all || (s.step >= 1 && s.step <= steps))) continue;
        if (const auto px = pixelOfTarget(w.session(), *s.target)) press(w, *px);
    }
    QApplication::processEvents();
}

// A point of the white plane that no label covers, off the marker box: a
// press there is a misplaced one.
std::optional<records::TwipPoint> misplacedPoint(const engine::Session& s) {
    const engine::PlaneGeometry& g = engine::planeGeometry(s.sheet().layout);
    for (int y = g.bottom - g.unit / 2; y > g.top; y -= g.unit)
        for (int x = g.left + g.unit / 2; x < g.right; x += g.unit) {
            const records::TwipPoint p{records::twipsOf(records::pixelOf(x)), records::twipsOf(records::pixelOf(y))};
            if (s.labelAt(p) < 0 && !engine::kMarkerBox.contains(p) &&
                s.canvas().image().pixel(records::pixelOf(p.x), records::pixelOf(p.y)) == qRgb(255, 255, 255))
                return p;
        }
    return std::nullopt;
}

}  // namespace

QImage windowAfter(const records::Sheet& sheet, int steps) {
    int messages = 0;
    auto w = shownWindow(sheet, &messages);
    drive(*w, steps);
    return messages ? QImage() : w->grab().toImage();
}

QImage misplacedPress(const records::Sheet& sheet) {
    int messages = 0;
    auto w = shownWindow(sheet, &messages);
    drive(*w, 1);
    QImage shot = w->grab().toImage();
    const auto at = misplacedPoint(w->session());
    if (messages || !at) return {};
    w->setMessageHandler(&engine::ExerciseWindow::showMessageBox);
    // The real box, grabbed while it waits for its OK, then dismissed.
    QImage box;
    QTimer::singleShot(0, [&box] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            box = modal->grab().toImage();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
        }
    });
    press(*w, QPoint(records::pixelOf(at->x), records::pixelOf(at->y)));
    if (box.isNull()) return {};
    QPainter p(&shot);
    const QRect r(QPoint((shot.width() - box.width()) / 2, (shot.height() - box.height()) / 2), box.size());
    p.drawImage(r.topLeft(), box);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(r.adjusted(-1, -1, 0, 0));
    return shot;
}

}  // namespace guide
