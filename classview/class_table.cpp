// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/class_table.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "worksheet/printed_russian.h"

namespace classview {
namespace {

using RowKey = std::tuple<std::string, std::string, std::string>;
// Names a row by its pupil, its picture and its copied file together. classRows files attempts
// under these three values and setRows finds rows again by them, so both must build the key from
// the same fields.
RowKey keyOf(const Row& r) { return {r.account, r.sheetId, r.copyFile}; }

// The row's first statement and last take in an attempt's.
void widen(Row& row, const lesson::Attempt& a) {
    // An invalid time means that nothing has been taken in yet, so the first attempt sets it
    // outright. Comparing against an invalid QDateTime would not give the earliest or the latest.
    row.start = row.start.isValid() ? std::min(row.start, a.launched) : a.launched;
    row.end = row.end.isValid() ? std::max(row.end, a.last) : a.last;
}

// True when every attempt of the row was implausible. A row of copies never passes, since
// classRows leaves a file of copies before it counts implausible ones.
bool noWork(const Row& r) { return r.implausible == int(r.records.size()); }

}  // namespace

// Counts distinct steps, not presses. Successes on steps 1, 2, 2 give 2; if a Cleared event
// follows and then a success on step 1, the answer is 1.
int stepsDone(const lesson::Attempt& a) {
    if (a.completed) return a.steps;
    std::set<int> done;
    for (const lesson::Event& e : a.events) {
        if (e.kind == lesson::Event::Cleared) done.clear();
        if (e.kind == lesson::Event::Answered && e.success) done.insert(e.step);
    }
    return int(done.size());
}

// Groups the attempts in one pass, then settles each row's order, times and state in a second,
// since those need all of its attempts. Rows refer to attempts by their index in `records`, so
// they are valid only together with that very vector.
std::vector<Row> classRows(const std::vector<Record>& records, const QDateTime& now) {
    std::vector<Row> rows;
    std::map<RowKey, std::size_t> index;
    std::map<std::pair<std::string, std::string>, Equations> equations;  // a pupil's own, by picture
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        // Nothing was read and nothing was copied, so there is nothing to show.
        if (!r.read && r.copies == 0) continue;
        const lesson::Attempt& a = r.attempt;
        // Empty for a file that was read, so all such attempts of a pupil at one picture share a
        // row. A file of copies puts its own name into the key and so stays apart.
        const std::string copyFile = r.read ? std::string() : a.file;
        // rows.size() is the place the new row will take, provided that it is pushed before
        // anything else is. Places are kept rather than pointers because the vector moves its rows
        // as it grows.
        auto [it, added] = index.try_emplace({a.account, a.sheetId, copyFile}, rows.size());
        if (added) {
            Row row;
            row.account = a.account;
            row.sheetId = a.sheetId;
            row.copyFile = copyFile;
            row.pupil = QString::fromStdString(a.pupil);
            row.pupilClass = QString::fromStdString(a.pupilClass);
            row.picture = QString::fromStdString(a.sheetName);
            rows.push_back(std::move(row));
        }
        Row& row = rows[it->second];
        row.records.push_back(i);
        row.copies += r.copies;
        if (!r.read) {
            // Whose copy it is shows in the pupil's column; who made it, here.
            row.writers << QString::fromStdString(r.fileHost.empty() ? std::string("?")
                                                                     : r.fileHost + '/' + r.fileLogin);
            // A copy adds its count and its writer, but no time, steps or mistakes.
            continue;
        }
        // The attempt stays in row.records and is counted here, but its figures must not reach the
        // sums below.
        if (implausible(r)) {
            ++row.implausible;
            continue;
        }
        widen(row, a);
        // Only time inside attempts is added, not the pauses between them: attempts of 300 and 120
        // seconds give 420. Should the last statement be stamped before the launch, the attempt
        // adds 0 instead of taking time away.
        row.seconds += std::max<qint64>(0, a.launched.secsTo(a.last));
        row.steps = std::max(row.steps, a.steps);
        // Steps are the best of the attempts while mistakes add up. Attempts with 3 and 5 steps
        // done and 2 and 1 mistakes give 5 steps and 3 mistakes.
        row.stepsDone = std::max(row.stepsDone, stepsDone(a));
        auto [eq, newPupil] = equations.try_emplace({a.account, a.sheetId});
        // Worked out once for each pupil and picture, as it goes through all the records; later
        // attempts use the stored result.
        if (newPupil) eq->second = pupilEquations(records, a.sheetId, a.account);
        const auto kinds = attemptMistakes(a, eq->second);
        for (int k = 0; k < kMistakeKinds; ++k) {
            row.kinds[k] += kinds[k];
            row.mistakes += kinds[k];
        }
        const QString writer = QString::fromStdString(a.computer + '/' + a.login);
        if (!row.writers.contains(writer)) row.writers << writer;
        // An account of a login (no class before a slash) must be that login.
        const bool claimsLogin = a.account.find('/') == std::string::npos;
        // One doubtful attempt marks the whole row, and later ones do not clear the mark.
        row.doubtful = row.doubtful || r.doubtful || (claimsLogin && a.account != a.login);
    }
    for (Row& row : rows) {
        // Launch order matters beyond this function: the window takes records.back() as the
        // pupil's latest attempt.
        std::sort(row.records.begin(), row.records.end(), [&](std::size_t a, std::size_t b) {
            return records[a].attempt.launched < records[b].attempt.launched;
        });
        // Its state and times are those of its work; a row of none shows
        // what its records claim.
        std::vector<std::size_t> work;
        for (std::size_t i : row.records)
            if (records[i].read && !implausible(records[i])) work.push_back(i);
        if (work.empty()) {
            work = row.records;
            // The first pass skipped widen for these attempts, so the row would otherwise have no
            // start or end.
            for (std::size_t i : row.records) widen(row, records[i].attempt);
        }
        const lesson::Attempt& latest = records[work.back()].attempt;
        bool finished = false;
        // The second test matters when `work` fell back to all the records: an implausible attempt
        // that claims to be completed must not make the row finished.
        for (std::size_t i : work)
            finished = finished || (records[i].attempt.completed.has_value() && !implausible(records[i]));
        // The order decides. A pupil who finished once stays finished after opening the picture
        // again, and a closed window is left, not idle. With a limit of 120 seconds, a silence of
        // exactly 120 is still working and 121 is idle.
        row.state = finished                                 ? Row::Finished
                    : latest.terminated                      ? Row::Left
                    : latest.last.secsTo(now) > kIdleSeconds ? Row::Idle
                                                             : Row::Working;
    }
    return rows;
}

