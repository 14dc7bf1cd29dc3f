// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Nothing a teacher drew is lost: a save killed half way leaves the old file,
// a full disk says so and leaves the old file, and a drawing of a session
// that was killed is offered back on the next start, with at most the last
// two seconds of it missing, and to no maker but one started after it died.
//
// The same program is its own child in these modes:
//   nothing_lost_test --keep-saving sheet|points SRC_A SRC_B DST
//       reads the two files and saves them to DST in turn until killed
//   nothing_lost_test --draw-and-die
//       draws in a maker window until its recovery file is written, then
//       kills itself
//   nothing_lost_test --draw-at MS,MS,... KILL_MS
//       adds a point at each of those times after its start and kills
//       itself at KILL_MS, telling on stdout when it added each point and
//       when its recovery file was written
//   nothing_lost_test --draw-and-run
//       draws until its recovery file is written, says so, and runs on
//       until it is killed
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/maker/boxes.h"
#include "maker/points_list.h"
#include "maker/recovery.h"
#include "maker/make_sheet.h"
#include "makerui/maker_window.h"
#include "maker/fromsheet.h"
#include "sheetfile/extension.h"
#include "sheetfile/limits.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"

using maker::Point;

namespace {

// A zigzag of `n` points across the plane, shifted by `shift` so that two
// pictures differ everywhere.
maker::Picture zigzag(int n, int shift) {
    maker::Picture p;
    p.title = "Зигзаг";  // a list without one takes its file's name
    p.lines.push_back({});
    for (int i = 0; i < n; ++i)
        p.lines.back().points.push_back(Point::whole(-12 + i % 25, (i % 2 ? 9 : -9) - shift - (i / 25) % 3));
    return p;
}

// As many equations as one window holds: the largest sheet the maker makes.
std::optional<records::Sheet> bigSheet(int shift) {
    for (int n = 400; n > 2; n -= 10)
        if (auto made = maker::makeSheet(zigzag(n, shift), nullptr)) return made;
    return std::nullopt;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray sheetText(const QString& path) {
    sheetfile::Error e;
    const auto file = sheetfile::load(path, &e);
    return file ? QByteArray::fromStdString(sheetfile::write(file->sheet)) : QByteArray();
}

QByteArray pointsText(const QString& path) {
    sheetfile::Error e;
    const auto picture = maker::loadPoints(path, &e);
    return picture ? QByteArray::fromStdString(maker::writePoints(*picture)) : QByteArray();
}

int keepSaving(const char* kind, const QString& a, const QString& b, const QString& dst) {
    const bool sheet = std::strcmp(kind, "sheet") == 0;
    sheetfile::Error e;
    const auto sheetA = sheetfile::load(a, &e), sheetB = sheetfile::load(b, &e);
    const auto pointsA = maker::loadPoints(a, &e), pointsB = maker::loadPoints(b, &e);
    if (sheet ? !sheetA || !sheetB : !pointsA || !pointsB) return 2;
    std::puts("saving");
    std::fflush(stdout);
    for (long i = 0;; ++i) {
        QString why;
        const bool ok = sheet ? sheetfile::save((i % 2 ? sheetB : sheetA)->sheet, dst, &why)
                              : maker::savePoints(i % 2 ? *pointsB : *pointsA, dst, &why);
        if (!ok) return 3;
    }
}

const std::vector<Point> kDrawnAndKilled{Point::whole(0, 0), Point::whole(4, 0), Point::whole(4, 3)};
const std::vector<Point> kDrawnAndRunning{Point::whole(-5, 5), Point::whole(-1, 2)};

// The points --draw-at adds, in turn: a zigzag, no two alike in a row.
Point steadyPoint(int i) { return Point::whole(-9 + i % 19, i % 2 ? 4 : -4); }

void say(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int drawAndDie(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    maker::MakerWindow w;
    for (Point p : kDrawnAndKilled) w.addPoint(p);
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(w.recovery().path()) && t.elapsed() < 10000) QTest::qWait(20);
    ::raise(SIGKILL);
    return 1;
}

int drawAndRun(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    maker::MakerWindow w;
    for (Point p : kDrawnAndRunning) w.addPoint(p);
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(w.recovery().path()) && t.elapsed() < 10000) QTest::qWait(20);
    say("kept " + w.recovery().path().toUtf8());
    QTest::qWait(60000);  // the test kills it long before
    return 1;
}

// A write replaces the file by a new one: a new inode each time.
ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

int drawAt(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    std::vector<qint64> at;
    for (const QByteArray& ms : QByteArray(argv[2]).split(',')) at.push_back(ms.toLongLong());
    const qint64 killAt = QByteArray(argv[3]).toLongLong();
    maker::MakerWindow w;
    const QString path = w.recovery().path();
    say("path " + path.toUtf8());
    QElapsedTimer clock;
    clock.start();
    ino_t written = 0;
    for (std::size_t next = 0;;) {
        // The window writes from its timer, in this thread, while this
        // waits: a write seen here holds every point said before it.
        if (const ino_t now = inodeOf(path); now != 0 && now != written) {
            written = now;
            say("write " + QByteArray::number(clock.elapsed()));
        }
        if (next < at.size() && clock.elapsed() >= at[next]) {
            const qint64 now = clock.elapsed();
            w.addPoint(steadyPoint(static_cast<int>(next++)));
            say("point " + QByteArray::number(now));
        }
        if (next == at.size() && clock.elapsed() >= killAt) break;
        QTest::qWait(5);
    }
    say("kill " + QByteArray::number(clock.elapsed()));
    ::raise(SIGKILL);
    return 1;
}

// A tmpfs of 64 KiB at `dir` for as long as it lives; read-only with
// MS_RDONLY.
class SmallDisk {
public:
    explicit SmallDisk(const QString& dir, unsigned long flags = 0) : dir_(dir.toLocal8Bit()) {
        mounted_ = ::mount("tmpfs", dir_.constData(), "tmpfs", flags, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Fills the disk, then frees `freeBytes` of it again.
    bool fill(const QString& filler, qint64 freeBytes) {
        QFile f(filler);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'x');
        while (f.write(block) == block.size()) {}
        return f.resize(std::max<qint64>(0, f.size() - freeBytes));
    }

private:
    QByteArray dir_;
    bool mounted_ = false;
};

// The recovery files in the folder every maker of this test keeps them in.
QStringList recoveryFiles() {
    QDir dir(maker::Recovery::defaultFolder());
    QStringList files;
    for (const QString& f :
         dir.entryList({QStringLiteral("recovery*") + QLatin1String(sheetfile::kExtension)}, QDir::Files))
        files << dir.filePath(f);
    return files;
}

// What the status bar says of a failed write, or nothing. The bar also says
// where the pointer is; the failure has a label of its own.
QString statusText(const maker::MakerWindow& w) {
    const auto* bar = w.findChild<QStatusBar*>();
    const auto* failure = bar ? bar->findChild<QLabel*>(QStringLiteral("recoveryFailure")) : nullptr;
    if (!failure || bar->isHidden() || failure->isHidden()) return {};
    return failure->text();
}

const QString kOffer = QStringLiteral("A picture was not saved when the maker last ended. Restore it?");

void undo(maker::MakerWindow& w) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QLatin1String("&Undo")) return a->trigger();
    QFAIL("the window has no Undo");
}

}  // namespace

class NothingLostTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each test starts with no recovery file of another, and leaves none.
    void init() {
        const QDir folder(maker::Recovery::defaultFolder());
        for (const QString& f : folder.entryList(QDir::Files)) QFile::remove(folder.filePath(f));
    }
    void cleanupTestCase() { init(); }

    // Killed at random moments while it saves one file over another again
    // and again, the file at the path is always a whole one of the three.
    void aKilledSaveLeavesAWholeFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sheet") << "sheet";
        QTest::newRow("points list") << "points";
    }
    void aKilledSaveLeavesAWholeFile() {
        QFETCH(QString, kind);
        const bool sheet = kind == QLatin1String("sheet");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString a = dir.filePath("a"), b = dir.filePath("b"), dst = dir.filePath("dst");
        QString why;
        auto bigA = bigSheet(0), bigB = bigSheet(1), old = bigSheet(2);
        QVERIFY(bigA && bigB && old);
        if (sheet) {
            QVERIFY(sheetfile::save(*bigA, a, &why) && sheetfile::save(*bigB, b, &why) &&
                    sheetfile::save(*old, dst, &why));
        } else {
            QVERIFY(maker::savePoints(zigzag(2000, 0), a, &why) && maker::savePoints(zigzag(2000, 1), b, &why) &&
                    maker::savePoints(zigzag(2000, 2), dst, &why));
        }
        auto text = sheet ? sheetText : pointsText;
        const QByteArray textA = text(a), textB = text(b), textOld = bytesOf(dst);
        QVERIFY(!textA.isEmpty() && textA != textB && textB != textOld);
        qInfo("%lld bytes a save", static_cast<long long>(textA.size()));

        // One save takes about this long; the kills fall anywhere in a few.
        QElapsedTimer t;
        t.start();
        QVERIFY(sheet ? sheetfile::save(*bigA, dir.filePath("probe"), &why)
                      : maker::savePoints(zigzag(2000, 0), dir.filePath("probe"), &why));
        const qint64 spanUs = std::max<qint64>(4 * t.nsecsElapsed() / 1000, 2000);

        int sawNew = 0;
        for (int round = 0; round < 40; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--keep-saving", kind, a, b, dst});
            QVERIFY(child.waitForReadyRead(10000));
            QVERIFY2(child.readLine().startsWith("saving"), "the child did not start saving");
            ::usleep(static_cast<useconds_t>(QRandomGenerator::global()->bounded(spanUs)));
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            const QByteArray now = bytesOf(dst);
            QVERIFY2(now == textOld || now == textA || now == textB,
                     qPrintable(QStringLiteral("round %1: a file of %2 bytes that is none of the three")
                                    .arg(round)
                                    .arg(now.size())));
            QCOMPARE(text(dst), now);  // and it reads back as it is
            sawNew += now != textOld;
        }
        // The kills did fall after saves, not only before the first.
        QVERIFY(sawNew > 0);
    }

    // A save onto a full disk fails with a message and leaves the old file
    // as it was, with no temporary file left to fill the disk further.
    void aFullDiskSaysSoAndKeepsTheOldFile_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("sheet") << "sheet";
        QTest::newRow("points list") << "points";
        QTest::newRow("the window's Save") << "window";
    }
    void aFullDiskSaysSoAndKeepsTheOldFile() {
        QFETCH(QString, how);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SmallDisk disk(dir.path());
        if (!disk.mounted()) QSKIP("cannot mount a small tmpfs here (not root, or no mount rights)");

        const QString path = dir.filePath(how == QLatin1String("points") ? "old.txt" : "old.tochkograf.toml");
        const maker::Picture small = zigzag(6, 0);
        QString why;
        if (how == QLatin1String("points")) {
            QVERIFY(maker::savePoints(small, path, &why));
        } else {
            const auto made = maker::makeSheet(small, &why);
            QVERIFY(made && sheetfile::save(*made, path, &why));
        }
        const QByteArray before = bytesOf(path);
        // Free room for a part of the new file, not for all of it.
        QVERIFY(disk.fill(dir.filePath("filler"), 8192));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);

        const maker::Picture big = zigzag(how == QLatin1String("points") ? 2000 : 60, 1);
        QString message;
        if (how == QLatin1String("sheet")) {
            const auto made = maker::makeSheet(big, &why);
            QVERIFY(made);
            QVERIFY(!sheetfile::save(*made, path, &message));
            QVERIFY2(message.contains(path), qPrintable(message));
        } else if (how == QLatin1String("points")) {
            QVERIFY(!maker::savePoints(big, path, &message));
        } else {
            maker::MakerWindow w;
            QTemporaryDir elsewhere;
            QVERIFY(maker::savePoints(big, elsewhere.filePath("big.txt"), &why));
            QVERIFY(w.open(elsewhere.filePath("big.txt")));
            w.addPoint(Point::whole(1, 1));  // a change to save
            const maker::Picture drawn = w.editor().picture();
            BoxAnswers boxes(QMessageBox::Ok);
            QVERIFY(!w.saveTo(path));
            QCOMPARE(boxes.texts.size(), 1);
            message = boxes.texts.front();
            QVERIFY2(message.startsWith(QLatin1String("The sheet was not saved: ")), qPrintable(message));
            // The drawing stays, and counts as unsaved.
            QCOMPARE(w.editor().picture(), drawn);
            QVERIFY(w.windowTitle().contains(QLatin1String(" *")));
        }
        QVERIFY2(message.contains(QLatin1String("space"), Qt::CaseInsensitive), qPrintable(message));
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
    }

    // A session killed with its drawing unsaved: the next start offers it,
    // restores it on Yes and forgets it on No.
    void aKilledSessionIsOfferedBack_data() {
        QTest::addColumn<bool>("restore");
        QTest::newRow("restored") << true;
        QTest::newRow("refused") << false;
    }
    void aKilledSessionIsOfferedBack() {
        QFETCH(bool, restore);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--draw-and-die"});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(recoveryFiles().size(), 1);
        const QString path = recoveryFiles().front();

        maker::MakerWindow w;
        BoxAnswers boxes(restore ? QMessageBox::Yes : QMessageBox::No);
        w.offerRecovery();
        QCOMPARE(boxes.texts, QStringList{kOffer});
        if (restore) {
            QCOMPARE(w.editor().picture().lines.size(), std::size_t{1});
            QCOMPARE(w.editor().picture().lines[0].points, kDrawnAndKilled);
            QVERIFY(w.windowTitle().contains(QLatin1String(" *")));  // saved nowhere yet
            // Taken over as this session's own file: a kill now loses nothing.
            QCOMPARE(recoveryFiles(), QStringList{w.recovery().path()});
        } else {
            QVERIFY(w.editor().picture().lines.empty());
            QVERIFY(!QFile::exists(path));
        }
    }

    // What was saved, or closed saved, is not offered again.
    void aSavedDrawingIsNotOffered() {
        QTemporaryDir dir;
        {
            maker::MakerWindow w;
            w.addPoint(Point::whole(1, 1));
            w.addPoint(Point::whole(2, 3));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(w.recovery().path()), 5000);
            QVERIFY(w.saveTo(dir.filePath("s.tochkograf.toml")));
            QVERIFY(!QFile::exists(w.recovery().path()));
            // Drawn again and undone to what the file holds: saved again.
            w.addPoint(Point::whole(5, 3));
            QVERIFY(w.windowTitle().contains(QLatin1String(" *")));
            undo(w);
            QVERIFY(!w.windowTitle().contains(QLatin1String(" *")));
            QTest::qWait(1700);  // longer than the recovery file waits
            QVERIFY(!QFile::exists(w.recovery().path()));
        }
        maker::MakerWindow next;
        BoxAnswers boxes(QMessageBox::Yes);
        next.offerRecovery();
        QVERIFY(boxes.texts.isEmpty());
    }

    // Only the sessions' drawings and points lists are offered, named in any
    // case, the single file of earlier versions too; not their locks, nor
    // anything else the folder holds.
    void onlyRecoveryFilesAreOffered() {
        QTemporaryDir dir;
        const QStringList offered = {"recovery-a.tochkograf.toml", "RECOVERY-B.Tochkograf.TOML",
                                     "recovery.tochkograf.toml", "recovery-c.tochkograf.toml.txt",
                                     "recovery-d.tochkograf.toml.TXT"};
        const QStringList ignored = {"picture.tochkograf.toml",
                                     "recovery-e.toml",
                                     "recovery-f.txt",
                                     "recovery-g.tochkograf.toml.lock",
                                     "recovery-h.tochkograf.toml.bak",
                                     "my recovery.tochkograf.toml"};
        for (const QString& name : offered + ignored) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir().mkdir(dir.filePath("recovery-i.tochkograf.toml")));  // a folder, not a file
        QStringList found;
        for (const maker::LeftDrawing& left : maker::Recovery(dir.path()).leftBehind())
            found << QFileInfo(left.path()).fileName();
        found.sort();
        QStringList expected = offered;
        expected.sort();
        QCOMPARE(found, expected);
    }

    // Killed while drawing, the maker leaves a recovery file that lacks at
    // most the changes of the last two seconds, however steady the drawing:
    // a point a second never pauses long enough for a timer that each
    // change starts anew.
    void aKilledDrawingLosesAtMostTwoSeconds_data() {
        QTest::addColumn<QString>("times");  // of the points, in ms after the start
        QTest::addColumn<int>("killAt");
        QTest::newRow("a point a second") << "0,1000,2000,3000,4000,5000,6000,7000,8000" << 8000;
        QTest::newRow("a late change") << "0,50,100,4000" << 6000;
    }
    void aKilledDrawingLosesAtMostTwoSeconds() {
        QFETCH(QString, times);
        QFETCH(int, killAt);
        constexpr qint64 kMostLost = 2000;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--draw-at", times, QString::number(killAt)});
        QVERIFY(child.waitForFinished(killAt + 20000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // The child's own account, in order: a write holds every point
        // said before it.
        QString path;
        std::vector<qint64> points;     // when each point was added
        std::vector<qint64> keptBy;     // when the first write after it was seen, or -1
        std::size_t lastWriteHeld = 0;  // points the last write held
        qint64 kill = -1;
        int writes = 0;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const qint64 value = line.mid(line.indexOf(' ') + 1).toLongLong();
            if (line.startsWith("path ")) {
                path = QString::fromUtf8(line.mid(5));
            } else if (line.startsWith("point ")) {
                points.push_back(value);
                keptBy.push_back(-1);
            } else if (line.startsWith("write ")) {
                ++writes;
                lastWriteHeld = points.size();
                for (qint64& k : keptBy)
                    if (k < 0) k = value;
            } else if (line.startsWith("kill ")) {
                kill = value;
            }
        }
        QCOMPARE(points.size(), static_cast<std::size_t>(times.count(',') + 1));
        QVERIFY(kill >= killAt);
        QVERIFY2(QFile::exists(path), "the killed session left no recovery file");

        // Each change is written within two seconds, or the kill came sooner.
        qint64 longest = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const qint64 waited = (keptBy[i] < 0 ? kill : keptBy[i]) - points[i];
            QVERIFY2(waited <= kMostLost, qPrintable(QStringLiteral("the point added at %1 ms was %2 two seconds later")
                                                         .arg(points[i])
                                                         .arg(keptBy[i] < 0 ? "lost" : "not kept")));
            longest = std::max(longest, waited);
        }
        qInfo("%d writes; a change waited at most %lld ms to be kept", writes, static_cast<long long>(longest));

        // The next start offers what the last write held: every point
        // but those of the last two seconds, in order.
        maker::MakerWindow w;
        BoxAnswers boxes(QMessageBox::Yes);
        w.offerRecovery();
        QCOMPARE(boxes.texts, QStringList{kOffer});
        QCOMPARE(w.editor().picture().lines.size(), std::size_t{1});
        const std::vector<Point>& kept = w.editor().picture().lines[0].points;
        QCOMPARE(kept.size(), lastWriteHeld);
        for (std::size_t i = 0; i < kept.size(); ++i) QCOMPARE(kept[i], steadyPoint(static_cast<int>(i)));
    }

    // A maker started while another runs is not offered that one's file,
    // and refusing what it is offered leaves that file alone; once the
    // other is killed, the next start offers its drawing.
    void eachRunningMakerKeepsItsOwnFile() {
        QProcess running;
        running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        running.start(QCoreApplication::applicationFilePath(), {"--draw-and-run"});
        QVERIFY(running.waitForReadyRead(20000));
        const QByteArray said = running.readLine().trimmed();
        QVERIFY2(said.startsWith("kept "), said.constData());
        const QString runningFile = QString::fromUtf8(said.mid(5));
        const QByteArray runningBytes = bytesOf(runningFile);
        QVERIFY(!runningBytes.isEmpty());
        auto killRunning = qScopeGuard([&] {
            ::kill(static_cast<pid_t>(running.processId()), SIGKILL);
            running.waitForFinished(10000);
        });

        {
            maker::MakerWindow second;
            BoxAnswers boxes(QMessageBox::Yes);
            second.offerRecovery();
            QCOMPARE(boxes.texts, QStringList());
            QVERIFY(second.editor().picture().lines.empty());
        }

        // A session killed meanwhile: its file is offered, and refused.
        QProcess killed;
        killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        killed.start(QCoreApplication::applicationFilePath(), {"--draw-and-die"});
        QVERIFY(killed.waitForFinished(20000));
        QCOMPARE(recoveryFiles().size(), 2);
        {
            maker::MakerWindow third;
            BoxAnswers boxes(QMessageBox::No);
            third.offerRecovery();
            QCOMPARE(boxes.texts, QStringList{kOffer});
        }
        QCOMPARE(recoveryFiles(), QStringList{runningFile});
        QCOMPARE(bytesOf(runningFile), runningBytes);

        killRunning.dismiss();
        ::kill(static_cast<pid_t>(running.processId()), SIGKILL);
        QVERIFY(running.waitForFinished(10000));
        maker::MakerWindow next;
        BoxAnswers boxes(QMessageBox::Yes);
        next.offerRecovery();
        QCOMPARE(boxes.texts, QStringList{kOffer});
        QCOMPARE(next.editor().picture().lines.size(), std::size_t{1});
        QCOMPARE(next.editor().picture().lines[0].points, kDrawnAndRunning);
    }

    // A recovery file the reader refuses is kept as it is, and the message
    // says where, so that no drawing is deleted unread.
    void aRefusedFileIsKeptAndNamed() {
        QString path;
        {
            maker::MakerWindow w;
            w.addPoint(Point::whole(1, 1));
            w.addPoint(Point::whole(3, 2));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(w.recovery().path()), 5000);
            path = w.recovery().path();
        }
        // Grown past the size a sheet file may have, by a comment.
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        QVERIFY(f.write("# " + QByteArray(sheetfile::kMaxFileBytes, 'x') + "\n") > 0);
        f.close();
        const QByteArray before = bytesOf(path);

        for (int start = 0; start < 2; ++start) {  // and again at the next start
            maker::MakerWindow next;
            BoxAnswers boxes(QMessageBox::Yes);
            next.offerRecovery();
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.front().contains(QLatin1String("cannot be read")), qPrintable(boxes.texts.front()));
            QVERIFY2(boxes.texts.front().contains(QLatin1String("It is kept in ") + QDir::toNativeSeparators(path)),
                     qPrintable(boxes.texts.front()));
            QVERIFY(next.editor().picture().lines.empty());
            QCOMPARE(bytesOf(path), before);
        }
    }

    // A drawing too big for one window makes no sheet, and still is kept:
    // as a points list, offered back with its points, lines and headings.
    void aDrawingNoSheetHoldsIsKeptAsPoints() {
        maker::Picture big;
        for (int i = 0; i < 260; ++i)
            big.lines.push_back({{Point::whole(i % 26 - 13, i / 26 - 6)}, {}, i == 0 ? "Точки" : ""});
        QString why;
        QVERIFY(!maker::makeSheet(big, &why));
        QString path;
        {
            maker::Recovery recovery;
            QVERIFY2(recovery.keep(big, &why), qPrintable(why));
            path = recovery.path();
            QVERIFY(!QFile::exists(path));
            // Left behind as if its maker had been killed: the lock goes with the object.
        }
        maker::Recovery next;
        auto left = next.leftBehind();
        QCOMPARE(left.size(), std::size_t(1));
        QVERIFY2(left.front().path().endsWith(QLatin1String(".txt")), qPrintable(left.front().path()));
        const auto back = left.front().read(&why);
        QVERIFY2(back, qPrintable(why));
        QCOMPARE(back->lines.size(), big.lines.size());
        for (std::size_t i = 0; i < big.lines.size(); ++i) QCOMPARE(back->lines[i].points, big.lines[i].points);
        QCOMPARE(back->lines.front().heading, std::string("Точки"));
        QVERIFY(back->title.empty());  // untitled, as it was: not named for the recovery file
        QVERIFY(next.adopt(left.front()));
        next.discard();
        QVERIFY(recoveryFiles().isEmpty());
        QVERIFY(QDir(maker::Recovery::defaultFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files).isEmpty());
    }

    // A restored picture keeps the title it had; an untitled one that had a
    // file takes the file's name, as its saved sheet does, and one that had
    // none comes back untitled, to take the name of the file it is saved as.
    void aRestoredPictureKeepsItsTitle_data() {
        QTest::addColumn<QString>("title");     // set in the maker
        QTest::addColumn<QString>("file");      // saved as, or opened from (.txt), before the last change
        QTest::addColumn<QString>("restored");  // the restored picture's own title
        QTest::newRow("titled") << "Мой дом"
                                << ""
                                << "Мой дом";
        QTest::newRow("titled, saved") << "Сад"
                                       << "Домик.tochkograf.toml"
                                       << "Сад";
        QTest::newRow("untitled, saved") << ""
                                         << "Домик.tochkograf.toml"
                                         << "Домик";
        QTest::newRow("untitled, never saved") << ""
                                               << ""
                                               << "";
        QTest::newRow("no sheet holds it, untitled") << ""
                                                     << "big"
                                                     << "";
        QTest::newRow("no sheet holds it, from its list") << ""
                                                          << "Домик.txt"
                                                          << "Домик";
    }
    void aRestoredPictureKeepsItsTitle() {
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(QString, restored);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        maker::Picture big;
        for (int i = 0; i < 260; ++i) big.lines.push_back({{Point::whole(i % 26 - 13, i / 26 - 6)}, {}, ""});
        QString why;
        {
            maker::MakerWindow w;
            if (file.endsWith(QLatin1String(".txt"))) {
                QVERIFY(maker::savePoints(big, dir.filePath(file), &why));
                QVERIFY(w.open(dir.filePath(file)));
            } else if (file == QLatin1String("big")) {
                w.editor().replace(big);
            } else {
                w.addPoint(Point::whole(1, 1));
                w.addPoint(Point::whole(2, 3));
                if (!title.isEmpty()) QVERIFY(w.editor().setTitle(title.toStdString()));
                if (!file.isEmpty()) QVERIFY(w.saveTo(dir.filePath(file)));
            }
            w.addPoint(Point::whole(5, 3));  // unsaved
            const QString kept = w.recovery().path();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kept) || QFile::exists(kept + ".txt"), 5000);
        }
        maker::MakerWindow next;
        BoxAnswers boxes(QMessageBox::Yes);
        next.offerRecovery();
        QCOMPARE(boxes.texts, QStringList{kOffer});
        QCOMPARE(QString::fromStdString(next.editor().picture().title), restored);
        const QString shown = restored.isEmpty() ? QString::fromUtf8(maker::kUntitled) : restored;
        QVERIFY2(next.windowTitle().startsWith(shown + " *"), qPrintable(next.windowTitle()));
        if (next.editor().picture().lines.size() > 100) return;  // no sheet holds it
        QVERIFY(next.saveTo(dir.filePath("Сарай.tochkograf.toml")));
        sheetfile::Error e;
        const auto saved = sheetfile::load(dir.filePath("Сарай.tochkograf.toml"), &e);
        QVERIFY2(saved, qPrintable(e.text()));
        QCOMPARE(QString::fromStdString(saved->sheet.caption), restored.isEmpty() ? QStringLiteral("Сарай") : restored);
    }

    // A recovery file that cannot be written says so in the status bar,
    // which the window has only then; once a write succeeds again, the
    // message goes.
    void aFailingWriteShowsInTheStatusBar_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");  // the start of it; a read-only folder's message ends with the folder
        const QString english = QStringLiteral("The drawing cannot be kept for recovery after a crash: ");
        QTest::newRow("full disk") << false << QString() << english;
        QTest::newRow("read-only folder") << true << QString() << english + "cannot write in the folder ";
        QTest::newRow("read-only folder, in Russian")
            << true << "ru" << QStringLiteral("Рисунок не удаётся сохранить на случай сбоя: нельзя записать в папку ");
    }
    void aFailingWriteShowsInTheStatusBar() {
        QFETCH(bool, readOnly);
        QFETCH(QString, language);
        QFETCH(QString, message);
        // The window's message and the recovery file's reason, from their two rooms.
        QTranslator window, core;
        if (!language.isEmpty()) {
            QVERIFY(window.load(QLocale(language), QStringLiteral("makerui"), QStringLiteral("_"),
                                QStringLiteral(":/i18n")));
            QVERIFY(
                core.load(QLocale(language), QStringLiteral("maker"), QStringLiteral("_"), QStringLiteral(":/i18n")));
            QVERIFY(QCoreApplication::installTranslator(&window));
            QVERIFY(QCoreApplication::installTranslator(&core));
        }
        auto untranslate = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&window);
            QCoreApplication::removeTranslator(&core);
        });
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const bool root = ::geteuid() == 0;
        std::optional<SmallDisk> disk;
        if (root || !readOnly) {
            disk.emplace(dir.path(), readOnly ? MS_RDONLY : 0);
            if (!disk->mounted()) QSKIP("cannot mount a small tmpfs here (not root, or no mount rights)");
        } else {
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        auto writable = qScopeGuard([&] {
            if (!disk) QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const QString folder = readOnly ? dir.path() : dir.filePath("recovery");
        if (!readOnly) QVERIFY(QDir().mkpath(folder));

        maker::MakerWindow w(folder);
        w.addPoint(Point::whole(0, 0));
        w.addPoint(Point::whole(2, 2));
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("recoveryFailure")));  // made at the first failure
        if (!readOnly) {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(w.recovery().path()), 2000);
            QVERIFY(!w.findChild<QLabel*>(QStringLiteral("recoveryFailure")));
            QVERIFY(disk->fill(dir.filePath("filler"), 0));
            w.addPoint(Point::whole(4, 0));
        }
        QTRY_VERIFY_WITH_TIMEOUT(statusText(w).startsWith(message), 2000);
        const QString shown = statusText(w);
        QVERIFY2(readOnly ? shown == message + QDir::toNativeSeparators(folder)
                          : shown.contains(QLatin1String("space")),
                 qPrintable(shown));
        if (readOnly) {
            QVERIFY(!QFile::exists(w.recovery().path()));
            return;
        }
        QVERIFY(QFile::remove(dir.filePath("filler")));
        w.addPoint(Point::whole(6, 2));
        QTRY_VERIFY_WITH_TIMEOUT(statusText(w).isEmpty(), 2000);
        sheetfile::Error e;
        const auto kept = sheetfile::load(w.recovery().path(), &e);
        QVERIFY2(kept, qPrintable(e.text()));
        QCOMPARE(maker::pictureOf(kept->sheet).lines.front().points.size(), std::size_t{4});
    }
};

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "--keep-saving") == 0)
        return keepSaving(argv[2], QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                          QString::fromLocal8Bit(argv[5]));
    if (argc == 2 && std::strcmp(argv[1], "--draw-and-die") == 0) return drawAndDie(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--draw-and-run") == 0) return drawAndRun(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--draw-at") == 0) return drawAt(argc, argv);
    // A home of its own, inherited by the children: test mode keeps files
    // under ~/.qttest, which another run of this test would share.
    QTemporaryDir home;
    if (home.isValid()) qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    NothingLostTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "nothing_lost_test.moc"
