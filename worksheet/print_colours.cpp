// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/print_colours.h"

#include <algorithm>
#include <map>

#include "worksheet/printed_russian.h"

namespace worksheet {
namespace {

// Chooses pens, fills and legend names for a key's colours. Ink counts the segments of each
// colour, ranks the colours by use and pairs each rank with one of these styles. Its colour, style
// and fill methods then answer from the mono flag and, for styles, that ranking. Legend names come
// from colourName, which takes the nearest entry of a fixed table and translates it into Russian.
constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};

// One integer per colour, usable as a map key: (255, 128, 0) gives 0xFF8000.
std::uint32_t packed(records::Rgb c) { return std::uint32_t(c.r) << 16 | c.g << 8 | c.b; }

}  // namespace

QString colourName(records::Rgb c) {
    struct Named {
        records::Rgb rgb;
        const char* name;
    };
    // The macro only marks the English names for lupdate; the translation happens at the return
    // below.
    static const Named names[] = {
        {{0, 0, 0}, QT_TRANSLATE_NOOP("worksheet", "black")},
        {{0, 0, 128}, QT_TRANSLATE_NOOP("worksheet", "navy")},
        {{0, 128, 0}, QT_TRANSLATE_NOOP("worksheet", "green")},
        {{0, 128, 128}, QT_TRANSLATE_NOOP("worksheet", "teal")},
        {{128, 0, 0}, QT_TRANSLATE_NOOP("worksheet", "maroon")},
        {{128, 0, 128}, QT_TRANSLATE_NOOP("worksheet", "purple")},
        {{128, 128, 0}, QT_TRANSLATE_NOOP("worksheet", "olive")},
        {{192, 192, 192}, QT_TRANSLATE_NOOP("worksheet", "light grey")},
        {{128, 128, 128}, QT_TRANSLATE_NOOP("worksheet", "grey")},
        {{0, 0, 255}, QT_TRANSLATE_NOOP("worksheet", "blue")},
        {{0, 255, 0}, QT_TRANSLATE_NOOP("worksheet", "lime")},
        {{0, 255, 255}, QT_TRANSLATE_NOOP("worksheet", "aqua")},
        {{255, 0, 0}, QT_TRANSLATE_NOOP("worksheet", "red")},
        {{255, 0, 255}, QT_TRANSLATE_NOOP("worksheet", "fuchsia")},
        {{255, 255, 0}, QT_TRANSLATE_NOOP("worksheet", "yellow")},
        {{255, 255, 255}, QT_TRANSLATE_NOOP("worksheet", "white")},
        {{64, 0, 0}, QT_TRANSLATE_NOOP("worksheet", "dark brown")},
        {{255, 128, 0}, QT_TRANSLATE_NOOP("worksheet", "orange")},
        // The maker's colours for pupils who see colours differently.
        {{230, 159, 0}, QT_TRANSLATE_NOOP("worksheet", "orange")},
        {{86, 180, 233}, QT_TRANSLATE_NOOP("worksheet", "sky blue")},
        {{0, 158, 115}, QT_TRANSLATE_NOOP("worksheet", "bluish green")},
        {{240, 228, 66}, QT_TRANSLATE_NOOP("worksheet", "yellow")},
        {{0, 114, 178}, QT_TRANSLATE_NOOP("worksheet", "blue")},
        {{213, 94, 0}, QT_TRANSLATE_NOOP("worksheet", "vermilion")},
        {{204, 121, 167}, QT_TRANSLATE_NOOP("worksheet", "reddish purple")},
    };
    // Squared distance is enough for comparing, and its largest value, 195075, fits an int.
    auto distance = [c](records::Rgb o) {
        const int dr = c.r - o.r, dg = c.g - o.g, db = c.b - o.b;
        return dr * dr + dg * dg + db * db;
    };
    const Named* best = &names[0];
    // The strict comparison keeps the earlier entry on a tie. For (250, 120, 10), orange (255,
    // 128, 0) is at 25 + 64 + 100 = 189 and wins.
    for (const Named& n : names)
        if (distance(n.rgb) < distance(best->rgb)) best = &n;
    return worksheetRussian().translate("worksheet", best->name);
}

Ink::Ink(const std::vector<engine::Stroke>& key, bool mono) : mono_(mono) {
    std::map<std::uint32_t, int> uses;
    for (const engine::Stroke& s : key)
        for (const records::Item& item : s.drawing->items)
            if (item.kind == records::Item::Segment) {
                // A missing count starts at zero, so a colour is listed once, at its first
                // segment.
                if (!uses[packed(item.colour)]++) colours_.push_back(item.colour);
            }
    // Stable, so equally used colours stay in the order they were first drawn.
    std::stable_sort(colours_.begin(), colours_.end(),
                     [&](records::Rgb a, records::Rgb b) { return uses[packed(a)] > uses[packed(b)]; });
    // legend_[i] must describe colours_[i], since style() uses one index for both. The sixth
    // colour, i = 5, is solid again.
    for (std::size_t i = 0; i < colours_.size(); ++i)
        legend_.push_back({kStyles[i % std::size(kStyles)], colourName(colours_[i])});
}

QColor Ink::colour(records::Rgb c) const { return mono_ ? QColor(Qt::black) : QColor(c.r, c.g, c.b); }

Qt::PenStyle Ink::style(records::Rgb c) const {
    if (!mono_) return Qt::SolidLine;
    const auto it = std::find(colours_.begin(), colours_.end(), c);
    // A colour that no segment uses, such as a dot's own, has no legend entry and gets a solid
    // line.
    return it == colours_.end() ? Qt::SolidLine : legend_[it - colours_.begin()].style;
}

QColor Ink::fill(records::Rgb c) const {
    if (!mono_) return QColor(c.r, c.g, c.b);
    // White stays white, so a dot filled with white doesn't turn into a black one.
    return c == records::kWhite ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace worksheet
