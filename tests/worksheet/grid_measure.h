// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plane's squares as printed: a strip across the plane of a PDF page,
// rendered by pdftoppm at 600 dpi without smoothing, and the grid lines it
// meets, measured in millimetres. Only the grid's own grey counts, so that
// the picture, the axes and the captions cannot pass for grid lines.
#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/plane.h"
#include "worksheet/pdf.h"

namespace grid {

constexpr int kDpi = 600;
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr QRgb kGridGrey = 0xFFAFAFAF;  // (175, 175, 175)

inline double pixelsToMm(double px) { return px * 25.4 / kDpi; }
inline int pointsToPixels(double pt) { return int(std::lround(pt * kDpi / 72.0)); }

// The centres of the runs of grid grey along a strip one pixel wide, in mm
// from the page's edge: across the page at height `at` (points) over
// [from, to], or down it at `at` when `down`. A run narrower than most is a
// line partly covered by the picture, its centre off: it is left out.
inline std::vector<double> gridLines(const QString& pdf, int page, bool down, double at, double from, double to) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("strip"));
    const int a = pointsToPixels(at), lo = pointsToPixels(from), hi = pointsToPixels(to);
    QStringList args{
        "-r", QString::number(kDpi), "-aa", "no", "-aaVector", "no", "-png", "-singlefile", "-f", QString::number(page),
        "-l", QString::number(page)};
    args << "-x" << QString::number(down ? a : lo) << "-y" << QString::number(down ? lo : a) << "-W"
         << QString::number(down ? 1 : hi - lo) << "-H" << QString::number(down ? hi - lo : 1) << pdf << stem;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), args);
    p.waitForFinished(60000);
    const QImage strip = QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
    std::vector<std::pair<double, int>> runs;  // centre, width in pixels
    const int n = down ? strip.height() : strip.width();
    for (int i = 0; i < n;) {
        auto grey = [&](int k) { return strip.pixel(down ? 0 : k, down ? k : 0) == kGridGrey; };
        if (!grey(i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && grey(j)) ++j;
        runs.push_back({pixelsToMm(lo + (i + j) / 2.0), j - i});
        i = j;
    }
    std::vector<int> widths;
    for (const auto& r : runs) widths.push_back(r.second);
    std::sort(widths.begin(), widths.end());
    const int usual = widths.empty() ? 0 : widths[widths.size() / 2];
    std::vector<double> centres;
    for (const auto& [centre, width] : runs)
        if (width >= usual - 1) centres.push_back(centre);
    return centres;
}

// Whether a band of the plane, [from, to] in twips across the axis that
// `across` names (x when true), holds no caption: a strip through its
// middle meets only the grid.
inline bool bandIsClear(const records::Sheet& sheet, bool across, int from, int to) {
    for (const records::StaticLabel& l : sheet.labels) {
        if (l.caption.empty()) continue;
        const int a = across ? l.at.x : l.at.y, b = a + (across ? l.size.width : l.size.height);
        if (b + 30 > from && a - 30 < to) return false;
    }
    return true;
}

struct Measured {
    QString failure;    // empty: every square within 0.1 mm
    double square = 0;  // the mean square, mm
    int lines = 0;
};

// Measures the vertical grid lines (`columns`) or the horizontal ones along
// a strip through a band of squares clear of captions and ticks, and checks
// each gap against `squareMm`: within 0.1 mm of a whole number of squares,
// the whole span within 0.1 mm too. `whole`: every line but the axis's is
// seen (the pupil's page, where nothing covers the grid).
inline Measured measure(const QString& pdf, int page, const records::Sheet& sheet, bool columns, double squareMm,
                        bool whole) {
    const engine::PlaneGeometry& g = engine::planeGeometry(sheet.layout);
    const worksheet::PagePlane plane = worksheet::pagePlane(sheet);
    // The band runs across the lines measured: a row of squares for the
    // vertical lines, a column for the horizontal ones.
    const int start = columns ? g.top : g.left, end = columns ? g.bottom : g.right;
    const int tickLo = columns ? g.xTickTop : g.yTickLeft, tickHi = columns ? g.xTickBottom : g.yTickRight;
    int band = -1;
    for (int b = start; b + g.unit <= end && band < 0; b += g.unit)
        if (bandIsClear(sheet, !columns, b, b + g.unit) && (b + g.unit + 30 < tickLo || b - 30 > tickHi)) band = b;
    Measured m;
    if (band < 0) {
        m.failure = QStringLiteral("no band of squares clear of captions");
        return m;
    }
    const double middle = band + g.unit / 2.0;
    const double at = columns ? plane.box.top() + (middle - g.top) * plane.pointsPerTwip
                              : plane.box.left() + (middle - g.left) * plane.pointsPerTwip;
    const double margin = kPointsPerMm;
    const std::vector<double> lines =
        columns ? gridLines(pdf, page, false, at, plane.box.left() - margin, plane.box.right() + margin)
                : gridLines(pdf, page, true, at, plane.box.top() - margin, plane.box.bottom() + margin);
    m.lines = int(lines.size());
    if (lines.size() < 2) {
        m.failure = QStringLiteral("%1 grid lines found").arg(lines.size());
        return m;
    }
    int squares = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const double gap = lines[i] - lines[i - 1];
        const int n = std::max(1, int(std::lround(gap / squareMm)));
        if (std::fabs(gap - n * squareMm) > 0.1) {
            m.failure = QStringLiteral("a gap of %1 mm at %2 mm, not %3 × %4 mm")
                            .arg(gap, 0, 'f', 3)
                            .arg(lines[i - 1], 0, 'f', 2)
                            .arg(n)
                            .arg(squareMm, 0, 'f', 3);
            return m;
        }
        squares += n;
    }
    const double span = lines.back() - lines.front();
    m.square = span / squares;
    if (std::fabs(span - squares * squareMm) > 0.1)
        m.failure = QStringLiteral("%1 squares span %2 mm, not %3")
                        .arg(squares)
                        .arg(span, 0, 'f', 3)
                        .arg(squares * squareMm, 0, 'f', 3);
    // Lines at every unit of the box, less the one the axis covers.
    const int units = ((columns ? g.right - g.left : (g.bottom - g.top) / g.unit * g.unit)) / g.unit;
    if (m.failure.isEmpty() && whole && (squares != units || int(lines.size()) < units))
        m.failure = QStringLiteral("%1 lines spanning %2 squares, not %3").arg(lines.size()).arg(squares).arg(units);
    if (m.failure.isEmpty() && !whole && squares < units * 4 / 5)
        m.failure = QStringLiteral("only %1 of %2 squares seen").arg(squares).arg(units);
    return m;
}

}  // namespace grid
