// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Invariants every sheet keeps; they catch slips in a sheet's tables.
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <set>
#include <string>

#include "engine/plane.h"
#include "builtin/sheets.h"

using namespace records;

using namespace engine;

// Runs structural checks over the built-in sheets. The three data-driven tests share one table, so
// Qt Test calls each of them once per sheet, under that sheet's alias, and a failure names the
// sheet. The last test has no data function and runs once over the whole list.
class SheetsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a test with the slot of the same name plus "_data" and doesn't run such slots
    // as tests, so a new per-sheet test needs its own forwarder to this one.
    void invariants_data();
    void uniqueNamesAndOrder();
    void uniqueNamesAndOrder_data() { invariants_data(); }
    void stepChain();
    void stepChain_data() { invariants_data(); }
    void targets();
    void targets_data() { invariants_data(); }
    void everyProgramIsListed();

private:
    const Sheet* sheet() const;
};

// A row carries only an index, which the test looks up again later, so builtin::all() must keep
// its order between calls.
void SheetsTest::invariants_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < builtin::all().size(); ++i)
        QTest::newRow(builtin::all()[i]->alias.c_str()) << static_cast<int>(i);
}

// QFETCH reads the current data row, so this works only inside a test whose table has the "index"
// column.
const Sheet* SheetsTest::sheet() const {
    QFETCH(int, index);
    return builtin::all()[index];
}

// Every control of the sheet's tables, with how many times each is defined.
static std::map<std::string, int> definedControls(const Sheet& s) {
    std::map<std::string, int> names;
    ++names[s.start.name];
    ++names[s.clear.name];
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
        // The first step's button is the start button, already counted above; counting it again
        // would report a false duplicate. stepChain() checks that the two names agree.
        if (i > 0) ++names[s.steps[i].button];
        for (const EquationLabel& e : s.steps[i].reveals) ++names[e.name];
    }
    for (const StaticLabel& l : s.labels) ++names[l.name];
    for (const Target& t : s.targets) ++names[t.name];
    return names;
}

void SheetsTest::uniqueNamesAndOrder() {
    const Sheet& s = *sheet();
    const auto names = definedControls(s);
    // A count of 2 means that two tables define the same name, or one table defines it twice.
    for (const auto& [name, count] : names) QVERIFY2(count == 1, name.c_str());

    std::map<std::string, int> inOrder;
    for (const std::string& n : s.order) ++inOrder[n];
    for (const auto& [name, count] : inOrder) {
        QVERIFY2(count == 1, ("listed twice: " + name).c_str());
        QVERIFY2(names.count(name), ("unknown in the order: " + name).c_str());
    }
    // With the loop above, this makes the order a permutation of the defined controls: nothing
    // repeated, unknown or left out.
    for (const auto& [name, count] : names) QVERIFY2(inOrder.count(name), ("missing from the order: " + name).c_str());

    // A group element carries its index: "ly5(0)".
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(\\([0-9]+\\))?$"));
    for (const auto& [name, count] : names)
        QVERIFY2(shape.match(QString::fromStdString(name)).hasMatch(), name.c_str());
}

void SheetsTest::stepChain() {
    const Sheet& s = *sheet();
    QVERIFY(!s.steps.empty());
    QCOMPARE(QString::fromUtf8(s.steps.front().button), QString::fromUtf8(s.start.name));
    QCOMPARE(QString::fromUtf8(s.steps.front().caption), QStringLiteral("Начать"));
    QCOMPARE(s.steps.front().at, s.start.at);
    QCOMPARE(QString::fromUtf8(s.start.caption), QStringLiteral("Начать"));
    QCOMPARE(QString::fromUtf8(s.clear.caption), QStringLiteral("Очистить"));

    std::map<std::string, int> nextOf, revealedBy;
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
        const Step& step = s.steps[i];
        if (i > 0) QCOMPARE(QString::fromUtf8(step.caption), QStringLiteral("Шаг %1").arg(i + 1));
        const bool last = i + 1 == s.steps.size();
        // Checks both directions: the last step has no next, and every other step has one. A
        // failed QVERIFY2 leaves the test, so the dereference below is reached only when next is
        // set.
        QVERIFY2(last == !step.next, step.button.c_str());
        if (!last) {
            QCOMPARE(QString::fromStdString(*step.next), QString::fromStdString(s.steps[i + 1].button));
            ++nextOf[*step.next];
        }
        QVERIFY2(!step.reveals.empty() && step.reveals.size() <= 4, step.button.c_str());
        for (const EquationLabel& e : step.reveals) ++revealedBy[e.name];
    }
    // Starts at 1 because no step leads to the first. A button that is never a next reads as 0
    // here and fails; one shared by two later steps reads as 2.
    for (std::size_t i = 1; i < s.steps.size(); ++i)
        QVERIFY2(nextOf[s.steps[i].button] == 1, s.steps[i].button.c_str());
    for (const auto& [name, count] : revealedBy) QVERIFY2(count == 1, name.c_str());
}

void SheetsTest::targets() {
    const Sheet& s = *sheet();
    const PlaneGeometry& g = planeGeometry(s.layout);
    QVERIFY(!s.targets.empty());
    for (const Target& t : s.targets) {
        int dots = 0;
        for (const Item& item : t.drawing.items) {
            // Sheet points are converted to twips before comparison with the plane's bounds; a
            // point exactly on an edge passes.
            auto onPlane = [&](PlanePoint p) {
                const TwipPointF tw = toTwips(s.layout, p);
                return tw.x >= g.left && tw.x <= g.right && tw.y >= g.top && tw.y <= g.bottom;
            };
            QVERIFY2(onPlane(item.a), t.name.c_str());
            if (item.kind == Item::Segment) QVERIFY2(onPlane(item.b), t.name.c_str());
            if (item.kind == Item::Dot) {
                ++dots;
                QVERIFY2(item.radius >= 30 && item.radius <= 90, t.name.c_str());
            }
        }
        QVERIFY2(dots == 1, t.name.c_str());
        // The hit square lies on the plane, about the target's dot.
        QVERIFY2(t.square.x >= g.left - 100 && t.square.x + 240 <= g.right + 140, t.name.c_str());
        // The slack fits a corner 100 above and left of a dot on the very edge: at the bottom, y =
        // bottom - 100 gives y + 240 = bottom + 140, which just passes.
        QVERIFY2(t.square.y >= g.top - 100 && t.square.y + 240 <= g.bottom + 140, t.name.c_str());
    }
}

// The set hides repeated aliases, so the size comparison catches those, and the equality catches a
// missing or extra sheet. Adding a sheet means extending this list.
void SheetsTest::everyProgramIsListed() {
    const std::set<std::string> expected{"krab",     "dinozavr", "redezoz", "velmor",   "dazerer",
                                         "ruzivazu", "sobaka",   "delfin",  "porosenok"};
    std::set<std::string> listed;
    for (const Sheet* s : builtin::all()) listed.insert(s->alias);
    QCOMPARE(listed.size(), builtin::all().size());
    QVERIFY(listed == expected);
}

QTEST_MAIN(SheetsTest)
#include "sheets_test.moc"
