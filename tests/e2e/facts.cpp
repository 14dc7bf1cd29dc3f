// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, for the end-to-end script, what each program's window must show
// and where to press, all derived from the sheets: pixel positions go
// through records::pixelOf, plane points through the layout's conversion.
//
//   e2e_facts --list    one line per sheet: alias and program name
//   e2e_facts ALIAS     shell assignments for that sheet, for `eval`
//   e2e_facts --keys ALIAS
//                       the picture finished twice, for `eval`: the mouse's
//                       presses (mouse=("X Y" ...)) and the keys that do the
//                       same (keys=(NAME ...)), ending with the cursor back
//                       at the origin
//   e2e_facts --announcements
//                       how a screen reader hears a press: "event" (the
//                       toolkit's announcement) or "text" (a status bar's)
//
// Pixel positions are relative to the top-left of the client area.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/plane.h"
#include "tests/keyboard_plan.h"
#include "engine/session.h"
#include "engine/window_access.h"
#include "builtin/sheets.h"

namespace {

using namespace records;

using namespace engine;

struct Px {
    int x = 0, y = 0;
    friend bool operator==(Px, Px) = default;
};

struct PxRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(Px p, int margin = 0) const {
        return p.x >= x - margin && p.x < x + w + margin && p.y >= y - margin && p.y < y + h + margin;
    }
    bool intersects(const PxRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    Px centre() const { return {x + w / 2, y + h / 2}; }
};

PxRect pixels(const TwipRect& r) { return {pixelOf(r.left), pixelOf(r.top), pixelOf(r.width), pixelOf(r.height)}; }

// A control as a press sees it: buttons by their pixel rectangle, labels by
// their twips (the press position is converted to twips before hit-testing).
struct Ctl {
    std::string name;
    TwipRect rect;
    bool button = false;
    bool equation = false;
    bool caption = false;  // paints text
    const Target* target = nullptr;
    int rank = 0;  // place in the order of controls, 0 uppermost
};

class Facts {
public:
    explicit Facts(const Sheet& s) : s_(s), g_(planeGeometry(s.layout)) {
        auto rect = [](TwipPoint at, TwipSize size) { return TwipRect{at.x, at.y, size.width, size.height}; };
        auto nonEmpty = [](const std::string& c) { return !c.empty(); };
        add({s.start.name, rect(s.start.at, s.start.size), true});
        add({s.clear.name, rect(s.clear.at, s.clear.size), true});
        for (std::size_t i = 0; i < s.steps.size(); ++i) {
            const Step& st = s.steps[i];
            if (i > 0) add({st.button, rect(st.at, st.size), true});
            for (const EquationLabel& e : st.reveals)
                add({e.name, {e.at.x, e.at.y, e.width, e.height}, false, true, nonEmpty(e.caption)});
        }
        for (const StaticLabel& l : s.labels) add({l.name, rect(l.at, l.size), false, false, nonEmpty(l.caption)});
        for (const Target& t : s.targets) {
            Ctl c{t.name, rect(t.square, kTargetSize), false, false, nonEmpty(t.caption.value_or(""))};
            c.target = &t;
            add(c);
        }
    }

    void print() const;

private:
    void add(Ctl c) {
        const auto it =
            std::find_if(s_.order.begin(), s_.order.end(), [&](const std::string& n) { return c.name == n; });
        c.rank = it != s_.order.end() ? static_cast<int>(it - s_.order.begin())
                                      : static_cast<int>(s_.order.size() + ctls_.size());
        ctls_.push_back(std::move(c));
    }

    Px pixelOfPoint(PlanePoint p) const {
        const TwipPointF t = toTwips(s_.layout, p);
        return {pixelOf(t.x), pixelOf(t.y)};
    }

    // The label a press at this pixel reaches, or nullptr. Equation labels
    // count as shown, so that the answer holds whatever steps ran.
    const Ctl* labelAt(Px p, bool* onButtonOrEquation = nullptr) const {
        const TwipPoint t{twipsOf(p.x), twipsOf(p.y)};
        const Ctl* top = nullptr;
        bool blocked = false;
        for (const Ctl& c : ctls_) {
            if (c.button) {
                blocked |= pixels(c.rect).contains(p);
                continue;
            }
            if (!c.rect.contains(t)) continue;
            blocked |= c.equation;
            if (!top || c.rank < top->rank) top = &c;
        }
        if (onButtonOrEquation) *onButtonOrEquation = blocked;
        return top;
    }

