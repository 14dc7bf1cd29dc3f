// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/session.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/plane.h"

namespace engine {
namespace {

Control::Kind kindOf(records::StaticLabel::Kind k) {
    switch (k) {
    case records::StaticLabel::Heading: return Control::Heading;
    case records::StaticLabel::AxisNumber: return Control::AxisNumber;
    case records::StaticLabel::Inert: return Control::Inert;
    }
    return Control::Inert;
}

// Every control of the sheet, keyed by name; the order of controls then
// decides where each stands.
std::map<std::string, Control, std::less<>> collect(const records::Sheet& sheet) {
    std::map<std::string, Control, std::less<>> all;
    auto add = [&](Control c) { all.emplace(c.name, std::move(c)); };
    auto button = [](Control::Kind kind, const records::Button& b) {
        return Control{kind,      b.name, {b.at.x, b.at.y, b.size.width, b.size.height},
                       b.caption, b.font, records::Align::Centre};
    };

    Control start = button(Control::Start, sheet.start);
    if (!sheet.steps.empty()) start.step = &sheet.steps.front();
    add(start);
    add(button(Control::Clear, sheet.clear));
    for (std::size_t i = 0; i < sheet.steps.size(); ++i) {
        const records::Step& s = sheet.steps[i];
        if (i > 0) {
            Control c{Control::StepButton,
                      s.button,
                      {s.at.x, s.at.y, s.size.width, s.size.height},
                      s.caption,
                      records::kDefaultFont,
                      records::Align::Centre};
            c.step = &s;
            add(c);
        }
        for (const records::EquationLabel& e : s.reveals)
            add({Control::Equation, e.name, {e.at.x, e.at.y, e.width, e.height}, e.caption, e.font, e.align});
    }
    for (const records::StaticLabel& l : sheet.labels)
        add({kindOf(l.kind), l.name, {l.at.x, l.at.y, l.size.width, l.size.height}, l.caption, l.font, l.align});
    for (const records::Target& t : sheet.targets) {
        Control c{Control::Target,
                  t.name,
                  {t.square.x, t.square.y, records::kTargetSize.width, records::kTargetSize.height},
                  t.caption.value_or(std::string()),
                  records::kDefaultFont,
                  records::Align::Left};
        c.target = &t;
        add(c);
    }
    return all;
}

bool shownAtStart(Control::Kind k) { return k != Control::StepButton && k != Control::Equation; }

// The pixels whose first twip lies in from .. from + length - 1 and inside
// the window's `limit` twips: a press lands on the first twip of a pixel.
struct Span {
    int first;
    int last;
    bool empty() const { return first > last; }
};

Span pixelSpan(int from, int length, int limit) {
    // -pixelOf(-t) is the first pixel whose first twip is t or beyond.
    return {std::max(0, -records::pixelOf(-from)),
            std::min(records::pixelOf(from + length - 1), records::pixelOf(limit - 1))};
}

// The pixels of one row that the controls looked at so far cover, as
// disjoint runs that never touch, so that one run holds any covered span.
class Covered {
public:
    bool covers(Span s) const {
        auto it = runs_.upper_bound(s.first);
        return it != runs_.begin() && std::prev(it)->second >= s.last;
    }
    void add(Span s) {
        auto it = runs_.upper_bound(s.first);
        if (it != runs_.begin() && std::prev(it)->second >= s.first - 1) --it;
        while (it != runs_.end() && it->first <= s.last + 1) {
            s.first = std::min(s.first, it->first);
            s.last = std::max(s.last, it->second);
            it = runs_.erase(it);
        }
        runs_.emplace(s.first, s.last);
    }
    void clear() { runs_.clear(); }
    // The first pixel of the span that no run covers; past its end if none.
    int firstFree(Span s) const {
        auto it = runs_.upper_bound(s.first);
        if (it != runs_.begin() && std::prev(it)->second >= s.first) return std::prev(it)->second + 1;
        return s.first;
    }

private:
    std::map<int, int> runs_;  // first pixel -> last pixel
};

Effect withOutcome(Effect effect, Outcome outcome) {
    effect.outcome = outcome;
    return effect;
}

}  // namespace

Session::Session(const records::Sheet& sheet) : sheet_(sheet), canvas_(sheet.client, sheet.background) {
    auto all = collect(sheet);
    for (const std::string& name : sheet.order) {
        auto it = all.find(name);
        if (it == all.end()) continue;
        controls_.push_back(std::move(it->second));
        all.erase(it);
    }
    // A control the order forgot still exists, below all others.
    for (auto& [name, c] : all) controls_.push_back(std::move(c));
    for (const Control& c : controls_) shown_.push_back(shownAtStart(c.kind));
    for (std::size_t i = 0; i < controls_.size(); ++i) byName_.push_back(static_cast<int>(i));
    std::sort(byName_.begin(), byName_.end(), [&](int a, int b) { return controls_[a].name < controls_[b].name; });
    for (const auto& press : findPresses(shown_)) reachable_.push_back(press.has_value());

    drawPlane(canvas_, sheet.layout);
    canvas_.takeDirty();

    if (sheet.closing) {
        drawnTargets_.assign(controls_.size(), false);
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (reachable(static_cast<int>(i))) reachableTargets_.push_back(static_cast<int>(i));
        toDraw_ = static_cast<int>(reachableTargets_.size());
    }
}

bool Session::reachable(int control) const {
    return control >= 0 && control < static_cast<int>(controls_.size()) && reachable_[control];
}

std::vector<std::optional<records::TwipPoint>> Session::findPresses(const std::vector<bool>& shown) const {
    const int n = static_cast<int>(controls_.size());
    std::vector<std::optional<records::TwipPoint>> presses(n);
    // The controls shown and the pixels each covers, uppermost first:
    // buttons lie above every label, whatever the order says, and labels lie
    // in the order of controls.
    struct Area {
        int control;
        Span x, y;
    };
    std::vector<Area> areas;
    for (const bool buttons : {true, false}) {
        for (int i = 0; i < n; ++i) {
            const Control& c = controls_[i];
            if (c.isButton() != buttons || !shown[i]) continue;
            const Span x = pixelSpan(c.rect.left, c.rect.width, sheet_.client.width);
            const Span y = pixelSpan(c.rect.top, c.rect.height, sheet_.client.height);
            if (!x.empty() && !y.empty()) areas.push_back({i, x, y});
        }
    }
    auto isTarget = [&](int area) { return controls_[areas[area].control].kind == Control::Target; };

    // Row by row, top to bottom: a target is reached in a row where some
    // pixel of its square is covered by none of the areas above it. Which
    // areas a row meets changes only where one begins or ends, and a row
    // that meets the same areas as the row before gives the same answer.
    std::vector<int> byTop(areas.size()), byBottom(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) byTop[i] = byBottom[i] = static_cast<int>(i);
    std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) { return areas[a].y.first < areas[b].y.first; });
    std::stable_sort(byBottom.begin(), byBottom.end(), [&](int a, int b) { return areas[a].y.last < areas[b].y.last; });
    std::set<int> active;  // areas, uppermost first
    int activeTargets = 0;
    Covered covered;
    std::size_t in = 0, out = 0;
    while (out < byBottom.size()) {  // every area that begins also ends
        int row = areas[byBottom[out]].y.last + 1;
        if (in < byTop.size()) row = std::min(row, areas[byTop[in]].y.first);
        for (; out < byBottom.size() && areas[byBottom[out]].y.last < row; ++out) {
            active.erase(byBottom[out]);
            activeTargets -= isTarget(byBottom[out]);
        }
        for (; in < byTop.size() && areas[byTop[in]].y.first == row; ++in) {
            active.insert(byTop[in]);
            activeTargets += isTarget(byTop[in]);
        }
        if (activeTargets == 0) continue;
        covered.clear();
        for (int a : active) {
            const Area& area = areas[a];
            if (isTarget(a) && !presses[area.control]) {
                const int x = covered.firstFree(area.x);
                if (x <= area.x.last)
                    presses[area.control] = records::TwipPoint{records::twipsOf(x), records::twipsOf(row)};
            }
            covered.add(area.x);
        }
    }
    return presses;
}

