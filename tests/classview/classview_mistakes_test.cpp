// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kinds of mistakes as a table of cases, and their sums per step as the
// teacher reads them.
#include <QTemporaryDir>
#include <QTest>

#include "classview/class_table.h"
#include "classview/csv.h"
#include "classview/mistakes.h"
#include "classview/reader.h"
#include "fixtures/records.h"
#include "fixtures/times.h"

using classview::Mistake;

// Checks how a wrong press is named and how those names add up. Single presses go straight to
// classify, isMistake and attemptMistakes; the sums are tested by writing attempts to a temporary
// folder, reading them with DayReader and passing the records to classRows and classMistakes. The
// same press must come out as the same kind in the table, the CSV and the summary of a step. The
// declaration below lets the data tables hold a Mistake, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Mistake)

namespace {

const QDate kDay(2026, 12, 31);
// Minutes and seconds after 10:00 UTC on the test's day, so that the order of a record's events
// can be read off the arguments.
QDateTime at(int minute, int second = 0) { return fixtures::atUtc(kDay, QTime(10, minute, second)); }

}  // namespace

// The data-driven cases fix the kind of one press, and the later tests count presses of whole
// attempts.
class MistakesTest : public QObject {
    Q_OBJECT
private slots:
    // Against y = -2x - 10 from (7; 4) to (9; -28)... and others: the first
    // kind that fits wins.
    void classifies_data() {
        QTest::addColumn<double>("fromX");
        QTest::addColumn<double>("fromY");
        QTest::addColumn<double>("toX");
        QTest::addColumn<double>("toY");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<Mistake>("kind");
        // The point to press is (9; -28), so its coordinates exchanged give (-28; 9).
        QTest::newRow("swapped") << 7. << 4. << 9. << -28. << -28. << 9. << Mistake::Swapped;
        QTest::newRow("sign of x") << 7. << 4. << 9. << -28. << -9. << -28. << Mistake::SignX;
        QTest::newRow("sign of y") << 7. << 4. << 9. << -28. << 9. << 28. << Mistake::SignY;
        QTest::newRow("both signs") << 7. << 4. << 9. << -28. << -9. << 28. << Mistake::BothSigns;
        // The segment runs from (7; 4) to (9; -28), and its first point is the end that was not
        // asked for.
        QTest::newRow("other end") << 7. << 4. << 9. << -28. << 7. << 4. << Mistake::OtherEnd;
        // One node off in both x and y still counts as next to the point: 10 against 9, and -27
        // against -28.
        QTest::newRow("next point, diagonal") << 7. << 4. << 9. << -28. << 10. << -27. << Mistake::Neighbour;
        QTest::newRow("next point, beside") << 7. << 4. << 9. << -28. << 8. << -28. << Mistake::Neighbour;
        // 11 is two nodes from 9, and one node is the limit even when y is right.
        QTest::newRow("two away is no neighbour") << 7. << 4. << 9. << -28. << 11. << -28. << Mistake::Elsewhere;
        // (3; 5) is in the list of other steps' points that the test passes to classify.
        QTest::newRow("a point of another step") << 7. << 4. << 9. << -28. << 3. << 5. << Mistake::OtherStep;
        QTest::newRow("elsewhere") << 7. << 4. << 9. << -28. << 0. << 0. << Mistake::Elsewhere;
        // A press between nodes is taken at the nearest.
        QTest::newRow("off the grid: nearest node swapped")
            << 7. << 4. << 9. << -28. << -27.6 << 9.4 << Mistake::Swapped;
        // -27.4 and 9.6 round to (-27; 10), which is no longer the swapped node (-28; 9). The row
        // above rounds to exactly that node.
        QTest::newRow("off the grid: nearest node elsewhere")
            << 7. << 4. << 9. << -28. << -27.4 << 9.6 << Mistake::Elsewhere;
        // Order decides where kinds coincide.
        QTest::newRow("swapped before the other end") << 2. << 3. << 3. << 2. << 2. << 3. << Mistake::Swapped;
        QTest::newRow("sign of x before next point") << 0. << 0. << 1. << 5. << -1. << 5. << Mistake::SignX;
        // (4; 5) is the start of the segment and also one node from its end (5; 5). The start
        // wins.
        QTest::newRow("other end before next point") << 4. << 5. << 5. << 5. << 4. << 5. << Mistake::OtherEnd;
        // On an axis a sign has no wrong side; on the diagonal no swap.
        QTest::newRow("x = 0: a sign of y only") << 1. << 1. << 0. << 6. << 0. << -6. << Mistake::SignY;
        // Swapping (5; 5) gives the same point, so only the signs can be wrong here.
        QTest::newRow("x = y: (-5; -5) both signs") << 1. << 1. << 5. << 5. << -5. << -5. << Mistake::BothSigns;
        // (3; 5) belongs to another step and is also diagonally next to (4; 4). Being next to the
        // right point is tested first, so a near miss is not taken for a press of another step.
        QTest::newRow("the other step's point next door") << 7. << 4. << 4. << 4. << 3. << 5. << Mistake::Neighbour;
    }
    void classifies() {
        QFETCH(double, fromX);
        QFETCH(double, fromY);
        QFETCH(double, toX);
        QFETCH(double, toY);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(Mistake, kind);
        const lesson::Equation eq{"eq", records::PlanePoint{fromX, fromY}, records::PlanePoint{toX, toY}};
        // The same two points serve for all rows. A new row that presses (1; 5) or (3; 5) gets
        // OtherStep unless an earlier kind fits.
        const std::vector<records::PlanePoint> others{{1, 5}, {3, 5}};
        QCOMPARE(classview::classify({x, y}, eq, others), kind);
    }

