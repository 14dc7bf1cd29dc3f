// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Equations against drawings: every equation a step reveals is drawn by a
// target a press can reach (or by a step), and every drawn segment is named
// by some equation. Compared exactly, as fractions.
#include <algorithm>
#include <optional>

#include "engine/session.h"
#include "check/findings.h"
#include "notation/caption.h"

namespace check {
namespace {

// Gathers what the sheet draws into one list and what its labels name into another, then compares
// them both ways: first each label against the drawn items, then each drawn segment against the
// labels. Drawings of steps go in as they are, those of targets only if the session can reach the
// target. Entries point at items inside the sheet, so the sheet must outlive the list.
struct Drawn {
    const records::Item* item;
    std::optional<notation::Equation> equation;  // of the segment, or the dot's point
    std::string by;                              // the target, or the step's button
};

void collect(const records::Drawing& drawing, const std::string& by, std::vector<Drawn>& out) {
    for (const records::Item& item : drawing.items) {
        // A dot passes its one point twice, which makes equationOf give the point's equation.
        const records::PlanePoint b = item.kind == records::Item::Segment ? item.b : item.a;
        out.push_back({&item, notation::equationOf(item.a, b), by});
    }
}

}  // namespace

void checkEquations(const engine::Session& session, Findings& out) {
    const records::Sheet& sheet = session.sheet();
    std::vector<Drawn> drawn;
    for (const records::Step& s : sheet.steps)
        if (s.drawing) collect(*s.drawing, s.button, drawn);
    for (const records::Target& t : sheet.targets)
        if (session.reachable(session.find(t.name))) collect(t.drawing, t.name, drawn);

    std::vector<notation::Equation> named;
    for (const records::Step& s : sheet.steps) {
        for (const records::EquationLabel& label : s.reveals) {
            const auto e = notation::parseEquation(label.caption);
            if (!e) {
                out.add(label.name,
                        out.say(QT_TRANSLATE_NOOP("check",
                                                  "equation label %1 has the caption \"%2\", which is no equation"),
                                {q(label.name), q(label.caption), stepOf(sheet, label.name)}));
                // A caption that does not parse stays out of named, so it cannot account for a
                // segment in the last loop.
                continue;
            }
            named.push_back(*e);
            // e holds a value here, so an item without an equation never matches. The kinds must
            // agree too: a segment from (2, 3) to (2, 3) gets the same equation as a dot there,
            // yet does not satisfy a point's label.
            const bool isDrawn = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) {
                return d.equation == e &&
                       (d.item->kind == records::Item::Dot) == (e->kind == notation::Equation::Point);
            });
            if (!isDrawn)
                out.add(label.name,
                        out.say(QT_TRANSLATE_NOOP("check", "equation \"%1\" of %2 is drawn by no reachable target"),
                                {q(label.caption), q(label.name), stepOf(sheet, label.name)}));
        }
    }

    for (const Drawn& d : drawn) {
        if (d.item->kind != records::Item::Segment) continue;
        // One label accounts for every segment with an equal equation. A segment for which
        // equationOf gave nothing is always reported.
        if (d.equation && std::find(named.begin(), named.end(), *d.equation) != named.end()) continue;
        const auto caption = notation::caption(d.item->a, d.item->b);
        // Passed last for translations that name the visible control: it is %5 when a caption is
        // offered and %4 when not.
        const QString by = out.seen(d.by, As::PressedOn);
        QString text =
            caption ? out.say(QT_TRANSLATE_NOOP(
                                  "check",
                                  "segment from %1 to %2 drawn by %3 is named by no equation; its equation is \"%4\""),
                              {where(d.item->a), where(d.item->b), q(d.by), q(*caption), by})
                    : out.say(QT_TRANSLATE_NOOP("check", "segment from %1 to %2 drawn by %3 is named by no equation"),
                              {where(d.item->a), where(d.item->b), q(d.by), by});
        out.add(d.by, text);
    }
}

}  // namespace check