    bool reaches(const Target& t, Px p) const {
        bool blocked = false;
        const Ctl* top = labelAt(p, &blocked);
        return !blocked && top && top->target == &t;
    }

    // Pixels where a caption or a button may paint.
    bool painted(Px p, int margin) const {
        for (const Ctl& c : ctls_)
            if ((c.button || c.caption) && pixels(c.rect).contains(p, margin)) return true;
        return false;
    }

    // Whether the bare plane is white here, `margin` pixels clear of every
    // grid line, axis and tick (ticks lie on grid lines).
    bool planeWhite(Px p, int margin) const {
        if (p.x <= pixelOf(g_.left) + margin || p.x >= pixelOf(g_.right) - margin || p.y <= pixelOf(g_.top) + margin ||
            p.y >= pixelOf(g_.bottom) - margin)
            return false;
        for (int x = g_.left; x <= g_.right; x += g_.unit)
            if (std::abs(p.x - pixelOf(x)) <= margin) return false;
        for (int y = g_.top; y <= g_.bottom; y += g_.unit)
            if (std::abs(p.y - pixelOf(y)) <= margin) return false;
        return true;
    }

    static const Item* lastDot(const Target& t) {
        const Item* d = nullptr;
        for (const Item& i : t.drawing.items)
            if (i.kind == Item::Dot) d = &i;
        return d;
    }
    // The end of a segment away from the target's own dot: the point of
    // the picture that the segment joins the target to.
    static PlanePoint farEnd(const Target& t, const Item& seg) {
        const Item* d = lastDot(t);
        const bool bIsOwn = d && seg.b.x == d->a.x && seg.b.y == d->a.y;
        const bool aIsOwn = d && seg.a.x == d->a.x && seg.a.y == d->a.y;
        return (aIsOwn && !bIsOwn) ? seg.b : seg.a;
    }
    static bool same(PlanePoint p, PlanePoint q) { return p.x == q.x && p.y == q.y; }
    static int segments(const Target& t) {
        return static_cast<int>(std::count_if(t.drawing.items.begin(), t.drawing.items.end(),
                                              [](const Item& i) { return i.kind == Item::Segment; }));
    }

    // Where to press a target: on its dot if that reaches it, else the
    // first pixel of its square that does.
    std::optional<Px> pressOf(const Target& t) const {
        if (const Item* d = lastDot(t)) {
            const Px c = pixelOfPoint(d->a);
            if (reaches(t, c)) return c;
        }
        const PxRect sq = pixels({t.square.x, t.square.y, kTargetSize.width, kTargetSize.height});
        for (int y = sq.y; y < sq.y + sq.h; ++y)
            for (int x = sq.x; x < sq.x + sq.w; ++x)
                if (reaches(t, {x, y})) return Px{x, y};
        return std::nullopt;
    }

    // The equation label's pixels that no button can cover.
    PxRect equationRect(const EquationLabel& e) const {
        PxRect r = pixels({e.at.x, e.at.y, e.width, e.height});
        for (const Ctl& c : ctls_) {
            if (!c.button) continue;
            const PxRect b = pixels(c.rect);
            if (!b.intersects(r)) continue;
            if (b.x > r.x) {
                r.w = b.x - r.x;
            } else {
                const int right = r.x + r.w;
                r.x = b.x + b.w;
                r.w = std::max(0, right - r.x);
            }
        }
        return r;
    }

    const Sheet& s_;
    const PlaneGeometry& g_;
    std::vector<Ctl> ctls_;
};

std::string quoted(std::string_view v) {
    std::string out = "'";
    for (char c : v) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
void kv(const std::string& key, std::string_view value) { std::printf("%s=%s\n", key.c_str(), quoted(value).c_str()); }
std::string str(Px p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
std::string str(const PxRect& r) {
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
}
std::string str(Rgb c) { return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b); }
double dist(Px a, Px b) { return std::hypot(a.x - b.x, a.y - b.y); }
double distToSegment(Px p, Px a, Px b) {
    const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
    const double u = len2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + u * vx), p.y - (a.y + u * vy));
}

