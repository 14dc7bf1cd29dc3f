// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a sheet file may hold at most. A file comes from anyone; these keep
// reading it bounded in time and memory, far above what a picture needs (the
// largest built-in sheet has about 200 controls and is 30 KiB).
//
// Each rule is written once, here, for the reader and the writer both, so
// that what the one writes the other reads: nothing where a value keeps
// within it, else the message a reader gives for it.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

namespace sheetfile {

inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxControls = 2000;           // labels, steps, reveals and targets together
inline constexpr std::size_t kMaxOrder = 2 * kMaxControls;  // names in the order of controls
inline constexpr std::size_t kMaxSteps = 500;
inline constexpr std::size_t kMaxRevealsPerStep = 50;
inline constexpr std::size_t kMaxItemsPerDrawing = 50;
inline constexpr std::size_t kMaxTextBytes = 256;      // a name or a caption, in UTF-8
inline constexpr int kMaxClientTwips = 3840 * 15;      // a client area of at most 3840 px a side
inline constexpr int kMaxTwips = 2 * kMaxClientTwips;  // any position or size, either sign
inline constexpr double kMaxPlaneUnits = 100;          // a plane coordinate, either sign
inline constexpr int kMaxRadiusTwips = 1500;           // a dot of at most 100 px
inline constexpr double kMaxFontPoints = 72;

// The ranges numbers keep within, both ends included.
struct Whole {
    long long low, high;
};
struct Number {
    double low, high;
};
inline constexpr Whole kClientSide{1, kMaxClientTwips};
inline constexpr Whole kPosition{-kMaxTwips, kMaxTwips};
inline constexpr Whole kExtent{0, kMaxTwips};  // a size, a width, a height
inline constexpr Whole kRadius{1, kMaxRadiusTwips};
inline constexpr Number kPlaneUnits{-kMaxPlaneUnits, kMaxPlaneUnits};
inline constexpr Number kFontSize{1, kMaxFontPoints};

// A text in UTF-8: a name, a caption, a title.
inline bool textFits(std::string_view utf8) { return utf8.size() <= kMaxTextBytes; }

std::optional<QString> fileFault(std::size_t bytes);
// Too long, or bytes that are no UTF-8.
std::optional<QString> textFault(std::string_view utf8);
// A control's name; `controls` counts it with those before it.
std::optional<QString> nameFault(std::string_view utf8, std::size_t controls);
// A list of `count` entries.
std::optional<QString> entriesFault(std::size_t count, std::size_t most);
std::optional<QString> wholeFault(long long value, Whole range);
// NaN and the infinities keep within no range.
std::optional<QString> numberFault(double value, Number range);

}  // namespace sheetfile
