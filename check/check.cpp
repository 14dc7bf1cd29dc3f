// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/check.h"

#include <algorithm>
#include <cstdio>

#include "check/findings.h"
#include "engine/plane.h"
#include "engine/session.h"
#include "notation/caption.h"

namespace check {

Findings::Findings(const records::Sheet& sheet, const QTranslator* language) : sheet_(sheet), language_(language) {
    // The rows as a sheet lists them; a name keeps its first row.
    int row = 0;
    auto row_of = [&](const std::string& name) { rows_.emplace(name, row++); };
    rows_.emplace("window", row++);
    row_of(sheet.start.name);
    row_of(sheet.clear.name);
    for (const records::StaticLabel& l : sheet.labels) row_of(l.name);
    for (std::size_t i = 0; i < sheet.steps.size(); ++i) {
        if (i > 0) row_of(sheet.steps[i].button);
        for (const records::EquationLabel& e : sheet.steps[i].reveals) row_of(e.name);
    }
    for (const records::Target& t : sheet.targets) row_of(t.name);

    // Looked up once a finding, so that a sheet of many targets costs no
    // walk through them all each time; a target's name wins over a step's.
    for (const records::Target& t : sheet.targets) seen_.emplace(t.name, Seen{&t});
    for (const records::Step& s : sheet.steps) {
        seen_.emplace(s.button, Seen{nullptr, &s});
        for (const records::EquationLabel& e : s.reveals) seen_.emplace(e.name, Seen{nullptr, nullptr, &e});
    }
}

void Findings::push(const std::string& control, bool note, const QString& text) {
    auto it = rows_.find(control);
    // A name no row defines stands where the order of controls does, last.
    const int row = it == rows_.end() ? static_cast<int>(rows_.size()) : it->second;
    all_.push_back({row, {note, control, text}});
}

std::vector<Finding> Findings::take() {
    std::stable_sort(all_.begin(), all_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Finding> out;
    for (auto& [row, f] : all_) out.push_back(std::move(f));
    all_.clear();
    return out;
}

QString Findings::translate(const char* context, const char* source, const char* disambiguation) const {
    if (!language_) return QCoreApplication::translate(context, source, disambiguation);
    const QString text = language_->translate(context, source, disambiguation);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString Findings::say(const char* text, const QStringList& args) const {
    const QString pattern = translate("check", text);
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        int n = 0;
        qsizetype j = i + 1;
        while (pattern[i] == QLatin1Char('%') && j < pattern.size() && j < i + 3 && pattern[j].isDigit())
            n = 10 * n + pattern[j++].digitValue();
        if (n >= 1 && n <= args.size()) {
            out += args[n - 1];
            i = j - 1;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

QString Findings::seen(const std::string& control, As as) const {
    const records::Sheet& sheet = sheet_;
    // Russian declines the noun: a press is on "точку", a text names "точка".
    const char* how = as == As::PressedOn ? "pressed on" : "named";
    auto button = [&](const std::string& caption) {
        return translate("check", "the button \"%1\"", how).arg(q(caption));
    };
    if (const auto it = seen_.find(control); it != seen_.end()) {
        if (const records::Target* t = it->second.target) {
            // The point a pupil presses: its dot, or else the target's own
            // point, 100 twips right of and below the corner of its square.
            const engine::PlaneGeometry& g = engine::planeGeometry(sheet.layout);
            records::PlanePoint at{double(t->square.x + 100 - g.originX) / g.unit,
                                   double(g.originY - t->square.y - 100) / g.unit};
            for (const records::Item& item : t->drawing.items)
                if (item.kind == records::Item::Dot) at = item.a;
            return translate("check", "the point %1", how).arg(where(at));
        }
        if (const records::Step* s = it->second.step) return button(s->caption);
        return translate("check", "the equation \"%1\"").arg(q(it->second.equation->caption));
    }
    if (control == sheet.start.name) return button(sheet.start.caption);
    if (control == sheet.clear.name) return button(sheet.clear.caption);
    return q(control);
}

QString stepOf(const records::Sheet& sheet, const std::string& label) {
    for (const records::Step& s : sheet.steps)
        for (const records::EquationLabel& e : s.reveals)
            if (e.name == label) return q(s.caption);
    return QString();
}

QString where(records::PlanePoint p) {
    auto coordinate = [](double v) {
        if (auto r = notation::fromPlane(v))
            return QString::fromStdString(notation::number(*r)).replace(QLatin1Char(','), QLatin1Char('.'));
        return QString::number(v, 'g', 10);
    };
    return QStringLiteral("(%1, %2)").arg(coordinate(p.x), coordinate(p.y));
}

std::vector<Finding> check(const records::Sheet& sheet, const QTranslator* language) {
    Findings out(sheet, language);
    const engine::Session session(sheet);
    checkLayout(session, out);
    checkChain(sheet, out);
    checkEquations(session, out);
    checkTargets(session, out);
    return out.take();
}

}  // namespace check