    void withoutAnEquationOnlyOtherStepsCount() {
        // With no equation there is no point to compare with, so swaps, signs and neighbours
        // cannot be told. Only the list of other steps' points is left.
        QCOMPARE(classview::classify({3, 5}, std::nullopt, {{3, 5}}), Mistake::OtherStep);
        // An equation without its two points must behave like none. (2; 3) is not in the list, so
        // it stays Elsewhere.
        QCOMPARE(classview::classify({2, 3}, lesson::Equation{"Шаг 2", {}, {}}, {{3, 5}}), Mistake::Elsewhere);
    }

    // Which presses count, and as what: a press that missed, or reached
    // another step's target, unless at the point to press. The step's start
    // point, drawn by the step before, is its other end, on that target too.
    void countsTheRightPresses_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("mistake");
        // Read only where the column before it is true. For presses that are no mistake the
        // Elsewhere is a filler.
        QTest::addColumn<Mistake>("kind");
        QTest::newRow("the target") << "target" << 9. << -28. << false << Mistake::Elsewhere;
        QTest::newRow("misplaced") << "misplaced" << -9. << -28. << true << Mistake::SignX;
        QTest::newRow("on the grid, wrong node") << "grid" << -28. << 9. << true << Mistake::Swapped;
        // 9.02 rounds to 9, so the press is on the right node although the grid took it, and it
        // must not count against the pupil.
        QTest::newRow("on the grid, right node") << "grid" << 9.02 << -28. << false << Mistake::Elsewhere;
        QTest::newRow("on the grid, the start") << "grid" << 7. << 4. << true << Mistake::OtherEnd;
        QTest::newRow("the marker") << "marker" << -15. << 15. << true << Mistake::Elsewhere;
        QTest::newRow("a label") << "label" << 1. << 0. << true << Mistake::Elsewhere;
        // (3; 5) is the end point of step 3 in the equations given below, while the event belongs
        // to step 7.
        QTest::newRow("ahead, another step's point") << "ahead" << 3. << 5. << true << Mistake::OtherStep;
        QTest::newRow("ahead, at the segment's start") << "ahead" << 7. << 4. << true << Mistake::OtherEnd;
        QTest::newRow("behind, at the segment's start") << "behind" << 7. << 4. << true << Mistake::OtherEnd;
        // (7.3; 3.8) rounds to the start (7; 4). The comparison is made between nodes and not
        // between the raw positions.
        QTest::newRow("behind, beside the start") << "behind" << 7.3 << 3.8 << true << Mistake::OtherEnd;
        QTest::newRow("behind, next to the point") << "behind" << 8. << -28. << true << Mistake::Neighbour;
        // Another step's target over the point to press: the right point.
        QTest::newRow("behind, at the point to press") << "behind" << 9. << -28. << false << Mistake::Elsewhere;
        QTest::newRow("off the chain") << "target-off-chain" << 0. << 0. << true << Mistake::Elsewhere;
        QTest::newRow("off the chain, at the start") << "target-off-chain" << 7. << 4. << true << Mistake::OtherEnd;
    }
    void countsTheRightPresses() {
        QFETCH(QString, press);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, mistake);
        QFETCH(Mistake, kind);
        lesson::Event e;
        e.kind = lesson::Event::Answered;
        e.press = press.toStdString();
        // Only the row with the plain target succeeds; all others are presses that did not advance
        // the step.
        e.success = press == "target";
        e.point = {x, y};
        e.step = 7;
        e.equation = lesson::Equation{"[7;9] y=-2x-10", records::PlanePoint{7, 4}, records::PlanePoint{9, -28}};
        QCOMPARE(classview::isMistake(e), mistake);
        // As the table and the CSV count it: one of its kind, or none.
        lesson::Attempt attempt;
        attempt.events.push_back(e);
        // Equations are looked up by step number. Step 7 is the event's own, and step 3 supplies
        // the points that make a press OtherStep.
        const classview::Equations equations{{3, {"[1;3] y=5", records::PlanePoint{1, 5}, records::PlanePoint{3, 5}}},
                                             {7, *e.equation}};
        // The whole array is compared, so a press counted under a second kind fails as well as one
        // counted under the wrong kind.
        std::array<int, classview::kMistakeKinds> expected{};
        if (mistake) expected[int(kind)] = 1;
        QCOMPARE(classview::attemptMistakes(attempt, equations), expected);
    }

    // Three pupils reach step 2, two swap there (one of them twice), one
    // is at step 1 only; another picture keeps its own sums.
    void sumsPerStep() {
        QTemporaryDir dir;
        const fixtures::Eq s1{"[0;2] y=x+1", fixtures::Point{0, 1}, fixtures::Point{2, 3}};
        const fixtures::Eq s2{"[2;5] y=-x+5", fixtures::Point{2, 3}, fixtures::Point{5, 0}};
        // Writes one pupil's attempt to a file of its own. Step 1 is always solved, step 2 is
        // revealed only if reach is at least 2, and each swap is a press at (0; 5) where (5; 0)
        // was asked. Swaps need a reach of 2, or they would be presses at a step never revealed.
        auto pupil = [&](const QString& name, int reach, int swaps, const QString& sheet = "krab") {
            fixtures::Attempt a(dir.path(), at(0), {name, "7б", "pc-" + name, "p"}, sheet);
            a.launched(at(0));
            a.revealed(at(1), 1, s1);
            a.answered(at(1, 30), lesson::press::kTarget, {2, 3}, 1, s1, 1);
            if (reach >= 2) a.revealed(at(2), 2, s2);
            // Each swap gets its own second, so that repeated presses do not share a time.
            for (int i = 0; i < swaps; ++i) a.answered(at(3, i), lesson::press::kMisplaced, {0, 5}, 2, s2);
        };
        pupil("Аня", 2, 1);
        pupil("Боря", 2, 2);
        pupil("Вера", 2, 0);
        // Гоша never sees step 2 and so must not be in its total: 3 pupils and not 4.
        pupil("Гоша", 1, 0);
        pupil("Дима", 2, 1, "dinozavr");
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        const auto pictures = classview::classMistakes(reader.records());
        QCOMPARE(pictures.size(), std::size_t(2));
        // The order of the pictures is not relied on, only that there are two.
        const classview::PictureMistakes& krab = pictures[0].sheetId == "krab" ? pictures[0] : pictures[1];
        QCOMPARE(krab.equations.size(), std::size_t(2));
        // Step 1 has an equation but no mistakes, so it is missing from the steps while both
        // equations are kept.
        QCOMPARE(krab.steps.size(), std::size_t(1));
        const classview::StepMistakes& step = krab.steps[0];
        QCOMPARE(step.step, 2);
        QCOMPARE(step.pupils, 3);
        // Pupils and presses are counted apart. Аня swaps once and Боря twice, which makes 2
        // pupils but 3 presses.
        QCOMPARE(step.pupilsWith[int(Mistake::Swapped)], 2);
        QCOMPARE(step.presses[int(Mistake::Swapped)], 3);
        QCOMPARE(step.all.size(), std::size_t(3));
        QCOMPARE(step.all[0].expected->x, 5.0);
        // The sentence counts pupils, so Боря's second swap does not show in it.
        QCOMPARE(classview::summary(step), QStringLiteral("Step 2: 2 of 3 swapped x and y"));
    }

    // The commonest other end: once step 2 is revealed, its start, the
    // point step 1 ended at, pressed again on step 1's target. The table,
    // the CSV and the map count it as that.
    void theStartPressedAgainIsTheOtherEnd() {
        QTemporaryDir dir;
        const fixtures::Eq s1{"[0;2] y=x+1", fixtures::Point{0, 1}, fixtures::Point{2, 3}};
        const fixtures::Eq s2{"[2;5] y=-x+5", fixtures::Point{2, 3}, fixtures::Point{5, 0}};
        fixtures::Attempt a(dir.path(), at(0), {"Аня", "7б", "pc01", "p01"}, "krab", "Краб", 2);
        a.launched(at(0));
        a.revealed(at(1), 1, s1);
        a.answered(at(1, 30), lesson::press::kTarget, {2, 3}, 1, s1, 1);
        a.revealed(at(2), 2, s2);
        // (2.1; 2.9) rounds to (2; 3), which is both the end of step 1 and the start of step 2. It
        // must be read as the other end of step 2's segment and not as a point of another step.
        a.answered(at(2, 30), lesson::press::kBehind, {2.1, 2.9}, 2, s2, 1);
        a.answered(at(3), lesson::press::kTarget, {5, 0}, 2, s2, 2);
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));

        const std::vector<classview::Row> rows = classview::classRows(reader.records(), at(4));
        QCOMPARE(rows.size(), std::size_t(1));
        // The wrong press in between costs no step: both are done, with one mistake beside them.
        QCOMPARE(rows[0].stepsDone, 2);
        QCOMPARE(rows[0].mistakes, 1);
        QCOMPARE(rows[0].kinds[int(Mistake::OtherEnd)], 1);

        const QList<QByteArray> lines = classview::csvOf(rows).split('\n');
        // Columns are found by their headings, so they may move but not be renamed. Trimming takes
        // off the carriage return, and cutting at each semicolon works because no value here
        // contains one.
        const QList<QByteArray> head = lines[0].trimmed().split(';'), row = lines[1].trimmed().split(';');
        QCOMPARE(row[head.indexOf("Ошибок")], QByteArray("1"));
        QCOMPARE(row[head.indexOf("Другой конец")], QByteArray("1"));

        const auto pictures = classview::classMistakes(reader.records());
        QCOMPARE(pictures.size(), std::size_t(1));
        QCOMPARE(pictures[0].steps.size(), std::size_t(1));
        const classview::StepMistakes& step = pictures[0].steps[0];
        QCOMPARE(step.step, 2);
        QCOMPARE(step.pupilsWith[int(Mistake::OtherEnd)], 1);
        QCOMPARE(step.all.size(), std::size_t(1));
        QCOMPARE(step.all[0].kind, Mistake::OtherEnd);
        QCOMPARE(classview::summary(step), QStringLiteral("Step 2: 1 of 1 pressed the segment's other end"));
    }

    void summaryPutsTheCommonestFirst() {
        classview::StepMistakes s;
        s.step = 7;
        s.pupils = 24;
        // The smaller count is set first, yet the sentence must begin with 9 of 24. Kinds that no
        // pupil has are left out of it.
        s.pupilsWith[int(Mistake::SignY)] = 2;
        s.pupilsWith[int(Mistake::Swapped)] = 9;
        QCOMPARE(classview::summary(s),
                 QStringLiteral("Step 7: 9 of 24 swapped x and y; 2 of 24 got the sign of y wrong"));
    }
};

QTEST_GUILESS_MAIN(MistakesTest)
#include "classview_mistakes_test.moc"
