// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/answer_key.h"

#include <algorithm>
#include <tuple>

#include "notation/equation.h"

namespace engine {
namespace {

using notation::Equation;
using notation::parseEquation;

// Where a drawing stands among the steps: the step; the place of the
// equation among the step's labels; then -1 for the step's own drawing, 0
// for the point where an outline begins (a dot that only ends the equation's
// segment) and 1 for the rest.
using Key = std::tuple<int, int, int>;

struct Revealed {
    int step;   // 1-based
    int place;  // among the step's labels
    Equation equation;
};

std::vector<Revealed> equations(const records::Sheet& sheet) {
    std::vector<Revealed> all;
    for (std::size_t s = 0; s < sheet.steps.size(); ++s) {
        const auto& reveals = sheet.steps[s].reveals;
        for (std::size_t i = 0; i < reveals.size(); ++i)
            if (auto e = parseEquation(reveals[i].caption))
                all.push_back({static_cast<int>(s) + 1, static_cast<int>(i), *e});
    }
    return all;
}

// The first revealed equation that the test accepts, or nothing.
template<class Test> std::optional<Key> first(const std::vector<Revealed>& eqs, int phase, Test test) {
    for (const Revealed& r : eqs)
        if (test(r.equation)) return Key{r.step, r.place, phase};
    return std::nullopt;
}

// The steps are read in order and a target is placed at the first equation
// that names what it draws, trying in turn:
// 1. a segment of the target is the equation's segment: it lies on the
//    equation's line (or vertical) and spans its interval;
// 2. a segment lies on the line within the interval ("[-4;0] y=x" for
//    (-3, -3) -> (0, 0));
// 3. a segment spans the interval while the line is off ("[7;9] y=-2x-10"
//    for the horizontal (7, 8) -> (9, 8));
// 4. a segment shares one end with the equation's segment, and of all such
//    equations the one whose other end lies nearest wins ("[-4;-2] y=0,5x-3"
//    for (-4, -5) -> (-1, -4));
// 5. a target that draws only a dot goes to the equation of its point, or
//    else to the first equation whose segment ends there, just before the
//    targets that draw that segment: the first point of an outline.
// A target that none of these places, such as a stroke that no equation
// describes, keeps its place in the sheet's table of targets, right after
// the target before it.
std::optional<Key> place(const records::Target& target, const std::vector<Revealed>& eqs) {
    std::vector<const records::Item*> segments;
    const records::Item* dot = nullptr;
    for (const records::Item& item : target.drawing.items) {
        if (item.kind == records::Item::Segment) segments.push_back(&item);
        else dot = &item;
    }

    if (!segments.empty()) {
        using Test = bool (*)(const Equation&, const records::Item&);
        const Test tiers[] = {
            [](const Equation& e, const records::Item& s) { return e.holds(s.a, s.b) && e.spans(s.a, s.b); },
            [](const Equation& e, const records::Item& s) { return e.holds(s.a, s.b); },
            [](const Equation& e, const records::Item& s) { return e.spans(s.a, s.b); },
        };
        for (Test test : tiers) {
            std::optional<Key> best;
            for (const records::Item* s : segments)
                if (auto k = first(eqs, 1, [&](const Equation& e) { return test(e, *s); }))
                    if (!best || *k < *best) best = k;
            if (best) return best;
        }
        std::optional<std::pair<double, Key>> nearest;
        for (const records::Item* s : segments)
            for (const Revealed& r : eqs)
                if (auto d = r.equation.nearness(s->a, s->b)) {
                    const std::pair<double, Key> candidate{*d, {r.step, r.place, 1}};
                    if (!nearest || candidate < *nearest) nearest = candidate;
                }
        if (nearest) return nearest->second;
        return std::nullopt;
    }
    if (!dot) return std::nullopt;
    if (auto k = first(eqs, 1, [dot](const Equation& e) { return e.isPoint(dot->a); })) return k;
    return first(eqs, 0, [dot](const Equation& e) { return e.endsAt(dot->a); });
}

}  // namespace

Session allRevealed(const records::Sheet& sheet) {
    Session session(sheet);
    for (const records::Step& step : sheet.steps) session.click(session.find(step.button));
    return session;
}

std::vector<Stroke> placedStrokes(const records::Sheet& sheet) {
    const Session session = allRevealed(sheet);
    const auto presses = session.pressPoints();
    const std::vector<Revealed> eqs = equations(sheet);

    struct Placed {
        Key key;
        Stroke stroke;
    };
    std::vector<Placed> placed;
    for (std::size_t s = 0; s < sheet.steps.size(); ++s)
        if (const auto& d = sheet.steps[s].drawing)
            // A step draws the moment it is pressed, before the pupil clicks
            // the points it reveals.
            placed.push_back({{static_cast<int>(s) + 1, -1, -1}, {&*d, nullptr, static_cast<int>(s) + 1, {}}});

    Key previous{0, 0, 0};
    for (const records::Target& t : sheet.targets) {
        const auto at = place(t, eqs);
        const Key key = at.value_or(previous);
        previous = key;
        const auto& press = presses[session.find(t.name)];
        placed.push_back({key,
                          {&t.drawing, &t, std::get<0>(key), press.value_or(records::TwipPoint{}),
                           at ? std::get<1>(key) : -1, press.has_value()}});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.key < b.key; });

    std::vector<Stroke> key;
    for (const Placed& p : placed) key.push_back(p.stroke);
    return key;
}

std::vector<Stroke> answerKey(const records::Sheet& sheet) {
    std::vector<Stroke> key = placedStrokes(sheet);
    std::erase_if(key, [](const Stroke& s) { return !s.reachable; });
    return key;
}

}  // namespace engine
