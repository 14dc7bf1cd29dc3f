// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/fromsheet.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "notation/equation.h"

namespace maker {
namespace {

struct Piece {
    Point a, b;  // a == b for a dot
    Style style;
    bool used = false;
};

// The equation a heading stands over: the highest whose label lies below
// the heading's top and overlaps it sideways.
const records::EquationLabel* labelUnder(const records::Sheet& sheet, const records::StaticLabel& heading) {
    const records::EquationLabel* best = nullptr;
    for (const records::Step& step : sheet.steps)
        for (const records::EquationLabel& label : step.reveals) {
            const bool beside =
                label.at.x < heading.at.x + heading.size.width && heading.at.x < label.at.x + label.width;
            if (!beside || label.at.y < heading.at.y) continue;
            if (!best || label.at.y < best->at.y) best = &label;
        }
    return best;
}

}  // namespace

Picture pictureOf(const records::Sheet& sheet) {
    Picture picture;
    picture.title = sheet.caption;
    picture.layout = sheet.layout;
    picture.closing = sheet.closing ? sheet.closing->caption : "";
    auto at = [&](records::PlanePoint p) {
        const Point q = snap(p, true);
        if (!q.isWhole()) picture.halfUnits = true;
        return q;
    };

    // Every segment once, with the dot drawn at its far end; every dot drawn
    // alone as a dot.
    // What the targets draw, and what a step's own press draws (Дельфин's
    // step 24), which the picture gives to a point.
    std::vector<const records::Drawing*> drawings;
    for (const records::Target& t : sheet.targets) drawings.push_back(&t.drawing);
    for (const records::Step& st : sheet.steps)
        if (st.drawing) drawings.push_back(&*st.drawing);
    std::vector<Piece> pieces;
    std::map<Point, Style> dots;
    for (const records::Drawing* d : drawings)
        for (const records::Item& item : d->items)
            if (item.kind == records::Item::Dot &&
                dots.emplace(at(item.a), Style{item.colour, d->fill, item.radius}).second && item.colour != d->fill)
                picture.rings.emplace(at(item.a), item.colour);
    for (const records::Drawing* d : drawings)
        for (const records::Item& item : d->items) {
            const Point a = at(item.a), b = item.kind == records::Item::Segment ? at(item.b) : a;
            const bool known = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
                return (p.a == a && p.b == b) || (p.a == b && p.b == a);
            });
            if (known) continue;
            Style style = dots.count(b) ? dots[b] : Style{};
            if (item.kind == records::Item::Segment) style.segment = item.colour;
            pieces.push_back({a, b, style});
        }

    // The order of the equations, where they name a piece; a heading goes
    // to the first piece named at or below it.
    std::vector<int> order;
    std::map<const records::EquationLabel*, const records::StaticLabel*> headingOf;
    for (const records::StaticLabel& h : sheet.labels)
        if (h.kind == records::StaticLabel::Heading)
            if (const records::EquationLabel* under = labelUnder(sheet, h)) headingOf.emplace(under, &h);
    std::map<int, std::string> headings;  // by piece
    std::string pending;                  // the heading of an equation that named no piece
    for (const records::Step& step : sheet.steps)
        for (const records::EquationLabel& label : step.reveals) {
            if (const auto h = headingOf.find(&label); h != headingOf.end()) pending = h->second->caption;
            const auto e = notation::parseEquation(label.caption);
            if (!e) continue;
            for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
                Piece& p = pieces[i];
                if (p.used || (e->kind == notation::Equation::Point) != (p.a == p.b)) continue;
                const auto pe = notation::equationOf(p.a.plane(), p.b.plane());
                if (pe == e) {
                    p.used = true;
                    order.push_back(i);
                    if (!pending.empty()) headings[i] = std::exchange(pending, std::string());
                    break;
                }
            }
        }
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
        if (!pieces[i].used && pieces[i].a != pieces[i].b) order.push_back(i);

    std::set<Point> placed;  // the points of the lines so far
    for (int i : order) {
        Piece p = pieces[i];
        const std::string heading = headings.count(i) ? headings[i] : std::string();
        if (p.a == p.b) {
            placed.insert(p.a);
            picture.lines.push_back({{p.a}, dots.count(p.a) ? dots[p.a] : p.style, heading});
            continue;
        }
        // A heading starts a line of its own.
        Line* last = !heading.empty() || picture.lines.empty() || picture.lines.back().points.size() < 2
                         ? nullptr
                         : &picture.lines.back();
        if (last && last->points.back() == p.b) std::swap(p.a, p.b);
        // A point takes the dot of the line it first comes in: a new point
        // dotted otherwise starts a line of its own.
        const bool sameDot = placed.count(p.b) || !dots.count(p.b) ||
                             (last && dots[p.b].dot == last->style.dot && dots[p.b].radius == last->style.radius);
        placed.insert(p.a);
        placed.insert(p.b);
        if (last && last->points.back() == p.a && last->style.segment == p.style.segment && sameDot) {
            last->points.push_back(p.b);
            continue;
        }
        picture.lines.push_back({{p.a, p.b}, p.style, heading});
        if (dots.count(p.a)) picture.lines.back().style.dot = dots[p.a].dot;
    }
    return picture;
}

}  // namespace maker
