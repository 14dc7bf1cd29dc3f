// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Twips, pixels and the one conversion between them.
#pragma once

namespace records {

// 1/1440 inch; 15 twips make one pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

struct TwipPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(TwipPoint, TwipPoint) = default;
};

struct TwipSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(TwipSize, TwipSize) = default;
};

// Half-open rectangle of twips: left <= x < left + width.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr bool contains(TwipPoint p) const {
        return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height;
    }
};

// Pixel p covers the twips 15p .. 15p+14, so a twip maps to the pixel that
// holds it and a pixel maps back to its first twip. Geometry, drawing and
// pixel reads all go through these two functions.
constexpr int pixelOf(double twips) {
    const double p = twips / kTwipsPerPixel;
    const int i = static_cast<int>(p);
    return (p < i) ? i - 1 : i;  // floor, also below zero
}
constexpr int twipsOf(int pixel) { return pixel * kTwipsPerPixel; }

// A point of the picture, in plane units; halves and thirds occur.
struct PlanePoint {
    double x = 0;
    double y = 0;
};

}  // namespace records
