// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's table: one row per pupil and picture of a day, made from the
// attempts the reader read. A pupil is whom the records claim (their
// account); where the computer and login that wrote them do not fit that
// claim, the row says so.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <array>
#include <string>
#include <vector>

#include "classview/mistakes.h"
#include "classview/reader.h"

namespace classview {

// Idle: no statement for this long, the window still open.
inline constexpr int kIdleSeconds = 120;

struct Row {
    enum State { Working, Finished, Idle, Left };
    std::string account, sheetId;  // what makes a row
    // A file whose every statement was written first in another: a row of
    // its own (a copy never joins the row it copies), shown as a copy.
    std::string copyFile;
    QString pupil, pupilClass, picture;
    QDateTime start, end;  // the first statement, the last
    qint64 seconds = 0;    // time spent, over its attempts
    int stepsDone = 0, steps = 0;
    int mistakes = 0;
    std::array<int, kMistakeKinds> kinds{};
    State state = Working;
    QStringList writers;               // computer/login of each attempt
    bool doubtful = false;             // written where it claims it was not
    int copies = 0;                    // statements written first in another file: not counted
    int implausible = 0;               // attempts that cannot be work (see implausible()): not counted
    std::vector<std::size_t> records;  // its attempts, first started first
};

// The steps an attempt has done: all once completed, else the steps whose
// target was pressed since the last Clear.
int stepsDone(const lesson::Attempt& attempt);

// The rows of the records, in the order the pupils started; `now` decides
// who is idle. A file that holds only copies of others' statements is a row
// of its own.
std::vector<Row> classRows(const std::vector<Record>& records, const QDateTime& now);

// By class, then name, then start: the same lesson gives the same file.
std::vector<Row> byClassAndName(std::vector<Row> rows);

class ClassTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Pupil, Class, Picture, Steps, Mistakes, Time, State, Computer, Columns };
    // The value a column sorts by (numbers as numbers).
    static constexpr int SortRole = Qt::UserRole;

    explicit ClassTable(QObject* parent = nullptr);

    // Takes the rows anew: rows that were there are updated in place, new
    // ones added, so that a view keeps its selection and sorting.
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // In the window's language, or in Russian through `paper`.
    static QString stateText(Row::State state, const worksheet::PrintedRussian* paper = nullptr);
    static QString duration(qint64 seconds);
    // Whether the row's computer column warns: see its tool tip for why.
    static bool marked(const Row& row);
    // The state column: the state, or what the row is instead of work.
    static QString stateOf(const Row& row);

private:
    std::vector<Row> rows_;
};

}  // namespace classview
