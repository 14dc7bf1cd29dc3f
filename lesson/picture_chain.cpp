// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/picture_chain.h"

#include <cmath>
#include <map>

#include "engine/plane.h"
#include "lesson/vocabulary.h"
#include "notation/equation.h"
#include "engine/answer_key.h"

namespace lesson {
namespace {

using notation::ExactPoint;

// Relates a sheet's equations to its targets, so that a press can be judged against the step last
// revealed. The constructor does the work once: the answer key gives each placed target its step,
// those placements help to orient the equations' segments, and the results are stored by step and
// by control. The other methods are lookups in those tables, and pressOf compares a target's step
// with the one the caller passes in. Steps are numbered from 1, and 0 stands for none revealed.
records::PlanePoint plane(ExactPoint p) { return {p.x.toDouble(), p.y.toDouble()}; }

// The two ends of an equation's segment, or its point twice.
std::optional<std::pair<ExactPoint, ExactPoint>> endsOf(const notation::Equation& e) {
    using notation::Equation;
    switch (e.kind) {
    case Equation::Point: return std::pair{ExactPoint{e.x, e.y}, ExactPoint{e.x, e.y}};
    case Equation::Vertical: return std::pair{ExactPoint{e.x, e.from}, ExactPoint{e.x, e.to}};
    case Equation::Line: {
        // Computed in exact fractions; if either operation yields no value, the whole equation has
        // no ends. With slope 1/2, intercept 1 and the interval 0 to 4, the ends are (0, 1) and
        // (4, 3).
        auto at = [&](notation::Rational x) -> std::optional<ExactPoint> {
            auto m = notation::mul(e.slope, x);
            auto y = m ? notation::add(*m, e.intercept) : std::nullopt;
            if (!y) return std::nullopt;
            return ExactPoint{x, *y};
        };
        auto a = at(e.from), b = at(e.to);
        if (!a || !b) return std::nullopt;
        return std::pair{*a, *b};
    }
    }
    return std::nullopt;
}

// Where the pupil presses a target: the end of what it draws last.
std::optional<ExactPoint> pointOf(const records::Target& t) {
    if (t.drawing.items.empty()) return std::nullopt;
    const records::Item& last = t.drawing.items.back();
    return notation::exact(last.kind == records::Item::Segment ? last.b : last.a);
}

double distance(ExactPoint a, ExactPoint b) {
    return std::hypot(a.x.toDouble() - b.x.toDouble(), a.y.toDouble() - b.y.toDouble());
}

}  // namespace

// Rounds to hundredths and flips y, since twips grow downwards and plane units upwards. With the
// origin at 1000 on both axes and 300 twips to a unit, the twip point (1400, 1400) becomes (1.33,
// -1.33).
records::PlanePoint planeOf(records::Layout layout, records::TwipPoint at) {
    const engine::PlaneGeometry& g = engine::planeGeometry(layout);
    auto round = [](double v) { return std::round(v * 100) / 100 + 0.0; };  // + 0.0: no -0
    return {round(static_cast<double>(at.x - g.originX) / g.unit),
            round(static_cast<double>(g.originY - at.y) / g.unit)};
}

Chain::Chain(const engine::Session& session) : layout_(session.sheet().layout) {
    const records::Sheet& sheet = session.sheet();
    const auto& controls = session.controls();

    // The answer key places each target at the step whose equation names
    // what it draws; the last target placed at an equation ends it.
    const std::vector<engine::Stroke> key = engine::placedStrokes(sheet);
    std::map<std::pair<int, int>, ExactPoint> ending;  // (step, label) -> point pressed last
    std::map<std::string, int, std::less<>> stepOfTarget;
    for (const engine::Stroke& stroke : key) {
        if (!stroke.target || stroke.label < 0 || !stroke.reachable) continue;
        // Later strokes overwrite earlier ones in both maps, so a target placed twice keeps its
        // last step, and an equation keeps the point of its last target.
        stepOfTarget[stroke.target->name] = stroke.step;
        if (const auto p = pointOf(*stroke.target)) ending[{stroke.step, stroke.label}] = *p;
    }

    // Every step's equation, oriented: `to` is the end nearest the point
    // of the target that ends it; else the end away from the previous
    // step's point to press; else the upper end of its interval.
    std::optional<ExactPoint> previous;
    for (std::size_t s = 0; s < sheet.steps.size(); ++s) {
        const records::Step& step = sheet.steps[s];
        const int number = static_cast<int>(s) + 1;
        std::optional<Equation> shown, point;
        for (std::size_t i = 0; i < step.reveals.size(); ++i) {
            const records::EquationLabel& label = step.reveals[i];
            const auto e = notation::parseEquation(label.caption);
            const auto ends = e ? endsOf(*e) : std::nullopt;
            if (!ends) continue;
            ExactPoint from = ends->first, to = ends->second;
            // The nearer end is enough, an exact match is not required. For ends (0, 1) and (4, 3)
            // with the last target pressed at (0, 1), the distance to `from` is 0, so the ends
            // swap and `to` becomes (0, 1). A tie keeps the order.
            if (auto it = ending.find({number, static_cast<int>(i)}); it != ending.end()) {
                const double dFrom = distance(it->second, from), dTo = distance(it->second, to);
                if (dFrom < dTo) std::swap(from, to);
            } else if (previous && *previous == to) {
                // No target ends this equation, and the previous step already finished at `to`;
                // swapping makes the chain go on to the other end.
                std::swap(from, to);
            }
            Equation eq{label.caption, plane(from), plane(to)};
            // The first caption that gives a segment represents the step; a lone point is a
            // fallback for a step without one.
            if (e->kind == notation::Equation::Point) {
                if (!point) point = eq;
            } else if (!shown) {
                shown = eq;
            }
        }
        if (!shown) shown = point;
        // A caption without readable ends is still kept as text, with no points; `previous` then
        // stays as the earlier step left it.
        if (!shown && !step.reveals.empty()) shown = Equation{step.reveals.front().caption, {}, {}};
        if (shown && shown->to) previous = notation::exact(*shown->to);
        // Pushed even when empty, so that index step - 1 stays right for the steps after it.
        equations_.push_back(shown);
    }

    controls_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const engine::Control& c = controls[i];
        Control& mine = controls_[i];
        mine.name = c.name;
        // The pointer difference is the step's index, which holds because c.step points into this
        // same sheet's array.
        if (c.step) mine.step = static_cast<int>(c.step - sheet.steps.data()) + 1;
        if (c.kind != engine::Control::Target || !c.target) continue;
        mine.drawing = c.target->drawing;
        if (session.reachable(static_cast<int>(i))) reachable_.push_back(static_cast<int>(i));
        // A target that the key did not place gets no step here, which pressOf reports as off the
        // chain.
        if (auto it = stepOfTarget.find(c.name); it != stepOfTarget.end()) mine.targetStep = it->second;
    }
}

