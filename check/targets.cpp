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

bool overlap(const records::TwipRect& a, const records::TwipRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The controls that lie over the target's square at start-up: shown labels
// above it in the order, and shown buttons anywhere in it.
QString coverers(const engine::Session& session, int target) {
    QStringList names;
    const auto& controls = session.controls();
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        if (i == target || !session.shown(i) || !overlap(controls[i].rect, controls[target].rect)) continue;
        if (i < target || controls[i].isButton()) names << q(controls[i].name);
    }
    return names.join(QStringLiteral(", "));
}

int floorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The same for each of the target controls at once, by control. The squares
// are found through cells of their own size, so that a control meets only
// the squares near it.
std::map<int, QString> coverers(const engine::Session& session, const std::vector<int>& targets) {
    std::map<int, QStringList> names;
    std::map<int, QString> out;
    if (targets.empty()) return out;
    const auto& controls = session.controls();
    const int side = records::kTargetSize.width, height = records::kTargetSize.height;
    std::map<std::pair<int, int>, std::vector<int>> cells;  // a square's top-left cell
    for (int t : targets)
        cells[{floorDiv(controls[t].rect.left, side), floorDiv(controls[t].rect.top, height)}].push_back(t);
    auto meet = [&](int i, int target) {
        if (i == target || !overlap(controls[i].rect, controls[target].rect)) return;
        if (i < target || controls[i].isButton()) names[target] << q(controls[i].name);
    };
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        if (!session.shown(i)) continue;
        const records::TwipRect& r = controls[i].rect;
        if (r.width <= 0 || r.height <= 0) continue;
        // The squares it overlaps have their top-left within these cells.
        const int x0 = floorDiv(r.left - side + 1, side), x1 = floorDiv(r.left + r.width - 1, side);
        const int y0 = floorDiv(r.top - height + 1, height), y1 = floorDiv(r.top + r.height - 1, height);
        if (static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<long long>(targets.size())) {
            for (int t : targets) meet(i, t);
            continue;
        }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (auto it = cells.find({x, y}); it != cells.end())
                    for (int t : it->second) meet(i, t);
    }
    for (int t : targets) out[t] = names[t].join(QStringLiteral(", "));
    return out;
}

}  // namespace

void checkTargets(const engine::Session& session, Findings& out) {
    const records::Sheet& sheet = session.sheet();
    std::vector<int> unreached;
    for (int i = 0; i < static_cast<int>(session.controls().size()); ++i)
        if (session.controls()[i].kind == engine::Control::Target && !session.reachable(i)) unreached.push_back(i);
    const std::map<int, QString> under = coverers(session, unreached);

    std::map<std::pair<int, int>, std::string> squares;
    for (const records::Target& t : sheet.targets) {
        const int control = session.find(t.name);
        if (!session.reachable(control)) {
            // A target whose name an earlier control took stands for that one.
            const auto it = under.find(control);
            const QString names = it != under.end() ? it->second : coverers(session, control);
            QStringList seenAs;
            for (const QString& n : names.split(QStringLiteral(", "), Qt::SkipEmptyParts))
                seenAs << out.seen(n.toStdString());
            out.add(t.name, out.say(QT_TRANSLATE_NOOP(
                                        "check", "target %1 cannot be reached by a press: its square lies under %2"),
                                    {q(t.name), names, out.seen(t.name), seenAs.join(QStringLiteral(", "))}));
        }

        auto [first, fresh] = squares.emplace(std::pair{t.square.x, t.square.y}, t.name);
        if (!fresh)
            out.add(t.name, out.say(QT_TRANSLATE_NOOP("check", "targets %1 and %2 lie on one square at %3, %4 twips"),
                                    {q(first->second), q(t.name), QString::number(t.square.x),
                                     QString::number(t.square.y), out.seen(t.name)}));

        for (const records::Item& item : t.drawing.items)
            if (item.kind == records::Item::Dot &&
                (item.a.x != std::floor(item.a.x) || item.a.y != std::floor(item.a.y)))
                out.note(t.name, out.say(QT_TRANSLATE_NOOP("check", "dot of %1 at %2 lies off the whole-unit grid"),
                                         {q(t.name), where(item.a)}));
    }
}

}  // namespace check
