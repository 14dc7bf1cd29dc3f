// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/fromsheet.h"

#include <algorithm>
#include <map>
#include <optional>

#include "notation/equation.h"

namespace maker {
namespace {

struct Piece {
    Point a, b;                       // a == b for a dot
    Style style;
    bool used = false;
};

}  // namespace

Picture pictureOf(const ex::Sheet& sheet) {
    Picture picture;
    picture.title = sheet.caption;
    picture.layout = sheet.layout;
    picture.closing = sheet.closing ? sheet.closing->caption : "";
    auto at = [&](ex::PlanePoint p) {
        const Point q = snap(p, true);
        if (!q.isWhole()) picture.halfUnits = true;
        return q;
    };

    // Every segment once, with the dot drawn at its far end; every dot drawn
    // alone as a dot.
    std::vector<Piece> pieces;
    std::map<Point, Style> dots;
    for (const ex::Target& t : sheet.targets)
        for (const ex::Item& item : t.drawing.items)
            if (item.kind == ex::Item::Dot) dots.emplace(at(item.a), Style{item.colour, t.drawing.fill, item.radius});
    for (const ex::Target& t : sheet.targets)
        for (const ex::Item& item : t.drawing.items) {
            const Point a = at(item.a), b = item.kind == ex::Item::Segment ? at(item.b) : a;
            const bool known = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
                return (p.a == a && p.b == b) || (p.a == b && p.b == a);
            });
            if (known) continue;
            Style style = dots.count(b) ? dots[b] : Style{};
            if (item.kind == ex::Item::Segment) style.segment = item.colour;
            pieces.push_back({a, b, style});
        }

    // The order of the equations, where they name a piece.
    std::vector<int> order;
    for (const ex::Step& step : sheet.steps)
        for (const ex::EquationLabel& label : step.reveals) {
            const auto e = notation::parseEquation(label.caption);
            if (!e) continue;
            for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
                Piece& p = pieces[i];
                if (p.used || (e->kind == notation::Equation::Point) != (p.a == p.b)) continue;
                const auto pe = notation::equationOf(p.a.plane(), p.b.plane());
                if (pe == e) {
                    p.used = true;
                    order.push_back(i);
                    break;
                }
            }
        }
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
        if (!pieces[i].used && pieces[i].a != pieces[i].b) order.push_back(i);

    for (int i : order) {
        Piece p = pieces[i];
        if (p.a == p.b) {
            picture.lines.push_back({{p.a}, dots.count(p.a) ? dots[p.a] : p.style, {}});
            continue;
        }
        Line* last = picture.lines.empty() || picture.lines.back().points.size() < 2 ? nullptr : &picture.lines.back();
        if (last && last->points.back() == p.b) std::swap(p.a, p.b);
        if (last && last->points.back() == p.a && last->style.segment == p.style.segment) {
            last->points.push_back(p.b);
            continue;
        }
        picture.lines.push_back({{p.a, p.b}, p.style, {}});
        if (dots.count(p.a)) picture.lines.back().style.dot = dots[p.a].dot;
    }
    return picture;
}

}  // namespace maker
