// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil's program records: every statement's shape as the class view
// reads it, each press as what it was, and the picture's completion once.
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>

#include "builtin/sheets.h"
#include "lesson/picture_chain.h"
#include "lesson/pupil.h"
#include "lesson/recorder.h"
#include "lesson/statements.h"
#include "lesson/vocabulary.h"
#include "tests/lesson/recorded_window.h"
#include "tests/lesson/presses.h"

namespace {

using testing::RecordedWindow;

// A missing key yields an undefined value and then an empty string, so a statement without a verb
// fails a comparison instead of crashing the test.
QString verbOf(const QJsonObject& s) { return s[u"verb"][u"id"].toString(); }
QJsonObject extensions(const QJsonObject& s) { return s[u"result"][u"extensions"].toObject(); }

// The steps of Краб, in order, whose target a press reaches.
std::vector<int> pressableSteps(const RecordedWindow& d) {
    std::vector<int> steps;
    // Steps count from 1, which leaves 0 free to mean that nothing is revealed yet; pressKinds
    // relies on that. The list comes out in ascending order, so its front is the earliest
    // pressable step.
    for (int s = 1; s <= d.chain->steps(); ++s)
        if (testing::targetPixel(*d.window, *d.chain, s)) steps.push_back(s);
    return steps;
}

}  // namespace

// The window tests drive a RecordedWindow with reveals, presses and clicks, then read back what
// was recorded through statements() and check the JSON. Only durations works without a window,
// calling lesson::duration directly.
class LessonRecordTest : public QObject {
    Q_OBJECT
private slots:
    void statementsHaveTheirShape();
    void pressKinds_data();
    void pressKinds();
    void completedOnce();
    void durations_data();
    void durations();
};

