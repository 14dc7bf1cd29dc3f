// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record reader against files written as the format lays them out, and
// against what anyone with write access to the share could put there.
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "classview/reader_limits.h"
#include "classview/reader.h"
#include "fixtures/records.h"
#include "fixtures/times.h"

using fixtures::Eq;
using fixtures::Pupil;

namespace {

const QDate kDay(2026, 12, 31);
// A moment in the hour after 10:00 on kDay, with an offset of 3 * 3600 = 10800 seconds: at(4) is
// 10:04:00. Both arguments must stay below 60, or QTime is invalid.
QDateTime at(int minute, int second = 0) { return fixtures::atOffset(kDay, QTime(10, minute, second), 3 * 3600); }
const Pupil kPetr{QStringLiteral("Иванов Пётр"), QStringLiteral("7б"), "pc03", "pupil03"};
// The points lie on the line the text names: x=0 gives y=1 and x=2 gives y=3. Tests press near or
// far from the end (2, 3) to get a hit or a miss.
const Eq kStep1{"[0;2] y=x+1", fixtures::Point{0, 1}, fixtures::Point{2, 3}};

// A drawing as a successful press records it: one line item, then one dot. readsAnAttempt() checks
// the items by index, so their order matters.
QJsonObject segment() {
    return {
        {"fill", "#ff0000"},
        {"items",
         QJsonArray{QJsonObject{{"from", fixtures::xy({0, 1})}, {"to", fixtures::xy({2, 3})}, {"colour", "#0000ff"}},
                    QJsonObject{{"dot", fixtures::xy({2, 3})}, {"radius", 60}, {"colour", "#00ff00"}}}}};
}

// Leaves an empty file at the path; QFile closes it on leaving the function. A file already there
// would be truncated. The result is false when it can't be opened, which callers check with
// QVERIFY.
bool touch(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// Finds the first record whose read flag is set, passing over entries that were listed but not
// read. With none, it gives an empty static record, so the reference is valid and the caller's
// comparisons fail instead of the program crashing. Tests call it again after a refresh() instead
// of keeping the reference.
const classview::Record& only(const classview::DayReader& r) {
    static const classview::Record none;
    for (const classview::Record& rec : r.records())
        if (rec.read) return rec;
    return none;
}

}  // namespace

// Each test writes record files into a temporary folder, mostly through fixtures::Attempt, then
// points a DayReader at that folder and at kDay and calls refresh(). What was read is checked
// through records(), what was refused through skipped(), and the cost through lastBytesRead().
// Several tests refresh the same reader again, because it keeps its place in the files and its
// counts between calls. Passing true to refresh() settles the files: a line without its end is
// then given up instead of waited for.
class ReaderTest : public QObject {
    Q_OBJECT
private slots:
    void readsAnAttempt() {
        QTemporaryDir dir;
        fixtures::Attempt a(dir.path(), at(0), kPetr);
        a.launched(at(0));
        a.revealed(at(1), 1, kStep1);
        a.answered(at(2), lesson::press::kGrid, {2, -3}, 1, kStep1);
        // The press is 0.01 off the end of step 1 on both axes, so the point recorded need not
        // equal the target for the answer to be a success.
        a.answered(at(3), lesson::press::kTarget, {2.01, 2.99}, 1, kStep1, 1, segment());
        a.completed(at(4));
        a.terminated(at(5));
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh());
        const classview::Record& r = only(reader);
        QVERIFY(r.read);
        QVERIFY(!r.doubtful);
        const lesson::Attempt& t = r.attempt;
        QCOMPARE(QString::fromStdString(t.pupil), kPetr.name);
        QCOMPARE(QString::fromStdString(t.pupilClass), kPetr.cls);
        // The account is the class and the name joined by a slash.
        QCOMPARE(t.account, std::string("7б/Иванов Пётр"));
        QCOMPARE(t.computer, std::string("pc03"));
        QCOMPARE(t.login, std::string("pupil03"));
        QCOMPARE(t.sheetId, std::string("krab"));
        QCOMPARE(QString::fromStdString(t.sheetName), QStringLiteral("Краб"));
        QCOMPARE(t.steps, 24);
        QCOMPARE(t.launched, at(0));
        QCOMPARE(t.last, at(5));
        QCOMPARE(t.completed, std::optional(at(4)));
        QCOMPARE(t.terminated, std::optional(at(5)));
        // Six statements make four events: the reveal, the two answers and the completion. The
        // launch and the termination only set times of the attempt, and the termination at 10:05
        // is also its last moment.
        QCOMPARE(t.events.size(), std::size_t(4));
        QCOMPARE(t.events[0].kind, lesson::Event::Revealed);
        QCOMPARE(t.events[0].equation->to->y, 3.0);
        const lesson::Event& grid = t.events[1];
        QCOMPARE(grid.press, std::string("grid"));
        QVERIFY(!grid.success);
        QCOMPARE(grid.point.y, -3.0);
        const lesson::Event& hit = t.events[2];
        QVERIFY(hit.success);
        QCOMPARE(hit.targetStep, std::optional(1));
        QVERIFY(hit.drawing);
        QCOMPARE(hit.drawing->fill, (records::Rgb{255, 0, 0}));
        QCOMPARE(hit.drawing->items.size(), std::size_t(2));
        QCOMPARE(hit.drawing->items[1].kind, records::Item::Dot);
        QCOMPARE(hit.drawing->items[1].radius, 60);
        QCOMPARE(hit.drawing->items[0].colour, (records::Rgb{0, 0, 255}));
        QCOMPARE(t.events[3].kind, lesson::Event::Completed);
        QCOMPARE(reader.skipped(), 0);
    }

