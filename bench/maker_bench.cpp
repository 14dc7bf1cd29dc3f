// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmarks of the picture maker, against baselines measured in the
// same run. Build in Release, then run it with no arguments:
//
//   maker_bench [--runs N] [--rounds N] [--points N] [--check] [--smoke]
//
// Points: a child process draws pictures of N points (200) in the real
// window, offscreen, each point through the window's click path, its
// repaint and the equation list's update, and compares the time of the
// N-th point with that of the 1st, and, like with like, with the 2nd (the
// first that adds a segment). Start-up: the maker's whole process, from its
// spawn until its window's first paint, against its floor (maker_floor.cpp),
// started back to back, in both orders in turn. With --check the exit status
// is 1 when a goal was missed.
#include <QApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "makerui/maker_window.h"
#include "bench/report.h"
#include "bench/spawn.h"

namespace {

// Rows of unit steps across plane C: every segment but the row ends has the
// same length and slope, so the 2nd point and the N-th draw alike.
maker::Point pointAt(int i) { return maker::Point::whole(i % 20 - 10, 10 - i / 20 % 20); }

// One round: a fresh window, N points clicked in; the time of each, in ms.
std::vector<double> drawOnce(int points) {
    maker::MakerWindow w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return {};
    QApplication::processEvents();
    std::vector<double> ms;
    QElapsedTimer t;
    for (int i = 0; i < points; ++i) {
        t.start();
        w.addPoint(pointAt(i));
        // The plane's and the list's repaints, and the flush of the frame.
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    w.editor().replace({});  // nothing to ask about on closing
    return ms;
}

// The child's exit status: 0 within the goal, 1 past it, 2 when the window
// never showed.
int points(int argc, char** argv, int rounds, int n) {
    QApplication app(argc, argv);
    std::vector<double> first, second, last;
    drawOnce(n);  // caches and fonts warm, as for a teacher
    for (int r = 0; r < rounds; ++r) {
        const auto ms = drawOnce(n);
        if (static_cast<int>(ms.size()) != n) return 2;
        first.push_back(ms[0]);
        second.push_back(ms[1]);
        last.push_back(ms[n - 1]);
    }
    const std::string at = "points/" + std::to_string(n) + "th";
    const bool ok = bench::report(at + "_vs_1st", bench::median(last), bench::median(first), "ms",
                                  bench::pairedRatio(last, first), 1.10);
    bench::report(at + "_vs_2nd", bench::median(last), bench::median(second), "ms", bench::pairedRatio(last, second));
    const double frame = 1000.0 / 60;
    bench::report(at + "_vs_60hz_frame", bench::median(last), frame, "ms", bench::median(last) / frame);
    return ok ? 0 : 1;
}

bool startup(int runs) {
    const std::string dir = bench::ownFolder();
    std::vector<double> maker, floor;
    for (int r = 0; r < runs; ++r) {
        for (int j = 0; j < 2; ++j) {
            const bool makerFirst = (r % 2 == 0) == (j == 0);
            const bench::Spawned run = bench::timeFirstByte({dir + (makerFirst ? "/maker_probe" : "/maker_floor")});
            if (!run.ok) {
                std::printf("# %s failed\n", makerFirst ? "maker_probe" : "maker_floor");
                return false;
            }
            (makerFirst ? maker : floor).push_back(run.seconds * 1000);
        }
    }
    return bench::report("startup/maker/vs_floor", bench::median(maker), bench::median(floor), "ms",
                         bench::pairedRatio(maker, floor), 1.10);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 41, rounds = 31, n = 200;
    bool check = false, pointsChild = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--runs" && hasValue) runs = std::atoi(argv[++i]);
        else if (a == "--rounds" && hasValue) rounds = std::atoi(argv[++i]);
        else if (a == "--points" && hasValue) n = std::max(2, std::atoi(argv[++i]));
        else if (a == "--check") check = true;
        // Every figure once, briefly: that the benchmark still runs.
        else if (a == "--smoke") runs = 1, rounds = 1, n = 3;
        else if (a == "--points-child") pointsChild = true;
        else {
            std::fprintf(stderr, "usage: maker_bench [--runs N] [--rounds N] [--points N] [--check] [--smoke]\n");
            return 2;
        }
    }
    if (pointsChild) return points(argc, argv, rounds, n);

    // Offscreen unless a platform was chosen, on one 1920x1080 screen; a
    // runtime and a data folder of the run's own, so that no recovery file
    // of the user's is offered and Qt does not warn.
    char dir[] = "/tmp/maker-bench-XXXXXX";
    if (!::mkdtemp(dir)) return 1;
    const std::string root = dir;
    if (!std::getenv("QT_QPA_PLATFORM")) {
        std::ofstream(root + "/screen.json")
            << R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                "logicalDpi": 96}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + root + "/screen.json").c_str(), 1);
    }
    ::mkdir((root + "/runtime").c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", (root + "/runtime").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);

    std::printf("# NAME median=V baseline=B unit=U ratio=R [goal=G pass|miss]\n");
    std::printf("# R: median of the ratios of samples taken back to back\n");
    std::printf("# platform %s\n", std::getenv("QT_QPA_PLATFORM"));
    std::printf("# points: %d rounds of %d points in a fresh window\n", rounds, n);
    std::fflush(stdout);
    const int status = bench::runToEnd({bench::ownFolder() + "/maker_bench", "--points-child", "--rounds",
                                        std::to_string(rounds), "--points", std::to_string(n)});
    const bool drawn = status == 0 || status == 1;
    if (!drawn) std::printf("# points failed\n");
    bool ok = status == 0;
    std::printf("# startup: %d runs of the maker and of its floor\n", runs);
    std::fflush(stdout);
    ok &= startup(runs);
    [[maybe_unused]] const int rc = std::system(("rm -rf '" + root + "'").c_str());
    return check && !ok ? 1 : 0;
}
