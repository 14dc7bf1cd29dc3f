// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's table over a small lesson: a row per pupil and picture, its
// progress and state, who wrote it, and sorting by any column.
#include <QSignalSpy>
#include <algorithm>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

#include "classview/class_table.h"
#include "fixtures/records.h"
#include "fixtures/times.h"

namespace {

const QDate kDay(2026, 12, 31);
// Like its namesake in the reader's test, but in UTC; minutes and seconds must stay below 60.
QDateTime at(int minute, int second = 0) { return fixtures::atUtc(kDay, QTime(10, minute, second)); }
const fixtures::Eq kS1{"[0;2] y=x+1", fixtures::Point{0, 1}, fixtures::Point{2, 3}};
// Starts at (2, 3), where kS1 ends, and reaches y=0 at x=5.
const fixtures::Eq kS2{"[2;5] y=-x+5", fixtures::Point{2, 3}, fixtures::Point{5, 0}};

// Both pupil and picture are compared, because Аня has a row for each of her two pictures. When
// nothing matches, an empty static row is returned, so a missing row shows up as a failed
// comparison.
const classview::Row& rowOf(const std::vector<classview::Row>& rows, const QString& pupil,
                            const std::string& sheet = "krab") {
    for (const classview::Row& r : rows)
        if (r.pupil == pupil && r.sheetId == sheet) return r;
    static const classview::Row none;
    return none;
}

// A lesson: Аня finished, Боря left at step 1, Вера works, Гоша idles, and
// Аня also started a second picture twice.
void lessonIn(const QString& folder) {
    // The last argument is the picture's number of steps. The tests below depend on these times
    // and counts, so a change here alters their expected states, durations and sort orders.
    fixtures::Attempt anya(folder, at(0), {"Аня", "7б", "pc01", "p01"}, "krab", "Краб", 2);
    anya.launched(at(0));
    anya.revealed(at(1), 1, kS1);
    anya.answered(at(2), lesson::press::kTarget, {2, 3}, 1, kS1, 1);
    anya.revealed(at(3), 2, kS2);
    // The target is (5, 0) and the press (0, 5), so this counts as Swapped.
    anya.answered(at(4), lesson::press::kMisplaced, {0, 5}, 2, kS2);
    anya.answered(at(5), lesson::press::kTarget, {5, 0}, 2, kS2, 2);
    anya.completed(at(5));
    anya.terminated(at(6));
    // The attempts run from 10:10 to 10:13 and from 10:15 to 10:18, and only the second one
    // finishes step 1.
    for (int k = 0; k < 2; ++k) {
        fixtures::Attempt d(folder, at(10 + 5 * k), {"Аня", "7б", "pc01", "p01"}, "dinozavr", "Динозавр", 10);
        d.launched(at(10 + 5 * k));
        d.revealed(at(11 + 5 * k), 1, kS1);
        if (k == 1) d.answered(at(12 + 5 * k), lesson::press::kTarget, {2, 3}, 1, kS1, 1);
        d.terminated(at(13 + 5 * k));
    }
    fixtures::Attempt borya(folder, at(1), {"Боря", "7а", "pc02", "p02"}, "krab", "Краб", 2);
    borya.launched(at(1));
    borya.revealed(at(2), 1, kS1);
    borya.answered(at(3), lesson::press::kTarget, {2, 3}, 1, kS1, 1);
    borya.cleared(at(4));
    // Against the target (2, 3) the press at (-2, 3) has the wrong sign of x, and the next one at
    // (3, 2) has its coordinates swapped.
    borya.answered(at(5), lesson::press::kGrid, {-2, 3}, 1, kS1);
    borya.answered(at(6), lesson::press::kGrid, {3, 2}, 1, kS1);
    borya.terminated(at(7));
    fixtures::Attempt vera(folder, at(2), {"Вера", "7б", "pc03", "p03"}, "krab", "Краб", 2);
    vera.launched(at(2));
    vera.revealed(at(20), 1, kS1);
    fixtures::Attempt gosha(folder, at(3), {"Гоша", "7б", "pc04", "p04"}, "krab", "Краб", 2);
    gosha.launched(at(3));
}

}  // namespace