    // A refresh reads what was appended, and only that.
    void readsOnlyWhatWasAppended() {
        QTemporaryDir dir;
        fixtures::Attempt a(dir.path(), at(0), kPetr);
        a.launched(at(0));
        // The counter serves as the seconds, so it has to stay below 60. The presses are alike but
        // for their time, and all 50 count as events of their own.
        for (int i = 0; i < 50; ++i) a.answered(at(1, i), lesson::press::kMisplaced, {1, 1}, 1, kStep1);
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh());
        QCOMPARE(only(reader).attempt.events.size(), std::size_t(50));
        QVERIFY(reader.refresh());
        // Nothing was appended since the first refresh, so not even the old lines may be read
        // again.
        QCOMPARE(reader.lastBytesRead(), 0);
        const QByteArray line = a.answered(at(2), lesson::press::kMarker, {-8, 6}, 1, kStep1);
        QVERIFY(reader.refresh());
        // The fixture returns the statement without its newline, and the reader consumes that byte
        // too, hence the 1.
        QCOMPARE(reader.lastBytesRead(), line.size() + 1);
        QCOMPARE(only(reader).attempt.events.size(), std::size_t(51));
        QCOMPARE(only(reader).attempt.events.back().press, std::string("marker"));
    }

    // A line still being written is waited for; one given up is skipped and
    // what follows it kept.
    void waitsForACutLine() {
        QTemporaryDir dir;
        fixtures::Attempt a(dir.path(), at(0), kPetr);
        a.launched(at(0));
        const QByteArray whole = QJsonDocument(a.statement(lesson::kCleared, at(1), {})).toJson(QJsonDocument::Compact);
        // Forty bytes and no newline: the start of a statement whose rest is still to come. A
        // plain refresh() must neither count it as skipped nor make an event of it.
        a.raw(whole.left(40));
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh());
        QCOMPARE(reader.skipped(), 0);
        QCOMPARE(only(reader).attempt.events.size(), std::size_t(0));
        // The rest arrives with its newline, and the two pieces have to be joined into one
        // statement. This fails if the reader moves past the first 40 bytes without keeping them.
        a.raw(whole.mid(40) + '\n');
        QVERIFY(reader.refresh());
        QCOMPARE(reader.skipped(), 0);
        QCOMPARE(only(reader).attempt.events.size(), std::size_t(1));

        // Cut for good: skipped on settling, the next line read whole.
        a.raw(whole.left(70));
        // With true the reader stops waiting, so the 70 bytes without a newline count as one
        // skipped line.
        QVERIFY(reader.refresh(true));
        QCOMPARE(reader.skipped(), 1);
        a.cleared(at(2));
        // The line given up must not be counted a second time, nor spoil the statement after it:
        // skipped stays at 1 and the events go from 1 to 2.
        QVERIFY(reader.refresh());
        QCOMPARE(reader.skipped(), 1);
        QCOMPARE(only(reader).attempt.events.size(), std::size_t(2));
    }

    // A writer killed in a line, then another append to the same file
    // before the reader gave the cut line up: the whole statement survives.
    void keepsTheLineAfterACutOne() {
        QTemporaryDir dir;
        fixtures::Attempt a(dir.path(), at(0), kPetr);
        a.launched(at(0));
        // The first 100 bytes of a statement, with no newline. Unlike in waitsForACutLine(), the
        // next statement is written before the reader first looks at the file.
        a.raw(QJsonDocument(a.statement(lesson::kCleared, at(1), {})).toJson(QJsonDocument::Compact).left(100));
        a.cleared(at(2));
        classview::DayReader reader(dir.path(), kDay);
        // No settling is needed here: with another statement behind it, the cut line can no longer
        // be completed and is counted at once.
        QVERIFY(reader.refresh());
        QCOMPARE(reader.skipped(), 1);
        QCOMPARE(only(reader).firstSkipped, 2);
        QCOMPARE(only(reader).attempt.events.size(), std::size_t(1));
        QCOMPARE(only(reader).attempt.events[0].at, at(2));
    }

    // Rows come in two forms. A row without an equals sign goes into the file as it stands, apart
    // from the word long; a row of the form key=value picks one change to a good statement. A raw
    // row must therefore hold no equals sign, or it would be taken for a change that matches no
    // key, and a good statement would be written instead.
    void skipsWhatItCannotRead_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not JSON") << QByteArray("hello");
        QTest::newRow("an array") << QByteArray("[1,2]");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("no id") << QByteArray("{\"verb\":{\"id\":\"http://adlnet.gov/expapi/verbs/launched\"}}");
        QTest::newRow("bytes that are no UTF-8") << QByteArray("{\"id\":\"\xff\xfe\"}");
        // The rest change one field of a good statement.
        QTest::newRow("unknown verb") << QByteArray("verb.id=urn:x");
        QTest::newRow("no timestamp") << QByteArray("timestamp=");
        QTest::newRow("a name of 201 characters") << QByteArray("name=") + QByteArray(201, 'a');
        QTest::newRow("another activity") << QByteArray("object.id=http://example.org/x");
        // For point.x, step and fill the text after the equals sign only describes the row: the
        // branch in skipsWhatItCannotRead() sets its own JSON value. To try another value, change
        // it there as well.
        QTest::newRow("a point far off") << QByteArray("point.x=1e300");
        QTest::newRow("a step of a half") << QByteArray("step=1.5");
        QTest::newRow("a colour that is none") << QByteArray("fill=red");
        QTest::newRow("an unknown press") << QByteArray("press=nowhere");
        QTest::newRow("layout D") << QByteArray("layout=D");
        QTest::newRow("a line over the limit") << QByteArray("long");
    }
    void skipsWhatItCannotRead() {
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        fixtures::Attempt a(dir.path(), at(0), kPetr);
        a.launched(at(0));
        QJsonObject s = a.statement(lesson::kAnswered, at(1), {});
        QJsonObject result{{"success", true},
                           {"extensions", QJsonObject{{lesson::ext::kPress, "target"},
                                                      {lesson::ext::kPoint, fixtures::xy({2, 3})},
                                                      {lesson::ext::kPixel, QJsonObject{{"x", 1}, {"y", 2}}},
                                                      {lesson::ext::kStep, 1},
                                                      {lesson::ext::kDrawing, segment()}}}};
        // Sets one extension of the result. Qt's JSON objects are values, so toObject() gives a
        // copy; the changed copy has to be stored back or the change is lost.
        auto ext = [&](const char* key, const QJsonValue& v) {
            QJsonObject x = result["extensions"].toObject();
            x[key] = v;
            result["extensions"] = x;
        };
        // Without an equals sign indexOf() gives -1, so mid(0) yields the whole line. That does no
        // harm, as value is used only in branches that matched a key.
        const QByteArray value = line.mid(line.indexOf('=') + 1);
        QByteArray bad = line;
        if (line.startsWith("verb.id=")) s["verb"] = QJsonObject{{"id", QString(value)}};
        else if (line.startsWith("timestamp=")) s["timestamp"] = QString(value);
        else if (line.startsWith("name="))
            s["actor"] = QJsonObject{{"name", QString(value)}, {"account", QJsonObject{{"name", "x"}}}};
        else if (line.startsWith("object.id=")) s["object"] = QJsonObject{{"id", QString(value)}};
        else if (line.startsWith("point.x=")) ext(lesson::ext::kPoint, QJsonObject{{"x", 1e300}, {"y", 0}});
        else if (line.startsWith("step=")) ext(lesson::ext::kStep, 1.5);
        else if (line.startsWith("fill="))
            ext(lesson::ext::kDrawing, QJsonObject{{"fill", "red"}, {"items", QJsonArray()}});
        else if (line.startsWith("press=")) ext(lesson::ext::kPress, QString(value));
        else if (line.startsWith("layout=")) {
            // The layout sits two objects deep, so both copies are stored back, the inner one
            // first.
            QJsonObject c = s["context"].toObject(), x = c["extensions"].toObject();
            x[lesson::ext::kLayout] = QString(value);
            c["extensions"] = x;
            s["context"] = c;
        } else if (line == "long") {
            // The value alone is as long as a whole line may be, so with the rest of the statement
            // around it the line is certain to be over the limit.
            ext(lesson::ext::kTarget, QString(int(classview::kMaxLineBytes), 'x'));
        }
        // Only here does the changed statement replace the text of the row; raw rows keep their
        // own bytes, including those that are not valid JSON or UTF-8.
        if (line.contains('=') || line == "long") {
            s["result"] = result;
            bad = QJsonDocument(s).toJson(QJsonDocument::Compact);
        }
        // For the empty row this writes a bare newline, and that too must count as a skipped line.
        a.raw(bad + '\n');
        a.cleared(at(2));
        // The good statement the changes were made to is read.
        QJsonObject good = a.statement(lesson::kAnswered, at(3), {});
        // The same result as above without any change. It proves that the skip is due to the one
        // altered field and not to something the reader would refuse in each case.
        good["result"] = QJsonObject{{"success", true},
                                     {"extensions", QJsonObject{{lesson::ext::kPress, "target"},
                                                                {lesson::ext::kPoint, fixtures::xy({2, 3})},
                                                                {lesson::ext::kPixel, QJsonObject{{"x", 1}, {"y", 2}}},
                                                                {lesson::ext::kStep, 1},
                                                                {lesson::ext::kDrawing, segment()}}}};
        a.append(good);
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh());
        QCOMPARE(reader.skipped(), 1);
        QCOMPARE(only(reader).attempt.skipped, 1);
        QCOMPARE(only(reader).firstSkipped, 2);
        QCOMPARE(only(reader).attempt.events.size(), std::size_t(2));
        // Event 0 is the clear and event 1 the good answer, which must still carry both items of
        // segment().
        QCOMPARE(only(reader).attempt.events[1].drawing->items.size(), std::size_t(2));
    }

    // Delivered twice after the share came back: read once.
    void readsAStatementOnce() {
        QTemporaryDir dir;
        fixtures::Attempt a(dir.path(), at(0), kPetr);
        a.launched(at(0));
        const QByteArray line = a.answered(at(1), lesson::press::kMisplaced, {1, 1}, 1, kStep1);
        // The very same bytes again. The repeat is dropped quietly: it adds no event and is no
        // skipped line either.
        a.raw(line + '\n');
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh());
        QCOMPARE(only(reader).attempt.events.size(), std::size_t(1));
        QCOMPARE(reader.skipped(), 0);
    }

    // Puts four offenders into one day and checks the exact number of skips they cause, then that
    // a second refresh neither reads nor counts them again.
    void keepsWithinItsLimits() {
        QTemporaryDir dir;
        // More lines than a file may have: the rest are counted.
        fixtures::Attempt lines(dir.path(), at(0), kPetr);
        const QByteArray cleared =
            QJsonDocument(lines.statement(lesson::kLaunched, at(0), {})).toJson(QJsonDocument::Compact);
        QByteArray many;
        // Each line is unreadable in itself, so all of them count, those within the limit as well
        // as the 3 beyond it.
        for (int i = 0; i < classview::kMaxLinesPerFile + 3; ++i) many += "x\n";
        lines.raw(many);
        // Past the size limit: not read beyond it.
        fixtures::Attempt big(dir.path(), at(1), kPetr);
        // With its newline a junk line takes 1001 bytes, the divisor used for bigSkips below.
        const QByteArray junk(1000, 'j');
        QByteArray huge;
        while (huge.size() < qsizetype(classview::kMaxFileBytes) + 5000) huge += junk + '\n';
        big.raw(huge);
        // A pipe named like a record, and a name too long to be one.
        const QString day = QDir(dir.path()).filePath("2026-12-31");
        // Opening a pipe for reading normally blocks until someone opens it for writing, so a
        // reader that took it for a plain file could hang here. The day's folder must already
        // exist, since mkfifo() creates no folders.
        QCOMPARE(::mkfifo(QFile::encodeName(day + "/pipe.jsonl").constData(), 0600), 0);
        // The extension comes on top of kMaxNameChars characters, which makes the name 6 too long.
        QFile longName(day + '/' + QString(classview::kMaxNameChars, 'n') + ".jsonl");
        QVERIFY(longName.open(QIODevice::WriteOnly));
        longName.close();
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        const int lineSkips = classview::kMaxLinesPerFile + 3;
        // The whole lines that fit, one for the line the limit cuts, and one for all that lies
        // beyond. With a limit of 5000 bytes, for example, 5000 / 1001 gives 4 whole lines, so 6
        // skips.
        const int bigSkips =
            int(classview::kMaxFileBytes / (junk.size() + 1)) + 1 /* cut at the limit */ + 1 /* the rest */;
        // The last two are the pipe and the long name, one skip each.
        QCOMPARE(reader.skipped(), lineSkips + bigSkips + 1 + 1);
        QVERIFY(reader.refresh(true));
        QCOMPARE(reader.lastBytesRead(), 0);
        QCOMPARE(reader.skipped(), lineSkips + bigSkips + 2);
    }

    void readsAtMostTheFilesADayMayHave() {
        QTemporaryDir dir;
        const QString day = QDir(dir.path()).filePath("2026-12-31");
        QVERIFY(QDir().mkpath(day));
        // The number goes into both the computer and the login, so each file has a writer of its
        // own and only the limit per day is reached, not the one per writer.
        for (int i = 0; i < classview::kMaxFilesPerDay + 2; ++i)
            QVERIFY(touch(QStringLiteral("%1/pc%2_p%2_100000_1_00000000.jsonl").arg(day).arg(i)));
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh());
        QCOMPARE(int(reader.records().size()), classview::kMaxFilesPerDay);
        QCOMPARE(reader.skipped(), 2);
        QVERIFY(reader.refresh());
        // Still 2 and not 4: files over the limit are not counted anew on each refresh.
        QCOMPARE(reader.skipped(), 2);
    }

    // A flood of files costs only the rows of the computer and login that
    // its names give (or of names in no writer's form); every file left
    // unread is counted, once, and the classmates' records are all read.
    void aFloodCostsOnlyItsWriter_data() {
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("skipped");
        const int perWriter = classview::kMaxFilesPerWriter;
        // All these names give the same computer and login, so they share one writer's allowance,
        // and each file beyond it is a skip.
        QTest::newRow("100000 empty files of one pupil")
            << 100000 << "pc09_p09_100000_%1_00000000.jsonl" << 100000 - perWriter;
        // Names over the length limit use up no allowance at all, so all 20000 are counted as
        // skipped.
        QTest::newRow("20000 names too long") << 20000 << QString(classview::kMaxNameChars, 'n') + "%1.jsonl" << 20000;
        // Names that give no computer and login share one allowance among themselves, as if they
        // came from a single writer.
        QTest::newRow("names in no writer's form") << 3000 << "junk%1.jsonl" << 3000 - perWriter;
    }
    void aFloodCostsOnlyItsWriter() {
        QFETCH(int, files);
        QFETCH(QString, name);
        QFETCH(int, skipped);
        QTemporaryDir dir;
        const QString day = QDir(dir.path()).filePath("2026-12-31");
        QVERIFY(QDir().mkpath(day));
        // These three and the late one below are the 4 records that must be read. Their computers,
        // pc00 to pc03, differ from the pc09 in the flood's names.
        for (int i = 0; i < 3; ++i) {
            fixtures::Attempt a(dir.path(), at(i),
                                {QStringLiteral("Ученик %1").arg(i), "7б", "pc0" + QString::number(i), "p"});
            a.launched(at(i));
        }
        for (int i = 0; i < files; ++i) QVERIFY(touch(day + '/' + name.arg(i)));
        // Written after the flood, so a reader that simply took files until it was full could miss
        // it.
        fixtures::Attempt late(dir.path(), at(9), kPetr);
        late.launched(at(9));
        classview::DayReader reader(dir.path(), kDay);
        // The second round makes sure that the files left unread are not counted twice and that no
        // classmate's record is lost.
        for (int refresh = 0; refresh < 2; ++refresh) {
            QVERIFY(reader.refresh(true));
            int read = 0;
            for (const classview::Record& r : reader.records()) read += r.read ? 1 : 0;
            QCOMPARE(read, 4);
            QCOMPARE(reader.skipped(), skipped);
        }
    }

    // A day's folder that is a link (to a teacher's own folder, say) is
    // refused as a record file that is one is, and says so.
    void refusesADayThatIsALink() {
        QTemporaryDir dir, elsewhere;
        fixtures::Attempt a(elsewhere.path(), at(0), kPetr);
        a.launched(at(0));
        // The link's target holds a good record, so a reader that followed it would return one
        // instead of an error.
        QVERIFY(QFile::link(QDir(elsewhere.path()).filePath("2026-12-31"), QDir(dir.path()).filePath("2026-12-31")));
        classview::DayReader reader(dir.path(), kDay);
        QString error;
        QVERIFY(!reader.refresh(true, &error));
        QVERIFY(error.contains("2026-12-31"));
        QVERIFY(reader.records().empty());
    }

    // Who wrote it stays visible whatever the file claims.
    void showsWhoWroteIt() {
        QTemporaryDir dir;
        Pupil forger = kPetr;
        forger.computer = "pc09";
        forger.login = "pupil09";
        fixtures::Attempt a(dir.path(), at(0), forger);
        a.launched(at(0));
        // The new name gives pc03 and pupil03, while the statements inside still give pc09 and
        // pupil09.
        const QString claimed = QFileInfo(a.path()).dir().filePath("pc03_pupil03_095959_1_00000000.jsonl");
        QVERIFY(QFile::rename(a.path(), claimed));
        fixtures::Attempt honest(dir.path(), at(0), kPetr);
        honest.launched(at(0));
        // The other way round: the file's name and first line agree, but its second line is a
        // statement made by the forger's attempt. One such line is enough to make the record
        // doubtful.
        honest.raw(QJsonDocument(a.statement(lesson::kCleared, at(1), {})).toJson(QJsonDocument::Compact) + '\n');
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh());
        int seen = 0, forged = 0;
        for (const classview::Record& r : reader.records()) {
            QVERIFY(r.doubtful);
            if (r.attempt.file.find("pc03_pupil03_095959") != std::string::npos) {
                // The record shows the computer and login from the statements, not those its file
                // name claims.
                QCOMPARE(r.attempt.computer, std::string("pc09"));
                QCOMPARE(r.attempt.login, std::string("pupil09"));
                ++forged;
            }
            ++seen;
        }
        QCOMPARE(seen, 2);
        QCOMPARE(forged, 1);
    }

    // Another day's records cost nothing, and a file cut short is read again.
    void readsOnlyItsDay() {
        QTemporaryDir dir;
        fixtures::Attempt yesterday(dir.path(), at(0).addDays(-1), kPetr);
        yesterday.launched(at(0).addDays(-1));
        fixtures::Attempt today(dir.path(), at(0), kPetr);
        today.launched(at(0));
        today.cleared(at(1));
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh());
        QCOMPARE(reader.records().size(), std::size_t(1));
        QCOMPARE(reader.records()[0].attempt.events.size(), std::size_t(1));
        QFile f(today.path());
        // Empties the file behind the reader's back, so the place it had reached no longer exists.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.close();
        today.launched(at(2));
        QVERIFY(reader.refresh());
        // What was read before is dropped, not added to: the clear is gone and the launch moves
        // from 10:00 to 10:02.
        QCOMPARE(reader.records()[0].attempt.events.size(), std::size_t(0));
        QCOMPARE(reader.records()[0].attempt.launched, at(2));
        classview::DayReader none(dir.path(), kDay.addDays(1));
        // A day without a folder is no error, only a day without records.
        QVERIFY(none.refresh());
        QVERIFY(none.records().empty());
    }
};

QTEST_GUILESS_MAIN(ReaderTest)
#include "classview_reader_test.moc"