void Facts::print() const {
    kv("program", s_.program);
    kv("alias", s_.alias);
    kv("title", s_.title);
    kv("caption", s_.caption);
    kv("client", str(Px{pixelOf(s_.client.width), pixelOf(s_.client.height)}));
    kv("placement", s_.placement == Placement::Manual ? "manual" : "default");
    kv("position", str(Px{pixelOf(s_.clientPosition.x), pixelOf(s_.clientPosition.y)}));
    kv("background", str(s_.background));
    kv("cancel", s_.start.cancel ? "start" : s_.clear.cancel ? "clear" : "none");
    kv("start_button", str(pixels({s_.start.at.x, s_.start.at.y, s_.start.size.width, s_.start.size.height})));
    kv("start_face", str(s_.start.face));
    kv("clear_button", str(pixels({s_.clear.at.x, s_.clear.at.y, s_.clear.size.width, s_.clear.size.height})));

    // Per step k (1 = Start): its button, the first label it reveals.
    std::printf("step_count=%zu\n", s_.steps.size());
    for (std::size_t k = 0; k < s_.steps.size(); ++k) {
        const Step& st = s_.steps[k];
        const PxRect b = k == 0 ? pixels({s_.start.at.x, s_.start.at.y, s_.start.size.width, s_.start.size.height})
                                : pixels({st.at.x, st.at.y, st.size.width, st.size.height});
        kv("step_button[" + std::to_string(k + 1) + "]", str(b));
        kv("step_caption[" + std::to_string(k + 1) + "]", st.caption);
        if (!st.reveals.empty()) kv("step_label[" + std::to_string(k + 1) + "]", str(equationRect(st.reveals.front())));
    }

    // A pixel of the window's background: outside the plane, under no
    // caption and no button, from the bottom-right corner on.
    const PxRect plane{pixelOf(g_.left), pixelOf(g_.top), pixelOf(g_.right) - pixelOf(g_.left) + 3,
                       pixelOf(g_.bottom) - pixelOf(g_.top) + 3};
    for (int x = pixelOf(s_.client.width) - 2; x > 0; --x) {
        const Px p{x, pixelOf(s_.client.height) - 2};
        if (!plane.contains(p, 2) && !painted(p, 2)) {
            kv("background_pixel", str(p));
            break;
        }
    }

    // A crossing of two grid lines that nothing paints over.
    for (int y = g_.top + g_.unit; y <= g_.bottom; y += g_.unit) {
        bool found = false;
        for (int x = g_.left + g_.unit; x <= g_.right && !found; x += g_.unit) {
            const Px p{pixelOf(x), pixelOf(y)};
            if (!painted(p, 3)) {
                kv("grid", str(p));
                found = true;
            }
        }
        if (found) break;
    }

    // A target and a pixel of its dot that only the fill colour paints:
    // inside the outline's pen and off the target's segments, which may end
    // in the dot. The target with the widest margin wins.
    const Target* first = nullptr;
    Px firstPixel;
    double bestMargin = 0.4;
    for (const Target& t : s_.targets) {
        const Item* d = lastDot(t);
        if (!d || t.drawing.fill == kWhite || t.drawing.fill == kBlack || t.drawing.fill == s_.background ||
            !pressOf(t))
            continue;
        const Px c = pixelOfPoint(d->a);
        const double r = static_cast<double>(d->radius) / kTwipsPerPixel;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const Px p{c.x + dx, c.y + dy};
                double margin = r - 1.5 - std::hypot(dx, dy);
                for (const Item& i : t.drawing.items)
                    if (i.kind == Item::Segment)
                        margin = std::min(margin, distToSegment(p, pixelOfPoint(i.a), pixelOfPoint(i.b)) - 1.5);
                if (margin > bestMargin && !painted(p, 1)) {
                    bestMargin = margin;
                    first = &t;
                    firstPixel = p;
                }
            }
    }
    if (first) {
        kv("target", first->name);
        kv("target_press", str(*pressOf(*first)));
        kv("target_dot", str(firstPixel));
        kv("target_fill", str(first->drawing.fill));
    }

    // White plane for a misplaced press: the cell centre farthest from any
    // control and clear of the marker box and of that target's dot.
    std::optional<Px> white;
    double best = -1;
    for (int y = g_.top; y + g_.unit <= g_.bottom; y += g_.unit)
        for (int x = g_.left; x + g_.unit <= g_.right; x += g_.unit) {
            const Px p{pixelOf(x + g_.unit / 2.0), pixelOf(y + g_.unit / 2.0)};
            if (!planeWhite(p, 2)) continue;
            if (pixels(kMarkerBox).contains(p, 6)) continue;
            if (first && dist(p, pixelOfPoint(lastDot(*first)->a)) < 20) continue;
            double near = 1e9;
            for (const Ctl& c : ctls_) {
                const PxRect r = pixels(c.rect);
                const int dx = std::max({r.x - p.x, 0, p.x - (r.x + r.w - 1)});
                const int dy = std::max({r.y - p.y, 0, p.y - (r.y + r.h - 1)});
                near = std::min(near, std::hypot(dx, dy));
            }
            if (near > best) {
                best = near;
                white = p;
            }
        }
    if (white && best >= 3) kv("white", str(*white));

    // The plane's white box, its grid lines, and a row and a column
    // half-way between lines that no caption or button crosses: along them
    // a picture of the bare plane crosses every line once.
    const int left = pixelOf(g_.left), top = pixelOf(g_.top), right = pixelOf(g_.right), bottom = pixelOf(g_.bottom);
    kv("plane",
       std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " + std::to_string(bottom));
    kv("grid_lines",
       std::to_string((g_.right - g_.left) / g_.unit + 1) + " " + std::to_string((g_.bottom - g_.top) / g_.unit + 1));
    auto clearRow = [&](int y) {
        for (int x = left; x <= right; ++x)
            if (painted({x, y}, 1)) return false;
        return true;
    };
    auto clearColumn = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (painted({x, y}, 1)) return false;
        return true;
    };
    for (int y = g_.top; y + g_.unit <= g_.bottom; y += g_.unit)
        if (clearRow(pixelOf(y + g_.unit / 2))) {
            kv("clear_row", std::to_string(pixelOf(y + g_.unit / 2)));
            break;
        }
    for (int x = g_.left; x + g_.unit <= g_.right; x += g_.unit)
        if (clearColumn(pixelOf(x + g_.unit / 2))) {
            kv("clear_column", std::to_string(pixelOf(x + g_.unit / 2)));
            break;
        }

    // The marker box: a white pixel of it that no label covers.
    const PxRect box = pixels(kMarkerBox);
    kv("marker_dot", str(Px{pixelOf(kMarkerCentre.x), pixelOf(kMarkerCentre.y)}));
    kv("marker_colour", str(palette(4)));
    std::optional<Px> marker;
    for (int y = box.y; y <= box.y + box.h && !marker; ++y)
        for (int x = box.x; x <= box.x + box.w && !marker; ++x) {
            const Px p{x, y};
            if (!kMarkerBox.contains({twipsOf(x), twipsOf(y)}) || !planeWhite(p, 2)) continue;
            bool blocked = false;
            if (!labelAt(p, &blocked) && !blocked && !painted(p, 0)) marker = p;
        }
    if (marker) {
        kv("marker_press", str(*marker));
    } else {
        const Ctl* cover = labelAt(pixels(kMarkerBox).centre());
        kv("marker_covered_by", cover ? cover->name : "?");
    }

    // Two targets that draw a segment between them: the first draws the
    // dot at the far end of a segment of the second. Prefer a lone first
    // point.
    struct Pair {
        const Target* a;
        const Target* b;
        Px mid;
        Rgb colour;
        int score;
    };
    std::optional<Pair> pair;
    for (const Target& b : s_.targets) {
        if (!pressOf(b)) continue;
        for (const Item& seg : b.drawing.items) {
            if (seg.kind != Item::Segment) continue;
            const Px pa = pixelOfPoint(seg.a), pb = pixelOfPoint(seg.b);
            const Px mid{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
            int reach = 0;
            for (const Item& i : b.drawing.items)
                if (i.kind == Item::Dot) reach = std::max(reach, i.radius / kTwipsPerPixel + 3);
            if (dist(mid, pa) < reach + 3 || dist(mid, pb) < reach + 3 || painted(mid, 1)) continue;
            for (const Target& a : s_.targets) {
                const Item* d = lastDot(a);
                if (&a == &b || !d || !same(d->a, farEnd(b, seg)) || !pressOf(a)) continue;
                const int score = (segments(a) ? 2 : 0) + (segments(b) == 1 ? 0 : 1);
                if (!pair || score < pair->score) pair = Pair{&a, &b, mid, seg.colour, score};
            }
        }
    }
    if (pair) {
        kv("seg_first", pair->a->name);
        kv("seg_first_press", str(*pressOf(*pair->a)));
        kv("seg_second", pair->b->name);
        kv("seg_second_press", str(*pressOf(*pair->b)));
        kv("seg_mid", str(pair->mid));
        kv("seg_colour", str(pair->colour));

        // The outline from that first point on: each next target draws a
        // segment to the point the one before it drew.
        std::vector<const Target*> chain{pair->a};
        while (true) {
            const Item* d = lastDot(*chain.back());
            const Target* next = nullptr;
            for (const Target& t : s_.targets) {
                if (std::find(chain.begin(), chain.end(), &t) != chain.end() || !pressOf(t)) continue;
                const bool starts = std::any_of(t.drawing.items.begin(), t.drawing.items.end(), [&](const Item& i) {
                    return i.kind == Item::Segment && same(farEnd(t, i), d->a);
                });
                if (starts && (!next || segments(t) < segments(*next))) next = &t;
            }
            if (!next || !lastDot(*next)) break;
            chain.push_back(next);
        }
        std::string presses;
        for (const Target* t : chain) presses += (presses.empty() ? "" : " ") + str(*pressOf(*t));
        kv("chain", presses);
    }
}

}  // namespace