const std::optional<Equation>& Chain::equation(int step) const {
    // Static, so that the reference returned for a step out of range, such as 0 before the first
    // reveal, stays valid.
    static const std::optional<Equation> none;
    return step >= 1 && step <= steps() ? equations_[step - 1] : none;
}

int Chain::stepRunBy(int control) const { return control >= 0 && control < controls() ? controls_[control].step : 0; }

std::optional<int> Chain::targetStep(int control) const {
    return control >= 0 && control < controls() ? controls_[control].targetStep : std::nullopt;
}

// The pointer leads into the chain's own table, so it must not outlive the chain.
const records::Drawing* Chain::drawing(int control) const {
    return control >= 0 && control < controls() && controls_[control].drawing ? &*controls_[control].drawing : nullptr;
}

const char* Chain::pressOf(const engine::Outcome& outcome, int lastStep) const {
    switch (outcome.kind) {
    case engine::Outcome::Target: {
        const auto step = targetStep(outcome.control);
        if (!step) return press::kOffChain;
        // With step 2 last revealed, a target of step 2 is the expected one, step 3 is ahead and
        // step 1 behind.
        if (*step == lastStep) return press::kTarget;
        return *step > lastStep ? press::kAhead : press::kBehind;
    }
    case engine::Outcome::Label: return press::kLabel;
    case engine::Outcome::Grid: return press::kGrid;
    case engine::Outcome::Marker: return press::kMarker;
    case engine::Outcome::Misplaced: return press::kMisplaced;
    // Null means that the outcome is not a press to record; the journal then writes no answer
    // line.
    default: return nullptr;
    }
}

}  // namespace lesson
