// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the record reader. The input is a record file that
// arrives in two appends, the first cut where the input's first byte says:
// whatever the bytes, the reader ends without a crash, and what it makes of
// the file read in two refreshes is what it makes of the whole file read
// at once (only appended bytes are read, and a cut line is waited for).
#include <QDate>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "classview/reader.h"

namespace {

const QDate kDay(2026, 12, 31);

const QString& folder() {
    static const QString path = [] {
        QByteArray name = QFile::encodeName(QDir::tempPath()) + "/classview-fuzz-XXXXXX";
        if (!::mkdtemp(name.data())) std::abort();
        QDir(QString::fromLocal8Bit(name)).mkpath(QStringLiteral("2026-12-31"));
        return QString::fromLocal8Bit(name);
    }();
    return path;
}

void write(const std::string& file, const char* data, std::size_t size, bool append) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0600);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += std::size_t(n);
    }
    ::close(fd);
}

struct Seen {
    std::size_t records = 0, events = 0;
    int skipped = 0;
    bool doubtful = false;
    std::string pupil;
    bool operator==(const Seen&) const = default;
};

Seen seen(const classview::DayReader& r) {
    Seen s;
    s.skipped = r.skipped();
    for (const classview::Record& rec : r.records()) {
        if (!rec.read) continue;
        ++s.records;
        s.events += rec.attempt.events.size();
        s.doubtful = s.doubtful || rec.doubtful;
        s.pupil += rec.attempt.pupil;
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* bytes = reinterpret_cast<const char*>(data) + 1;
    const std::size_t length = size - 1;
    const std::size_t cut = length * data[0] / 255;
    const std::string file =
        QDir(folder()).filePath(QStringLiteral("2026-12-31/pc_login_101500_1_0.jsonl")).toStdString();

    write(file, bytes, cut, false);
    classview::DayReader twice(folder(), kDay);
    twice.refresh();
    write(file, bytes + cut, length - cut, true);
    twice.refresh(true);

    classview::DayReader once(folder(), kDay);
    once.refresh(true);
    if (!(seen(twice) == seen(once))) std::abort();
    return 0;
}
