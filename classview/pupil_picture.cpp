// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/pupil_picture.h"

#include <QPainter>
#include <algorithm>

#include "engine/canvas.h"
#include "engine/fonts.h"
#include "engine/plane.h"

namespace classview {
namespace {

// Draws the plane and a pupil's work or a class's mistakes onto a canvas in twips, then finishes
// the picture with a QPainter in pixels and cuts it to the white box. PictureBuilder keeps its
// canvas between calls and adds only new events, while numbers and crosses go onto a copy;
// mistakesMap starts from a fresh plane each time. Both results can be scaled into a painter's
// rectangle by paintFitted.
constexpr int kMargin = 300;  // twips of background around the white box

engine::Canvas planeCanvas(records::Layout layout) {
    const engine::PlaneGeometry& g = engine::planeGeometry(layout);
    engine::Canvas canvas({g.right + kMargin, g.bottom + kMargin}, records::kDefaultBackground);
    engine::drawPlane(canvas, layout);
    return canvas;
}

// The axis numbers as the first program of the layout shows them.
void axisNumbers(QPainter& p, records::Layout layout) {
    p.setPen(Qt::black);
    for (const records::StaticLabel& l : engine::axisNumbers(layout)) {
        p.setFont(engine::toQFont(l.font));
        // The size is divided as a double, so a label that is not a whole number of pixels wide
        // keeps its fraction and stays centred.
        const QRectF r(records::pixelOf(l.at.x), records::pixelOf(l.at.y),
                       l.size.width / double(records::kTwipsPerPixel), l.size.height / double(records::kTwipsPerPixel));
        p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(l.caption));
    }
}

QPointF pixelAt(records::Layout layout, records::PlanePoint pt) {
    const engine::TwipPointF t = engine::toTwips(layout, pt);
    return {t.x / records::kTwipsPerPixel, t.y / records::kTwipsPerPixel};
}

// The image cut to the white box and its margin.
QImage cropped(const QImage& image, records::Layout layout) { return image.copy(planeArea(layout)); }

void cross(QPainter& p, QPointF c, double r, const QColor& colour, double width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
}

}  // namespace

QRect planeArea(records::Layout layout) {
    const engine::PlaneGeometry& g = engine::planeGeometry(layout);
    const int m = kMargin / records::kTwipsPerPixel;
    // QRect's second corner is inclusive, hence the - 1: the width comes to right minus left plus
    // 2m. The top gets only a third of the margin.
    return QRect(QPoint(records::pixelOf(g.left) - m, records::pixelOf(g.top) - m / 3),
                 QPoint(records::pixelOf(g.right) + m - 1, records::pixelOf(g.bottom) + m - 1));
}

QImage pupilPicture(const lesson::Attempt& a) { return PictureBuilder().update(a); }

