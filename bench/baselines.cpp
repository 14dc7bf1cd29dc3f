// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/baselines.h"

#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>

#include "engine/canvas.h"
#include "engine/fonts.h"
#include "engine/plane.h"

namespace bench {
namespace {

// Builds two windows from a sheet's records, converting twips to pixels for their fixed sizes and
// contents. One only fills its background. The other does its work in the constructor, rendering
// the plane to an image and collecting captions with their fonts and rectangles, so that each
// paint just copies the image and draws the text over it. Its two buttons are real child widgets
// that paint themselves.
QRect pixels(records::TwipPoint at, records::TwipSize size) {
    return QRect(records::pixelOf(at.x), records::pixelOf(at.y), records::pixelOf(size.width),
                 records::pixelOf(size.height));
}

QSize clientPixels(const records::Sheet& sheet) {
    return QSize(records::pixelOf(sheet.client.width), records::pixelOf(sheet.client.height));
}

// The same flat face as the program's big buttons.
QString faceStyle(records::Rgb face) {
    const QString c = QStringLiteral("rgb(%1,%2,%3)").arg(face.r).arg(face.g).arg(face.b);
    // One arg() call replaces both %1 markers, so face and border share the colour.
    return QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; color: black; }"
                          "QPushButton:pressed { border-style: inset; }")
        .arg(c);
}

void addBigButton(QWidget* parent, const records::Button& b) {
    auto* w = new QPushButton(QString::fromUtf8(b.caption), parent);
    w->setGeometry(pixels(b.at, b.size));
    w->setFocusPolicy(Qt::NoFocus);
    w->setFont(engine::toQFont(b.font));
    w->setStyleSheet(faceStyle(b.face));
}

}  // namespace

BareWindow::BareWindow(const records::Sheet& sheet)
    : background_(sheet.background.r, sheet.background.g, sheet.background.b) {
    setWindowTitle(QString::fromUtf8(sheet.caption));
    setFixedSize(clientPixels(sheet));
    // Qt no longer erases the background before painting, so paintEvent must fill the whole
    // exposed rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BareWindow::paintEvent(QPaintEvent* event) { QPainter(this).fillRect(event->rect(), background_); }

FloorWindow::FloorWindow(const records::Sheet& sheet) {
    setWindowTitle(QString::fromUtf8(sheet.caption));
    setFixedSize(clientPixels(sheet));
    setAttribute(Qt::WA_OpaquePaintEvent);

    engine::Canvas canvas(sheet.client, sheet.background);
    engine::drawPlane(canvas, sheet.layout);
    plane_ = canvas.image();

    for (const records::StaticLabel& l : sheet.labels) {
        if (l.caption.empty()) continue;
        // Any alignment other than Centre is drawn from the left.
        const int h = l.align == records::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        captions_.push_back({pixels(l.at, l.size), Qt::AlignTop | Qt::TextSingleLine | h, engine::toQFont(l.font),
                             QString::fromUtf8(l.caption)});
    }
    // Added after the labels and painted in that order, so a target's caption lies on top where
    // the two overlap.
    for (const records::Target& t : sheet.targets) {
        // The caption is optional: test that it is there before reading it.
        if (!t.caption || t.caption->empty()) continue;
        captions_.push_back({pixels(t.square, records::kTargetSize), Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine,
                             engine::defaultQFont(), QString::fromUtf8(*t.caption)});
    }
    addBigButton(this, sheet.start);
    addBigButton(this, sheet.clear);
}

void FloorWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The same rectangle is target and source, so the image must start at the window's top left
    // corner at one image pixel per window unit.
    p.drawImage(event->rect(), plane_, event->rect());
    p.setPen(Qt::black);
    for (const Caption& c : captions_) {
        p.setFont(c.font);
        p.drawText(c.rect, c.flags, c.text);
    }
}

}  // namespace bench
