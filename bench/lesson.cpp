// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/lesson.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/window.h"
#include "bench/report.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

double residentKiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

// A pixel of each target where a press reaches that target: its grid point
// where no other label or button lies above it, else the first such pixel
// of its square. Targets that are covered everywhere are left out.
std::vector<QPoint> targetPoints(const engine::ExerciseWindow& w) {
    const engine::Session& s = w.session();
    auto reaches = [&](int target, QPoint px) {
        return s.labelAt({records::twipsOf(px.x()), records::twipsOf(px.y())}) == target && w.childAt(px) == nullptr;
    };
    std::vector<QPoint> points;
    for (int i = 0; i < static_cast<int>(s.controls().size()); ++i) {
        const engine::Control& c = s.controls()[i];
        if (c.kind != engine::Control::Target) continue;
        const QPoint grid(records::pixelOf(c.rect.left + 100), records::pixelOf(c.rect.top + 100));
        if (reaches(i, grid)) {
            points.push_back(grid);
            continue;
        }
        const QRect r(records::pixelOf(c.rect.left), records::pixelOf(c.rect.top), records::pixelOf(c.rect.width),
                      records::pixelOf(c.rect.height));
        bool found = false;
        for (int y = r.top(); y <= r.bottom() && !found; ++y)
            for (int x = r.left(); x <= r.right() && !found; ++x)
                if (reaches(i, {x, y})) {
                    points.push_back({x, y});
                    found = true;
                }
    }
    return points;
}

struct Window {
    std::unique_ptr<engine::ExerciseWindow> w;
    int messages = 0;

    explicit Window(const records::Sheet& sheet) : w(std::make_unique<engine::ExerciseWindow>(sheet)) {
        w->setMessageHandler([this](QWidget*, const QString&, const QString&) { ++messages; });
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) std::printf("# window not exposed\n");
        QCoreApplication::processEvents();
    }
    // Through the window's own event path; the repaint it causes runs in
    // the events processed at the end of the click.
    void press(QPoint px) { QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, px); }
    void clear() {
        const engine::Session& s = w->session();
        press(w->button(s.find(s.sheet().clear.name))->geometry().center());
    }
};

}  // namespace

bool runLesson(const records::Sheet& sheet, const LessonOptions& o) {
    int argc = 1;
    char name[] = "exercise_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const std::string alias = sheet.alias;

    Window worn(sheet);
    // Pressed beside the lesson window in the timed blocks only. The
    // machine's speed drifts by tens of percent over seconds; a press on
    // each window back to back sees the same speed, so their ratio does not.
    Window reference(sheet);
    const double rssStart = residentKiB();
    const std::vector<QPoint> points = targetPoints(*worn.w);
    if (points.empty()) {
        std::printf("# %s: no target can be pressed\n", alias.c_str());
        return false;
    }

    auto timed = [](Window& w, QPoint p) {
        const auto t0 = Clock::now();
        w.press(p);
        return micros(t0, Clock::now());
    };
    struct Block {
        std::vector<double> worn, reference;
    } first, last;
    // Both blocks press the same sequence of targets.
    auto timeBlock = [&](Block& b) {
        for (int i = 0; i < o.window; ++i) {
            const QPoint p = points[static_cast<std::size_t>(i) % points.size()];
            if (i % 2) {
                b.worn.push_back(timed(worn, p));
                b.reference.push_back(timed(reference, p));
            } else {
                b.reference.push_back(timed(reference, p));
                b.worn.push_back(timed(worn, p));
            }
        }
    };

    timeBlock(first);
    const double rssWarm = residentKiB();
    const int untimed = std::max(o.presses - 2 * o.window, 0);
    for (int i = 0; i < untimed; ++i) worn.press(points[static_cast<std::size_t>(i) % points.size()]);
    timeBlock(last);
    const double rssEnd = residentKiB();
    bool ok = worn.messages == 0 && reference.messages == 0;
    if (!ok) std::printf("# %s: presses missed their target\n", alias.c_str());

    // Both windows carry the same drawing before each sample; only their
    // history differs. A round samples them in the order worn, fresh,
    // fresh, worn, which cancels both a steady drift and any cost of coming
    // first; the round's ratio is that of its sums.
    Window fresh(sheet);
    struct Samples {
        std::vector<double> worn, fresh;
    } repaint, clear;
    for (int r = 0; r < o.rounds; ++r) {
        double sums[2][2] = {};  // [repaint, clear][worn, fresh]
        for (int which : {0, 1, 1, 0}) {
            Window& w = which == 0 ? worn : fresh;
            for (const QPoint& p : points) w.press(p);
            auto t0 = Clock::now();
            w.w->repaint();
            sums[0][which] += micros(t0, Clock::now());
            t0 = Clock::now();
            w.clear();
            sums[1][which] += micros(t0, Clock::now());
        }
        repaint.worn.push_back(sums[0][0] / 2);
        repaint.fresh.push_back(sums[0][1] / 2);
        clear.worn.push_back(sums[1][0] / 2);
        clear.fresh.push_back(sums[1][1] / 2);
    }

    const std::string tag = "/" + alias;
    const double drift = pairedRatio(last.worn, last.reference) / pairedRatio(first.worn, first.reference);
    ok &= report("press" + tag, median(last.worn), median(first.worn), "us", drift, 1.05);
    report("press_unpaired" + tag, median(last.worn), median(first.worn), "us", median(last.worn) / median(first.worn));
    ok &= report("clear" + tag, median(clear.worn), median(clear.fresh), "us", pairedRatio(clear.worn, clear.fresh),
                 1.05);
    ok &= report("repaint" + tag, median(repaint.worn), median(repaint.fresh), "us",
                 pairedRatio(repaint.worn, repaint.fresh), 1.05);
    const double growth = rssEnd - rssStart;
    std::printf("%-32s median=%.0f baseline=%.0f unit=KiB ratio=%.3f growth=%.0f goal=<1024 %s\n",
                ("rss" + tag).c_str(), rssEnd, rssStart, rssEnd / rssStart, growth, growth < 1024 ? "pass" : "miss");
    std::printf("%-32s median=%.0f baseline=%.0f unit=KiB ratio=%.3f growth=%.0f\n",
                ("rss_after_first_block" + tag).c_str(), rssEnd, rssWarm, rssEnd / rssWarm, rssEnd - rssWarm);
    std::fflush(stdout);
    return ok && growth < 1024;
}

}  // namespace bench