std::vector<Row> byClassAndName(std::vector<Row> rows) {
    // A stable sort leaves rows that are equal in class, name and start in the order they came.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (const int c = a.pupilClass.localeAwareCompare(b.pupilClass)) return c < 0;
        if (const int c = a.pupil.localeAwareCompare(b.pupil)) return c < 0;
        return a.start < b.start;
    });
    return rows;
}

bool ClassTable::marked(const Row& r) { return r.doubtful || r.copies > 0 || r.implausible > 0; }

QString ClassTable::stateOf(const Row& r) {
    if (!r.copyFile.empty()) return tr("copy");
    return noWork(r) ? tr("implausible") : stateText(r.state);
}

ClassTable::ClassTable(QObject* parent) : QAbstractTableModel(parent) {}

// Updates in place only if every present row is also among the new ones; otherwise it resets the
// model. An empty table passes that test too, so its first rows arrive as an insertion.
void ClassTable::setRows(std::vector<Row> rows) {
    // Rows are found again by pupil and picture, wherever they now stand: a
    // file whose first statement arrives late adds its row at the end. A
    // row that disappears means another day (or the records deleted):
    // begin anew.
    std::map<RowKey, std::size_t> at;
    for (std::size_t i = 0; i < rows.size(); ++i) at.emplace(keyOf(rows[i]), i);
    bool same = true;
    for (const Row& r : rows_) same = same && at.count(keyOf(r));
    if (!same) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    std::vector<bool> taken(rows.size());
    for (Row& old : rows_) {
        const std::size_t i = at.at(keyOf(old));
        taken[i] = true;
        // The whole row is replaced, not just its figures: its record indices must match the
        // newest records.
        old = std::move(rows[i]);
    }
    const int before = int(rows_.size());
    // Announces every old row without comparing, which also lets a sorting proxy place them
    // afresh.
    if (before > 0) emit dataChanged(index(0, 0), index(before - 1, Columns - 1));
    const int added = int(std::count(taken.begin(), taken.end(), false));
    if (added == 0) return;
    // Qt wants the range, last row included, before the rows are added: 12 rows and 2 new ones
    // announce 12 to 13.
    beginInsertRows({}, before, before + added - 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!taken[i]) rows_.push_back(std::move(rows[i]));
    endInsertRows();
}

