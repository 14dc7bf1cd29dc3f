// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notation/equation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace notation {
namespace {

// The search goes on after the text put in, so one pass does not look at its own result: "---"
// becomes "--", which is why normalise() repeats the call for minus signs. `from` must not be
// empty, or the loop would not end.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at))
        s.replace(at, from.size(), to), at += to.size();
}

// Latin x, no blanks, no "при", decimal points, single ASCII minus signs.
std::string normalise(std::string_view caption) {
    std::string s(caption);
    replaceAll(s, "\xD1\x85", "x");                 // Cyrillic х
    replaceAll(s, "\xD0\xBF\xD1\x80\xD0\xB8", "");  // "при"
    replaceAll(s, "\xE2\x88\x92", "-");             // the minus of the book form
    // Blanks go before doubled minus signs are joined, so that "- -3" also ends as "-3".
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    std::replace(s.begin(), s.end(), ',', '.');
    while (s.find("--") != std::string::npos) replaceAll(s, "--", "-");
    return s;
}

// A cursor over a normalised caption. take() moves only on a match, but a number or an interval
// that fails may leave the cursor part of the way through, so each form of caption is tried with a
// Reader of its own.
class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}

    bool done() const { return at_ == s_.size(); }
    bool take(char c) {
        if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
        return false;
    }
    bool take(std::string_view word) {
        // at_ never passes the end of the text, as compare() would throw there; a rest shorter
        // than the word just compares unequal.
        if (s_.compare(at_, word.size(), word) != 0) return false;
        at_ += word.size();
        return true;
    }

    // An unsigned decimal number, or a fraction of two.
    std::optional<Rational> magnitude() {
        auto n = decimal();
        if (!n) return std::nullopt;
        if (take('/')) {
            auto d = decimal();
            if (!d) return std::nullopt;
            // Both parts may carry a decimal point: "0.5/2" is 1/4. A zero below the line gives
            // nothing.
            return div(*n, *d);
        }
        return n;
    }
    std::optional<Rational> number() {
        const bool negative = take('-');
        if (!negative) take('+');
        auto m = magnitude();
        if (!m) return std::nullopt;
        return negative ? neg(*m) : *m;
    }

    // "[a;b]" with a semicolon or a colon; returned in ascending order.
    bool interval(Rational& from, Rational& to) {
        if (!take('[')) return false;
        auto a = number();
        if (!a || !(take(';') || take(':'))) return false;
        auto b = number();
        if (!b || !take(']')) return false;
        // Written only once the whole interval has been read, so a failed try leaves the caller's
        // values alone. "[-1;-3]" gives from -3, to -1.
        from = std::min(*a, *b);
        to = std::max(*a, *b);
        return true;
    }

    // A sum of terms "k", "kx" and "x", as in "-1/3x-13/3" or "0.5x".
    bool linear(Rational& slope, Rational& intercept) {
        slope = intercept = 0;
        bool first = true;
        while (!done()) {
            const bool negative = take('-');
            // Only the first term may go without a sign. "-1/3x-13/3" is read as -1/3 into the
            // slope, then -13/3 into the intercept; terms of the same sort add up, so "x+2x" has
            // slope 3.
            if (!negative && !take('+') && !first) return false;
            first = false;
            const std::size_t before = at_;
            auto k = magnitude();
            // No number at all means a bare "x" with factor 1, but one that was begun and failed
            // must stop here: otherwise "1/0x" would be read as "x".
            if (!k && at_ != before) return false;  // a number that does not fit
            const bool isX = take('x');
            if (!k && !isX) return false;
            const Rational term = negative ? neg(k.value_or(1)) : k.value_or(1);
            Rational& into = isX ? slope : intercept;
            auto sum = add(into, term);
            if (!sum) return false;
            into = *sum;
        }
        // An empty right side, as in "[0;2] y=", is no equation.
        return !first;
    }

