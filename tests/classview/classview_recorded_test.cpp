// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class view's mistakes of presses a pupil's program recorded: Краб's
// window with its recorder, read back from the class's folder as the class
// view reads it.
#include <QFileInfo>
#include <QTest>

#include "classview/class_table.h"
#include "classview/mistakes.h"
#include "classview/reader.h"
#include "engine/plane.h"
#include "lesson/vocabulary.h"
#include "tests/lesson/recorded_window.h"

class RecordedMistakesTest : public QObject {
    Q_OBJECT
private slots:
    // Where a step starts at the point the step before ended, that point
    // pressed again once the step is revealed: step 1's target, drawn
    // already, draws nothing new, and the press is the other end.
    void theStartPressedAgainIsTheOtherEnd() {
        testing::RecordedWindow d;
        const lesson::Chain& chain = *d.chain;
        auto continues = [&](int s) {
            const auto& e = chain.equation(s);
            const auto& next = chain.equation(s + 1);
            return e && e->to && next && next->from && classview::nodeOf(*next->from) == classview::nodeOf(*e->to);
        };
        int step = 1;
        while (step < chain.steps() && !continues(step)) ++step;
        QVERIFY(step < chain.steps());
        const records::PlanePoint end = *chain.equation(step)->to;
        const engine::TwipPointF t = engine::toTwips(records::Layout::A, end);
        const QPoint node(records::pixelOf(t.x), records::pixelOf(t.y));

        d.reveal(step);
        d.press(node);
        d.reveal(step + 1);
        d.press(node);
        const std::vector<QJsonObject> all = d.statements();
        QVERIFY(all.size() >= 2);
        const QJsonObject again = all.back()[u"result"][u"extensions"].toObject();
        QCOMPARE(again[lesson::ext::kPress].toString(), QLatin1String(lesson::press::kBehind));

        const QString day = QFileInfo(d.recorder->writer().recordFile()).dir().dirName();
        classview::DayReader reader(d.folder, QDate::fromString(day, QStringLiteral("yyyy-MM-dd")));
        QVERIFY(reader.refresh(true));
        const std::vector<classview::Row> rows = classview::classRows(reader.records(), QDateTime::currentDateTime());
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].mistakes, 1);
        QCOMPARE(rows[0].kinds[int(classview::Mistake::OtherEnd)], 1);
    }
};

QTEST_MAIN(RecordedMistakesTest)
#include "classview_recorded_test.moc"
