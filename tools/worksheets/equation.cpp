/*
 * Turns a caption's text into an Equation and compares points and segments of the plane with it.
 * parseEquation normalises the text, then tries the point, the line over an interval and the
 * vertical in turn, with a fresh Reader for each form because a Reader does not step back after a
 * failed attempt. The kind set there tells which fields have meaning, and the comparison methods
 * choose their test by it. They share one absolute tolerance, kEps.
 */
#include "equation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace worksheets {
namespace {

// Captions hold fractions such as 1/3 that a double can't store exactly, so coordinates are
// compared within this distance and not with ==.
constexpr double kEps = 1e-6;

bool near(double a, double b) { return std::fabs(a - b) < kEps; }

// The search resumes after the inserted text, so a replacement is not scanned again: one pass over
// "---" leaves "--", which is why normalise repeats that call until no pair remains. An empty
// `from` would match forever.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at))
        s.replace(at, from.size(), to), at += to.size();
}

// Latin x, no blanks, no "при", decimal points, single minus signs.
std::string normalise(std::string_view caption) {
    std::string s(caption);
    replaceAll(s, "\xD1\x85", "x");            // Cyrillic х
    replaceAll(s, "\xD0\xBF\xD1\x80\xD0\xB8", "");  // "при"
    // Blanks go before the doubled minus is looked for, so "- -" collapses as well.
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    std::replace(s.begin(), s.end(), ',', '.');
    while (s.find("--") != std::string::npos) replaceAll(s, "--", "-");
    return s;
}

// A cursor over the text. It keeps a reference, so the string must outlive it. A read that fails
// midway may leave the cursor advanced.
class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}

    bool done() const { return at_ == s_.size(); }
    bool take(char c) {
        if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
        return false;
    }
    bool take(std::string_view word) {
        if (s_.compare(at_, word.size(), word) != 0) return false;
        at_ += word.size();
        return true;
    }

    // An unsigned decimal number, or a fraction of two.
    std::optional<double> magnitude() {
        auto n = decimal();
        if (!n) return std::nullopt;
        if (take('/')) {
            auto d = decimal();
            if (!d || *d == 0) return std::nullopt;
            return *n / *d;
        }
        return n;
    }
    std::optional<double> number() {
        const bool negative = take('-');
        if (!negative) take('+');
        auto m = magnitude();
        if (!m) return std::nullopt;
        return negative ? -*m : *m;
    }

    // "[a;b]" with a semicolon or a colon; returned in ascending order.
    bool interval(double& from, double& to) {
        if (!take('[')) return false;
        auto a = number();
        if (!a || !(take(';') || take(':'))) return false;
        auto b = number();
        if (!b || !take(']')) return false;
        // The limits are written only once the closing bracket is read; "[5;3]" gives 3 and 5.
        from = std::min(*a, *b);
        to = std::max(*a, *b);
        return true;
    }

    // A sum of terms "k", "kx" and "x", as in "-1/3x-13/3" or "0.5x".
    bool linear(double& slope, double& intercept) {
        // Each round reads one term, up to the end of the text, and every term after the first
        // needs a sign. "-1/3x-13/3" adds -1/3 to the slope, then -13/3 to the intercept; a bare
        // "x" counts as 1.
        slope = intercept = 0;
        bool first = true;
        while (!done()) {
            double sign = 1;
            if (take('-')) sign = -1;
            else if (!take('+') && !first) return false;
            first = false;
            auto k = magnitude();
            if (take('x')) slope += sign * k.value_or(1);
            else if (k) intercept += sign * *k;
            else return false;
        }
        // Empty text is no sum.
        return !first;
    }

private:
    std::optional<double> decimal() {
        const std::size_t start = at_;
        while (at_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[at_])) || s_[at_] == '.'))
            ++at_;
        if (at_ == start) return std::nullopt;
        try {
            return std::stod(s_.substr(start, at_ - start));
        } catch (...) {
            return std::nullopt;
        }
    }

    const std::string& s_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<Equation> parseEquation(std::string_view caption) {
    const std::string s = normalise(caption);
    Equation e;
    {
        Reader r(s);
        // An opening parenthesis commits the caption to the point form: a mistake after it ends
        // the parse without trying the others.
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
            // No done() is needed here, since linear succeeds only at the end of the text.
            if (!r.take("y=") || !r.linear(e.slope, e.intercept)) return std::nullopt;
            e.kind = Equation::Line;
            return e;
        }
    }
    Reader r(s);
    if (!r.take("x=")) return std::nullopt;
    auto x = r.number();
    if (!x || !r.take('y') || !r.interval(e.from, e.to) || !r.done()) return std::nullopt;
    e.kind = Equation::Vertical;
    e.x = *x;
    return e;
}

bool Equation::holds(ex::PlanePoint a, ex::PlanePoint b) const {
    auto on = [this](ex::PlanePoint p) {
        switch (kind) {
        case Line:
            return p.x > from - kEps && p.x < to + kEps && near(p.y, slope * p.x + intercept);
        case Vertical: return near(p.x, x) && p.y > from - kEps && p.y < to + kEps;
        case Point: return false;
        }
        return false;
    };
    // Testing the two ends is enough: a straight segment with both ends on the line and within the
    // interval lies there entirely.
    return on(a) && on(b);
}

bool Equation::spans(ex::PlanePoint a, ex::PlanePoint b) const {
    switch (kind) {
    // Only x is compared, and min and max make the order of the ends irrelevant.
    case Line: return near(std::min(a.x, b.x), from) && near(std::max(a.x, b.x), to);
    case Vertical:
        return near(a.x, x) && near(b.x, x) && near(std::min(a.y, b.y), from) &&
               near(std::max(a.y, b.y), to);
    case Point: return false;
    }
    return false;
}

bool Equation::isPoint(ex::PlanePoint p) const {
    return kind == Point && near(p.x, x) && near(p.y, y);
}

bool Equation::endsAt(ex::PlanePoint p) const {
    switch (kind) {
    case Line:
        return (near(p.x, from) || near(p.x, to)) && near(p.y, slope * p.x + intercept);
    case Vertical: return near(p.x, x) && (near(p.y, from) || near(p.y, to));
    case Point: return false;
    }
    return false;
}

std::optional<double> Equation::nearness(ex::PlanePoint a, ex::PlanePoint b) const {
    // The ends of the equation's own segment: "[3;5] y=-0,5x+7,5" gives (3, 6) and (5, 5).
    ex::PlanePoint e1, e2;
    switch (kind) {
    case Line: e1 = {from, slope * from + intercept}, e2 = {to, slope * to + intercept}; break;
    case Vertical: e1 = {x, from}, e2 = {x, to}; break;
    case Point: return std::nullopt;
    }
    auto same = [](ex::PlanePoint p, ex::PlanePoint q) { return near(p.x, q.x) && near(p.y, q.y); };
    auto distance = [](ex::PlanePoint p, ex::PlanePoint q) { return std::hypot(p.x - q.x, p.y - q.y); };
    std::optional<double> best;
    auto consider = [&](double d) { best = best ? std::min(*best, d) : d; };
    // Each shared end is paired with the distance between the two remaining ends, and the smallest
    // is kept, as more than one pairing can match. Against (3, 6) and (5, 5), a segment from (3,
    // 6) to (5, 4) gives 1; an identical segment gives 0, whichever way round it runs.
    if (same(a, e1)) consider(distance(b, e2));
    if (same(a, e2)) consider(distance(b, e1));
    if (same(b, e1)) consider(distance(a, e2));
    if (same(b, e2)) consider(distance(a, e1));
    return best;
}

}  // namespace worksheets