private:
    // Digits with at most one decimal point; its value is exact, as the
    // digits over a power of ten.
    std::optional<Rational> decimal() {
        // The point is left out of `digits`, and `scale` grows by ten for each digit after it:
        // "0.25" is 25 over 100, reduced to 1/4.
        std::int64_t digits = 0, scale = 1;
        bool any = false, point = false;
        for (; at_ < s_.size(); ++at_) {
            const char c = s_[at_];
            if (c == '.' && !point) {
                point = true;
                continue;
            }
            if (c < '0' || c > '9') break;
            any = true;
            if (__builtin_mul_overflow(digits, 10, &digits) || __builtin_add_overflow(digits, c - '0', &digits))
                return skipDigits();
            if (point && __builtin_mul_overflow(scale, 10, &scale)) return skipDigits();
        }
        // A point alone is no number, though the cursor has passed it; ".5" and "7." are both
        // read.
        if (!any) return std::nullopt;
        return Rational::of(digits, scale);
    }
    // Past the rest of a number too long to hold, so that the reader fails
    // there and not on a later term.
    std::optional<Rational> skipDigits() {
        while (at_ < s_.size() && ((s_[at_] >= '0' && s_[at_] <= '9') || s_[at_] == '.')) ++at_;
        return std::nullopt;
    }

    // Not a copy: the string must outlive the Reader.
    const std::string& s_;
    std::size_t at_ = 0;
};

std::optional<Rational> valueAt(const Equation& e, Rational x) {
    auto m = mul(e.slope, x);
    return m ? add(*m, e.intercept) : std::nullopt;
}

bool on(const Equation& e, ExactPoint p) {
    switch (e.kind) {
    // Where valueAt() leaves the range it gives nothing, which is unequal to any p.y, so the point
    // counts as off the line.
    case Equation::Line: return p.x >= e.from && p.x <= e.to && valueAt(e, p.x) == p.y;
    case Equation::Vertical: return p.x == e.x && p.y >= e.from && p.y <= e.to;
    case Equation::Point: return false;
    }
    return false;
}