std::vector<std::optional<records::TwipPoint>> Session::pressPoints() const { return findPresses(shown_); }

int Session::find(std::string_view name) const {
    // Names are unique: collect() keeps the first control of a name.
    const auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                                     [&](int i, std::string_view n) { return controls_[i].name < n; });
    return it != byName_.end() && controls_[*it].name == name ? *it : -1;
}

int Session::labelAt(records::TwipPoint p) const {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (shown_[i] && controls_[i].isLabel() && controls_[i].rect.contains(p)) return static_cast<int>(i);
    return -1;
}

Effect Session::click(int i) {
    if (i < 0 || i >= static_cast<int>(controls_.size()) || !shown_[i]) return {};
    const Control& c = controls_[i];
    switch (c.kind) {
    case Control::Start:
    case Control::StepButton:
        if (!c.step) return {};
        return counted(withOutcome(runStep(*c.step), {Outcome::Step, i}));
    case Control::Clear: return counted(withOutcome(runClear(), {Outcome::Clear, i}));
    case Control::Target: return counted(withOutcome(runTarget(*c.target), {Outcome::Target, i}));
    default: return {{}, false, false, {Outcome::Label, i}};  // other labels do nothing
    }
}

Effect Session::counted(Effect effect) {
    if (effect.shownChanged) ++shownChanges_;
    return effect;
}

