// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/notes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/answer_key.h"
#include "check/check.h"
#include "engine/plane.h"
#include "notation/caption.h"
#include "notation/equation.h"
#include "worksheet/point_runs.h"
#include "worksheet/printed_russian.h"

namespace worksheet {
namespace {

using notation::Equation;

// Turns the findings of the sheet's check into Russian sentences for the teacher. teacherNotes
// files the findings by control name and makes three passes: over the labels that steps reveal,
// over the placed strokes, and over the step buttons. The set of targets already told carries over
// from the first pass to the second, so the passes must keep their order. Each sentence is stored
// with its step number, and a final sort puts them in step order.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The notes are printed: Russian whatever the locale.
const PrintedRussian& ru() { return worksheetRussian(); }

QString segmentText(records::PlanePoint a, records::PlanePoint b) {
    return bookPoint(a) + QStringLiteral(" — ") + bookPoint(b);
}

// The segment or point an equation names, as a pupil plots it.
QString plotted(const Equation& e) {
    using notation::ExactPoint;
    auto point = [](notation::Rational x, notation::Rational y) {
        return QString::fromStdString(notation::bookPoint(ExactPoint{x, y}));
    };
    switch (e.kind) {
    case Equation::Point: return ru().translate("worksheet", "the point %1", "as a subject").arg(point(e.x, e.y));
    case Equation::Vertical:
        return ru().translate("worksheet", "the segment %1 — %2").arg(point(e.x, e.from), point(e.x, e.to));
    case Equation::Line: break;
    }
    // Height of the line at x, in exact fractions; no value when the arithmetic yields none, and
    // the caller then falls back to "a segment" without ends. For slope -1/2 and intercept 15/2
    // from 3 to 5 the ends are 3;6 and 5;5.
    const auto y = [&](notation::Rational x) -> std::optional<notation::Rational> {
        if (auto m = notation::mul(e.slope, x)) return notation::add(*m, e.intercept);
        return std::nullopt;
    };
    const auto y0 = y(e.from), y1 = y(e.to);
    if (!y0 || !y1) return ru().translate("worksheet", "a segment");
    return ru().translate("worksheet", "the segment %1 — %2").arg(point(e.from, *y0), point(e.to, *y1));
}

// Segments alone describe a drawing that has any; its points are named only when there are none. A
// drawing without items gives an empty string.
QString drawnBy(const records::Drawing& d) {
    QStringList parts;
    for (const records::Item& item : d.items)
        if (item.kind == records::Item::Segment) parts << segmentText(item.a, item.b);
    if (parts.isEmpty())
        for (const records::Item& item : d.items)
            parts << ru().translate("worksheet", "the point %1", "as what is drawn").arg(bookPoint(item.a));
    return parts.join(QStringLiteral(", "));
}

// The grid point a pupil presses for a target: the one nearest the centre
// of its hit square, which need not be where its drawing ends.
records::PlanePoint pressedPoint(const records::Sheet& sheet, const records::Target& t) {
    const engine::PlaneGeometry& g = engine::planeGeometry(sheet.layout);
    const double half = records::kTargetSize.width / 2.0;
    // The y difference is taken the other way round because twips grow downwards. With half 120,
    // origin 1000;1000 and unit 200, a square at 1500;460 gives 3.1 and 2.1, so the point 3;2.
    return {std::round((t.square.x + half - g.originX) / g.unit), std::round((g.originY - t.square.y - half) / g.unit)};
}

// What a pupil meets at a target no press reaches: the press at its point
// goes to the label that lies over it.
QString pressless(const records::Sheet& sheet, const engine::Session& session, const records::Target& t) {
    const records::TwipPoint centre{t.square.x + 120, t.square.y + 120};
    // An index into the session's controls, negative when no label lies there. The label is
    // matched to a target by name, and if no other target bears that name the press "draws
    // nothing".
    const int over = session.labelAt(centre);
    QString what = ru().translate("worksheet", "draws nothing");
    if (over >= 0)
        for (const records::Target& o : sheet.targets)
            if (&o != &t && session.controls()[over].name == o.name)
                what = ru().translate("worksheet", "draws %1").arg(drawnBy(o.drawing));
    return ru()
        .translate("worksheet", "the program cannot draw %1: a press on the point %2 %3")
        .arg(drawnBy(t.drawing), bookPoint(pressedPoint(sheet, t)), what);
}

}  // namespace

QStringList teacherNotes(const records::Sheet& sheet) {
    std::map<std::string, std::vector<check::Finding>> found;
    // In Russian, for the rare finding no sentence below describes.
    for (check::Finding& f : check::check(sheet, worksheetRussian().translator()))
        if (!f.note) found[f.control].push_back(std::move(f));
    if (found.empty()) return {};
    // Uses count, not the index operator, which would add an empty entry for every name asked
    // about.
    auto flagged = [&](const std::string& name) { return found.count(name) > 0; };

    // Gathered from all steps, so a segment drawn at one step and named by an equation of another
    // still counts as named.
    std::vector<Equation> named;
    for (const records::Step& s : sheet.steps)
        for (const records::EquationLabel& l : s.reveals)
            if (auto e = notation::parseEquation(l.caption)) named.push_back(*e);
    // A point is never unnamed; a segment for which equationOf finds no equation always is.
    auto unnamed = [&](const records::Item& item) {
        if (item.kind != records::Item::Segment) return false;
        const auto e = notation::equationOf(item.a, item.b);
        return !e || std::find(named.begin(), named.end(), *e) == named.end();
    };

    const std::vector<engine::Stroke> strokes = engine::placedStrokes(sheet);
    const engine::Session session = engine::allRevealed(sheet);
    std::vector<std::pair<int, QString>> notes;  // step, sentence
    // Keyed by address, so two targets of the same name stay apart.
    std::set<const records::Target*> told;

    for (std::size_t s = 0; s < sheet.steps.size(); ++s) {
        const int step = static_cast<int>(s) + 1;
        const records::Step& st = sheet.steps[s];
        for (std::size_t i = 0; i < st.reveals.size(); ++i) {
            const records::EquationLabel& label = st.reveals[i];
            if (!flagged(label.name)) continue;
            const QString head = ru().translate("worksheet", "\"%1\" (step %2): ").arg(q(label.caption)).arg(step);
            const auto e = notation::parseEquation(label.caption);
            if (!e) {
                notes.push_back(
                    {step, head + ru().translate("worksheet", "this is no equation, nothing can be plotted by it.")});
                continue;
            }
            QStringList drawn, unpressed;
            for (const engine::Stroke& k : strokes) {
                // A stroke's step counts from 1 and its label from 0, as an index into the step's
                // reveals.
                if (!k.target || k.step != step || k.label != static_cast<int>(i)) continue;
                // Marked before its drawing is looked at, so the second pass leaves out each
                // target of this label, even one that adds nothing to the sentence.
                told.insert(k.target);
                // An unreachable target is told as one that cannot be pressed, and its drawing is
                // not compared. A reachable one is listed when even one segment differs from the
                // equation; drawnBy then names all its segments, not just the odd one.
                if (!k.reachable) unpressed << pressless(sheet, session, *k.target);
                else if (std::any_of(k.drawing->items.begin(), k.drawing->items.end(), [&](const records::Item& it) {
                             return it.kind == records::Item::Segment && notation::equationOf(it.a, it.b) != e;
                         }))
                    drawn << drawnBy(k.target->drawing);
            }
            // The sentence is built from clauses, so its full stop is added only when it is
            // stored.
            QString text = head + ru().translate("worksheet", "the equation gives %1").arg(plotted(*e));
            if (!drawn.isEmpty())
                text += ru().translate("worksheet", ", while the program and the answer draw %1")
                            .arg(drawn.join(QStringLiteral(", ")));
            if (!unpressed.isEmpty()) text += QStringLiteral("; ") + unpressed.join(QStringLiteral("; "));
            if (drawn.isEmpty() && unpressed.isEmpty())
                text += e->kind == Equation::Point
                            ? ru().translate("worksheet", ", but the program does not draw it, nor does the answer",
                                             "a point")
                            : ru().translate("worksheet", ", but the program does not draw it, nor does the answer",
                                             "a segment");
            notes.push_back({step, text + QLatin1Char('.')});
        }
    }

    // Second pass: flagged targets that no flagged label has told of, and the strokes without a
    // target, which are judged by their step's button.
    for (const engine::Stroke& k : strokes) {
        if (k.target) {
            if (!flagged(k.target->name) || told.count(k.target)) continue;
            told.insert(k.target);
            if (!k.reachable) {
                const QString text = pressless(sheet, session, *k.target);
                notes.push_back(
                    {k.step, ru().translate("worksheet", "At step %1 %2.").arg(QString::number(k.step), text)});
                // Nothing is drawn at a target that no press reaches, so its segments are not also
                // listed as unnamed.
                continue;
            }
        } else if (!flagged(sheet.steps[k.step - 1].button)) {
            continue;
        }
        QStringList extra;
        for (const records::Item& item : k.drawing->items)
            if (unnamed(item)) extra << segmentText(item.a, item.b);
        // A flagged stroke whose segments all have an equation gets no sentence here.
        if (extra.isEmpty()) continue;
        const QString who = k.target ? ru().translate("worksheet", "the program and the answer draw")
                                     : ru().translate("worksheet", "the button \"%1\" and the answer draw")
                                           .arg(q(sheet.steps[k.step - 1].caption));
        notes.push_back({k.step, ru().translate("worksheet", "At step %1 %2 %3, but no equation names it.")
                                     .arg(k.step)
                                     .arg(who, extra.join(QStringLiteral(", ")))});
    }

    // A step the pupil cannot reach: the check says it best.
    for (std::size_t s = 0; s < sheet.steps.size(); ++s) {
        const std::string& button = sheet.steps[s].button;
        // A button whose own drawing holds an unnamed segment is left to the pass over the
        // strokes, which words it better than the raw finding; otherwise one fault would be told
        // twice. Any other flagged button gives one note for each of its findings.
        if (!flagged(button) || (sheet.steps[s].drawing && std::any_of(sheet.steps[s].drawing->items.begin(),
                                                                       sheet.steps[s].drawing->items.end(), unnamed)))
            continue;
        for (const check::Finding& f : found[button])
            notes.push_back({static_cast<int>(s) + 1, f.text + QLatin1Char('.')});
    }

    // The passes each start again from the first step, hence the sort. It must be stable so that
    // within a step the notes on labels stay ahead of those on strokes and buttons: steps 1, 3
    // from the first pass and 1 from the second come out as 1, 1, 3, the label's note first.
    std::stable_sort(notes.begin(), notes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (const auto& n : notes) out << n.second;
    return out;
}

}  // namespace worksheet
