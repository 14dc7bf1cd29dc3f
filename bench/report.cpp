// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/report.h"

#include <algorithm>
#include <cstdio>

namespace bench {

// Reduces samples to medians and prints them. pairedRatio divides each value by the baseline at
// the same index and takes the median of the quotients; report prints a ratio the caller has
// worked out and tests it only when given a goal.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    if (v.size() % 2) return *mid;
    // nth_element leaves nothing larger before mid, so the largest there is the other middle
    // value: 4, 1, 3, 2 gives (3 + 2) / 2 = 2.5.
    return (*mid + *std::max_element(v.begin(), mid)) / 2;
}

double pairedRatio(const std::vector<double>& values, const std::vector<double>& baselines) {
    std::vector<double> r;
    for (std::size_t i = 0; i < values.size() && i < baselines.size(); ++i)
        if (baselines[i] > 0) r.push_back(values[i] / baselines[i]);
    // With no pair left this is 0.
    return median(r);
}

bool report(const std::string& name, double value, double baseline, const char* unit, double ratio,
            std::optional<double> goal) {
    std::printf("%-32s median=%.3f baseline=%.3f unit=%s ratio=%.3f", name.c_str(), value, baseline, unit, ratio);
    bool met = true;
    if (goal) {
        met = ratio <= *goal;
        std::printf(" goal=%.2f %s", *goal, met ? "pass" : "miss");
    }
    std::printf("\n");
    std::fflush(stdout);
    return met;
}

}  // namespace bench
