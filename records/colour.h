// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// RGB colours, the sixteen-colour palette and colours written as &HBBGGRR.
#pragma once

#include <cstdint>

namespace records {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A colour number of the form &HBBGGRR: 255 is red, &HFF0000 blue.
constexpr Rgb fromBgr(std::uint32_t bbggrr) {
    return {static_cast<std::uint8_t>(bbggrr & 0xFF), static_cast<std::uint8_t>((bbggrr >> 8) & 0xFF),
            static_cast<std::uint8_t>((bbggrr >> 16) & 0xFF)};
}

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// The sixteen-colour palette, entry N at index N.
inline constexpr Rgb kPalette[16] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};
constexpr Rgb palette(int n) { return kPalette[n]; }

}  // namespace records
