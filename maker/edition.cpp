// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/edition.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "builtin/sheets.h"
#include "engine/fonts.h"
#include "engine/plane.h"
#include "maker/fromsheet.h"
#include "maker/make_sheet.h"
#include "maker/sheet_captions.h"
#include "notation/caption.h"
#include "notation/equation.h"
#include "sheetfile/write.h"

namespace maker {
namespace {

using Key = std::pair<double, double>;
Key keyOf(records::PlanePoint p) { return {p.x, p.y}; }

// The maker draws on half units, so a point of the original off them (the
// short stroke of Dazerer lies on thirds) comes out at the nearest half
// unit: put such points back where the original draws them, with their
// exact equations. The maker also dots every point of a line: leave out the
// dots the original does not draw (the start of Собака's blue stroke), and
// a target left drawing nothing.
void keepOriginalDrawing(const records::Sheet& original, records::Sheet& s) {
    std::map<Key, records::PlanePoint> exact;  // by the half unit it went to
    std::set<Key> dotted;
    for (const records::Target& t : original.targets)
        for (const records::Item& item : t.drawing.items) {
            std::vector<records::PlanePoint> ends{item.a};
            if (item.kind == records::Item::Segment) ends.push_back(item.b);
            else dotted.insert(keyOf(item.a));
            for (const records::PlanePoint p : ends) {
                const records::PlanePoint q = snap(p, true).plane();
                if (q.x != p.x || q.y != p.y) exact.emplace(keyOf(q), p);
            }
        }
    auto back = [&](records::PlanePoint p) {
        const auto it = exact.find(keyOf(p));
        return it == exact.end() ? p : it->second;
    };

    // The captions first, while the targets still name the half units.
    for (records::Step& step : s.steps)
        for (records::EquationLabel& label : step.reveals) {
            const auto e = notation::parseEquation(label.caption);
            for (const records::Target& t : s.targets)
                for (const records::Item& item : t.drawing.items) {
                    if (item.kind != records::Item::Segment || !e) continue;
                    const records::PlanePoint a = back(item.a), b = back(item.b);
                    if (keyOf(a) == keyOf(item.a) && keyOf(b) == keyOf(item.b)) continue;
                    if (notation::equationOf(item.a, item.b) != e) continue;
                    label.caption = notation::caption(a, b).value_or(label.caption);
                    const int px = QFontMetrics(engine::toQFont(label.font))
                                       .horizontalAdvance(QString::fromStdString(label.caption)) +
                                   4;
                    label.width = std::max(label.width, px * records::kTwipsPerPixel);
                }
        }

    std::vector<std::string> dropped;
    for (records::Target& t : s.targets) {
        const records::PlanePoint own = t.drawing.items.back().a;  // a made target ends with its point's dot
        std::vector<records::Item> kept;
        for (records::Item item : t.drawing.items) {
            item.a = back(item.a);
            if (item.kind == records::Item::Segment) item.b = back(item.b);
            if (item.kind == records::Item::Dot && !dotted.count(keyOf(item.a))) continue;
            kept.push_back(item);
        }
        t.drawing.items = std::move(kept);
        if (t.drawing.items.empty()) {
            dropped.push_back(t.name);
            continue;
        }
        if (exact.count(keyOf(own))) {
            const engine::TwipPointF at = engine::toTwips(s.layout, back(own));
            t.square = {static_cast<int>(std::lround(at.x)) - 100, static_cast<int>(std::lround(at.y)) - 100};
        }
    }
    auto gone = [&](const std::string& name) {
        return std::find(dropped.begin(), dropped.end(), name) != dropped.end();
    };
    s.targets.erase(
        std::remove_if(s.targets.begin(), s.targets.end(), [&](const records::Target& t) { return gone(t.name); }),
        s.targets.end());
    s.order.erase(std::remove_if(s.order.begin(), s.order.end(), gone), s.order.end());
}

}  // namespace

std::optional<records::Sheet> correctedEdition(const records::Sheet& original, QString* error) {
    std::optional<records::Sheet> s = makeSheet(pictureOf(original), error);
    if (!s) return s;
    keepOriginalDrawing(original, *s);
    // Its own names, so that it stands beside the original, not over it;
    // the window's caption and the worksheet's title stay the picture's.
    s->program = original.program + kCorrectedSuffix;
    s->alias = builtin::editionAlias(original.alias);
    s->form = original.form;
    return s;
}

std::optional<std::string> correctedEditionFile(const records::Sheet& original, QString* error) {
    const std::optional<records::Sheet> s = correctedEdition(original, error);
    if (!s) return std::nullopt;
    sheetfile::Error e;
    const std::string text = sheetfile::write(*s, &e);
    if (text.empty()) {
        if (error) *error = e.text();
        return std::nullopt;
    }
    return "# SPDX-FileCopyrightText: The Tochkograf developers\n"
           "#\n"
           "# SPDX-License-Identifier: GPL-3.0-or-later\n"
           "\n"
           "# " +
           original.program + kCorrectedSuffix + ": the corrected edition of " + original.alias +
           ".tochkograf.toml, written by make-editions\n"
           "# from that sheet's drawing; edit the original and run it again, never this file.\n" +
           text;
}

}  // namespace maker