// The two ends of the equation's segment, lower end first.
std::optional<std::pair<ExactPoint, ExactPoint>> ends(const Equation& e) {
    switch (e.kind) {
    case Equation::Line: {
        // For "[3;5] y=-0,5x+7,5" the ends are (3; 6) and (5; 5). Lower means the smaller x here
        // and the smaller y for a Vertical, which rests on from <= to.
        auto a = valueAt(e, e.from), b = valueAt(e, e.to);
        if (!a || !b) return std::nullopt;
        return std::pair{ExactPoint{e.from, *a}, ExactPoint{e.to, *b}};
    }
    case Equation::Vertical: return std::pair{ExactPoint{e.x, e.from}, ExactPoint{e.x, e.to}};
    case Equation::Point: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ExactPoint> exact(records::PlanePoint p) {
    auto x = fromPlane(p.x), y = fromPlane(p.y);
    if (!x || !y) return std::nullopt;
    return ExactPoint{*x, *y};
}

// The opening tells the forms apart: "(" a point, "[" a line, "x=" a vertical. Trailing text is
// refused in each: linear() reads to the end itself, the other two ask done().
std::optional<Equation> parseEquation(std::string_view caption) {
    const std::string s = normalise(caption);
    Equation e;
    {
        Reader r(s);
        if (r.take('(')) {
            auto x = r.number();
            if (!x || !(r.take(';') || r.take(':'))) return std::nullopt;
            auto y = r.number();
            if (!y || !r.take(')') || !r.done()) return std::nullopt;
            e.kind = Equation::Point;
            e.x = *x;
            e.y = *y;
            return e;
        }
    }
    {
        Reader r(s);
        if (r.interval(e.from, e.to)) {
            if (!r.take("y=") || !r.linear(e.slope, e.intercept)) return std::nullopt;
            e.kind = Equation::Line;
            return e;
        }
    }
    // Starts again from the first character, as interval() may have taken a "[" before failing.
    // With "при" and the blanks gone, "x=0 при y[10;13]" arrives as "x=0y[10;13]".
    Reader r(s);
    if (!r.take("x=")) return std::nullopt;
    auto x = r.number();
    if (!x || !r.take('y') || !r.interval(e.from, e.to) || !r.done()) return std::nullopt;
    e.kind = Equation::Vertical;
    e.x = *x;
    return e;
}

std::optional<Equation> equationOf(ExactPoint a, ExactPoint b) {
    Equation e;
    if (a == b) {
        e.kind = Equation::Point;
        e.x = a.x;
        e.y = a.y;
        return e;
    }
    if (a.x == b.x) {
        e.kind = Equation::Vertical;
        e.x = a.x;
        e.from = std::min(a.y, b.y);
        e.to = std::max(a.y, b.y);
        return e;
    }
    // The x differ here, so dx is not zero. Each step passes on an empty result, and one test of
    // the intercept covers them all. From (3; 6) to (5; 5): slope -1/2, rise -3/2, intercept 6 +
    // 3/2 = 15/2.
    auto dy = sub(b.y, a.y), dx = sub(b.x, a.x);
    auto slope = dy && dx ? div(*dy, *dx) : std::nullopt;
    auto rise = slope ? mul(*slope, a.x) : std::nullopt;
    auto intercept = rise ? sub(a.y, *rise) : std::nullopt;
    if (!intercept) return std::nullopt;
    e.kind = Equation::Line;
    // Ordered, so that a segment drawn from right to left has the same interval.
    e.from = std::min(a.x, b.x);
    e.to = std::max(a.x, b.x);
    e.slope = *slope;
    e.intercept = *intercept;
    return e;
}

std::optional<Equation> equationOf(records::PlanePoint a, records::PlanePoint b) {
    auto p = exact(a), q = exact(b);
    if (!p || !q) return std::nullopt;
    return equationOf(*p, *q);
}

bool Equation::holds(records::PlanePoint a, records::PlanePoint b) const {
    auto p = exact(a), q = exact(b);
    // Testing the two ends is enough, as all between them then lies on the same line and within
    // the interval. A shorter piece of the equation's segment holds too.
    return p && q && on(*this, *p) && on(*this, *q);
}

bool Equation::spans(records::PlanePoint a, records::PlanePoint b) const {
    auto p = exact(a), q = exact(b);
    if (!p || !q) return false;
    switch (kind) {
    case Line: return std::min(p->x, q->x) == from && std::max(p->x, q->x) == to;
    // A Vertical must also stand at the right x, whereas a Line is compared by its x interval
    // alone.
    case Vertical: return p->x == x && q->x == x && std::min(p->y, q->y) == from && std::max(p->y, q->y) == to;
    case Point: return false;
    }
    return false;
}

bool Equation::isPoint(records::PlanePoint p) const {
    auto q = exact(p);
    // The kind must be tested: x and y stay zero in a Line, which would otherwise match the
    // origin.
    return kind == Point && q && *q == ExactPoint{x, y};
}

bool Equation::endsAt(records::PlanePoint p) const {
    auto q = exact(p);
    auto e = ends(*this);
    return q && e && (*q == e->first || *q == e->second);
}

std::optional<double> Equation::nearness(records::PlanePoint a, records::PlanePoint b) const {
    auto e = ends(*this);
    auto p = exact(a), q = exact(b);
    if (!e || !p || !q) return std::nullopt;
    auto distance = [](ExactPoint u, ExactPoint v) {
        return std::hypot(u.x.toDouble() - v.x.toDouble(), u.y.toDouble() - v.y.toDouble());
    };
    std::optional<double> best;
    // Ends are matched exactly; doubles serve only for the distance. All four pairings are tried,
    // since the segment may be drawn either way, and the smallest distance is kept. Against the
    // ends (3; 6) and (5; 5), a segment from (3; 6) to (5; 9) gives 4, and the equation's own
    // segment gives 0.
    auto consider = [&](ExactPoint shared, ExactPoint end, ExactPoint mine, ExactPoint other) {
        if (shared != end) return;
        const double d = distance(mine, other);
        best = best ? std::min(*best, d) : d;
    };
    consider(*p, e->first, *q, e->second);
    consider(*p, e->second, *q, e->first);
    consider(*q, e->first, *p, e->second);
    consider(*q, e->second, *p, e->first);
    return best;
}

}  // namespace notation
