// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmarks of every program, each against baselines measured in the
// same run. Build in Release, then run it with no arguments:
//
//   exercise_bench [--runs N] [--presses N] [--rounds N] [--only ALIAS]...
//                  [--no-startup] [--no-lesson] [--no-check-scale] [--check]
//
// Start-up: each program's whole process, from its spawn until its window's
// first paint, against a bare window and against the floor window of the
// same client size; the three are started back to back, in every order in
// turn. Lesson: a child process per program presses its targets 100,000
// times through the window's event path and compares the last 1,000 presses
// with the first 1,000, then Clear and a full repaint against a fresh
// window, and its resident memory against that after start-up. Check
// scale: the check of a sheet of 2,000 targets against one of 500.
// With --check the exit status is 1 when a goal was missed. Lines starting
// with '#' are comments; every other line is one figure (report.h).
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/check_scale.h"
#include "bench/lesson.h"
#include "bench/report.h"
#include "bench/sheetfiles.h"
#include "builtin/sheets.h"
#include "bench/spawn.h"

namespace {

struct Options {
    int runs = 24;
    bench::LessonOptions lesson;
    std::vector<std::string> only;
    bool startup = true;
    bool lessons = true;
    bool checkScale = true;
    bool check = false;
    bool smoke = false;
};

const records::Sheet* sheetByAlias(const std::string& alias) {
    for (const records::Sheet* s : builtin::all())
        if (alias == s->alias) return s;
    return nullptr;
}

std::vector<const records::Sheet*> chosen(const Options& o) {
    if (o.only.empty()) return builtin::all();
    std::vector<const records::Sheet*> out;
    for (const std::string& a : o.only)
        if (const records::Sheet* s = sheetByAlias(a)) out.push_back(s);
    return out;
}

bool startup(const std::vector<const records::Sheet*>& list, int runs) {
    const std::string probe = bench::ownFolder() + "/startup_probe";
    // Every order of the three modes in turn, so that each pair of modes
    // comes in both orders equally often.
    static const char* const orders[6][3] = {{"bare", "floor", "program"}, {"program", "floor", "bare"},
                                             {"floor", "program", "bare"}, {"bare", "program", "floor"},
                                             {"program", "bare", "floor"}, {"floor", "bare", "program"}};
    // Samples by sheet and mode, one per run; the three modes of a run are
    // started back to back, so a run's samples pair up for the ratios.
    std::map<std::string, std::vector<double>> ms, peak;
    bool ok = true;
    for (int r = 0; r < runs; ++r) {
        for (std::size_t s = 0; s < list.size(); ++s) {
            for (int j = 0; j < 3; ++j) {
                const char* mode = orders[(static_cast<std::size_t>(r) + s) % 6][j];
                const bench::Spawned run = bench::timeFirstByte({probe, list[s]->alias, mode});
                if (!run.ok) {
                    std::printf("# startup_probe %s %s failed\n", list[s]->alias.c_str(), mode);
                    return false;
                }
                const std::string key = std::string(list[s]->alias) + "/" + mode;
                ms[key].push_back(run.seconds * 1000);
                peak[key].push_back(static_cast<double>(run.peakKiB) / 1024);
            }
        }
    }
    for (const records::Sheet* s : list) {
        const std::string a = s->alias;
        const auto& program = ms[a + "/program"];
        const auto& floor = ms[a + "/floor"];
        const auto& bare = ms[a + "/bare"];
        bench::report("startup/" + a + "/vs_bare", bench::median(program), bench::median(bare), "ms",
                      bench::pairedRatio(program, bare));
        ok &= bench::report("startup/" + a + "/vs_floor", bench::median(program), bench::median(floor), "ms",
                            bench::pairedRatio(program, floor), 1.10);
        bench::report("startup/" + a + "/floor_vs_bare", bench::median(floor), bench::median(bare), "ms",
                      bench::pairedRatio(floor, bare));
        const auto& peakProgram = peak[a + "/program"];
        const auto& peakFloor = peak[a + "/floor"];
        bench::report("startup_peak/" + a + "/vs_floor", bench::median(peakProgram), bench::median(peakFloor), "MiB",
                      bench::pairedRatio(peakProgram, peakFloor));
    }
    return ok;
}

bool lessons(const std::vector<const records::Sheet*>& list, const Options& o) {
    bool ok = true;
    for (const records::Sheet* s : list) {
        std::vector<std::string> args{bench::ownFolder() + "/exercise_bench",
                                      "--lesson",
                                      s->alias,
                                      "--presses",
                                      std::to_string(o.lesson.presses),
                                      "--rounds",
                                      std::to_string(o.lesson.rounds),
                                      "--window",
                                      std::to_string(o.lesson.window)};
        if (o.smoke) args.push_back("--smoke");
        const bool ran = bench::runToEnd(args) == 0;
        if (!ran && o.smoke) std::printf("# lesson %s failed\n", s->alias.c_str());
        ok &= ran;
    }
    return ok;
}

int usage() {
    std::fprintf(stderr, "usage: exercise_bench [--runs N] [--presses N] [--rounds N] [--only ALIAS]...\n"
                         "                      [--no-startup] [--no-lesson] [--no-check-scale] [--check] [--smoke]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless a platform was chosen: no display needed, no window
    // manager in the figures. Its one screen is made 1920x1080: at the
    // platform's own 800x600 every window would be fitted into a scroll area.
    char screenDir[] = "/tmp/exercise-bench-screen-XXXXXX";
    std::string screenFile;
    if (!std::getenv("QT_QPA_PLATFORM") && ::mkdtemp(screenDir)) {
        screenFile = std::string(screenDir) + "/screen.json";
        std::ofstream(screenFile) << R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                "logicalDpi": 96}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screenFile).c_str(), 1);
    }
    struct RemoveScreen {
        const std::string& file;
        const char* dir;
        ~RemoveScreen() {
            if (file.empty()) return;
            std::remove(file.c_str());
            ::rmdir(dir);
        }
    } removeScreen{screenFile, screenDir};
    // A runtime folder of the run's own, where none is set, keeps Qt's
    // warning about it out of every child's output.
    char runtime[] = "/tmp/exercise-bench-XXXXXX";
    const bool ownRuntime = !std::getenv("XDG_RUNTIME_DIR") && ::mkdtemp(runtime);
    if (ownRuntime) ::setenv("XDG_RUNTIME_DIR", runtime, 1);
    struct RemoveRuntime {
        const char* path;
        ~RemoveRuntime() {
            if (path) ::rmdir(path);
        }
    } removeRuntime{ownRuntime ? runtime : nullptr};

    Options o;
    std::string lessonOf;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--runs" && hasValue) o.runs = std::atoi(argv[++i]);
        else if (a == "--presses" && hasValue) o.lesson.presses = std::atoi(argv[++i]);
        else if (a == "--rounds" && hasValue) o.lesson.rounds = std::atoi(argv[++i]);
        else if (a == "--window" && hasValue) o.lesson.window = std::atoi(argv[++i]);
        else if (a == "--only" && hasValue) o.only.push_back(argv[++i]);
        else if (a == "--lesson" && hasValue) lessonOf = argv[++i];
        else if (a == "--no-startup") o.startup = false;
        else if (a == "--no-lesson") o.lessons = false;
        else if (a == "--no-check-scale") o.checkScale = false;
        else if (a == "--check") o.check = true;
        else if (a == "--smoke") o.smoke = true;
        else return usage();
    }

    // A smoke run: every figure once, briefly, so that a benchmark that no
    // longer runs shows; its figures mean nothing and no goal counts.
    if (o.smoke) {
        o.runs = 1;
        o.lesson.presses = 200;
        o.lesson.window = 100;
        o.lesson.rounds = 1;
    }
    if (!lessonOf.empty()) {
        const records::Sheet* sheet = sheetByAlias(lessonOf);
        if (!sheet) return usage();
        const bool met = bench::runLesson(*sheet, o.lesson);
        return met || o.smoke ? 0 : 1;
    }

    const auto list = chosen(o);
    if (list.empty()) return usage();
    std::printf("# NAME median=V baseline=B unit=U ratio=R [goal=G pass|miss]\n");
    std::printf("# R: median of the ratios of samples taken back to back\n");
    std::printf("# platform %s\n", std::getenv("QT_QPA_PLATFORM"));
    bool ok = true;
    if (o.startup) {
        std::printf("# startup: %d runs of each window\n", o.runs);
        std::fflush(stdout);
        ok &= startup(list, o.runs);
    }
    if (o.startup) {
        std::printf("# sheet files: %d runs from the embedded sheet and from the file\n", o.runs);
        std::fflush(stdout);
        ok &= bench::sheetFiles(list, o.runs);
    }
    if (o.checkScale) {
        std::printf("# check scale: %d runs of each sheet\n", o.runs);
        std::fflush(stdout);
        ok &= bench::checkScale(o.runs);
    }
    if (o.lessons) {
        std::printf("# lesson: %d presses, first and last %d timed; %d rounds of Clear and repaint\n", o.lesson.presses,
                    o.lesson.window, o.lesson.rounds);
        std::fflush(stdout);
        ok &= lessons(list, o);
    }
    return o.check && !ok ? 1 : 0;
}
