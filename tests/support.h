// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window under test: presses go through the window's own event path, as
// a pupil's would, and the message box is recorded instead of shown.
#pragma once

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/plane.h"
#include "engine/window.h"
#include "builtin/sheets.h"

namespace testing {

struct Message {
    QString title;
    QString text;
};

class Harness {
public:
    explicit Harness(const records::Sheet& sheet) : window(std::make_unique<engine::ExerciseWindow>(sheet)) {
        window->setMessageHandler([this](QWidget*, const QString& title, const QString& text) {
            messages.push_back({title, text});
        });
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    }

    const engine::Session& session() const { return window->session(); }
    const records::Sheet& sheet() const { return session().sheet(); }

    // A press of the pupil at a window position in twips.
    void press(records::TwipPoint t, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint px(records::pixelOf(t.x), records::pixelOf(t.y));
        QTest::mouseClick(window->windowHandle(), button, {}, px);
    }
    // A press on a point of the plane, in plane units.
    void pressPoint(records::PlanePoint p, Qt::MouseButton button = Qt::LeftButton) { press(twips(p), button); }
    records::TwipPoint twips(records::PlanePoint p) const {
        const engine::TwipPointF t = engine::toTwips(sheet().layout, p);
        return {static_cast<int>(t.x), static_cast<int>(t.y)};
    }

    // A click on a button widget by its control name, through the window.
    void clickButton(const std::string& name) {
        QPushButton* b = button(name);
        QVERIFY2(b, name.c_str());
        QVERIFY2(b->isVisible(), name.c_str());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, b->geometry().center());
    }
    QPushButton* button(std::string_view name) const {
        const int i = session().find(name);
        return i < 0 ? nullptr : window->button(i);
    }
    bool shown(std::string_view name) const {
        const int i = session().find(name);
        return i >= 0 && session().shown(i);
    }

    records::Rgb pixel(records::TwipPoint t) const { return session().canvas().pixel(t); }
    records::Rgb pixelAt(records::PlanePoint p) const { return pixel(twips(p)); }
    const QImage& image() const { return session().canvas().image(); }

    // The window's own pixels, as painted, captions included.
    QImage grab() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Esc as the pupil types it, into the active window.
    void pressEsc() {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window.get())) QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        else QTest::keyClick(window.get(), Qt::Key_Escape);
    }

    // Presses the buttons of the first `count` steps, each as soon as it
    // shows: those of `chain` where a test names the chain it expects, else
    // the sheet's own. False once a press failed.
    bool runSteps(int count, std::span<const char* const> chain = {}) {
        for (int i = 0; i < count; ++i) {
            clickButton(chain.empty() ? sheet().steps[i].button : chain[i]);
            if (QTest::currentTestFailed()) return false;
        }
        return true;
    }

    // The names of the shown controls, sorted.
    QStringList shownNames() const {
        QStringList names;
        const auto& controls = session().controls();
        for (int i = 0; i < static_cast<int>(controls.size()); ++i)
            if (session().shown(i)) names << QString::fromStdString(controls[i].name);
        names.sort();
        return names;
    }
    // The names of the push buttons the window shows, sorted.
    QStringList shownButtons() const {
        QStringList names;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->isVisible()) names << b->objectName();
        names.sort();
        return names;
    }

    // The pixel that holds a plane point.
    QPoint pixelOfPoint(records::PlanePoint p) const {
        const engine::TwipPointF t = engine::toTwips(sheet().layout, p);
        return {records::pixelOf(t.x), records::pixelOf(t.y)};
    }
    // The pixel a fraction t of the way from a to b, as the line is
    // rasterised between the pixels of its ends.
    QPoint pixelOn(records::PlanePoint a, records::PlanePoint b, double t) const {
        const QPoint pa = pixelOfPoint(a), pb = pixelOfPoint(b);
        return {static_cast<int>(std::lround(pa.x() + t * (pb.x() - pa.x()))),
                static_cast<int>(std::lround(pa.y() + t * (pb.y() - pa.y())))};
    }

    // Whether the drawing has a filled dot of that radius in `colour` at the
    // point: it covers its centre row and column over at least its diameter,
    // which the end of a 3-pixel line through the point does not.
    bool hasDot(records::PlanePoint p, int radiusTwips, records::Rgb colour) const;

    // Whether the painted window shows anything over the drawing inside the
    // rectangle (twips): a caption, as the canvas alone has none.
    bool paintsOver(const QRect& twips) const {
        const QImage shot = grab();
        const QImage& canvas = image();
        const int bottom = records::pixelOf(twips.top() + twips.height() - 1);
        const int right = records::pixelOf(twips.left() + twips.width() - 1);
        for (int y = records::pixelOf(twips.top()); y <= bottom; ++y)
            for (int x = records::pixelOf(twips.left()); x <= right; ++x)
                if (shot.pixel(x, y) != canvas.pixel(x, y)) return true;
        return false;
    }

    std::unique_ptr<engine::ExerciseWindow> window;
    std::vector<Message> messages;
};

