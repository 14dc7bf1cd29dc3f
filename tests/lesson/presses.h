// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where to press a window for each kind of press a pupil makes: found from
// the window as it stands, never written down by hand.
#pragma once

#include <QImage>
#include <optional>

#include "engine/window.h"
#include "lesson/picture_chain.h"

namespace testing {

// A pixel no button covers where the test holds, bottom row first.
template<class Test> std::optional<QPoint> findPixel(const engine::ExerciseWindow& w, Test test) {
    const QImage& image = w.session().canvas().image();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (!w.childAt(x, y) && test(QPoint(x, y), records::TwipPoint{records::twipsOf(x), records::twipsOf(y)}))
                return QPoint(x, y);
    return std::nullopt;
}

// An empty white pixel: no label, no grid, outside the marker box.
inline std::optional<QPoint> emptyPixel(const engine::ExerciseWindow& w) {
    const engine::Session& s = w.session();
    return findPixel(w, [&](QPoint px, records::TwipPoint at) {
        return s.labelAt(at) < 0 && !engine::kMarkerBox.contains(at) && s.canvas().image().pixelColor(px) == Qt::white;
    });
}

// A black pixel of the grid with no label over it.
inline std::optional<QPoint> gridPixel(const engine::ExerciseWindow& w) {
    const engine::Session& s = w.session();
    return findPixel(w, [&](QPoint px, records::TwipPoint at) {
        return s.labelAt(at) < 0 && s.canvas().image().pixelColor(px) == Qt::black;
    });
}

// A pixel of the marker box off the grid, with no label over it.
inline std::optional<QPoint> markerPixel(const engine::ExerciseWindow& w) {
    const engine::Session& s = w.session();
    return findPixel(w, [&](QPoint px, records::TwipPoint at) {
        return engine::kMarkerBox.contains(at) && s.labelAt(at) < 0 && s.canvas().image().pixelColor(px) != Qt::black;
    });
}

// A pixel of an axis number that lies uppermost there.
inline std::optional<QPoint> labelPixel(const engine::ExerciseWindow& w) {
    const engine::Session& s = w.session();
    return findPixel(w, [&](QPoint, records::TwipPoint at) {
        const int i = s.labelAt(at);
        return i >= 0 && s.controls()[i].kind == engine::Control::AxisNumber;
    });
}

// Where a press reaches a target of the step (1-based), with the labels
// shown now; with `segment`, one that draws a segment rather than the dot
// an outline starts with.
inline std::optional<QPoint> targetPixel(const engine::ExerciseWindow& w, const lesson::Chain& chain, int step,
                                         bool segment = false) {
    const auto reach = w.session().pressPoints();
    auto draws = [&](int i) {
        for (const records::Item& item : chain.drawing(i)->items)
            if (item.kind == records::Item::Segment) return true;
        return false;
    };
    for (int i = 0; i < chain.controls(); ++i)
        if (chain.targetStep(i) == step && reach[i] && (!segment || draws(i)))
            return QPoint(records::pixelOf(reach[i]->x), records::pixelOf(reach[i]->y));
    return std::nullopt;
}

}  // namespace testing
