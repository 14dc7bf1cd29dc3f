// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the class view draws from the records, on the engine's own canvas
// and plane: a pupil's picture as it stands, and the map of the class's
// mistakes. Both as images at the window's pixels, and painted scaled into
// any rectangle of a painter (the window, the projector, the report).
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <atomic>
#include <optional>

#include "engine/canvas.h"
#include "lesson/attempt.h"
#include "classview/mistakes.h"

class QPainter;

namespace classview {

// The plane's white box and its margin, in the window's pixels.
QRect planeArea(records::Layout layout);

// The plane with the axis numbers, what the pupil's targets drew since the
// last Clear, and each of the pupil's mistakes crossed out in red.
QImage pupilPicture(const lesson::Attempt& attempt);

// The same picture kept and carried on as the attempt grows: each call
// draws only the events added since the last one (another attempt, or one
// read anew, from its start), so that a pupil's press costs that press,
// not the drawings before it. `stop` is looked at between events: a
// picture given up returns a null image and goes on where it stopped next
// time. Used by one thread at a time.
class PictureBuilder {
public:
    QImage update(const lesson::Attempt& attempt, const std::atomic<bool>* stop = nullptr);

private:
    std::optional<engine::Canvas> canvas_;
    std::string file_;
    records::Layout layout_ = records::Layout::A;
    std::size_t drawn_ = 0;  // events drawn onto the canvas
    QDateTime lastAt_;       // the last of them, to know the attempt again
};

// One step's mistakes (or, with no step, the picture's): the points to
// press ringed in green, each wrong press marked in its kind's colour and
// tied to the point it should have been.
QImage mistakesMap(const PictureMistakes& picture, std::optional<int> step = std::nullopt);

// The colour of each kind, for the map and its legend.
QColor mistakeColour(Mistake kind);

// Draws the image into `area`, scaled to fit and centred, without smoothing
// away the pixels of the grid.
void paintFitted(QPainter& painter, const QImage& image, const QRectF& area);

}  // namespace classview
