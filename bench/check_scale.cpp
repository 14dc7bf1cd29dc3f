// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/check_scale.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "bench/report.h"
#include "check/check.h"

namespace bench {
namespace {

constexpr int kColumns = 50;
constexpr int kPitch = 240;  // twips: the squares touch, none overlaps
constexpr records::TwipPoint kGrid{120, 600};

// A sheet of `count` targets on a grid of 50 columns, each drawing a dot,
// over a backdrop label that lies below them all, with the Start button
// revealing the one equation of the first dot; and the Clear button made as
// large as the grid, so that no press reaches a target and every pixel of
// every square is tried. The window is the same for every count, so that
// only the targets make the difference.
records::Sheet generate(int count) {
    records::Sheet s;
    const records::Rgb c = records::palette(13);
    s.program = "Проба";
    s.alias = "proba";
    s.title = "Proba";
    s.form = "Form1";
    s.caption = "Проба";
    s.client = {kGrid.x + kColumns * kPitch + 120, kGrid.y + 40 * kPitch + 120};
    s.placement = records::Placement::Default;
    s.background = records::kDefaultBackground;
    s.layout = records::Layout::A;
    s.start = {"Cmd1", "Начать", {120, 120}, records::kStartFont, true};
    s.clear = {"Cmd2", "Очистить", kGrid, records::kClearFont, false, {kColumns * kPitch, 40 * kPitch}};
    s.steps.push_back({"Cmd1", "Начать", {120, 120}, {{"Lbl1", "(0;1)", {3240, 120}, 1335}}, std::nullopt});
    s.order = {"Cmd1", "Lbl1"};
    for (int i = 0; i < count; ++i) {
        const std::string name = std::string("T").append(std::to_string(i + 1));
        const records::TwipPoint at{kGrid.x + i % kColumns * kPitch, kGrid.y + i / kColumns * kPitch};
        s.targets.push_back({name, at, {c, {records::dot({static_cast<double>(i % 20), 1}, 60, c)}}});
        s.order.push_back(name);
    }
    s.labels.push_back({records::StaticLabel::Inert, "Backdrop", "", kGrid, {kColumns * kPitch, 40 * kPitch}});
    s.order.push_back("Backdrop");
    s.order.push_back("Cmd2");
    return s;
}

double checkMs(const records::Sheet& sheet) {
    QElapsedTimer t;
    t.start();
    const auto findings = check::check(sheet);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    return ms;
}

}  // namespace

bool checkScale(int runs) {
    // The check measures captions in their fonts.
    int argc = 1;
    char name[] = "exercise_bench";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    const auto small = generate(500), large = generate(2000);
    std::vector<double> smallMs, largeMs;
    for (int r = 0; r < runs; ++r) {
        // Both orders equally often.
        const bool largeFirst = r % 2 == 1;
        if (largeFirst) largeMs.push_back(checkMs(large));
        smallMs.push_back(checkMs(small));
        if (!largeFirst) largeMs.push_back(checkMs(large));
    }
    return report("check/targets_2000/vs_500", median(largeMs), median(smallMs), "ms", pairedRatio(largeMs, smallMs),
                  5.0);
}

}  // namespace bench
