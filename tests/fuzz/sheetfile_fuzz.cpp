// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the sheet file reader and writer. Whatever the bytes,
// reading ends in a sheet or in a message; a sheet that was read writes back
// to a file that reads again to the same text. Then the other direction: the
// records, pushed by the input's own hash to and past the limits, are either
// refused by the writer with a message or read back to the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "sheetfile/limits.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"

namespace {

using sheetfile::kMaxControls;

class Mutator {
public:
    Mutator(records::Sheet& s, std::uint64_t seed) : s_(s), rng_(seed) {}

    void run() {
        for (int n = pick(1, 3); n > 0; --n) once();
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    template<class T> T& any(std::vector<T>& v) {
        return v[static_cast<std::size_t>(pick(0, static_cast<int>(v.size()) - 1))];
    }

    // A text of `bytes` bytes of UTF-8, letters and combining accents mixed.
    std::string text(std::size_t bytes) {
        std::string t;
        while (t.size() < bytes) t += (bytes - t.size() >= 2 && pick(0, 1)) ? "\xCC\x81" : "a";
        return t;
    }
    std::string nearLimit() {
        // Now and then bytes that are no UTF-8: a cut sequence, a surrogate.
        if (pick(0, 7) == 0) return pick(0, 1) ? "a\xC3" : "\xED\xA0\x80";
        const std::size_t sizes[] = {0, 1, sheetfile::kMaxTextBytes - 1, sheetfile::kMaxTextBytes,
                                     sheetfile::kMaxTextBytes + 1};
        return text(sizes[pick(0, 4)]);
    }
    std::size_t count(std::size_t limit) { return limit - 1 + static_cast<std::size_t>(pick(0, 2)); }
    int twips(int limit) { return (pick(0, 1) ? 1 : -1) * (limit + pick(-1, 1)); }
    double coordinate() {
        const double max = sheetfile::kMaxPlaneUnits;
        const double values[] = {max,
                                 -max,
                                 max + 0.5,
                                 std::nextafter(max, 1e9),
                                 -std::nextafter(max, 1e9),
                                 std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 1.0 / 3,
                                 -28.0 / 3,
                                 0.1,
                                 1e-300,
                                 5e-324,
                                 -0.0,
                                 99.99999999999999};
        return values[pick(0, static_cast<int>(std::size(values)) - 1)];
    }
    double points() {
        const double values[] = {0, 0.5, 1, 9.75, 72, 72.01, -1, std::numeric_limits<double>::quiet_NaN()};
        return values[pick(0, static_cast<int>(std::size(values)) - 1)];
    }
    std::vector<records::Item*> items() {
        std::vector<records::Item*> out;
        for (records::Target& t : s_.targets)
            for (records::Item& i : t.drawing.items) out.push_back(&i);
        for (records::Step& st : s_.steps)
            if (st.drawing)
                for (records::Item& i : st.drawing->items) out.push_back(&i);
        return out;
    }

    void once() {
        switch (pick(0, 12)) {
        case 0: {
            std::string* fields[] = {&s_.program, &s_.title, &s_.caption, &s_.start.caption};
            if (const int field = pick(0, 4); field < 4) *fields[field] = nearLimit();
            else s_.clear.font.family = nearLimit();
            break;
        }
        case 1:
            if (!s_.labels.empty()) any(s_.labels).caption = nearLimit();
            break;
        case 2:
            if (!s_.steps.empty() && !s_.steps[0].reveals.empty()) any(s_.steps[0].reveals).name = nearLimit();
            break;
        case 3:
            if (!s_.order.empty()) any(s_.order) = nearLimit();
            break;
        case 4:
            if (!s_.targets.empty()) {
                records::Drawing& d = any(s_.targets).drawing;
                d.items.resize(count(sheetfile::kMaxItemsPerDrawing), records::dot({1, 1}, 30, records::palette(3)));
            }
            break;
        case 5:
            if (!s_.steps.empty()) {
                records::Step& st = any(s_.steps);
                st.reveals.resize(count(sheetfile::kMaxRevealsPerStep), {"E", "x", {0, 0}, 100});
            }
            break;
        case 6:
            if (!s_.steps.empty()) s_.steps.resize(count(sheetfile::kMaxSteps), s_.steps.back());
            break;
        case 7: {
            // The controls counted as a reader counts them: two big buttons,
            // a name a label, a step, a reveal and a target.
            std::size_t controls = 2 + s_.labels.size() + s_.targets.size();
            for (const records::Step& st : s_.steps) controls += 1 + st.reveals.size();
            const std::size_t want = count(kMaxControls);
            if (controls < want)
                s_.labels.resize(s_.labels.size() + (want - controls),
                                 {records::StaticLabel::Inert, "L", "", {0, 0}, {0, 0}});
            break;
        }
        case 8: {
            std::vector<records::Item*> all = items();
            if (all.empty()) break;
            records::Item& i = *any(all);
            double* values[] = {&i.a.x, &i.a.y, &i.b.x, &i.b.y};
            *values[pick(0, 3)] = coordinate();
            if (i.kind == records::Item::Dot) i.radius = pick(-1, 2) + (pick(0, 1) ? sheetfile::kMaxRadiusTwips : 0);
            break;
        }
        case 9: {
            records::Font* fonts[] = {&s_.start.font, &s_.clear.font,
                                      s_.labels.empty() ? &s_.start.font : &any(s_.labels).font};
            fonts[pick(0, 2)]->points = points();
            break;
        }
        case 10:
            if (pick(0, 1)) s_.client.width = sheetfile::kMaxClientTwips + pick(-1, 1);
            else s_.client.height = pick(-1, 1);
            break;
        case 11:
            if (pick(0, 1)) s_.start.at.x = twips(sheetfile::kMaxTwips);
            else if (!s_.targets.empty()) any(s_.targets).square.y = twips(sheetfile::kMaxTwips);
            break;
        case 12:
            if (!s_.steps.empty() && !s_.steps[0].reveals.empty()) {
                s_.steps[0].reveals[0].width = pick(0, 1) ? pick(-1, 0) : sheetfile::kMaxTwips + pick(0, 1);
                s_.steps[0].size.height = pick(-1, 0);
            }
            break;
        }
    }

    records::Sheet& s_;
    std::mt19937_64 rng_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    sheetfile::Error error;
    const auto sheet = sheetfile::parse(bytes, QStringLiteral("fuzz.tochkograf.toml"), &error);
    if (!sheet) {
        if (error.what.isEmpty()) std::abort();  // a failure must say why
        return 0;
    }
    // What the reader took keeps within every limit: only the file the
    // writer lays out may grow past the reader's size.
    const std::string text = sheetfile::write(sheet->sheet, &error);
    if (text.empty()) {
        if (!error.field.isEmpty() || error.what.isEmpty()) std::abort();
        return 0;
    }
    const auto again = sheetfile::parse(text, QStringLiteral("again.tochkograf.toml"), &error);
    if (!again || sheetfile::write(again->sheet) != text) std::abort();

    records::Sheet pushed = sheet->sheet;
    Mutator mutator(pushed, std::hash<std::string_view>()(bytes));
    mutator.run();
    const std::string written = sheetfile::write(pushed, &error);
    if (written.empty()) {
        if (error.what.isEmpty()) std::abort();  // a refusal must say why
        return 0;
    }
    const auto back = sheetfile::parse(written, QStringLiteral("pushed.tochkograf.toml"), &error);
    if (!back || sheetfile::write(back->sheet) != written) std::abort();
    return 0;
}
