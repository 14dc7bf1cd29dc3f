// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class view's refresh, against baselines measured in the same run.
// Build in Release, then run it with no arguments:
//
//   class_view_bench [--rounds N] [--check]
//
// A lesson of 30 pupils of 200 statements each, written by the tests'
// fixture into a temporary folder:
// - full refresh: what the view does on opening a day (read every file,
//   the table's rows, the mistakes of every picture), against reading and
//   parsing the same files alone (every line through Qt's JSON); goal <= 2;
// - one new statement: a refresh after one statement was appended to one
//   file, against a full refresh; goal <= 0.1;
// - history: the full refresh with a school year of other days in the
//   folder (a thousand pupils, 200,000 attempts), against an empty history;
//   goal <= 1.1.
// Samples are taken back to back in turns. With --check the exit status is
// 1 when a goal was missed.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "bench/report.h"
#include "builtin/sheets.h"
#include "classview/class_table.h"
#include "classview/mistakes.h"
#include "classview/reader.h"
#include "fixtures/class_lesson.h"

namespace {

const QDate kToday(2026, 12, 31);

// What the view does with what it has read.
std::size_t view(const classview::DayReader& reader) {
    const std::vector<classview::Row> rows = classview::classRows(reader.records(), QDateTime(kToday, QTime(12, 0)));
    const std::vector<classview::PictureMistakes> pictures = classview::classMistakes(reader.records());
    return rows.size() + pictures.size();
}

double fullRefresh(const QString& folder) {
    QElapsedTimer t;
    t.start();
    classview::DayReader reader(folder, kToday);
    reader.refresh(true);
    const std::size_t n = view(reader);
    const double ms = t.nsecsElapsed() / 1e6;
    if (n == 0) std::abort();
    return ms;
}

// Reading and parsing alone: every file of the day, every line as JSON.
double parseAlone(const QString& folder) {
    QElapsedTimer t;
    t.start();
    const QDir day(QDir(folder).filePath(kToday.toString("yyyy-MM-dd")));
    std::size_t objects = 0;
    for (const QString& name : day.entryList({"*.jsonl"}, QDir::Files)) {
        QFile f(day.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) std::abort();
        const QByteArray all = f.readAll();
        for (qsizetype pos = 0, nl; (nl = all.indexOf('\n', pos)) >= 0; pos = nl + 1)
            objects += QJsonDocument::fromJson(all.mid(pos, nl - pos)).isObject() ? 1 : 0;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    if (objects == 0) std::abort();
    return ms;
}

// A school year in other days' folders: `attempts` files of three short
// statements each, spread over the school days before today. Written from
// one template with plain writes, so that it takes seconds.
void writeHistory(const QString& folder, int pupils, int attempts) {
    const int days = 190;
    fixtures::Attempt model(folder + "/model", QDateTime(kToday, QTime(9, 0)), {"X", "7б"});
    const QByteArray launched = QJsonDocument(model.statement(lesson::kLaunched, QDateTime(kToday, QTime(9, 0)), {}))
                                    .toJson(QJsonDocument::Compact);
    QDir(folder + "/model").removeRecursively();
    for (int d = 0; d < days; ++d) {
        const QDate day = kToday.addDays(-1 - d - d / 5 * 2);  // weekdays, more or less
        const QString dir = QDir(folder).filePath(day.toString("yyyy-MM-dd"));
        QDir().mkpath(dir);
        const QByteArray date = day.toString("yyyy-MM-dd").toLatin1();
        for (int i = d; i < attempts; i += days) {
            QByteArray body = launched;
            body.replace("2026-12-31", date);
            const QByteArray line = body + '\n' + body + '\n' + body + '\n';
            const QByteArray name =
                (dir +
                 QStringLiteral("/pc%1_pupil%2_090000_%3_00000000.jsonl").arg(i % pupils % 30).arg(i % pupils).arg(i))
                    .toLocal8Bit();
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::write(fd, line.constData(), std::size_t(line.size())) != line.size()) std::abort();
            ::close(fd);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = 21;
    bool check = false;
    // --smoke: every figure once on a small history, that the benchmark still runs.
    int historyPupils = 1000, historyAttempts = 200000;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--check")) check = true;
        else if (!std::strcmp(argv[i], "--smoke")) rounds = 1, historyPupils = 10, historyAttempts = 100;
    }
    QTemporaryDir today, year;
    fixtures::LessonOptions o;
    o.pupils = 30;
    o.statements = 200;
    std::vector<fixtures::Attempt> lesson =
        fixtures::writeLesson(today.path(), kToday, builtin::find("krab")->sheet, o);
    fixtures::writeLesson(year.path(), kToday, builtin::find("krab")->sheet, o);
    QElapsedTimer made;
    made.start();
    writeHistory(year.path(), historyPupils, historyAttempts);
    std::printf("# a school year written in %.1f s\n", made.elapsed() / 1000.0);

    bool ok = true;
    // Warm the caches of the files and of Qt once.
    fullRefresh(today.path());
    parseAlone(today.path());
    fullRefresh(year.path());

    std::vector<double> full, alone;
    for (int r = 0; r < rounds; ++r) {
        if (r % 2) full.push_back(fullRefresh(today.path())), alone.push_back(parseAlone(today.path()));
        else alone.push_back(parseAlone(today.path())), full.push_back(fullRefresh(today.path()));
    }
    ok &= bench::report("class_full_refresh_vs_parse", bench::median(full), bench::median(alone), "ms",
                        bench::pairedRatio(full, alone), 2.0);

    // One statement on a reader that has read the rest, against a full refresh.
    classview::DayReader reader(today.path(), kToday);
    reader.refresh(true);
    view(reader);
    std::vector<double> one, whole;
    const fixtures::Eq eq{"s", fixtures::Point{0, 0}, fixtures::Point{4, 7}};
    for (int r = 0; r < rounds; ++r) {
        lesson[std::size_t(r) % lesson.size()].answered(QDateTime(kToday, QTime(11, 0, r % 60)),
                                                        lesson::press::kMisplaced, {7, 4}, 3, eq);
        QElapsedTimer t;
        t.start();
        reader.refresh(true);
        view(reader);
        one.push_back(t.nsecsElapsed() / 1e6);
        if (reader.lastBytesRead() == 0) std::abort();
        whole.push_back(fullRefresh(today.path()));
    }
    {
        std::vector<double> v;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            view(reader);
            v.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("# of which the table and the mistakes over all that was read: %.2f ms\n", bench::median(v));
    }
    ok &= bench::report("class_one_statement_vs_full", bench::median(one), bench::median(whole), "ms",
                        bench::pairedRatio(one, whole), 0.1);

    std::vector<double> history, empty;
    for (int r = 0; r < rounds; ++r) {
        if (r % 2) history.push_back(fullRefresh(year.path())), empty.push_back(fullRefresh(today.path()));
        else empty.push_back(fullRefresh(today.path())), history.push_back(fullRefresh(year.path()));
    }
    ok &= bench::report("class_refresh_school_year_vs_empty", bench::median(history), bench::median(empty), "ms",
                        bench::pairedRatio(history, empty), 1.1);
    // A press on a pupil's computer shows at the next poll: at most the
    // poll's interval and one refresh of what was appended.
    std::printf("# a press shows within %d ms + %.2f ms\n", 1000, bench::median(one));
    return check && !ok ? 1 : 0;
}
