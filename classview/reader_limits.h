// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How much of a class's folder the reader takes. Anyone who can write to
// the share can write anything into it: past these the rest is skipped and
// counted, so that no file makes the view slow, big or stuck.
//
// Memory: a day's folder gives at most kMaxFilesPerDay * kMaxFileBytes =
// 1 GiB of records. Read, they take at most about 1.5 times their bytes
// (measured with lines of drawings, the densest a line can be; honest
// records about half their bytes), and the window holds one copy more
// for its pictures: at most about 3 GiB, where a class's day (35 pupils,
// a few hundred attempts of a few hundred kilobytes) takes tens of
// megabytes. One attempt of 1 MiB is a thousand presses.
#pragma once

#include <cstddef>

namespace classview {

inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;
inline constexpr std::size_t kMaxLineBytes = 16 * 1024;
inline constexpr int kMaxLinesPerFile = 20000;
inline constexpr int kMaxFilesPerDay = 1000;
// Files of one writer, as their names give its computer and login (names in
// no writer's form share one such allowance): a pupil's flood costs only
// that pupil's rows. A day of six lessons on one computer makes some dozens.
inline constexpr int kMaxFilesPerWriter = 300;
inline constexpr int kMaxNameChars = 200;  // file names and every name a statement gives
// A picture's points and a window's pixels keep within these; a statement
// past them is no statement of ours.
inline constexpr double kMaxPlaneUnits = 1000;
inline constexpr int kMaxPixels = 100000;
inline constexpr int kMaxRadiusTwips = 100000;
inline constexpr int kMaxSteps = 100000;

}  // namespace classview
