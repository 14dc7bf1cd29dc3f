// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/csv.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

#include "classview/csv_format.h"
#include "classview/printable.h"

namespace classview {
namespace {

// A text from the records, quoted where the separator, a quote or a line
// break would split it. The share is anyone's to write, so no part of a
// name becomes a formula: not its start, nor what follows any separator a
// spreadsheet may split on instead of ours (",", a tab, a line break),
// with spaces or quotes between; nor a start a spreadsheet may trim.
QString field(QString text) {
    static const QRegularExpression formula(QStringLiteral("((?:^|[;,\\t\\r\\n])[ \"]*)([=+\\-@])"));
    if (text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('\r'))) text.prepend(QLatin1Char('\''));
    text.replace(formula, QStringLiteral("\\1'\\2"));
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')) || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')))
        return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

// As the pupil's computer wrote it, in the school's own time.
QString when(const QDateTime& t) { return t.toString(QLatin1String(csv::kTimeFormat)); }

}  // namespace

QByteArray csvOf(const std::vector<Row>& unsorted) {
    const std::vector<Row> rows = byClassAndName(unsorted);
    QStringList lines;
    QStringList head;
    for (const char* c : csv::kColumns) head << QString::fromUtf8(c);
    lines << head.join(QLatin1Char(';'));
    for (const Row& r : rows) {
        QStringList f{field(r.pupil),
                      field(r.pupilClass),
                      field(r.picture),
                      when(r.start),
                      when(r.end),
                      QString::number(r.seconds / 60.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')),
                      QString::number(r.stepsDone),
                      QString::number(r.steps),
                      QString::number(r.mistakes)};
        for (int k : r.kinds) f << QString::number(k);
        lines << f.join(QLatin1Char(';'));
    }
    return "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

bool writeCsv(const std::vector<Row>& rows, const QString& path, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csvOf(rows)) < 0 || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("classview", "%1: cannot be written")
                         .arg(printable(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

}  // namespace classview
