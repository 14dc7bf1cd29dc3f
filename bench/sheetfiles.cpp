// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/sheetfiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <string>

#include "check/check.h"
#include "bench/report.h"
#include "sheetfile/read.h"
#include "builtin/sheets.h"
#include "bench/spawn.h"

namespace bench {
namespace {

// Milliseconds of one parse of the embedded sheet into its records, the
// median of many.
std::vector<double> parseTimes(const char* alias, int count) {
    builtin::find(alias);  // registers the resource
    QFile f(QStringLiteral(":/sheets/%1.tochkograf.toml").arg(QLatin1String(alias)));
    f.open(QIODevice::ReadOnly);
    // Read once, outside the timing; the parser gets a view of these bytes, so they must outlive
    // the loop.
    const QByteArray bytes = f.readAll();
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer t;
        t.start();
        sheetfile::Error e;
        const auto sheet = sheetfile::parse(std::string_view(bytes.constData(), bytes.size()), QStringLiteral("x"), &e);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        // One failed parse drops all samples: the empty result tells sheetFiles to stop.
        if (!sheet) return {};
    }
    return ms;
}

// Milliseconds of one check of the sheet, the median of many.
std::vector<double> checkTimes(const records::Sheet& sheet, int count) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer t;
        t.start();
        const auto findings = check::check(sheet);
        // Read while findings still exists, so freeing it is not timed.
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return ms;
}

}  // namespace

// Only the start-up and parse figures have goals and decide the result. A failed run or parse
// returns at once, leaving the remaining sheets unmeasured.
bool sheetFiles(const std::vector<const records::Sheet*>& list, int runs) {
    const std::string probe = ownFolder() + "/startup_probe";
    // The check measures captions in their fonts.
    int argc = 1;
    // Qt keeps referring to argc and argv, so these locals must live as long as app.
    char name[] = "exercise_bench";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    bool ok = true;
    for (const records::Sheet* s : list) {
        const std::string alias = s->alias;
        const std::string path = std::string(EX_SHEETS_DIR) + "/" + alias + ".tochkograf.toml";
        std::vector<double> embedded, file;
        for (int r = 0; r < runs; ++r) {
            // Both orders equally often.
            for (int j = 0; j < 2; ++j) {
                // Run 0 starts embedded then file, run 1 file then embedded. Each run adds one
                // sample to both lists, so equal indexes were measured back to back, as
                // pairedRatio needs.
                const bool fromFile = (r + j) % 2 == 1;
                const Spawned run =
                    fromFile ? timeFirstByte({probe, "file", path}) : timeFirstByte({probe, alias, "program"});
                if (!run.ok) {
                    std::printf("# startup_probe %s failed\n", fromFile ? path.c_str() : alias.c_str());
                    return false;
                }
                (fromFile ? file : embedded).push_back(run.seconds * 1000);
            }
        }
        // With &= the figure is printed even after an earlier miss; && would skip it.
        ok &= report("startup/" + alias + "/file_vs_embedded", median(file), median(embedded), "ms",
                     pairedRatio(file, embedded), 1.03);
        const std::vector<double> parse = parseTimes(s->alias.c_str(), 200);
        if (parse.empty()) return false;
        const double startup = median(embedded);
        // The 200 parses have no start-up measured beside them, so this is a ratio of medians: 2
        // ms against 100 ms gives 0.02 and passes.
        ok &= report("parse/" + alias + "/vs_startup", median(parse), startup, "ms", median(parse) / startup, 0.03);
        const std::vector<double> checked = checkTimes(*s, 20);
        // Without a goal report returns true, so the result is not used.
        report("check/" + alias + "/vs_parse", median(checked), median(parse), "ms", median(checked) / median(parse));
    }
    return ok;
}

}  // namespace bench
