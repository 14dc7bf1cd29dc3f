// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Nothing a teacher drew is lost: a save killed half way leaves the old file,
// a full disk says so and leaves the old file, and a drawing of a session
// that was killed is offered back on the next start.
//
// The same program is its own child in two modes:
//   nothing_lost_test --keep-saving sheet|points SRC_A SRC_B DST
//       reads the two files and saves them to DST in turn until killed
//   nothing_lost_test --draw-and-die
//       draws in a maker window until its recovery file is written, then
//       kills itself
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

#include "tests/maker/boxes.h"
#include "maker/points_list.h"
#include "maker/recovery.h"
#include "maker/make_sheet.h"
#include "maker/ui/maker_window.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"

using maker::Point;

namespace {

// A zigzag of `n` points across the plane, shifted by `shift` so that two
// pictures differ everywhere.
maker::Picture zigzag(int n, int shift) {
    maker::Picture p;
    p.lines.push_back({});
    for (int i = 0; i < n; ++i) p.lines.back().points.push_back(Point::whole(-12 + i % 25, (i % 2 ? 9 : -9) - shift - (i / 25) % 3));
    return p;
}

// As many equations as one window holds: the largest sheet the maker makes.
std::optional<ex::Sheet> bigSheet(int shift) {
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

int drawAndDie(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    maker::MakerWindow w;
    for (Point p : {Point::whole(0, 0), Point::whole(4, 0), Point::whole(4, 3)}) w.addPoint(p);
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(w.recovery().path()) && t.elapsed() < 10000) QTest::qWait(20);
    ::raise(SIGKILL);
    return 1;
}

// A tmpfs of 64 KiB at `dir` for as long as it lives.
class SmallDisk {
public:
    explicit SmallDisk(const QString& dir) : dir_(dir.toLocal8Bit()) {
        mounted_ = ::mount("tmpfs", dir_.constData(), "tmpfs", 0, "size=64k") == 0;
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
    void init() { maker::Recovery().discard(); }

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
        QVERIFY(sheet ? sheetfile::save(*bigA, dir.filePath("probe"), &why) : maker::savePoints(zigzag(2000, 0), dir.filePath("probe"), &why));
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
                     qPrintable(QStringLiteral("round %1: a file of %2 bytes that is none of the three").arg(round).arg(now.size())));
            QCOMPARE(text(dst), now);              // and it reads back as it is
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
            w.addPoint(Point::whole(1, 1));        // a change to save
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
        const QString path = maker::Recovery().path();
        QVERIFY2(QFile::exists(path), "the killed session left no recovery file");

        maker::MakerWindow w;
        BoxAnswers boxes(restore ? QMessageBox::Yes : QMessageBox::No);
        w.offerRecovery();
        QCOMPARE(boxes.texts, QStringList{"A picture was not saved when the maker last ended. Restore it?"});
        if (restore) {
            QCOMPARE(w.editor().picture().lines.size(), std::size_t{1});
            QCOMPARE(w.editor().picture().lines[0].points,
                     (std::vector<Point>{Point::whole(0, 0), Point::whole(4, 0), Point::whole(4, 3)}));
            QVERIFY(w.windowTitle().contains(QLatin1String(" *")));     // saved nowhere yet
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
            QTest::qWait(1700);                 // longer than the recovery file waits
            QVERIFY(!QFile::exists(w.recovery().path()));
        }
        maker::MakerWindow next;
        BoxAnswers boxes(QMessageBox::Yes);
        next.offerRecovery();
        QVERIFY(boxes.texts.isEmpty());
    }
};

int main(int argc, char** argv) {
    if (argc == 6 && std::strcmp(argv[1], "--keep-saving") == 0)
        return keepSaving(argv[2], QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    if (argc == 2 && std::strcmp(argv[1], "--draw-and-die") == 0) return drawAndDie(argc, argv);
    QApplication app(argc, argv);
    NothingLostTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "nothing_lost_test.moc"