// Every step, then every target a grid point reaches, in the same order by
// both hands.
void printKeys(const Sheet& s) {
    const testing::KeyPlan plan = testing::keyPlan(s);
    Session session(s);
    std::printf("mouse=(");
    for (int k = 0; k < plan.steps; ++k) {
        const TwipRect r = session.controls()[session.find(k == 0 ? s.start.name : s.steps[k].button)].rect;
        std::printf(" \"%d %d\"", pixelOf(r.left) + pixelOf(r.width) / 2, pixelOf(r.top) + pixelOf(r.height) / 2);
    }
    for (int k = 0; k < plan.steps; ++k) session.click(session.find(k == 0 ? s.start.name : s.steps[k].button));
    const auto points = session.pressPoints();
    for (const testing::KeyPress& p : plan.presses)
        std::printf(" \"%d %d\"", pixelOf(points[p.target]->x), pixelOf(points[p.target]->y));
    std::printf(" )\nkeys=(");
    for (int k = 0; k < plan.steps; ++k) std::printf(" Next");
    GridPoint at;
    for (const testing::KeyPress& p : plan.presses) {
        for (const std::string& key : testing::keysBetween(at, p.at)) std::printf(" %s", key.c_str());
        std::printf(" Return");
        at = p.at;
    }
    for (const std::string& key : testing::keysBetween(at, {})) std::printf(" %s", key.c_str());
    std::printf(" )\n");
    // Where the cursor is painted at the origin, and the first equation.
    const QRect c = GridCursor(s.layout).square();
    std::printf("cursor_square=\"%d %d %d %d\"\n", c.x(), c.y(), c.width(), c.height());
    std::string equation;
    for (const EquationLabel& e : s.steps.front().reveals)
        if (equation.empty()) equation = e.caption;
    std::printf("equation='");
    for (char ch : equation) ch == '\'' ? std::printf("'\\''") : std::printf("%c", ch);
    std::printf("'\n");
}

int main(int argc, char** argv) {
    const std::string_view arg = argc > 1 ? argv[1] : "--list";
    if (arg == "--announcements") {
        std::puts(engine::kAnnouncementEvents ? "event" : "text");
        return 0;
    }
    if (arg == "--keys" && argc > 2) {
        for (const Sheet* s : builtin::all())
            if (s->alias == argv[2]) {
                printKeys(*s);
                return 0;
            }
        std::fprintf(stderr, "e2e_facts: no sheet %s\n", argv[2]);
        return 2;
    }
    for (const Sheet* s : builtin::all()) {
        if (arg == "--list") {
            std::printf("%s %s\n", s->alias.c_str(), s->program.c_str());
        } else if (arg == s->alias) {
            Facts(*s).print();
            return 0;
        }
    }
    if (arg == "--list") return 0;
    std::fprintf(stderr, "e2e_facts: no sheet %s\n", argv[1]);
    return 2;
}