// A table has no rows below a row, so a valid parent gets 0.
int ClassTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int ClassTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Columns; }

// The switch picks only the source text, which is then looked up by one of two translators. The
// paper's lookup needs this class's name because tr files the same texts under it.
QString ClassTable::stateText(Row::State state, const worksheet::PrintedRussian* paper) {
    const char* text = QT_TR_NOOP("left");
    switch (state) {
    case Row::Working: text = QT_TR_NOOP("working"); break;
    case Row::Finished: text = QT_TR_NOOP("finished"); break;
    case Row::Idle: text = QT_TR_NOOP("idle"); break;
    case Row::Left: break;
    }
    return paper ? paper->translate(staticMetaObject.className(), text) : tr(text);
}

// Minutes are not folded into hours: 3725 seconds give "62:05".
QString ClassTable::duration(qint64 seconds) {
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QVariant ClassTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const Row& r = rows_[std::size_t(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Pupil: return r.pupil;
        case Class: return r.pupilClass;
        case Picture: return r.picture;
        case Steps: return tr("%1 of %2").arg(r.stepsDone).arg(r.steps);
        case Mistakes: return r.mistakes;
        case Time: return duration(r.seconds);
        case State: return stateOf(r);
        case Computer: return (marked(r) ? QStringLiteral("⚠ ") : QString()) + r.writers.join(QStringLiteral(", "));
        }
    }
    if (role == SortRole) {
        switch (index.column()) {
        // Sorts by the share done, so 3 of 4 (0.75) comes before 5 of 6. A picture without steps
        // counts as 0, which avoids dividing by zero.
        case Steps: return r.steps > 0 ? double(r.stepsDone) / r.steps : 0.0;
        case Mistakes: return r.mistakes;
        case Time: return r.seconds;
        // Copies and then implausible rows sort after the real states, with 4 and 5 following
        // Left's 3. The copy test comes first, as in stateOf.
        case State: return !r.copyFile.empty() ? int(Row::Left) + 1 : noWork(r) ? int(Row::Left) + 2 : int(r.state);
        // Text sorts without regard to case. For the computer column this text includes the
        // warning sign, so marked rows stand together.
        default: return data(index, Qt::DisplayRole).toString().toLower();
        }
    }
    if (role == Qt::ToolTipRole && index.column() == Computer && marked(r)) {
        QStringList why;
        if (r.doubtful) why << tr("These records were not all written where they claim: check who wrote them.");
        if (r.copies > 0)
            why << tr("%n statement(s) here were written first in another file: shown as a copy, not counted.", "",
                      r.copies);
        if (r.implausible > 0)
            why << tr("%n attempt(s) here have times outside the day or finish without a press: not counted as work.",
                      "", r.implausible);
        return why.join(QLatin1Char('\n'));
    }
    if (role == Qt::ForegroundRole && index.column() == Computer && marked(r)) return QBrush(QColor(180, 0, 0));
    if (role == Qt::TextAlignmentRole &&
        (index.column() == Mistakes || index.column() == Time || index.column() == Steps))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ClassTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Pupil: return tr("Pupil");
    case Class: return tr("Class");
    case Picture: return tr("Picture");
    case Steps: return tr("Steps");
    case Mistakes: return tr("Mistakes");
    case Time: return tr("Time");
    case State: return tr("State");
    case Computer: return tr("Computer/login");
    }
    return {};
}

}  // namespace classview
