// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/problems.h"

#include <QSet>

#include "classview/plain_file.h"
#include "classview/printable.h"
#include "lesson/problems.h"
#include "lesson/spool.h"

namespace classview {

// Reads the start of the day's problems file as raw bytes, splits it into lines and tab-separated
// pairs, and turns each new pair into display text. A file that is absent or refused gives an
// empty list, the same as one with no usable line.
QStringList refusedWriters(const QString& folder, QDate day) {
    const QString path = lesson::problemsFile(folder, day.toString(QStringLiteral("yyyy-MM-dd")));
    const PlainRange range = readPlainRange(path, 0, lesson::kMaxProblemsBytes);
    if (range.kind != FileState::Plain) return {};
    QStringList out;
    QSet<QByteArray> seen;
    const QList<QByteArray> lines = range.data.split('\n');
    // The last piece follows the last line break: cut, or empty.
    for (qsizetype i = 0; i + 1 < lines.size() && out.size() < kMaxProblemsShown; ++i) {
        const QList<QByteArray> names = lines[i].split('\t');
        if (names.size() != 2) continue;
        auto fits = [](const QByteArray& n) { return !n.isEmpty() && n.size() <= lesson::kMaxNamePart; };
        // Compares whole raw lines: with exactly one tab in each, equal lines mean equal pairs.
        // Rejected lines do not count towards kMaxProblemsShown.
        if (!fits(names[0]) || !fits(names[1]) || seen.contains(lines[i])) continue;
        seen.insert(lines[i]);
        out << QStringLiteral("%1 (%2)").arg(printable(QString::fromUtf8(names[0])),
                                             printable(QString::fromUtf8(names[1])));
    }
    return out;
}

}  // namespace classview
