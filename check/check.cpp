// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/check.h"

#include <algorithm>
#include <cstdio>

#include "check/findings.h"
#include "engine/session.h"
#include "notation/caption.h"

namespace check {

Findings::Findings(const ex::Sheet& sheet) {
    // The rows as a sheet lists them; a name keeps its first row.
    int row = 0;
    auto row_of = [&](const std::string& name) { rows_.emplace(name, row++); };
    rows_.emplace("window", row++);
    row_of(sheet.start.name);
    row_of(sheet.clear.name);
    for (const ex::StaticLabel& l : sheet.labels) row_of(l.name);
    for (std::size_t i = 0; i < sheet.steps.size(); ++i) {
        if (i > 0) row_of(sheet.steps[i].button);
        for (const ex::EquationLabel& e : sheet.steps[i].reveals) row_of(e.name);
    }
    for (const ex::Target& t : sheet.targets) row_of(t.name);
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

QString where(ex::PlanePoint p) {
    auto coordinate = [](double v) {
        if (auto r = notation::fromPlane(v))
            return QString::fromStdString(notation::number(*r)).replace(QLatin1Char(','), QLatin1Char('.'));
        return QString::number(v, 'g', 10);
    };
    return QStringLiteral("(%1, %2)").arg(coordinate(p.x), coordinate(p.y));
}

std::vector<Finding> check(const ex::Sheet& sheet) {
    Findings out(sheet);
    const ex::Session session(sheet);
    checkLayout(session, out);
    checkChain(sheet, out);
    checkEquations(session, out);
    checkTargets(session, out);
    return out.take();
}

}  // namespace check