QImage PictureBuilder::update(const lesson::Attempt& a, const std::atomic<bool>* stop) {
    // The canvas is carried on only if the last event drawn is still in its place with the same
    // time. With drawn_ at 5 and 7 events now, event 4 is compared and events 5 and 6 are drawn.
    const bool same = canvas_ && file_ == a.file && layout_ == a.layout && drawn_ <= a.events.size() &&
                      (drawn_ == 0 || a.events[drawn_ - 1].at == lastAt_);
    if (!same) {
        canvas_ = planeCanvas(a.layout);
        file_ = a.file;
        layout_ = a.layout;
        drawn_ = 0;
    }
    engine::Canvas& canvas = *canvas_;
    // Replays what the window drew: each target's drawing, Clear wiping it.
    for (; drawn_ < a.events.size(); ++drawn_) {
        // Checked before the event is touched, so drawn_ counts only events wholly on the canvas
        // and the next call resumes at this one.
        if (stop && stop->load(std::memory_order_relaxed)) return {};
        const lesson::Event& e = a.events[drawn_];
        lastAt_ = e.at;
        if (e.kind == lesson::Event::Cleared) {
            canvas.clear();
            engine::drawPlane(canvas, a.layout);
        }
        if (e.kind != lesson::Event::Answered || !e.drawing) continue;
        canvas.setFillSolid(true);
        canvas.setFillColour(e.drawing->fill);
        for (const records::Item& item : e.drawing->items) {
            const engine::TwipPointF p = engine::toTwips(a.layout, item.a);
            if (item.kind == records::Item::Segment) {
                const engine::TwipPointF q = engine::toTwips(a.layout, item.b);
                canvas.line(p.x, p.y, q.x, q.y, item.colour);
            } else {
                canvas.circle(p.x, p.y, item.radius, item.colour);
            }
        }
    }
    // A deep copy: the numbers and crosses must not reach the kept canvas, where later drawings
    // would cover them and a Clear would wipe them.
    QImage image = canvas.image().copy();
    QPainter p(&image);
    axisNumbers(p, a.layout);
    p.setRenderHint(QPainter::Antialiasing);
    // Goes over all events, not just the new ones, so mistakes made before a Clear stay crossed
    // out.
    for (const lesson::Event& e : a.events)
        if (isMistake(e)) cross(p, pixelAt(a.layout, e.point), 5, QColor(220, 0, 0), 2.5);
    p.end();
    return cropped(image, a.layout);
}

QColor mistakeColour(Mistake kind) {
    // Indexed by the enum's value, so the order here must follow Mistake. If kMistakeKinds grew
    // without a new entry, the extra kinds would get an invalid QColor.
    static const QColor colours[kMistakeKinds] = {QColor(220, 0, 0),   QColor(0, 90, 230),  QColor(160, 0, 200),
                                                  QColor(230, 120, 0), QColor(0, 150, 150), QColor(120, 120, 0),
                                                  QColor(200, 0, 120), QColor(90, 90, 90)};
    return colours[int(kind)];
}

QImage mistakesMap(const PictureMistakes& picture, std::optional<int> step) {
    engine::Canvas canvas = planeCanvas(picture.layout);
    QImage image = canvas.image();
    QPainter p(&image);
    axisNumbers(p, picture.layout);
    p.setRenderHint(QPainter::Antialiasing);
    // Points to press first, each press over them, the most common last.
    std::vector<const Press*> presses;
    // Rings are drawn while the presses are only collected, so that no step's ring covers another
    // step's press. The pointers stay valid because picture outlives them.
    for (const StepMistakes& s : picture.steps) {
        if (step && s.step != *step) continue;
        for (const Press& press : s.all) presses.push_back(&press);
        if (s.equation && s.equation->to) {
            p.setPen(QPen(QColor(0, 160, 0), 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(pixelAt(picture.layout, *s.equation->to), 7, 7);
        }
    }
    for (const Press* press : presses) {
        const QColor c = mistakeColour(press->kind);
        const QPointF at = pixelAt(picture.layout, press->point);
        // The dashed line goes down before the dot, which then covers its end.
        if (press->expected) {
            QColor faint = c;
            faint.setAlpha(110);
            p.setPen(QPen(faint, 1.2, Qt::DashLine));
            p.drawLine(at, pixelAt(picture.layout, *press->expected));
        }
        p.setPen(QPen(c.darker(130), 1));
        p.setBrush(c);
        p.drawEllipse(at, 4.5, 4.5);
    }
    p.end();
    return cropped(image, picture.layout);
}

void paintFitted(QPainter& painter, const QImage& image, const QRectF& area) {
    if (image.isNull() || area.isEmpty()) return;
    // The smaller ratio lets both sides fit: a 400 by 300 image in a 200 by 200 area gets 0.5 and
    // becomes 200 by 150, with 25 free above and below.
    const double scale = std::min(area.width() / image.width(), area.height() / image.height());
    const QSizeF size(image.width() * scale, image.height() * scale);
    const QRectF target(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.save();
    // Smoothing is on only when shrinking; save and restore give the caller back its own hint.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1);
    painter.drawImage(target, image);
    painter.restore();
}

}  // namespace classview
