// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/point_runs.h"

#include <cmath>

#include "notation/caption.h"

namespace worksheet {
namespace {

// Joins the segments of an answer key into lines of points and writes them as book text.
// pointLines first gathers the segments' ends, then walks the items in drawing order, growing only
// the newest line. Points match when both coordinates differ by less than 1e-9, so computed ends
// still meet.
bool same(records::PlanePoint a, records::PlanePoint b) {
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

}  // namespace

std::vector<PointLine> pointLines(const std::vector<engine::Stroke>& strokes) {
    std::vector<records::PlanePoint> ends;
    for (const engine::Stroke& s : strokes)
        for (const records::Item& item : s.drawing->items)
            if (item.kind == records::Item::Segment) ends.insert(ends.end(), {item.a, item.b});
    // All ends are gathered beforehand, so a dot drawn before its segment is recognised too.
    auto isEnd = [&](records::PlanePoint p) {
        for (records::PlanePoint e : ends)
            if (same(e, p)) return true;
        return false;
    };

    std::vector<PointLine> lines;
    // Tested before precedes: a segment C–A closing the line A, B, C appends A again at the end,
    // so the outline reads as closed.
    auto continues = [&](records::PlanePoint p) { return !lines.empty() && same(lines.back().back(), p); };
    auto precedes = [&](records::PlanePoint p) {
        return !lines.empty() && lines.back().size() > 1 && same(lines.back().front(), p);
    };
    for (const engine::Stroke& s : strokes)
        for (const records::Item& item : s.drawing->items) {
            if (item.kind == records::Item::Dot) {
                if (!isEnd(item.a)) lines.push_back({item.a});
            } else if (continues(item.a)) {
                lines.back().push_back(item.b);
            } else if (continues(item.b)) {  // drawn backwards along the outline
                // After (0; 0)–(3; 0), the segment (3; 2)–(3; 0) meets the line with its second
                // point, so (3; 2) is added.
                lines.back().push_back(item.a);
            } else if (precedes(item.b)) {  // drawn up to where the line begins
                lines.back().insert(lines.back().begin(), item.a);
            } else if (precedes(item.a)) {
                lines.back().insert(lines.back().begin(), item.b);
            } else {
                lines.push_back({item.a, item.b});
            }
        }
    return lines;
}

QString bookPoint(records::PlanePoint p) {
    // Without a book form, 0.12345 becomes "0,123"; the semicolon separates coordinates because
    // the comma is the decimal sign.
    if (auto s = notation::bookPoint(p)) return QString::fromStdString(*s);
    auto number = [](double v) {
        return QString::number(v, 'f', 3)
            .replace(QLatin1Char('-'), QChar(0x2212))
            .replace(QLatin1Char('.'), QLatin1Char(','));
    };
    return QStringLiteral("(%1; %2)").arg(number(p.x), number(p.y));
}

QString bookLine(const PointLine& line) {
    QStringList points;
    for (records::PlanePoint p : line) points << bookPoint(p);
    return points.join(QStringLiteral(", "));
}

}  // namespace worksheet
