// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One start-up, as a pupil waits for it: `startup_probe ALIAS MODE` starts
// the program of that sheet (MODE `program`, through the programs' own entry
// engine::runExercise) or one of its baselines (`bare`, `floor`), writes one byte
// to standard output once the window's first paint is complete, and ends at
// once (first_paint.cpp). The caller times the whole process from its spawn
// to that byte.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "bench/baselines.h"
#include "engine/run.h"
#include "sheetfile/read.h"
#include "builtin/sheets.h"

namespace {

// Only the sheet of that alias is read, as its program does.
const records::Sheet* sheetByAlias(const char* alias) {
    const sheetfile::SheetFile* f = builtin::find(alias);
    return f ? &f->sheet : nullptr;
}

template<class Window> int runBaseline(const records::Sheet& sheet, int argc, char** argv) {
    QApplication app(argc, argv);
    Window window(sheet);
    if (sheet.placement == records::Placement::Manual)
        window.setGeometry(QRect(
            QPoint(records::pixelOf(sheet.clientPosition.x), records::pixelOf(sheet.clientPosition.y)), window.size()));
    window.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    // `file PATH`: the program of the sheet file at PATH, as `tochkograf
    // PATH` opens it.
    if (argc == 3 && std::strcmp(argv[1], "file") == 0) {
        sheetfile::Error error;
        const auto file = sheetfile::load(QString::fromLocal8Bit(argv[2]), &error);
        if (!file) return 2;
        return engine::runExercise(file->sheet, argc, argv);
    }
    const records::Sheet* sheet = argc == 3 ? sheetByAlias(argv[1]) : nullptr;
    if (!sheet) {
        ::fprintf(stderr, "usage: startup_probe ALIAS bare|floor|program\n"
                          "       startup_probe file PATH\n");
        return 2;
    }
    const char* mode = argv[2];
    if (std::strcmp(mode, "program") == 0) return engine::runExercise(*sheet, argc, argv);
    if (std::strcmp(mode, "floor") == 0) return runBaseline<bench::FloorWindow>(*sheet, argc, argv);
    if (std::strcmp(mode, "bare") == 0) return runBaseline<bench::BareWindow>(*sheet, argc, argv);
    ::fprintf(stderr, "unknown mode %s\n", mode);
    return 2;
}
