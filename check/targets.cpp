// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Targets: each one a press can reach, one target a square, dots on the
// whole-unit grid.
#include <cmath>
#include <map>

#include "engine/session.h"
#include "check/findings.h"

namespace check {
namespace {

bool overlap(const ex::TwipRect& a, const ex::TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The controls that lie over the target's square at start-up: shown labels
// above it in the order, and shown buttons anywhere in it.
QString coverers(const ex::Session& session, int target) {
    QStringList names;
    const auto& controls = session.controls();
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        if (i == target || !session.shown(i) || !overlap(controls[i].rect, controls[target].rect)) continue;
        if (i < target || controls[i].isButton()) names << q(controls[i].name);
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

void checkTargets(const ex::Sheet& sheet, Findings& out) {
    const ex::Session session(sheet);
    std::map<std::pair<int, int>, std::string> squares;
    for (const ex::Target& t : sheet.targets) {
        const int control = session.find(t.name);
        if (!session.reachable(control))
            out.add(t.name, QCoreApplication::translate("check", "target %1 cannot be reached by a press: its square lies under %2")
                                .arg(q(t.name), coverers(session, control)));

        auto [first, fresh] = squares.emplace(std::pair{t.square.x, t.square.y}, t.name);
        if (!fresh)
            out.add(t.name, QCoreApplication::translate("check", "targets %1 and %2 lie on one square at %3, %4 twips")
                                .arg(q(first->second), q(t.name))
                                .arg(t.square.x)
                                .arg(t.square.y));

        for (const ex::Item& item : t.drawing.items)
            if (item.kind == ex::Item::Dot &&
                (item.a.x != std::floor(item.a.x) || item.a.y != std::floor(item.a.y)))
                out.note(t.name, QCoreApplication::translate("check", "dot of %1 at %2 lies off the whole-unit grid").arg(q(t.name), where(item.a)));
    }
}

}  // namespace check
