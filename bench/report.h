// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of a benchmark run, one line per figure in a stable form:
//   NAME median=V baseline=B unit=U ratio=R [goal=G pass|miss]
// V and B are medians; R compares them from samples taken back to back, so
// that the machine's drifting speed cancels out (see pairedRatio).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

double median(std::vector<double> values);

// The median of value[i] / baseline[i] over samples measured side by side.
double pairedRatio(const std::vector<double>& values, const std::vector<double>& baselines);

// Prints one figure; with a goal, returns whether the ratio meets it.
bool report(const std::string& name, double median, double baseline, const char* unit, double ratio,
            std::optional<double> goal = std::nullopt);

}  // namespace bench
