// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records a pupil could forge on the share: statements copied from a
// classmate's file, steps made up in one's own, times outside the day and
// attempts that finish without a press. The table shows each for what it
// is and never lets it hide or change a classmate's row.
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include "classview/class_table.h"
#include "fixtures/records.h"
#include "fixtures/times.h"

namespace {

const QDate kDay(2026, 12, 31);
QDateTime at(int minute, int second = 0) { return fixtures::atOffset(kDay, QTime(10, minute, second), 3 * 3600); }
const fixtures::Pupil kVictim{QStringLiteral("Аня"), QStringLiteral("7б"), "pc01", "p01"};
const fixtures::Pupil kThief{QStringLiteral("Боря"), QStringLiteral("7б"), "pc02", "p02"};
const fixtures::Eq kS1{"[0;2] y=x+1", fixtures::Point{0, 1}, fixtures::Point{2, 3}};
const fixtures::Eq kS2{"[2;5] y=-x+5", fixtures::Point{2, 3}, fixtures::Point{5, 0}};

// Whether the folder lists `first` before `second`.
bool listedBefore(const QString& dir, const QString& first, const QString& second) {
    for (QDirIterator it(dir, {QStringLiteral("*.jsonl")}, QDir::Files); it.hasNext();) {
        const QString name = QFileInfo(it.next()).fileName();
        if (name == first) return true;
        if (name == second) return false;
    }
    return false;
}

// Renames `path` within its folder until the folder lists it before (or
// after) `other`: both orders are tried whatever the file system.
QString listedWhere(const QString& path, const QString& other, bool before) {
    const QFileInfo info(path);
    QString current = path;
    for (int i = 0; i < 200; ++i) {
        if (listedBefore(info.path(), QFileInfo(current).fileName(), QFileInfo(other).fileName()) == before)
            return current;
        const QString next = info.dir().filePath(QStringLiteral("pc02_p02_100500_%1_0000abcd.jsonl").arg(i));
        if (!QFile::rename(current, next)) return {};
        current = next;
    }
    return {};
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ForgeryTest : public QObject {
    Q_OBJECT
private slots:
    // A classmate's statements copied, into one's own attempt or as a whole
    // file, listed before or after the original: the original keeps its
    // row, and the copy is shown as one and counts for nothing.
    void aCopyNeverHidesTheOriginal_data() {
        QTest::addColumn<bool>("wholeFile");
        QTest::addColumn<bool>("copyFirst");
        QTest::newRow("appended to one's own attempt, listed first") << false << true;
        QTest::newRow("appended to one's own attempt, listed last") << false << false;
        QTest::newRow("the whole file, listed first") << true << true;
        QTest::newRow("the whole file, listed last") << true << false;
    }
    void aCopyNeverHidesTheOriginal() {
        QFETCH(bool, wholeFile);
        QFETCH(bool, copyFirst);
        QTemporaryDir dir;
        fixtures::Attempt victim(dir.path(), at(0), kVictim, "krab", "Краб", 2);
        victim.launched(at(0));
        victim.revealed(at(1), 1, kS1);
        victim.answered(at(2), lesson::press::kTarget, {2, 3}, 1, kS1, 1);
        victim.revealed(at(3), 2, kS2);
        victim.answered(at(4), lesson::press::kTarget, {5, 0}, 2, kS2, 2);
        victim.completed(at(4, 30));
        const QByteArray stolen = contents(victim.path());
        const int copied = int(stolen.count('\n'));

        fixtures::Attempt thief(dir.path(), at(5), kThief, "krab", "Краб", 2);
        if (!wholeFile) thief.launched(at(5));
        thief.raw(stolen);
        const QString copy = listedWhere(thief.path(), victim.path(), copyFirst);
        QVERIFY(!copy.isEmpty());

        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        const std::vector<classview::Row> rows = classview::classRows(reader.records(), at(6));
        QCOMPARE(rows.size(), std::size_t(2));
        const classview::Row* original = nullptr;
        const classview::Row* copyRow = nullptr;
        for (const classview::Row& r : rows) (r.copies > 0 ? copyRow : original) = &r;
        QVERIFY(original);
        QVERIFY(copyRow);
        QCOMPARE(original->pupil, kVictim.name);
        QCOMPARE(original->state, classview::Row::Finished);
        QCOMPARE(original->stepsDone, 2);
        QCOMPARE(original->writers, QStringList{"pc01/p01"});
        QCOMPARE(copyRow->copies, copied);
        QCOMPARE(copyRow->stepsDone, 0);
        QCOMPARE(copyRow->seconds, 0);
        QCOMPARE(copyRow->pupil, wholeFile ? kVictim.name : kThief.name);
        QCOMPARE(classview::ClassTable::stateOf(*copyRow),
                 wholeFile ? QStringLiteral("copy") : QStringLiteral("working"));
        QCOMPARE(copyRow->writers, QStringList{"pc02/p02"});

        classview::ClassTable table;
        table.setRows(rows);
        for (int i = 0; i < table.rowCount(); ++i) {
            const bool isCopy = table.rows()[std::size_t(i)].copies > 0;
            const QModelIndex computer = table.index(i, classview::ClassTable::Computer);
            QCOMPARE(computer.data().toString().startsWith("⚠"), isCopy);
            QCOMPARE(computer.data(Qt::ToolTipRole).toString().contains("another"), isCopy);
        }
    }

    // A copy appended after the original was read is a copy, whatever it
    // claims: the first file seen with an id keeps it.
    void aLaterCopyStaysACopy() {
        QTemporaryDir dir;
        fixtures::Attempt victim(dir.path(), at(0), kVictim, "krab", "Краб", 2);
        victim.launched(at(0));
        victim.revealed(at(1), 1, kS1);
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh());
        fixtures::Attempt thief(dir.path(), at(2), kThief, "krab", "Краб", 2);
        thief.raw(contents(victim.path()));
        QVERIFY(reader.refresh());
        const std::vector<classview::Row> rows = classview::classRows(reader.records(), at(3));
        QCOMPARE(rows.size(), std::size_t(2));
        const classview::Row* anya = nullptr;
        for (const classview::Row& r : rows)
            if (r.copies == 0) anya = &r;
        QVERIFY(anya);
        QCOMPARE(anya->writers, QStringList{"pc01/p01"});
        QCOMPARE(reader.records()[anya->records[0]].attempt.events.size(), std::size_t(1));
    }

    // A step made up in one pupil's file: a classmate's press where it
    // says stays "elsewhere", in the table and in the class's mistakes.
    void aMadeUpStepChangesNoClassmate() {
        QTemporaryDir dir;
        fixtures::Attempt honest(dir.path(), at(0), kVictim, "krab", "Краб", 2);
        honest.launched(at(0));
        honest.revealed(at(1), 1, kS1);
        honest.answered(at(2), lesson::press::kMisplaced, {7, 7}, 1, kS1);
        fixtures::Attempt forger(dir.path(), at(0), kThief, "krab", "Краб", 2);
        forger.launched(at(0));
        forger.revealed(at(1), 2, fixtures::Eq{"[7;9] y=-x+16", fixtures::Point{9, 7}, fixtures::Point{7, 9}});
        forger.revealed(at(1, 30), 3, fixtures::Eq{"[7;9] y=7", fixtures::Point{9, 7}, fixtures::Point{7, 7}});
        forger.answered(at(2), lesson::press::kMisplaced, {7, 7}, 2, std::nullopt);
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        const std::vector<classview::Row> rows = classview::classRows(reader.records(), at(3));
        for (const classview::Row& r : rows) {
            QCOMPARE(r.mistakes, 1);
            const classview::Mistake kind =
                r.pupil == kVictim.name ? classview::Mistake::Elsewhere : classview::Mistake::OtherStep;
            QCOMPARE(r.kinds[int(kind)], 1);
        }
        const std::vector<classview::PictureMistakes> pictures = classview::classMistakes(reader.records());
        QCOMPARE(pictures.size(), std::size_t(1));
        int seen = 0;
        for (const classview::StepMistakes& step : pictures[0].steps)
            for (const classview::Press& p : step.all) {
                const bool honestPress = reader.records()[p.record].attempt.pupil == kVictim.name.toStdString();
                QCOMPARE(p.kind, honestPress ? classview::Mistake::Elsewhere : classview::Mistake::OtherStep);
                ++seen;
            }
        QCOMPARE(seen, 2);
    }

    // Times outside the day and an attempt finished without a press are no
    // work: marked, and neither their time nor their steps counted. The
    // pupil's honest attempt beside them still counts.
    void implausibleAttemptsAreNoWork_data() {
        QTest::addColumn<QString>("forgery");
        QTest::newRow("a statement in 9999") << "9999";
        QTest::newRow("launched the day before") << "yesterday";
        QTest::newRow("completed without a press") << "no press";
    }
    void implausibleAttemptsAreNoWork() {
        QFETCH(QString, forgery);
        QTemporaryDir dir;
        fixtures::Attempt forged(dir.path(), at(0), kThief, "krab", "Краб", 2);
        forged.launched(forgery == "yesterday" ? at(0).addDays(-1) : at(0));
        if (forgery != "no press") {
            forged.revealed(at(1), 1, kS1);
            forged.answered(at(2), lesson::press::kTarget, {2, 3}, 1, kS1, 1);
        }
        forged.completed(at(3));
        if (forgery == "9999") forged.terminated(fixtures::atUtc(QDate(9999, 12, 31), QTime(23, 0)));

        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        std::vector<classview::Row> rows = classview::classRows(reader.records(), at(30));
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].implausible, 1);
        QCOMPARE(rows[0].seconds, 0);
        QCOMPARE(rows[0].stepsDone, 0);
        QVERIFY(rows[0].state != classview::Row::Finished);
        QCOMPARE(classview::ClassTable::stateOf(rows[0]), QStringLiteral("implausible"));
        classview::ClassTable table;
        table.setRows(rows);
        const QModelIndex computer = table.index(0, classview::ClassTable::Computer);
        QVERIFY(computer.data().toString().startsWith("⚠"));
        QVERIFY(computer.data(Qt::ToolTipRole).toString().contains("not counted as work"));

        // An honest attempt of the same pupil: its work alone counts.
        fixtures::Attempt honest(dir.path(), at(10), kThief, "krab", "Краб", 2);
        honest.launched(at(10));
        honest.revealed(at(11), 1, kS1);
        honest.answered(at(12), lesson::press::kTarget, {2, 3}, 1, kS1, 1);
        QVERIFY(reader.refresh(true));
        rows = classview::classRows(reader.records(), at(13));
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].implausible, 1);
        QCOMPARE(rows[0].seconds, 2 * 60);
        QCOMPARE(rows[0].stepsDone, 1);
        QCOMPARE(rows[0].start, at(10));
        QCOMPARE(rows[0].end, at(12));
        QCOMPARE(classview::ClassTable::stateOf(rows[0]), QStringLiteral("working"));
    }
};

QTEST_GUILESS_MAIN(ForgeryTest)
#include "classview_forgery_test.moc"
