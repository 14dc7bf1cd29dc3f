// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A press with a lesson recorded against the same press with none, in one
// run: two windows of the same picture side by side, one followed by the
// recorder writing into a folder of its own, pressed alternately through
// the window's own event path. Goal: at most 1.05. Also what the recorder
// adds to making the window, for information.
//   recording_bench [ALIAS] [PRESSES]
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <memory>

#include "bench/report.h"
#include "builtin/sheets.h"
#include "engine/window.h"
#include "lesson/recorder.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Window {
    std::unique_ptr<engine::ExerciseWindow> w;
    lesson::Recorder* recorder = nullptr;

    Window(const sheetfile::SheetFile& file, const QString& folder)
        : w(std::make_unique<engine::ExerciseWindow>(file.sheet)) {
        w->setMessageHandler([](QWidget*, const QString&, const QString&) {});
        if (!folder.isEmpty())
            recorder = new lesson::Recorder(*w, lesson::named(QStringLiteral("Иванов Пётр"), QStringLiteral("7б")),
                                            lesson::pictureOf(file), folder);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get())) std::printf("# window not exposed\n");
        QCoreApplication::processEvents();
    }
    double press(QPoint px) {
        const auto t0 = Clock::now();
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, px);
        return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    const QString folder = dir.filePath(QStringLiteral("class"));
    QDir().mkpath(folder);
    QApplication app(argc, argv);
    // --smoke: a few presses, that the benchmark still runs; no goal counts.
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const sheetfile::SheetFile* file = builtin::find(argc > 1 && !smoke ? argv[1] : "krab");
    const int presses = smoke ? 20 : argc > 2 ? std::atoi(argv[2]) : 4000;
    if (!file || presses <= 0) {
        std::fprintf(stderr, "recording_bench [ALIAS] [PRESSES] | --smoke\n");
        return 2;
    }

    Window on(*file, folder), off(*file, {});
    // The pixels where a press reaches each target, and one that is misplaced:
    // what a pupil presses.
    std::vector<QPoint> points;
    for (const auto& at : on.w->session().pressPoints())
        if (at) points.emplace_back(records::pixelOf(at->x), records::pixelOf(at->y));
    points.emplace_back(2, on.w->height() - 2);
    // Warm both up, then sample back to back, each first in turn.
    for (const QPoint& p : points) on.press(p), off.press(p);
    std::vector<double> withRecording, without;
    for (int i = 0; i < presses; ++i) {
        const QPoint p = points[static_cast<std::size_t>(i) % points.size()];
        if (i % 2) {
            withRecording.push_back(on.press(p));
            without.push_back(off.press(p));
        } else {
            without.push_back(off.press(p));
            withRecording.push_back(on.press(p));
        }
    }
    on.recorder->writer().sync();
    const std::string tag = std::string("/") + file->sheet.alias;

    // What recording adds before the window shows: the recorder, its chain
    // and its writer's thread, against the window alone.
    std::vector<double> attached, bare;
    for (int i = 0; i < 21; ++i) {
        auto t0 = Clock::now();
        {
            engine::ExerciseWindow w(file->sheet);
            new lesson::Recorder(w, lesson::named(QStringLiteral("Иванов Пётр"), QStringLiteral("7б")),
                                 lesson::pictureOf(*file), folder);
            attached.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        t0 = Clock::now();
        { engine::ExerciseWindow w(file->sheet); }
        bare.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    bench::report("window_with_recorder" + tag, bench::median(attached), bench::median(bare), "us",
                  bench::pairedRatio(attached, bare));
    const bool ok = bench::report("press_recorded" + tag, bench::median(withRecording), bench::median(without), "us",
                                  bench::pairedRatio(withRecording, without), 1.05);
    return ok || smoke ? 0 : 1;
}
