// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessible tree of a large sheet: a screen reader that walks every
// child, asking each for its place and its name, costs time in proportion to
// the sheet, and the tree follows what the window shows.
#include <QAccessible>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "builtin/sheets.h"
#include "engine/window.h"

using namespace records;

using namespace engine;

namespace {

// The crab with `extra` headings more, each with a caption, laid out in rows
// over the window so that reading order has something to sort.
Sheet withHeadings(int extra) {
    Sheet sheet = builtin::krab;
    for (int i = 0; i < extra; ++i) {
        StaticLabel l{StaticLabel::Heading,
                      "extra" + std::to_string(i),
                      "h" + std::to_string(i),
                      // Rows from the bottom up, so that the order of the sheet is not reading order.
                      {(i % 40) * 200, (extra / 40 - i / 40) * 100},
                      {180, 90}};
        sheet.labels.push_back(l);
    }
    return sheet;
}

// The nanoseconds a walk of the whole tree takes after the Clear button has
// changed what is shown: the least of a few walks, so that a busy machine
// lengthens none of them.
qint64 walk(ExerciseWindow& window, int* children) {
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
    const int clear = window.session().find(window.session().sheet().clear.name);
    qint64 best = -1;
    for (int round = 0; round < 5; ++round) {
        window.button(clear)->click();
        QElapsedTimer timer;
        timer.start();
        const int n = tree->childCount();
        for (int i = 0; i < n; ++i) {
            QAccessibleInterface* c = tree->child(i);
            if (!c || tree->indexOfChild(c) != i || c->text(QAccessible::Name).isNull()) return -1;
        }
        const qint64 took = timer.nsecsElapsed();
        best = best < 0 ? took : std::min(best, took);
        *children = n;
    }
    return best;
}

}  // namespace

class AccessibleTreeTest : public QObject {
    Q_OBJECT

private slots:
    // Ten times the controls cost about ten times the time (a tree rebuilt
    // on every child costs a hundred times): each child's share of the walk
    // may grow at most fourfold.
    void walkIsLinear() {
        const Sheet small = withHeadings(200), large = withHeadings(2000);
        ExerciseWindow smallWindow(small), largeWindow(large);
        int smallChildren = 0, largeChildren = 0;
        const qint64 smallTime = walk(smallWindow, &smallChildren);
        const qint64 largeTime = walk(largeWindow, &largeChildren);
        QVERIFY(smallTime > 0 && largeTime > 0);
        QVERIFY(largeChildren > 2000 && smallChildren > 200);
        const double perChild = (double(largeTime) / largeChildren) / (double(smallTime) / smallChildren);
        QVERIFY2(perChild < 4, qPrintable(QStringLiteral("a child costs %1 times as much in the large tree (%2 ns "
                                                         "for %3 children, %4 ns for %5)")
                                              .arg(perChild)
                                              .arg(largeTime)
                                              .arg(largeChildren)
                                              .arg(smallTime)
                                              .arg(smallChildren)));
    }

    // What the tree holds follows each change of what is shown: a step's
    // button and equations come in, Clear takes them out again, in reading
    // order every time.
    void treeFollowsWhatIsShown() {
        const Sheet sheet = withHeadings(50);
        ExerciseWindow window(sheet);
        window.show();  // a hidden button has no place on the screen
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
        auto names = [&] {  // but the announcer's, last, which says what was done
            QStringList all;
            for (int i = 0; i + 1 < tree->childCount(); ++i) all << tree->child(i)->text(QAccessible::Name);
            return all;
        };
        auto inReadingOrder = [&] {
            // Every child but the plane and the announcer, last, is placed
            // at or after the one before it.
            for (int i = 1; i + 2 < tree->childCount(); ++i) {
                const QRect a = tree->child(i - 1)->rect(), b = tree->child(i)->rect();
                if (b.top() < a.top() || (b.top() == a.top() && b.left() < a.left())) return false;
            }
            return true;
        };
        const QStringList start = names();
        QVERIFY(inReadingOrder());
        QVERIFY(start.contains(QStringLiteral("h49")));

        const Session& s = window.session();
        window.button(s.find(sheet.start.name))->click();
        const QStringList revealed = names();
        QVERIFY(inReadingOrder());
        const Step& first = sheet.steps.front();
        for (const EquationLabel& e : first.reveals)
            QVERIFY2(revealed.contains(QString::fromStdString(e.caption)), qPrintable(revealed.join(u'\n')));
        QCOMPARE(revealed.size(), start.size() + int(first.reveals.size()) + (first.next ? 1 : 0));

        window.button(s.find(sheet.clear.name))->click();
        QCOMPARE(names(), start);
    }
};

QTEST_MAIN(AccessibleTreeTest)

#include "accessible_tree_test.moc"
