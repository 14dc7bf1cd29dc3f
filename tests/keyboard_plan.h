// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How a picture is finished with the keyboard alone: Page Down through the
// steps, then for each target a grid point whose press reaches it, in the
// order the mouse's presses take. Shared by the offscreen test and the
// end-to-end script's facts, so that both play the same keys.
#pragma once

#include <QRect>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/cursor.h"
#include "engine/plane.h"
#include "engine/session.h"

namespace testing {

struct KeyPress {
    int target;  // the control
    engine::GridPoint at;
};

struct KeyPlan {
    int steps = 0;                  // Page Downs that run every step
    std::vector<KeyPress> presses;  // every target a press reaches
    std::vector<int> unreached;     // targets the mouse reaches and no grid point does
};

// With every step run: the buttons then shown are in the way as they are
// for the mouse.
inline KeyPlan keyPlan(const records::Sheet& sheet) {
    using namespace records;
    using namespace engine;
    Session s(sheet);
    KeyPlan plan;
    plan.steps = static_cast<int>(sheet.steps.size());
    for (std::size_t k = 0; k < sheet.steps.size(); ++k)
        s.click(s.find(k == 0 ? sheet.start.name : sheet.steps[k].button));
    const auto mouse = s.pressPoints();
    const PlaneGeometry& g = planeGeometry(sheet.layout);
    auto underButton = [&](QPoint px) {
        for (std::size_t i = 0; i < s.controls().size(); ++i) {
            const Control& c = s.controls()[i];
            const QRect r(pixelOf(c.rect.left), pixelOf(c.rect.top), pixelOf(c.rect.width), pixelOf(c.rect.height));
            if (c.isButton() && s.shown(static_cast<int>(i)) && r.contains(px)) return true;
        }
        return false;
    };
    for (int i = 0; i < static_cast<int>(s.controls().size()); ++i) {
        const Control& c = s.controls()[i];
        if (c.kind != Control::Target || !mouse[i]) continue;
        // The grid points in and around the target's square.
        const int x0 = static_cast<int>(std::floor(double(c.rect.left - g.originX) / g.unit)) - 1;
        const int x1 = static_cast<int>(std::ceil(double(c.rect.left + c.rect.width - g.originX) / g.unit)) + 1;
        const int y0 = static_cast<int>(std::floor(double(g.originY - c.rect.top - c.rect.height) / g.unit)) - 1;
        const int y1 = static_cast<int>(std::ceil(double(g.originY - c.rect.top) / g.unit)) + 1;
        std::optional<GridPoint> found;
        for (int y = y1; y >= y0 && !found; --y) {
            for (int x = x0; x <= x1 && !found; ++x) {
                GridCursor cursor(sheet.layout);
                cursor.moveTo({x, y});
                if (cursor.point() != GridPoint{x, y}) continue;
                if (s.labelAt(cursor.press()) == i && !underButton(cursor.pixel())) found = GridPoint{x, y};
            }
        }
        if (found) plan.presses.push_back({i, *found});
        else plan.unreached.push_back(i);
    }
    return plan;
}

// The keys from one grid point to another, as xdotool names them: five
// units at a time with Shift, then one at a time.
inline std::vector<std::string> keysBetween(engine::GridPoint from, engine::GridPoint to) {
    std::vector<std::string> keys;
    auto along = [&](int d, const char* plus, const char* minus) {
        const std::string key = d > 0 ? plus : minus;
        for (int n = std::abs(d); n > 0;) {
            if (n >= 5) {
                keys.push_back("shift+" + key);
                n -= 5;
            } else {
                keys.push_back(key);
                --n;
            }
        }
    };
    along(to.x - from.x, "Right", "Left");
    along(to.y - from.y, "Up", "Down");
    return keys;
}

}  // namespace testing
