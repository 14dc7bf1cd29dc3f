// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/session.h"

#include <algorithm>
#include <map>

#include "engine/plane.h"

namespace ex {
namespace {

Control::Kind kindOf(StaticLabel::Kind k) {
    switch (k) {
    case StaticLabel::Heading: return Control::Heading;
    case StaticLabel::AxisNumber: return Control::AxisNumber;
    case StaticLabel::Inert: return Control::Inert;
    }
    return Control::Inert;
}

// Every control of the sheet, keyed by name; the order of controls then
// decides where each stands.
std::map<std::string, Control, std::less<>> collect(const Sheet& sheet) {
    std::map<std::string, Control, std::less<>> all;
    auto add = [&](Control c) { all.emplace(c.name, std::move(c)); };
    auto button = [](Control::Kind kind, const Button& b) {
        return Control{kind, b.name, {b.at.x, b.at.y, b.size.width, b.size.height},
                       b.caption, b.font, Align::Centre};
    };

    Control start = button(Control::Start, sheet.start);
    if (!sheet.steps.empty()) start.step = &sheet.steps.front();
    add(start);
    add(button(Control::Clear, sheet.clear));
    for (std::size_t i = 0; i < sheet.steps.size(); ++i) {
        const Step& s = sheet.steps[i];
        if (i > 0) {
            Control c{Control::StepButton, s.button, {s.at.x, s.at.y, s.size.width, s.size.height},
                      s.caption, kDefaultFont, Align::Centre};
            c.step = &s;
            add(c);
        }
        for (const EquationLabel& e : s.reveals)
            add({Control::Equation, e.name, {e.at.x, e.at.y, e.width, e.height},
                 e.caption, e.font, e.align});
    }
    for (const StaticLabel& l : sheet.labels)
        add({kindOf(l.kind), l.name, {l.at.x, l.at.y, l.size.width, l.size.height},
             l.caption, l.font, l.align});
    for (const ex::Target& t : sheet.targets) {
        Control c{Control::Target, t.name,
                  {t.square.x, t.square.y, kTargetSize.width, kTargetSize.height},
                  t.caption.value_or(std::string()), kDefaultFont, Align::Left};
        c.target = &t;
        add(c);
    }
    return all;
}

bool shownAtStart(Control::Kind k) { return k != Control::StepButton && k != Control::Equation; }

}  // namespace

Session::Session(const Sheet& sheet) : sheet_(sheet), canvas_(sheet.client, sheet.background) {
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
    if (control < 0 || control >= static_cast<int>(controls_.size()) ||
        controls_[control].kind != Control::Target)
        return false;
    const TwipRect r = controls_[control].rect;
    // A press lands on the first twip of a pixel: try every pixel whose first
    // twip lies in the square and inside the window.
    const int firstX = std::max(0, (r.left + kTwipsPerPixel - 1) / kTwipsPerPixel);
    const int firstY = std::max(0, (r.top + kTwipsPerPixel - 1) / kTwipsPerPixel);
    const int lastX = std::min(pixelOf(r.left + r.width - 1), pixelOf(sheet_.client.width - 1));
    const int lastY = std::min(pixelOf(r.top + r.height - 1), pixelOf(sheet_.client.height - 1));
    for (int py = firstY; py <= lastY; ++py) {
        for (int px = firstX; px <= lastX; ++px) {
            const TwipPoint p{twipsOf(px), twipsOf(py)};
            if (!r.contains(p)) continue;
            bool taken = false;
            for (std::size_t i = 0; i < controls_.size() && !taken; ++i) {
                const Control& c = controls_[i];
                if (static_cast<int>(i) == control) break;
                taken = shownAtStart(c.kind) && c.rect.contains(p);
            }
            // Buttons lie above every label, whatever the order says.
            for (std::size_t i = static_cast<std::size_t>(control) + 1; i < controls_.size() && !taken; ++i)
                taken = controls_[i].isButton() && shownAtStart(controls_[i].kind) &&
                        controls_[i].rect.contains(p);
            if (!taken) return true;
        }
    }
    return false;
}

int Session::find(std::string_view name) const {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].name == name) return static_cast<int>(i);
    return -1;
}

int Session::labelAt(TwipPoint p) const {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (shown_[i] && controls_[i].isLabel() && controls_[i].rect.contains(p))
            return static_cast<int>(i);
    return -1;
}

Effect Session::click(int i) {
    if (i < 0 || i >= static_cast<int>(controls_.size()) || !shown_[i]) return {};
    const Control& c = controls_[i];
    switch (c.kind) {
    case Control::Start:
    case Control::StepButton: return c.step ? runStep(*c.step) : Effect{};
    case Control::Clear: return runClear();
    case Control::Target: return runTarget(*c.target);
    default: return {};   // other labels take the press and do nothing
    }
}

Effect Session::press(TwipPoint p) {
    const int label = labelAt(p);
    return label >= 0 ? click(label) : misplaced(p);
}

Effect Session::cancel() {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& c = controls_[i];
        if ((c.kind == Control::Start && sheet_.start.cancel) ||
            (c.kind == Control::Clear && sheet_.clear.cancel))
            return click(static_cast<int>(i));
    }
    return {};
}

void Session::show(std::string_view name, bool on) {
    const int i = find(name);
    if (i >= 0) shown_[i] = on;
}

Effect Session::runStep(const Step& step) {
    for (const EquationLabel& e : step.reveals) show(e.name, true);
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

Effect Session::runTarget(const ex::Target& target) {
    draw(target.drawing);
    Effect effect{canvas_.takeDirty(), false, false};
    if (sheet_.closing && !closingShown_) {
        const int i = find(target.name);
        if (i >= 0 && !drawnTargets_[i] &&
            std::find(reachableTargets_.begin(), reachableTargets_.end(), i) != reachableTargets_.end()) {
            drawnTargets_[i] = true;
            if (--toDraw_ == 0) {
                closingShown_ = true;
                effect.shownChanged = true;
            }
        }
    }
    return effect;
}

void Session::draw(const Drawing& drawing) {
    canvas_.setFillSolid(true);
    canvas_.setFillColour(drawing.fill);
    for (const Item& item : drawing.items) {
        const TwipPointF a = toTwips(sheet_.layout, item.a);
        if (item.kind == Item::Segment) {
            const TwipPointF b = toTwips(sheet_.layout, item.b);
            canvas_.line(a.x, a.y, b.x, b.y, item.colour);
        } else {
            canvas_.circle(a.x, a.y, item.radius, item.colour);
        }
    }
}

Effect Session::misplaced(TwipPoint p) {
    // Grid lines, axes and ticks swallow a press, even inside the marker box.
    if (canvas_.pixel(p) == kBlack) return {};
    if (kMarkerBox.contains(p)) {
        canvas_.setFillSolid(true);
        canvas_.setFillColour(palette(4));
        canvas_.circle(kMarkerCentre.x, kMarkerCentre.y, kMarkerRadius, palette(4));
        return {canvas_.takeDirty(), false, false};
    }
    return {QRect(), false, true};
}

}  // namespace ex