// Follows records the whole way to the screen: fixtures write files, DayReader reads them,
// classRows() turns the records into rows as of a given moment, and ClassTable shows the rows, in
// one test through a sorting proxy. The moment is passed in, so states that depend on the time,
// such as Idle, can be tested without waiting.
class TableTest : public QObject {
    Q_OBJECT
private slots:
    void rowsOfALesson() {
        QTemporaryDir dir;
        lessonIn(dir.path());
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        const std::vector<classview::Row> rows = classview::classRows(reader.records(), at(21));
        // Six attempts give five rows, as Аня's two attempts at the second picture share one.
        QCOMPARE(rows.size(), std::size_t(5));
        const classview::Row& anya = rowOf(rows, "Аня");
        QCOMPARE(anya.state, classview::Row::Finished);
        QCOMPARE(anya.stepsDone, 2);
        QCOMPARE(anya.steps, 2);
        QCOMPARE(anya.mistakes, 1);
        QCOMPARE(anya.kinds[int(classview::Mistake::Swapped)], 1);
        QCOMPARE(anya.seconds, 6 * 60);
        QCOMPARE(anya.writers, QStringList{"pc01/p01"});
        QVERIFY(!anya.doubtful);
        // Two attempts of one picture make one row.
        const classview::Row& dino = rowOf(rows, "Аня", "dinozavr");
        QCOMPARE(dino.records.size(), std::size_t(2));
        QCOMPARE(dino.start, at(10));
        QCOMPARE(dino.end, at(18));
        // Two attempts of 3 minutes each. The break from 10:13 to 10:15 is left out, so the time
        // is 6 minutes although start and end lie 8 apart.
        QCOMPARE(dino.seconds, 2 * 3 * 60);
        QCOMPARE(dino.stepsDone, 1);
        QCOMPARE(dino.state, classview::Row::Left);
        // Clear takes back what was done; both grid presses are mistakes.
        const classview::Row& borya = rowOf(rows, "Боря");
        QCOMPARE(borya.state, classview::Row::Left);
        QCOMPARE(borya.stepsDone, 0);
        QCOMPARE(borya.mistakes, 2);
        QCOMPARE(borya.kinds[int(classview::Mistake::SignX)], 1);
        QCOMPARE(borya.kinds[int(classview::Mistake::Swapped)], 1);
        QCOMPARE(borya.pupilClass, QStringLiteral("7а"));
        // Idle after two minutes without a statement, not before.
        QCOMPARE(rowOf(rows, "Вера").state, classview::Row::Working);
        QCOMPARE(rowOf(rows, "Гоша").state, classview::Row::Idle);
        QCOMPARE(rowOf(classview::classRows(reader.records(), at(22, 1)), "Вера").state, classview::Row::Idle);
    }

    // A pupil who claims another's account is shown with who wrote it.
    void showsAForgery() {
        QTemporaryDir dir;
        fixtures::Attempt forged(dir.path(), at(0), {"Петров Иван", "", "pc07", "sidorov"});
        forged.launched(at(0));
        QJsonObject s = forged.statement(lesson::kCleared, at(1), {});
        // This statement is never written; it only supplies an actor whose account is then
        // exchanged for petrov.
        QJsonObject actor = s["actor"].toObject();
        actor["account"] = QJsonObject{{"homePage", lesson::kHomePage}, {"name", "petrov"}};
        s["actor"] = actor;
        classview::DayReader reader(dir.path(), kDay);
        fixtures::Attempt claim(dir.path(), at(0), {"Петров Иван", "", "pc07", "sidorov"});
        QJsonObject first = claim.statement(lesson::kLaunched, at(0), {});
        // Only the actor changes. The computer and login stay those of the real writer, which is
        // how the row can show pc07/sidorov beside the account petrov.
        first["actor"] = actor;
        claim.append(first);
        QVERIFY(reader.refresh(true));
        const std::vector<classview::Row> rows = classview::classRows(reader.records(), at(1));
        bool seen = false;
        for (const classview::Row& r : rows)
            if (r.account == "petrov") {
                seen = true;
                QVERIFY(r.doubtful);
                QCOMPARE(r.writers, QStringList{"pc07/sidorov"});
            } else {
                QVERIFY(!r.doubtful);  // "sidorov" writing for "sidorov"
            }
        QVERIFY(seen);
        classview::ClassTable table;
        table.setRows(rows);
        bool marked = false;
        for (int i = 0; i < table.rowCount(); ++i)
            marked = marked || table.index(i, classview::ClassTable::Computer).data().toString().startsWith("⚠");
        // The Computer column is where a doubtful row carries its warning sign.
        QVERIFY(marked);
    }