inline const records::Sheet* sheetByAlias(const QString& alias) {
    for (const records::Sheet* s : builtin::all())
        if (alias == QLatin1String(s->alias)) return s;
    return nullptr;
}

// The pixel of a window position in twips.
inline QPoint pixelOf(records::TwipPoint t) { return {records::pixelOf(t.x), records::pixelOf(t.y)}; }

inline records::PlanePoint plane(QPointF p) { return {p.x(), p.y()}; }

inline records::Rgb rgbAt(const QImage& img, QPoint p) {
    const QRgb v = img.pixel(p);
    return {static_cast<std::uint8_t>(qRed(v)), static_cast<std::uint8_t>(qGreen(v)),
            static_cast<std::uint8_t>(qBlue(v))};
}

// The plane's own colours: a pixel no drawing has touched.
inline bool undrawn(records::Rgb c) { return c == records::kWhite || c == records::kBlack; }

// The names in `after` that are not in `before`.
inline QStringList newlyShown(const QStringList& before, const QStringList& after) {
    QStringList added;
    for (const QString& n : after)
        if (!before.contains(n)) added << n;
    return added;
}

inline double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    double t = len2 > 0 ? QPointF::dotProduct(p - a, d) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

// A pixel 3 px diagonally from a dot's centre: inside a dot of radius 60
// twips (4 px) on the ring of its 3-px outline, off the grid lines through
// the centre, and on the side farthest from the segments that leave it.
inline QPoint dotProbe(QPoint centre, const std::vector<QPoint>& ends) {
    const QPoint offsets[] = {{3, 3}, {3, -3}, {-3, 3}, {-3, -3}};
    QPoint best = centre + offsets[0];
    double bestDistance = -1;
    for (QPoint o : offsets) {
        double nearest = 1e9;
        for (QPoint e : ends) nearest = std::min(nearest, distanceToSegment(centre + o, centre, e));
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = centre + o;
        }
    }
    return best;
}

// Pixels that changed between two images farther than `reach` px from every
// segment and farther than `dotReach` px from every dot centre (pixels).
inline int strayPixels(const QImage& before, const QImage& after, const std::vector<QPoint>& dots,
                       const std::vector<std::pair<QPoint, QPoint>>& segments, double reach = 3, double dotReach = 6) {
    int stray = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            const QPointF p(x, y);
            bool allowed = false;
            for (QPoint d : dots) allowed = allowed || std::hypot(x - d.x(), y - d.y()) <= dotReach;
            for (const auto& [a, b] : segments) allowed = allowed || distanceToSegment(p, a, b) <= reach;
            if (!allowed) ++stray;
        }
    return stray;
}

// Pixels that differ between two drawings farther than `radius` pixels from
// `centre`.
inline int changedOutside(const QImage& before, const QImage& after, QPoint centre, int radius) {
    int n = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            const int dx = x - centre.x(), dy = y - centre.y();
            if (dx * dx + dy * dy > radius * radius) ++n;
        }
    return n;
}

// Length of the unbroken run of `colour` through c along (dx, dy), c included.
inline int colourRun(const QImage& img, QPoint c, int dx, int dy, records::Rgb colour) {
    if (!img.valid(c) || rgbAt(img, c) != colour) return 0;
    int n = 1;
    for (int s : {1, -1}) {
        QPoint p = c + s * QPoint(dx, dy);
        while (img.valid(p) && rgbAt(img, p) == colour) {
            ++n;
            p += s * QPoint(dx, dy);
        }
    }
    return n;
}

inline int countColour(const QImage& img, const QRect& area, records::Rgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.valid(x, y) && rgbAt(img, {x, y}) == colour) ++n;
    return n;
}

inline bool Harness::hasDot(records::PlanePoint p, int radiusTwips, records::Rgb colour) const {
    const int least = 2 * radiusTwips / records::kTwipsPerPixel + 1;
    const QPoint c = pixelOfPoint(p);
    return colourRun(image(), c, 0, 1, colour) >= least && colourRun(image(), c, 1, 0, colour) >= least;
}

}  // namespace testing

namespace records {
inline char* toString(const Rgb& c) {
    return QTest::toString(QStringLiteral("Rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
}
}  // namespace records
