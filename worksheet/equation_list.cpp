// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/equation_list.h"

#include <climits>

#include "engine/plane.h"
#include "worksheet/printed_russian.h"

namespace worksheet {
namespace {

// Turns a sheet's steps into the flat run of lines that equationList prints under the plane.
// pupilLines first ties each heading off the plane to one equation label, then walks the steps in
// order and puts the heading's line just ahead of that label's. onPlane makes the split by
// rectangle overlap, and PlanePainter asks it too, so a heading goes either to the list or onto
// the plane.
bool overlaps(int a, int aw, int b, int bw) { return a < b + bw && b < a + aw; }

}  // namespace

bool onPlane(const records::Sheet& sheet, const records::StaticLabel& label) {
    const engine::PlaneGeometry& g = engine::planeGeometry(sheet.layout);
    // Touching edges do not overlap: a label 100 wide at x = 0 misses a plane whose left is 100.
    return overlaps(label.at.x, label.size.width, g.left, g.right - g.left) &&
           overlaps(label.at.y, label.size.height, g.top, g.bottom - g.top);
}

std::vector<SheetLine> pupilLines(const records::Sheet& sheet) {
    // A heading heads the equation label that stands nearest below its top
    // edge, within its width, as "Глаза" stands over the eye points.
    struct Spot {
        int step = -1, place = -1;
    };
    std::vector<std::pair<Spot, const records::StaticLabel*>> headings;
    for (const records::StaticLabel& h : sheet.labels) {
        if (h.kind != records::StaticLabel::Heading || onPlane(sheet, h)) continue;
        Spot best;
        int distance = INT_MAX;
        for (std::size_t s = 0; s < sheet.steps.size(); ++s)
            for (std::size_t i = 0; i < sheet.steps[s].reveals.size(); ++i) {
                const records::EquationLabel& e = sheet.steps[s].reveals[i];
                const int d = e.at.y - h.at.y;
                // Strictly nearer, so of two labels at one height the first in reveal order wins.
                // For a heading at y 100 over labels at 340 and 580, d is 240, then 480, and the
                // first label keeps it.
                if (d >= 0 && d < distance && overlaps(e.at.x, e.width, h.at.x, h.size.width)) {
                    distance = d;
                    best = {static_cast<int>(s), static_cast<int>(i)};
                }
            }
        // A heading with no label below it keeps step -1. It is appended last under the last
        // step's number, so equationList counts it into that step's group.
        headings.push_back({best, &h});
    }

    std::vector<SheetLine> lines;
    for (std::size_t s = 0; s < sheet.steps.size(); ++s) {
        const int step = static_cast<int>(s) + 1;
        const auto& reveals = sheet.steps[s].reveals;
        for (std::size_t i = 0; i < reveals.size(); ++i) {
            for (const auto& [spot, h] : headings)
                if (spot.step == static_cast<int>(s) && spot.place == static_cast<int>(i))
                    lines.push_back({SheetLine::Heading, step, h->caption, h->font});
            const records::EquationLabel& e = reveals[i];
            if (i == 0)
                lines.push_back(
                    {SheetLine::Step, step,
                     worksheetRussian().translate("worksheet", "Step %1: ").arg(step).toStdString() + e.caption,
                     e.font});
            else lines.push_back({SheetLine::More, step, e.caption, e.font});
        }
    }
    // A heading over no equation closes the list.
    for (const auto& [spot, h] : headings)
        if (spot.step < 0)
            lines.push_back({SheetLine::Heading, static_cast<int>(sheet.steps.size()), h->caption, h->font});
    return lines;
}

}  // namespace worksheet