    // Sorted by any column, numbers as numbers; a refresh that adds a
    // pupil inserts a row and keeps the others where they are.
    void sortsAndFollows() {
        QTemporaryDir dir;
        lessonIn(dir.path());
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        classview::ClassTable table;
        table.setRows(classview::classRows(reader.records(), at(21)));
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&table);
        // Sorting goes by a role of its own, not by the text shown: as text, "6:00" would come
        // after "18:00".
        proxy.setSortRole(classview::ClassTable::SortRole);
        auto column = [&](int c) {
            QStringList out;
            for (int i = 0; i < proxy.rowCount(); ++i) out << proxy.index(i, c).data().toString();
            return out;
        };
        proxy.sort(classview::ClassTable::Mistakes, Qt::DescendingOrder);
        // Боря has 2 mistakes, Аня 1 in her first picture, and the other three rows none.
        QCOMPARE(column(classview::ClassTable::Mistakes), (QStringList{"2", "1", "0", "0", "0"}));
        QCOMPARE(column(classview::ClassTable::Pupil).front(), QStringLiteral("Боря"));
        proxy.sort(classview::ClassTable::Pupil, Qt::AscendingOrder);
        QCOMPARE(column(classview::ClassTable::Pupil), (QStringList{"Аня", "Аня", "Боря", "Вера", "Гоша"}));
        proxy.sort(classview::ClassTable::Time, Qt::DescendingOrder);
        QCOMPARE(column(classview::ClassTable::Time).front(), QStringLiteral("18:00"));  // Вера, 10:02 to 10:20
        proxy.sort(classview::ClassTable::Steps, Qt::DescendingOrder);
        QCOMPARE(column(classview::ClassTable::Steps).front(), QStringLiteral("2 of 2"));

        // The spies are made after the table was first filled, so they count only what later
        // setRows() calls do.
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
        fixtures::Attempt late(dir.path(), at(30), {"Егор", "7б", "pc05", "p05"});
        late.launched(at(30));
        QVERIFY(reader.refresh(true));
        table.setRows(classview::classRows(reader.records(), at(31)));
        QCOMPARE(reset.count(), 0);
        // Егор's row is the only new one, so the five rows already shown must not be inserted
        // again or reset.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(table.rowCount(), 6);
        QCOMPARE(table.rows().back().pupil, QStringLiteral("Егор"));
        // The rows in another order, one more: each row found where it was.
        std::vector<classview::Row> rows = classview::classRows(reader.records(), at(31));
        std::reverse(rows.begin(), rows.end());
        // A copy of a row with another account and name but the same picture, so the table has to
        // tell the two apart by the pupil.
        classview::Row extra = rows.front();
        extra.account = "7б/Жора";
        extra.pupil = "Жора";
        rows.insert(rows.begin(), extra);
        const QString first = table.rows().front().pupil;
        table.setRows(rows);
        QCOMPARE(reset.count(), 0);
        // Though the rows came in reversed, with the new one in front, the table keeps its own
        // order and puts the new row last.
        QCOMPARE(table.rows().front().pupil, first);
        QCOMPARE(table.rows().back().pupil, QStringLiteral("Жора"));
        QCOMPARE(table.rowCount(), 7);
        // Another day: a row gone, begun anew.
        rows.pop_back();
        // Seven rows less two. Once a row the table holds is missing from the new list, it resets
        // and takes the list as given.
        rows.pop_back();
        table.setRows(rows);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(table.rowCount(), 5);
    }
};

QTEST_GUILESS_MAIN(TableTest)
#include "classview_table_test.moc"