Effect Session::press(records::TwipPoint p) {
    const int label = labelAt(p);
    return label >= 0 ? click(label) : misplaced(p);
}

Effect Session::pressNode(records::TwipPoint p) {
    const int label = labelAt(p);
    if (label >= 0 && controls_[label].kind == Control::Target) return click(label);
    return missed(p);
}

Effect Session::cancel() {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& c = controls_[i];
        if ((c.kind == Control::Start && sheet_.start.cancel) || (c.kind == Control::Clear && sheet_.clear.cancel))
            return click(static_cast<int>(i));
    }
    return {};
}

void Session::show(std::string_view name, bool on) {
    const int i = find(name);
    if (i >= 0) shown_[i] = on;
}

Effect Session::runStep(const records::Step& step) {
    for (const records::EquationLabel& e : step.reveals) show(e.name, true);
    if (step.next) show(*step.next, true);
    if (step.drawing) draw(*step.drawing);
    return {canvas_.takeDirty(), true, false};
}

Effect Session::runClear() {
    canvas_.clear();
    drawPlane(canvas_, sheet_.layout);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        switch (controls_[i].kind) {
        case Control::Equation:
        case Control::StepButton: shown_[i] = false; break;
        case Control::Heading: shown_[i] = true; break;
        default: break;
        }
    }
    if (sheet_.closing) {
        drawnTargets_.assign(controls_.size(), false);
        toDraw_ = static_cast<int>(reachableTargets_.size());
        closingShown_ = false;
    }
    return {canvas_.takeDirty(), true, false};
}

Effect Session::runTarget(const records::Target& target) {
    draw(target.drawing);
    Effect effect{canvas_.takeDirty(), false, false};
    if (sheet_.closing && !closingShown_) {
        const int i = find(target.name);
        if (i >= 0 && !drawnTargets_[i] && reachable(i)) {
            drawnTargets_[i] = true;
            if (--toDraw_ == 0) {
                closingShown_ = true;
                effect.shownChanged = true;
            }
        }
    }
    return effect;
}

void Session::draw(const records::Drawing& drawing) {
    const int plainPen = canvas_.penWidth();
    if (drawingPen_ > 0) canvas_.setPenWidth(drawingPen_);
    canvas_.setFillSolid(true);
    canvas_.setFillColour(drawing.fill);
    for (const records::Item& item : drawing.items) {
        const TwipPointF a = toTwips(sheet_.layout, item.a);
        if (item.kind == records::Item::Segment) {
            const TwipPointF b = toTwips(sheet_.layout, item.b);
            canvas_.line(a.x, a.y, b.x, b.y, item.colour);
        } else {
            canvas_.circle(a.x, a.y, item.radius, item.colour);
        }
    }
    canvas_.setPenWidth(plainPen);
}

Effect Session::misplaced(records::TwipPoint p) {
    // Grid lines, axes and ticks swallow a press, even inside the marker box.
    if (canvas_.pixel(p) == records::kBlack) return {{}, false, false, {Outcome::Grid}};
    return missed(p);
}

Effect Session::missed(records::TwipPoint p) {
    if (kMarkerBox.contains(p)) {
        canvas_.setFillSolid(true);
        canvas_.setFillColour(records::palette(4));
        canvas_.circle(kMarkerCentre.x, kMarkerCentre.y, kMarkerRadius, records::palette(4));
        return {canvas_.takeDirty(), false, false, {Outcome::Marker}};
    }
    return {QRect(), false, true, {Outcome::Misplaced}};
}

}  // namespace engine
