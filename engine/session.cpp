#include "session.h"

#include <map>

#include "plane.h"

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

std::string text(const char* s) { return s ? std::string(s) : std::string(); }

// Every control of the sheet, keyed by name; the order of controls then
// decides where each stands.
std::map<std::string, Control, std::less<>> collect(const Sheet& sheet) {
    std::map<std::string, Control, std::less<>> all;
    auto add = [&](Control c) { all.emplace(c.name, std::move(c)); };
    auto button = [](Control::Kind kind, const Button& b) {
        return Control{kind, b.name, {b.at.x, b.at.y, b.size.width, b.size.height},
                       text(b.caption), b.font, Align::Centre};
    };

    Control start = button(Control::Start, sheet.start);
    if (!sheet.steps.empty()) start.step = &sheet.steps.front();
    add(start);
    add(button(Control::Clear, sheet.clear));
    for (std::size_t i = 0; i < sheet.steps.size(); ++i) {
        const Step& s = sheet.steps[i];
        if (i > 0) {
            Control c{Control::StepButton, s.button, {s.at.x, s.at.y, s.size.width, s.size.height},
                      text(s.caption), kDefaultFont, Align::Centre};
            c.step = &s;
            add(c);
        }
        for (const EquationLabel& e : s.reveals)
            add({Control::Equation, e.name, {e.at.x, e.at.y, e.width, e.height},
                 text(e.caption), e.font, e.align});
    }
    for (const StaticLabel& l : sheet.labels)
        add({kindOf(l.kind), l.name, {l.at.x, l.at.y, l.size.width, l.size.height},
             text(l.caption), l.font, l.align});
    for (const ex::Target& t : sheet.targets) {
        Control c{Control::Target, t.name,
                  {t.square.x, t.square.y, kTargetSize.width, kTargetSize.height},
                  text(t.caption), kDefaultFont, Align::Left};
        c.target = &t;
        add(c);
    }
    return all;
}

bool shownAtStart(Control::Kind k) { return k != Control::StepButton && k != Control::Equation; }

}  // namespace

Session::Session(const Sheet& sheet) : sheet_(sheet), canvas_(sheet.client, sheet.background) {
    auto all = collect(sheet);
    for (const char* name : sheet.order) {
        auto it = all.find(std::string_view(name));
        if (it == all.end()) continue;
        controls_.push_back(std::move(it->second));
        all.erase(it);
    }
    // A control the order forgot still exists, below all others.
    for (auto& [name, c] : all) controls_.push_back(std::move(c));
    for (const Control& c : controls_) shown_.push_back(shownAtStart(c.kind));

    drawPlane(canvas_, sheet.layout);
    canvas_.takeDirty();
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
    if (step.next) show(step.next, true);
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
    return {canvas_.takeDirty(), true, false};
}

Effect Session::runTarget(const ex::Target& target) {
    draw(target.drawing);
    return {canvas_.takeDirty(), false, false};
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
