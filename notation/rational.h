// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact numbers for the notation: a caption's "4/3x-13/3" and a plane
// coordinate of a third compare equal only as fractions, never as doubles.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace notation {

// A fraction in lowest terms with a positive denominator. Captions are
// untrusted text, so every operation that could leave the range of int64
// gives nothing instead.
class Rational {
public:
    constexpr Rational() = default;
    constexpr Rational(int whole) : num_(whole) {}

    // num/den in lowest terms; nothing for a zero denominator or a result
    // out of range.
    static std::optional<Rational> of(std::int64_t num, std::int64_t den);

    std::int64_t num() const { return num_; }
    std::int64_t den() const { return den_; }
    double toDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }
    bool isZero() const { return num_ == 0; }
    bool isNegative() const { return num_ < 0; }

    friend bool operator==(const Rational&, const Rational&) = default;
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

private:
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

std::optional<Rational> add(Rational a, Rational b);
std::optional<Rational> sub(Rational a, Rational b);
std::optional<Rational> mul(Rational a, Rational b);
std::optional<Rational> div(Rational a, Rational b);  // nothing for b == 0
Rational neg(Rational a);                             // safe: num > INT64_MIN

// The largest denominator a plane coordinate is read with. The sheets use
// halves, quarters and thirds; a hundredth is the finest a sheet file can
// write as a decimal.
inline constexpr int kMaxPlaneDenominator = 100;

// The exact value a plane coordinate stands for: the fraction with the
// smallest denominator up to kMaxPlaneDenominator within 1e-9 of it
// (-26.0 / 3 is -26/3). Nothing for a value that is no such fraction, is
// not finite or is beyond 1e12.
std::optional<Rational> fromPlane(double v);

}  // namespace notation
