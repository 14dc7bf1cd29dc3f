// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chain of steps and the order of controls: one chain from the Start
// button, each step revealed once, each label revealed once, each control
// in the order once.
#include <map>

#include "check/findings.h"

namespace check {
namespace {

QString list(const std::vector<std::string>& names, const char* glue) {
    QStringList l;
    for (const std::string& n : names) l << q(n);
    return l.join(QLatin1String(glue));
}

void checkSteps(const records::Sheet& sheet, Findings& out) {
    const auto& steps = sheet.steps;
    const int n = static_cast<int>(steps.size());
    std::map<std::string, int, std::less<>> stepOf;
    for (int i = 0; i < n; ++i) stepOf.emplace(steps[i].button, i);

    std::vector<int> next(n, -1);
    std::vector<std::vector<std::string>> revealedBy(n);
    for (int i = 0; i < n; ++i) {
        if (!steps[i].next) continue;
        auto it = stepOf.find(*steps[i].next);
        if (it == stepOf.end()) {
            out.add(steps[i].button, out.translate("check", "next of step %1 names %2, which is no step button")
                                         .arg(q(steps[i].button), q(*steps[i].next)));
            continue;
        }
        next[i] = it->second;
        revealedBy[it->second].push_back(steps[i].button);
    }
    for (int i = 1; i < n; ++i) {
        if (revealedBy[i].empty())
            out.add(steps[i].button, out.translate("check", "step %1 (\"%2\") is revealed by no step")
                                         .arg(q(steps[i].button), q(steps[i].caption)));
        else if (revealedBy[i].size() > 1)
            out.add(steps[i].button, out.translate("check", "step %1 is revealed by more than one step: %2")
                                         .arg(q(steps[i].button), list(revealedBy[i], ", ")));
    }

    // Each step has one next, so a walk either ends or closes a cycle; each
    // cycle is reported once, from its step that comes first in the sheet.
    std::vector<int> walk(n, -1);  // the start of the walk that met a step first
    for (int i = 0; i < n; ++i) {
        int at = i;
        while (at >= 0 && walk[at] < 0) walk[at] = i, at = next[at];
        if (at < 0 || walk[at] != i) continue;
        int first = at;
        for (int s = next[at]; s != at; s = next[s]) first = std::min(first, s);
        std::vector<std::string> names{steps[first].button};
        for (int s = next[first]; s != first; s = next[s]) names.push_back(steps[s].button);
        names.push_back(steps[first].button);
        out.add(steps[first].button, out.translate("check", "steps %1 form a cycle").arg(list(names, " -> ")));
    }
}

void checkNames(const records::Sheet& sheet, Findings& out) {
    // Every control the rows define, in row order, with the steps that
    // reveal each equation label.
    std::vector<std::string> defined;
    std::map<std::string, int, std::less<>> definitions;
    std::map<std::string, std::vector<std::string>, std::less<>> revealers;
    auto define = [&](const std::string& name) {
        if (definitions[name]++ == 0) defined.push_back(name);
    };
    define(sheet.start.name);
    define(sheet.clear.name);
    for (const records::StaticLabel& l : sheet.labels) define(l.name);
    for (std::size_t i = 0; i < sheet.steps.size(); ++i) {
        if (i > 0) define(sheet.steps[i].button);
        for (const records::EquationLabel& e : sheet.steps[i].reveals) {
            define(e.name);
            revealers[e.name].push_back(sheet.steps[i].button);
        }
    }
    for (const records::Target& t : sheet.targets) define(t.name);

    std::map<std::string, int, std::less<>> inOrder;
    for (const std::string& name : sheet.order) ++inOrder[name];

    for (const std::string& name : defined) {
        const auto r = revealers.find(name);
        if (r != revealers.end() && r->second.size() > 1)
            out.add(name, out.translate("check", "equation label %1 is revealed by more than one step: %2")
                              .arg(q(name), list(r->second, ", ")));
        else if (definitions[name] > 1)
            out.add(name, out.translate("check", "%1 names %2 controls").arg(q(name)).arg(definitions[name]));
        const int listed = inOrder.count(name) ? inOrder[name] : 0;
        if (listed == 0) out.add(name, out.translate("check", "%1 is missing from the order of controls").arg(q(name)));
        else if (listed > 1)
            out.add(name,
                    out.translate("check", "%1 stands %2 times in the order of controls").arg(q(name)).arg(listed));
    }
    for (const auto& [name, count] : inOrder)
        if (!definitions.count(name)) inOrder[name] = 0;  // reported once, below
    for (const std::string& n : sheet.order) {
        if (definitions.count(n) || inOrder[n] < 0) continue;
        inOrder[n] = -1;
        out.add(n, out.translate("check", "the order of controls names %1, which is no control").arg(q(n)));
    }
}

}  // namespace

void checkChain(const records::Sheet& sheet, Findings& out) {
    checkSteps(sheet, out);
    checkNames(sheet, out);
}

}  // namespace check
