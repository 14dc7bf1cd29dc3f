// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notation/rational.h"

#include <cmath>
#include <limits>

namespace notation {
namespace {

using Wide = __int128;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

Wide gcd(Wide a, Wide b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Products of two int64 always fit 128 bits; reduce there, then see
// whether the result fits again. INT64_MIN is left out so that negation
// can never overflow.
std::optional<Rational> reduce(Wide num, Wide den) {
    if (den == 0) return std::nullopt;
    if (den < 0) num = -num, den = -den;
    const Wide g = gcd(num, den);
    if (g > 1) num /= g, den /= g;
    if (num > kMax || num < -kMax || den > kMax) return std::nullopt;
    return Rational::of(static_cast<std::int64_t>(num), static_cast<std::int64_t>(den));
}

}  // namespace

std::optional<Rational> Rational::of(std::int64_t num, std::int64_t den) {
    if (den == 0 || num == std::numeric_limits<std::int64_t>::min() || den == std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    if (den < 0) num = -num, den = -den;
    const auto g = static_cast<std::int64_t>(gcd(num, den));
    Rational r;
    r.num_ = num / g;
    r.den_ = den / g;
    return r;
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
    return Wide(a.num_) * b.den_ <=> Wide(b.num_) * a.den_;
}

std::optional<Rational> add(Rational a, Rational b) {
    return reduce(Wide(a.num()) * b.den() + Wide(b.num()) * a.den(), Wide(a.den()) * b.den());
}

std::optional<Rational> sub(Rational a, Rational b) { return add(a, neg(b)); }

std::optional<Rational> mul(Rational a, Rational b) { return reduce(Wide(a.num()) * b.num(), Wide(a.den()) * b.den()); }

std::optional<Rational> div(Rational a, Rational b) { return reduce(Wide(a.num()) * b.den(), Wide(a.den()) * b.num()); }

Rational neg(Rational a) { return *Rational::of(-a.num(), a.den()); }

std::optional<Rational> fromPlane(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 1e12) return std::nullopt;
    for (int d = 1; d <= kMaxPlaneDenominator; ++d) {
        const double n = std::round(v * d);
        // The first denominator that fits is the smallest, so the fraction
        // is already in lowest terms; -0.0 rounds to a plain 0.
        if (std::fabs(n / d - v) <= 1e-9) return Rational::of(static_cast<std::int64_t>(n), d);
    }
    return std::nullopt;
}

}  // namespace notation
