// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notation/caption.h"

namespace notation {
namespace {

// Whether the denominator divides 100: the value has at most two decimals.
bool twoPlaces(std::int64_t den) { return 100 % den == 0; }

// Negating the numerator cannot overflow, since a Rational never holds INT64_MIN; number() adds
// the sign.
std::string magnitude(Rational r) {
    const std::int64_t n = r.num() < 0 ? -r.num() : r.num();
    const std::int64_t d = r.den();
    if (!twoPlaces(d)) return std::to_string(n) + "/" + std::to_string(d);
    std::string s = std::to_string(n / d);
    if (d == 1) return s;
    // The division 100 / d is exact, since twoPlaces() held: 29/4 gives 7 whole, then 1 * 25 = 25,
    // so "7,25".
    std::int64_t cents = (n % d) * (100 / d);
    std::string decimals = {char('0' + cents / 10), char('0' + cents % 10)};
    // Only a last zero goes: 15/2 gives "50" and so "7,5", but 1/20 gives "05" and stays "0,05".
    // The two digits are not both 0, as n % d is not 0 for a reduced fraction with d > 1.
    if (decimals.back() == '0') decimals.pop_back();
    return s + "," + decimals;
}

}  // namespace

std::string number(Rational r, std::string_view minus) {
    return (r.isNegative() ? std::string(minus) : std::string()) + magnitude(r);
}

std::string caption(const Equation& e) {
    switch (e.kind) {
    case Equation::Point: return "(" + number(e.x) + ";" + number(e.y) + ")";
    case Equation::Vertical:
        return "x=" + number(e.x) + " \xD0\xBF\xD1\x80\xD0\xB8 y[" + number(e.from) + ";" + number(e.to) + "]";
    case Equation::Line: break;
    }
    std::string s = "[" + number(e.from) + ";" + number(e.to) + "] y=";
    // Tested before the zero intercept below, so that the line y = 0 is written "y=0" and not with
    // an empty right side.
    if (e.slope.isZero()) return s + number(e.intercept);
    if (e.slope == Rational(1)) s += "x";
    else if (e.slope == Rational(-1)) s += "-x";
    else s += number(e.slope) + "x";
    if (e.intercept.isZero()) return s;
    // A negative intercept brings its own minus from number(); a positive one needs its "+" here.
    return s + (e.intercept.isNegative() ? "" : "+") + number(e.intercept);
}

std::optional<std::string> caption(records::PlanePoint a, records::PlanePoint b) {
    auto e = equationOf(a, b);
    if (!e) return std::nullopt;
    return caption(*e);
}

std::string bookPoint(ExactPoint p) {
    static constexpr std::string_view kMinus = "\xE2\x88\x92";
    return "(" + number(p.x, kMinus) + "; " + number(p.y, kMinus) + ")";
}

std::optional<std::string> bookPoint(records::PlanePoint p) {
    auto e = exact(p);
    if (!e) return std::nullopt;
    return bookPoint(*e);
}

}  // namespace notation