void LessonRecordTest::statementsHaveTheirShape() {
    // One millisecond of slack for the lower bound that each timestamp is held to below.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    RecordedWindow d;
    const std::vector<int> steps = pressableSteps(d);
    QVERIFY(!steps.empty());
    // Everything after this depends on the order of actions, because statements are later picked
    // by index. With steps.front() equal to 2 the list is launched at 0, revealed at 1 and 2, the
    // right answer at 3, the wrong one at 4, then cleared, revealed by Escape and terminated at 5,
    // 6 and 7.
    d.reveal(steps.front());
    d.press(*testing::targetPixel(*d.window, *d.chain, steps.front(), true));
    d.press(*testing::emptyPixel(*d.window));
    d.click(builtin::krab.get().clear.name);
    QTest::keyClick(d.window.get(), Qt::Key_Escape);  // Краб's Esc presses Начать
    d.window->close();
    const std::vector<QJsonObject> all = d.statements();

    QStringList verbs;
    for (const QJsonObject& s : all) verbs << verbOf(s);
    QStringList expected{lesson::kLaunched};
    // Revealing step n records n statements, one for each step on the way, not a single one for
    // the jump.
    for (int i = 0; i < steps.front(); ++i) expected << lesson::kRevealed;
    expected << lesson::kAnswered << lesson::kAnswered << lesson::kCleared << lesson::kRevealed << lesson::kTerminated;
    QCOMPARE(verbs, expected);

    // The hash is computed afresh from the bytes of the built-in sheet, so the statements must
    // carry the lowercase hex SHA-256 of exactly that file.
    QFile resource(QStringLiteral(":/sheets/krab.tochkograf.toml"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(resource.readAll(), QCryptographicHash::Sha256).toHex());
    // Requires three digits of milliseconds and a numeric offset at the end: 10:15:00.123+03:00
    // passes, while 10:15:00Z or a time with no offset does not.
    const QRegularExpression offset(QStringLiteral("\\.\\d\\d\\d[+-]\\d\\d:\\d\\d$"));
    QSet<QString> ids;
    // Taken from the first statement and compared with the rest in the loop, so the whole run of
    // the window has to share one registration.
    const QString registration = all.front()[u"context"][u"registration"].toString();
    QVERIFY(!QUuid::fromString(registration).isNull());
    for (const QJsonObject& s : all) {
        const QUuid id = QUuid::fromString(s[u"id"].toString());
        QVERIFY(!id.isNull());
        QCOMPARE(id.version(), QUuid::Random);
        ids.insert(s[u"id"].toString());
        QCOMPARE(s[u"actor"][u"objectType"].toString(), QStringLiteral("Agent"));
        QCOMPARE(s[u"actor"][u"name"].toString(), QStringLiteral("Иванов Пётр"));
        QCOMPARE(s[u"actor"][u"account"][u"homePage"].toString(), QLatin1String(lesson::kHomePage));
        QCOMPARE(s[u"actor"][u"account"][u"name"].toString(), QStringLiteral("7б/Иванов Пётр"));
        QVERIFY(!s[u"verb"][u"display"][u"ru-RU"].toString().isEmpty());
        QCOMPARE(s[u"object"][u"id"].toString(), QStringLiteral("urn:tochkograf:sheet:krab"));
        QCOMPARE(s[u"object"][u"definition"][u"name"][u"ru-RU"].toString(), QStringLiteral("Краб"));
        QCOMPARE(s[u"object"][u"definition"][u"extensions"][lesson::ext::kSheetHash].toString(), hash);
        const QString ts = s[u"timestamp"].toString();
        // Parsing keeps the offset, so the comparison with before and the current time is between
        // instants, not between local clock readings.
        const QDateTime at = QDateTime::fromString(ts, Qt::ISODateWithMs);
        QVERIFY2(at.isValid() && offset.match(ts).hasMatch(), qPrintable(ts));
        QVERIFY(at >= before && at <= QDateTime::currentDateTime());
        const QJsonObject context = s[u"context"].toObject();
        QCOMPARE(context[u"registration"].toString(), registration);
        QCOMPARE(context[u"team"][u"objectType"].toString(), QStringLiteral("Group"));
        QCOMPARE(context[u"team"][u"name"].toString(), QStringLiteral("7б"));
        QVERIFY(context[u"platform"].toString().startsWith(QLatin1String("Tochkograf ")));
        const QJsonObject ext = context[u"extensions"].toObject();
        QCOMPARE(ext[lesson::ext::kComputer].toString(), QSysInfo::machineHostName());
        QCOMPARE(ext[lesson::ext::kAccount].toString(), lesson::login());
        QCOMPARE(ext[lesson::ext::kLayout].toString(), QStringLiteral("A"));
        QCOMPARE(ext[lesson::ext::kSteps].toInt(), static_cast<int>(builtin::krab.get().steps.size()));
    }
    // The set drops duplicates, so equal sizes mean that no two statements share an id.
    QCOMPARE(ids.size(), static_cast<qsizetype>(all.size()));

    // Each verb's own fields.
    const QJsonObject& launched = all[0];
    QVERIFY(!launched.contains("result"));
    // The reveals take indices 1 to steps.front(), so this is the last of them and must name the
    // step that was asked for.
    const QJsonObject& revealed = all[static_cast<std::size_t>(steps.front())];
    QCOMPARE(extensions(revealed)[lesson::ext::kStep].toInt(), steps.front());
    QCOMPARE(extensions(revealed)[lesson::ext::kEquation][u"text"].toString(),
             QString::fromStdString(d.chain->equation(steps.front())->text));
    QCOMPARE(revealed[u"context"][u"extensions"][lesson::ext::kSource].toString(), QStringLiteral("button"));
    const QJsonObject& right = all[static_cast<std::size_t>(steps.front()) + 1];
    QVERIFY(right[u"result"][u"success"].toBool());
    QCOMPARE(right[u"context"][u"extensions"][lesson::ext::kSource].toString(), QStringLiteral("press"));
    // The target drew the equation's segment to the end point it says to press.
    const QJsonArray items = extensions(right)[lesson::ext::kDrawing][u"items"].toArray();
    QVERIFY(!items.isEmpty());
    const QJsonObject last = items.last().toObject();
    // A drawn item ends either in a segment's "to" or in a lone "dot"; whichever is present is
    // compared with the equation's end point.
    const QJsonValue end = last.contains("to") ? last[u"to"] : last[u"dot"];
    QCOMPARE(end.toObject(), extensions(right)[lesson::ext::kEquation][u"to"].toObject());
    QCOMPARE(extensions(right)[lesson::ext::kTarget].toString().isEmpty(), false);
    const QJsonObject& wrong = all[static_cast<std::size_t>(steps.front()) + 2];
    // The default is true so that a statement lacking the success field fails here; with the usual
    // default of false it would pass unnoticed.
    QCOMPARE(wrong[u"result"][u"success"].toBool(true), false);
    QVERIFY(!extensions(wrong).contains(lesson::ext::kTarget));
    QVERIFY(!all[all.size() - 3].contains("result"));  // cleared
    const QJsonObject& escape = all[all.size() - 2];
    QCOMPARE(escape[u"context"][u"extensions"][lesson::ext::kSource].toString(), QStringLiteral("escape"));
    // Clear took the chain back to its beginning, so the reveal made by Escape is step 1 again,
    // whatever step had been reached before.
    QCOMPARE(extensions(escape)[lesson::ext::kStep].toInt(), 1);
    QVERIFY(all.back()[u"result"][u"duration"].toString().startsWith(QLatin1String("PT")));
}

// What the press lands on. It passes through the data table as an int, and aimStep is read only
// for TargetOfStep.
enum class Aim { TargetOfStep, Empty, Grid, Marker, Label };

void LessonRecordTest::pressKinds_data() {
    // Steps are indices into Краб's steps whose target a press reaches.
    QTest::addColumn<int>("revealed");  // that many of them revealed, in order of the chain
    QTest::addColumn<int>("aim");
    QTest::addColumn<int>("aimStep");  // index of the step whose target is pressed
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("success");

    QTest::newRow("the revealed step's target") << 1 << int(Aim::TargetOfStep) << 0 << "target" << true;
    // Index 3 needs at least four pressable steps, which pressKinds checks before it uses the row.
    QTest::newRow("a later step's target") << 1 << int(Aim::TargetOfStep) << 3 << "ahead" << false;
    // Three revealed makes steps[2] the current step, so pressing the target of steps[0] counts as
    // behind.
    QTest::newRow("an earlier step's target") << 3 << int(Aim::TargetOfStep) << 0 << "behind" << false;
    QTest::newRow("a target before Start") << 0 << int(Aim::TargetOfStep) << 0 << "ahead" << false;
    QTest::newRow("misplaced") << 2 << int(Aim::Empty) << 0 << "misplaced" << false;
    QTest::newRow("on the grid's black pixel") << 2 << int(Aim::Grid) << 0 << "grid" << false;
    QTest::newRow("the marker dot") << 2 << int(Aim::Marker) << 0 << "marker" << false;
    QTest::newRow("an axis number") << 2 << int(Aim::Label) << 0 << "label" << false;
}

void LessonRecordTest::pressKinds() {
    QFETCH(int, revealed);
    QFETCH(int, aim);
    QFETCH(int, aimStep);
    QFETCH(QString, press);
    QFETCH(bool, success);

    RecordedWindow d;
    const std::vector<int> steps = pressableSteps(d);
    QVERIFY(steps.size() > 3);
    // Up to the revealed one, by the chain's buttons.
    const int last = revealed ? steps[static_cast<std::size_t>(revealed - 1)] : 0;
    d.reveal(last);
    std::optional<QPoint> at;
    switch (Aim(aim)) {
    case Aim::TargetOfStep:
        at = testing::targetPixel(*d.window, *d.chain, steps[static_cast<std::size_t>(aimStep)]);
        break;
    case Aim::Empty: at = testing::emptyPixel(*d.window); break;
    case Aim::Grid: at = testing::gridPixel(*d.window); break;
    case Aim::Marker: at = testing::markerPixel(*d.window); break;
    case Aim::Label: at = testing::labelPixel(*d.window); break;
    }
    // The pixel helpers return an empty optional when they find no suitable pixel; the test must
    // stop here, before the value is dereferenced.
    QVERIFY(at);
    d.press(*at);
    const std::vector<QJsonObject> all = d.statements();
    QVERIFY(!all.empty());
    const QJsonObject& s = all.back();
    QCOMPARE(verbOf(s), QLatin1String(lesson::kAnswered));
    const QJsonObject ext = extensions(s);
    QCOMPARE(ext[lesson::ext::kPress].toString(), press);
    QCOMPARE(s[u"result"][u"success"].toBool(), success);
    // The statement's step is the revealed one, not the one aimed at. For a later step's target
    // kStep is steps[0] while kTargetStep is steps[3].
    QCOMPARE(ext[lesson::ext::kStep].toInt(), last);
    // Before Start there is no current step, so the statement must leave the equation out
    // altogether.
    QCOMPARE(ext.contains(lesson::ext::kEquation), last > 0);
    QCOMPARE(ext[lesson::ext::kPixel].toObject(), (QJsonObject{{"x", at->x()}, {"y", at->y()}}));
    // The expected plane point is worked out from the pressed pixel, by way of twips, under layout
    // A, the same layout the statements name.
    const records::PlanePoint p =
        lesson::planeOf(records::Layout::A, {records::twipsOf(at->x()), records::twipsOf(at->y())});
    QCOMPARE(ext[lesson::ext::kPoint].toObject(), (QJsonObject{{"x", p.x}, {"y", p.y}}));
    // A target pressed out of turn is still identified and its drawing recorded, though success is
    // false for it.
    if (Aim(aim) == Aim::TargetOfStep) {
        QCOMPARE(ext[lesson::ext::kTargetStep].toInt(), steps[static_cast<std::size_t>(aimStep)]);
        QVERIFY(ext.contains(lesson::ext::kDrawing));
    } else {
        QVERIFY(!ext.contains(lesson::ext::kTarget));
    }
}

void LessonRecordTest::completedOnce() {
    RecordedWindow d;
    const auto reach = d.window->session().pressPoints();
    // Nothing is revealed first, so these presses come before Start; the picture must still
    // complete once its reachable targets are drawn.
    auto pressAll = [&] {
        for (int t : d.chain->reachableTargets())
            d.press({records::pixelOf(reach[t]->x), records::pixelOf(reach[t]->y)});
    };
    pressAll();
    // Reads the statements anew at each call, so the same lambda serves before and after Clear.
    auto completions = [&] {
        std::vector<QJsonObject> done;
        for (const QJsonObject& s : d.statements())
            if (verbOf(s) == QLatin1String(lesson::kCompleted)) done.push_back(s);
        return done;
    };
    const std::vector<QJsonObject> first = completions();
    QCOMPARE(first.size(), std::size_t(1));
    QVERIFY(first.front()[u"result"][u"success"].toBool());
    QVERIFY(first.front()[u"result"][u"duration"].toString().startsWith(QLatin1String("PT")));
    // Completed right after the last target, not before.
    const std::vector<QJsonObject> all = d.statements();
    // The window is still open, so no terminated statement follows and the completion has to be
    // the very last one.
    QCOMPARE(verbOf(all.back()), QLatin1String(lesson::kCompleted));
    QCOMPARE(verbOf(all[all.size() - 2]), QLatin1String(lesson::kAnswered));

    // Once an attempt: drawn all again after Clear, still the one.
    d.click(builtin::krab.get().clear.name);
    pressAll();
    QCOMPARE(completions().size(), std::size_t(1));
}

void LessonRecordTest::durations_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qint64(0) << "PT0S";
    // 312300 ms is 5 minutes (300000) and 12300 ms, written as 12.3 with the trailing zeros
    // dropped.
    QTest::newRow("minutes and tenths") << qint64(312300) << "PT5M12.3S";
    // Parts that are zero are left out, except that a zero duration keeps its seconds, as PT0S
    // above.
    QTest::newRow("whole hour") << qint64(3600000) << "PT1H";
    // 3723004 ms is 3600000 + 120000 + 3004; the fraction keeps its inner zeros, giving 3.004.
    QTest::newRow("all parts") << qint64(3723004) << "PT1H2M3.004S";
}

void LessonRecordTest::durations() {
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(lesson::duration(ms), text);
}

// The moc include after this is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
QTEST_MAIN(LessonRecordTest)
#include "lesson_record_test.moc"
