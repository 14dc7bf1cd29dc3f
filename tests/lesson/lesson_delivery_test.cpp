// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's records reach the class's folder exactly once: after the folder
// went away and came back, from the spool of a program that ended, and from
// one killed in the middle of a line. Without a folder nothing is written;
// with one the pupil is asked once a login session.
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <csignal>

#include "lesson/spool.h"
#include "lesson/statements.h"
#include "lesson/vocabulary.h"
#include "settings/lesson.h"
#include "tests/lesson/recorded_window.h"
#include "tests/lesson/presses.h"

namespace {

using testing::idsIn;
using testing::RecordedWindow;

// Creates the missing parent folders first, so a test can write straight into a day's folder that
// does not exist yet. WriteOnly truncates, so a second call replaces the file. A failure only
// warns: the test goes on and fails at its own checks.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qWarning("cannot write %s", qPrintable(path));
}

// A file that cannot be opened reads as empty, the same as an empty one. That lets a QTRY_COMPARE
// poll for a file that has yet to appear.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every line but the last is a whole statement; the last is one too, or
// the one cut line a kill leaves.
void checkCutAtMostOnce(const QString& path) {
    // An absent file reads as empty and fails here, so a run that wrote nothing cannot pass. A
    // failing QVERIFY leaves this helper only; the calling test runs on, already marked as failed.
    const QByteArray bytes = read(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    QList<QByteArray> lines = bytes.split('\n');
    const QByteArray tail = lines.takeLast();  // after the last "\n": empty, or the cut line
    // An empty line in the middle fails too, since no JSON object can be parsed from it.
    for (const QByteArray& line : lines) QVERIFY2(QJsonDocument::fromJson(line).isObject(), line.constData());
    QVERIFY(tail.isEmpty() || !QJsonDocument::fromJson(tail).isObject());
}

// The set drops repeats, so the sizes differ as soon as one id comes twice: a, b, a gives 2
// against 3.
bool unique(const QStringList& ids) { return QSet<QString>(ids.begin(), ids.end()).size() == ids.size(); }

// Makes statements for a fixed pupil without a window or a writer. Each call on the result gives
// one line with its newline included, so the lines can be joined into a file's bytes as they are.
lesson::Statements someStatements() {
    return lesson::Statements(lesson::named(QStringLiteral("Иванов Пётр"), QStringLiteral("7б")),
                              lesson::pictureOf(builtin::krab.file()), lesson::computer(), lesson::login());
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row and takes its values with QFETCH.
class LessonDeliveryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void vanishedFolderGetsEachStatementOnce();
    void endedSpoolDeliveredOnce();
    void endedSpoolDeliveredOnceTheFolderIsBack();
    void killedMidRunLosesAtMostALine();
    void settingsRead_data();
    void settingsRead();
    void programWithoutFolderWritesNothing_data();
    void programWithoutFolderWritesNothing();
    void accountNames_data();
    void accountNames();
    void sheetFileRecordedByItsName();
    void askedOnceASession();
    void cancelledRunsUnrecorded();
    void refusedFolderIsToldInTheTitle();

private:
    // Holds the running test's whole world: state, runtime and settings folders, and in several
    // tests the class's folder too. Replacing it in init() deletes the tree of the test before.
    std::unique_ptr<QTemporaryDir> dir_;
};

// Runs before each test function and each data row, so no spool, remembered pupil or settings file
// carries over. The variables must be set before the tested code looks up its folders, and
// programs started by the tests inherit them.
void LessonDeliveryTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir_->filePath(QStringLiteral("state"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_->filePath(QStringLiteral("run"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_->filePath(QStringLiteral("config"))));
    // Without this the settings lookup would fall back on the machine's own system folders, and an
    // administrator's file there could change the results.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir_->filePath(QStringLiteral("etc"))));
}

void LessonDeliveryTest::vanishedFolderGetsEachStatementOnce() {
    auto d = std::make_unique<RecordedWindow>();
    const QString folder = d->folder, away = folder + QStringLiteral(".away");
    // Both paths are copied out now because they are still needed after the window is reset and
    // its recorder can no longer be asked.
    const QString record = d->recorder->writer().recordFile(), spool = d->recorder->writer().spoolFile();
    d->reveal(1);
    d->press(*testing::emptyPixel(*d->window));
    d->recorder->writer().sync();
    // The sync comes before the count, so that what was done so far is in the file: the launch,
    // the reveal and the press make at least three.
    const int before = idsIn(record).size();
    QVERIFY(before >= 3);

    // Renaming stands in for a share that goes away: the path is missing at once, while the files
    // live on under another name and can be inspected and brought back.
    QVERIFY(QDir().rename(folder, away));
    for (int i = 0; i < 3; ++i) d->press(*testing::emptyPixel(*d->window));
    d->recorder->writer().sync();
    QTest::qWait(lesson::Writer::kRetryMs + 200);  // a retry finds it missing
    QVERIFY2(!QFileInfo::exists(folder), "nothing creates the class's folder");
    // Swaps the folder's prefix for the new one: T/class/DAY/FILE becomes T/class.away/DAY/FILE.
    // The count there must stand still while the spool below takes the three new presses.
    QCOMPARE(idsIn(away + record.mid(folder.size())).size(), before);
    QCOMPARE(idsIn(spool).size(), before + 3);

    QVERIFY(QDir().rename(away, folder));
    // Compares whole lists, so the order counts as well as the ids. The spool still holds what was
    // delivered before the folder went, as it is kept until the writer ends.
    QTRY_COMPARE_WITH_TIMEOUT(idsIn(record), idsIn(spool), 10000);
    d->press(*testing::emptyPixel(*d->window));
    d->window->close();
    // Read before the reset, which removes the spool. Nothing syncs after the last press, so this
    // list may lack the newest statements; that is why it is compared below as a prefix of what
    // was delivered.
    const QStringList all = idsIn(spool);
    d->window.reset();  // the writer ends: delivered whole, the spool's copy goes
    const QStringList delivered = idsIn(record);
    // With before at 3, the record ends with 8 ids: 3 from the start, 3 pressed while the folder
    // was away, then the last press and the terminated statement.
    QCOMPARE(delivered.size(), before + 3 + 2);  // the last press, terminated
    QCOMPARE(delivered.mid(0, all.size()), all);
    QVERIFY(unique(delivered));
    QVERIFY(!QFileInfo::exists(spool));
}

void LessonDeliveryTest::endedSpoolDeliveredOnce() {
    const QString folder = dir_->filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(folder));
    const lesson::Statements s = someStatements();
    qint64 t = QDateTime::currentMSecsSinceEpoch();
    QList<QByteArray> lines{s.launched(t), s.revealed(t + 1, "button", 1, std::nullopt), s.cleared(t + 2, "button"),
                            s.cleared(t + 3, "escape"), s.terminated(t + 4, 4)};
    // The record has the same day and file name under the spool as under the class's folder; this
    // shared relative path is how a spool finds the record it continues.
    const QString day = QStringLiteral("2026-12-30"), name = QStringLiteral("pc_pupil_101500_42_0badcafe.jsonl");
    const QString spool = QDir(lesson::spoolDir()).filePath(day + QLatin1Char('/') + name);
    const QString record = QDir(folder).filePath(day + QLatin1Char('/') + name);
    // The program was killed writing a sixth line to its spool, and its
    // folder had two statements and the third cut.
    write(spool, lines.join() + lines[0].left(40));
    // Delivery has to add the third, fourth and fifth statements here. The newlines then come to
    // 6: two whole lines, the 30-byte piece closed off, and three more. The spool's own cut line
    // of 40 bytes must not come along.
    write(record, lines[0] + lines[1] + lines[2].left(30));

    // A live writer's spool stays where it is.
    const QString live = QDir(lesson::spoolDir()).filePath(day + QStringLiteral("/pc_pupil_101600_43_00000001.jsonl"));
    write(live, lines[0]);
    // The test holds the lock itself to pass for a running program. With a timeout of 0 tryLock
    // answers at once instead of waiting.
    QLockFile held(lesson::lockOf(live));
    QVERIFY(held.tryLock(0));

    // The result counts delivered spools, not statements: two files lie in the spool, and the
    // locked one is passed over.
    QCOMPARE(lesson::deliverEnded(folder), 1);
    QStringList expected;
    for (const QByteArray& l : lines) expected << QJsonDocument::fromJson(l).object()[u"id"].toString();
    // The ids must match in order, and the two statements already in the record must not come a
    // second time.
    QCOMPARE(idsIn(record), expected);
    // The cut line stays a line of its own, which a reader skips.
    QCOMPARE(read(record).count('\n'), 6);
    QVERIFY(!QFileInfo::exists(spool));
    QVERIFY(QFileInfo::exists(live));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(day + QStringLiteral("/pc_pupil_101600_43_00000001.jsonl"))));

    // The delivered spool is gone, so a second call has nothing to add; comparing bytes would also
    // show a stray newline that a comparison of ids would miss.
    const QByteArray once = read(record);
    QCOMPARE(lesson::deliverEnded(folder), 0);
    QCOMPARE(read(record), once);

    // Without the folder nothing is delivered, and nothing creates it.
    held.unlock();
    const QString gone = dir_->filePath(QStringLiteral("gone"));
    // The lock is released by now, so the second spool counts as ended, and the missing folder
    // alone holds it back. It must stay for a later delivery.
    QCOMPARE(lesson::deliverEnded(gone), 0);
    QVERIFY(!QFileInfo::exists(gone));
    QVERIFY(QFileInfo::exists(live));
}

// A program that starts while its folder is away (a mount that has not
// found its server again yet) and then writes there without a failure
// delivers what ended programs left, as one that started with the folder.
void LessonDeliveryTest::endedSpoolDeliveredOnceTheFolderIsBack() {
    const lesson::Statements s = someStatements();
    const qint64 t = QDateTime::currentMSecsSinceEpoch();
    const QByteArray left = s.launched(t) + s.terminated(t + 1, 0);
    const QString day = QStringLiteral("2026-12-30"), name = QStringLiteral("pc_pupil_101500_42_0badcafe.jsonl");
    const QString folder = dir_->filePath(QStringLiteral("class"));
    QString spool;
    // Runs while the window is being set up, after the writer has started. The leftover spool and
    // then the folder appear only here, so a delivery tried at the start alone would miss them.
    auto folderBack = [&](testing::RecordedWindow&) {
        spool = QDir(lesson::spoolDir()).filePath(day + QLatin1Char('/') + name);
        write(spool, left);
        QTest::qWait(300);  // the writer has looked for the folder, in vain
        QVERIFY(QDir().mkpath(folder));
    };
    testing::RecordedWindow d(testing::RecordedWindow::Setup{folder, folderBack});
    QVERIFY(!d.statements().empty());  // its own record reaches the folder
    // The ended program had no record in the folder, so the delivered file must equal its spool
    // byte for byte. Polling is needed because the writer delivers in its own time.
    QTRY_COMPARE(read(QDir(folder).filePath(day + QLatin1Char('/') + name)), left);
    QVERIFY(!QFileInfo::exists(spool));
}

void LessonDeliveryTest::killedMidRunLosesAtMostALine() {
    const QString folder = dir_->filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(folder));
    QProcess feeder;
    // The number of presses is far beyond what the test waits for, so the feeder is still writing
    // when the kill comes.
    feeder.start(QStringLiteral(EX_FEEDER), {"--folder", folder, "--name", "Петров Иван", "--class", "7а", "--presses",
                                             "1000000", "--interval", "1", "--wrong", "3"});
    QVERIFY(feeder.waitForStarted());
    // The feeder's first line of output is the path of its record, which the test cannot work out
    // beforehand. The polling macro runs the event loop, which lets QProcess take in the output.
    QTRY_VERIFY_WITH_TIMEOUT(feeder.canReadLine(), 20000);
    const QString record = QString::fromLocal8Bit(feeder.readLine()).trimmed();
    QTRY_VERIFY_WITH_TIMEOUT(idsIn(record).size() >= 60, 20000);
    ::kill(static_cast<pid_t>(feeder.processId()), SIGKILL);
    // SIGKILL leaves the feeder no chance to finish a line or tidy its spool. Waiting for its end
    // makes sure that the files no longer change while they are checked.
    QVERIFY(feeder.waitForFinished());

    // Keeps the last two parts of the record's path: FOLDER/DAY/FILE gives SPOOL/DAY/FILE.
    const QString spool =
        QDir(lesson::spoolDir())
            .filePath(QFileInfo(record).dir().dirName() + QLatin1Char('/') + QFileInfo(record).fileName());
    checkCutAtMostOnce(record);
    checkCutAtMostOnce(spool);
    // The ids are taken now because the delivery below removes the spool.
    const QStringList spooled = idsIn(spool);
    // The killed program's spool, delivered by the next program to start.
    QCOMPARE(lesson::deliverEnded(folder), 1);
    const QStringList delivered = idsIn(record);
    QVERIFY(unique(delivered));
    // Equality both ways: nothing spooled is lost, and the record holds nothing the spool lacks.
    // Sets hide repeats, hence the check for unique ids before it.
    QCOMPARE(QSet<QString>(delivered.begin(), delivered.end()), QSet<QString>(spooled.begin(), spooled.end()));
    QVERIFY(!QFileInfo::exists(spool));
}

// An empty user or system value means that the file is not written at all. The folder column is
// the path expected after reading, empty where nothing is to be recorded.
void LessonDeliveryTest::settingsRead_data() {
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QString>("folder");  // "~" for the home folder
    QTest::addColumn<bool>("account");
    QTest::addColumn<bool>("warns");
    QTest::newRow("no lesson") << QByteArray("[display]\nscale=2\n") << QByteArray() << "" << false << false;
    QTest::newRow("the administrator's") << QByteArray()
                                         << QByteArray("[lesson]\nfolder=/mnt/class\nidentity=account\n")
                                         << "/mnt/class" << true << false;
    // The user's file sets the folder alone, so the identity still comes from the administrator's:
    // a user's section does not hide the whole system section.
    QTest::newRow("the user's first, key by key")
        << QByteArray("[lesson]\nfolder=/home/t/class\n")
        << QByteArray("[lesson]\nfolder=/mnt/class\nidentity=account\n") << "/home/t/class" << true << false;
    QTest::newRow("home folder") << QByteArray("[lesson]\nfolder=~/class\n") << QByteArray() << "~/class" << false
                                 << false;
    QTest::newRow("relative folder refused")
        << QByteArray("[lesson]\nfolder=class/7a\n") << QByteArray() << "" << false << true;
    // A bad identity costs one warning and falls back to asking, but the folder is kept and
    // recording stays on; a relative folder in the row above turns it off.
    QTest::newRow("bad identity asks") << QByteArray("[lesson]\nfolder=/mnt/c\nidentity=login\n") << QByteArray()
                                       << "/mnt/c" << false << true;
}

void LessonDeliveryTest::settingsRead() {
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, system);
    QFETCH(QString, folder);
    QFETCH(bool, account);
    QFETCH(bool, warns);
    if (!user.isEmpty()) write(dir_->filePath(QStringLiteral("config/tochkograf/tochkograf.conf")), user);
    if (!system.isEmpty()) write(dir_->filePath(QStringLiteral("etc/tochkograf/tochkograf.conf")), system);
    QStringList warnings;
    const settings::Lesson l = settings::readLesson([&](const QString& w) { warnings << w; });
    // Expands the expected value, not the setting: mid(2) drops "~/", so "~/class" becomes class
    // under the home folder of whoever runs the test.
    if (folder.startsWith(QLatin1String("~/"))) folder = QDir::home().filePath(folder.mid(2));
    QCOMPARE(l.folder, folder);
    QCOMPARE(l.recording(), !folder.isEmpty());
    QCOMPARE(l.identity == settings::Lesson::Account, account);
    // Only a relative folder is kept as refused, with the file that set it.
    const bool refused = user.contains("class/7a");
    QCOMPARE(l.refused, refused ? QStringLiteral("class/7a") : QString());
    QCOMPARE(l.refusedIn, refused ? dir_->filePath(QStringLiteral("config/tochkograf/tochkograf.conf")) : QString());
    QCOMPARE(warnings.size(), warns ? 1 : 0);
    // The warning must name the key at fault. The relative folder's row ends with no folder and
    // never mentions identity, so "folder" is expected; the bad identity's row keeps its folder,
    // so "identity" is.
    if (warns)
        QVERIFY(warnings.front().contains(
            QLatin1String(l.folder.isEmpty() && !user.contains("identity") ? "folder" : "identity")));
}

void LessonDeliveryTest::programWithoutFolderWritesNothing_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("no folder: nothing") << false;
    QTest::newRow("a folder: recorded") << true;
}

// The real program, as a pupil starts it.
void LessonDeliveryTest::programWithoutFolderWritesNothing() {
    QFETCH(bool, folder);
    const QString classDir = dir_->filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(classDir));
    // The row without a folder still has a lesson section, so an identity alone must not start a
    // recording. With the folder, identity=account lets the program run without a dialog that
    // nobody would answer.
    write(dir_->filePath(QStringLiteral("config/tochkograf/tochkograf.conf")),
          folder ? "[lesson]\nfolder=" + classDir.toUtf8() + "\nidentity=account\n"
                 : QByteArray("[lesson]\nidentity=ask\n"));
    QProcess krab;
    // Taken from the test's own environment, so the folders set in init() apply to the program
    // too; offscreen spares it a display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    krab.setProcessEnvironment(env);
    krab.start(QStringLiteral(EX_KRAB), {});
    QVERIFY(krab.waitForStarted());
    // Hidden files are listed too, so that a dot file would also count as something written. A
    // folder that does not exist gives an empty list.
    auto files = [&](const QString& under) {
        QStringList all;
        QDirIterator it(under, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) all << it.next();
        return all;
    };
    if (folder) {
        // Nobody presses anything in the program, so one file with one statement, the launch, is
        // all that comes.
        QTRY_VERIFY_WITH_TIMEOUT(files(classDir).size() == 1 && idsIn(files(classDir).front()).size() == 1, 20000);
        QVERIFY(!files(lesson::spoolDir()).isEmpty());
        // identity = account: the login names the pupil, with no class.
        const QJsonObject launched = testing::statementsIn(files(classDir).front()).front();
        QCOMPARE(launched[u"actor"][u"account"][u"name"].toString(), lesson::login());
        QVERIFY(!launched[u"context"].toObject().contains(u"team"));
    } else {
        // As long as the recording program took and more, for nothing to come.
        QTest::qWait(3000);
        // Empty folders prove something only if the program really runs; one that had ended at
        // once would leave them empty as well.
        QCOMPARE(krab.state(), QProcess::Running);
        QCOMPARE(files(classDir), QStringList());
        QCOMPARE(files(dir_->filePath(QStringLiteral("state"))), QStringList());
        QCOMPARE(files(dir_->filePath(QStringLiteral("run"))), QStringList());
    }
    krab.kill();
    krab.waitForFinished();
}

// The name is what stands before the comment's first comma, with the blanks trimmed. If nothing is
// left, the login takes its place: "  ,x" gives two blanks, then nothing, then pupil07.
void LessonDeliveryTest::accountNames_data() {
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("name");
    QTest::newRow("full name and office fields") << "Иванов Пётр,каб. 12,,"
                                                 << "Иванов Пётр";
    QTest::newRow("full name alone") << "Иванова Анна"
                                     << "Иванова Анна";
    QTest::newRow("no comment") << ""
                                << "pupil07";
    QTest::newRow("only other fields") << ",,,"
                                       << "pupil07";
    QTest::newRow("blanks only") << "  ,x"
                                 << "pupil07";
}

void LessonDeliveryTest::accountNames() {
    QFETCH(QString, comment);
    QFETCH(QString, name);
    const lesson::Pupil p = lesson::fromAccount(comment, QStringLiteral("pupil07"));
    QCOMPARE(p.name, name);
    QCOMPARE(p.account, QStringLiteral("pupil07"));
    QVERIFY(p.group.isEmpty());
}

// tochkograf FILE records the sheet file by its name and its bytes' hash.
void LessonDeliveryTest::sheetFileRecordedByItsName() {
    const QString classDir = dir_->filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(classDir));
    write(dir_->filePath(QStringLiteral("config/tochkograf/tochkograf.conf")),
          "[lesson]\nfolder=" + classDir.toUtf8() + "\nidentity=account\n");
    QFile resource(QStringLiteral(":/sheets/krab.tochkograf.toml"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    // The added line is a TOML comment, so the sheet still loads, but its hash differs from the
    // built-in sheet's. A match therefore shows that the given file was hashed.
    const QByteArray bytes = resource.readAll() + "\n# the teacher's own copy\n";
    const QString sheet = dir_->filePath(QStringLiteral("мой краб.tochkograf.toml"));
    write(sheet, bytes);

    QProcess tochkograf;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tochkograf.setProcessEnvironment(env);
    tochkograf.start(QStringLiteral(EX_TOCHKOGRAF), {sheet});
    QVERIFY(tochkograf.waitForStarted());
    QString record;
    // The lambda is called anew at each poll, because the record's name is not known beforehand.
    // It leaves the path in record for the checks below, and waits for a first readable statement,
    // not just for the file.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QDirIterator it(classDir, {QStringLiteral("*.jsonl")}, QDir::Files, QDirIterator::Subdirectories);
            record = it.hasNext() ? it.next() : QString();
            return !record.isEmpty() && !idsIn(record).isEmpty();
        }(),
        20000);
    tochkograf.kill();
    tochkograf.waitForFinished();
    const QJsonObject launched = testing::statementsIn(record).front();
    QCOMPARE(launched[u"verb"][u"id"].toString(), QLatin1String(lesson::kLaunched));
    // The id carries the file name without its folder. The space becomes %20 while the Cyrillic
    // letters stay as they are.
    QCOMPARE(launched[u"object"][u"id"].toString(), QStringLiteral("urn:tochkograf:sheet:мой%20краб.tochkograf.toml"));
    QCOMPARE(launched[u"object"][u"definition"][u"extensions"][lesson::ext::kSheetHash].toString(),
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

namespace {

// Answers the pupil dialog once it shows: names the pupil, or cancels.
// Records whether one showed, and its labels.
struct Answer {
    bool shown = false;
    QStringList labels;
    // Call it before whatever opens the dialog: a modal dialog blocks its caller, and the timer
    // then fires inside the dialog's own event loop.
    void at(bool accept) {
        QTimer::singleShot(0, [this, accept] { poll(accept, 200); });
    }
    // Looks again every 10 ms, up to 200 more times, so for about two seconds. If no dialog turns
    // up it gives up quietly and shown stays false, which is what some tests expect.
    void poll(bool accept, int left) {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (left > 0) QTimer::singleShot(10, [this, accept, left] { poll(accept, left - 1); });
            return;
        }
        shown = true;
        for (QLabel* l : dialog->findChildren<QLabel*>()) labels << l->text();
        // The fields are found by object name, so the dialog must keep "name" and "class". They
        // are filled in before a cancel too, so a cancelled dialog must discard real input.
        dialog->findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("Сидоров Олег"));
        dialog->findChild<QLineEdit*>(QStringLiteral("class"))->setText(QStringLiteral("7в"));
        accept ? dialog->accept() : dialog->reject();
    }
};

// Looks through the window's direct children only. Null means that the window is not being
// recorded.
lesson::Recorder* recorderOf(QObject& window) {
    for (QObject* child : window.children())
        if (auto* r = dynamic_cast<lesson::Recorder*>(child)) return r;
    return nullptr;
}

}  // namespace

void LessonDeliveryTest::askedOnceASession() {
    const QString folder = dir_->filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(folder));
    const settings::Lesson lesson{folder, settings::Lesson::Ask};
    // One attach serves both windows below, as it would for exercises opened one after another.
    const engine::Attach attach = lesson::recording(lesson, lesson::pictureOf(builtin::krab.file()));

    Answer first;
    first.at(true);
    engine::ExerciseWindow one(builtin::krab.get());
    QVERIFY(attach(one));
    QVERIFY(first.shown);
    QVERIFY(first.labels.contains(QStringLiteral("Фамилия и имя")));
    QVERIFY(first.labels.contains(QStringLiteral("Класс")));
    QVERIFY(recorderOf(one));

    // The next exercise of the session knows the pupil.
    Answer second;
    // Set to cancel, so that a dialog shown by mistake would be closed and noted instead of
    // blocking the test.
    second.at(false);
    engine::ExerciseWindow two(builtin::krab.get());
    QVERIFY(attach(two));
    // Gives the timer armed above its turn; attach() need not have run an event loop if it opened
    // no dialog.
    QCoreApplication::processEvents();
    QVERIFY(!second.shown);
    lesson::Recorder* recorder = recorderOf(two);
    QVERIFY(recorder);
    two.show();
    QVERIFY(QTest::qWaitForWindowExposed(&two));
    recorder->writer().sync();
    const auto statements = testing::statementsIn(recorder->writer().recordFile());
    QVERIFY(!statements.empty());
    // The class and the name typed into the first window's dialog, joined by a slash, reach the
    // second window's statements.
    QCOMPARE(statements.front()[u"actor"][u"account"][u"name"].toString(), QStringLiteral("7в/Сидоров Олег"));
}

void LessonDeliveryTest::cancelledRunsUnrecorded() {
    const QString folder = dir_->filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(folder));
    const engine::Attach attach =
        lesson::recording({folder, settings::Lesson::Ask}, lesson::pictureOf(builtin::krab.file()));
    Answer cancel;
    cancel.at(false);
    engine::ExerciseWindow window(builtin::krab.get());
    QVERIFY(attach(window));  // the window opens all the same
    QVERIFY(cancel.shown);
    QVERIFY(!recorderOf(window));
    // A cancel must not be kept as the session's answer, or later exercises would take it for a
    // known pupil.
    QVERIFY(!lesson::remembered());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A folder set but refused: the pupil is not asked, nothing is recorded or
// spooled, and the window's title says why.
void LessonDeliveryTest::refusedFolderIsToldInTheTitle() {
    // The folder stays empty and only the refused text is set, as readLesson() leaves it for a
    // relative path.
    settings::Lesson lesson;
    lesson.refused = QStringLiteral("class/7a");
    lesson.refusedIn = dir_->filePath(QStringLiteral("etc/tochkograf/tochkograf.conf"));
    const engine::Attach attach = lesson::recording(lesson, lesson::pictureOf(builtin::krab.file()));
    Answer answer;
    answer.at(true);
    engine::ExerciseWindow window(builtin::krab.get());
    // The title must be set before attaching, since the reason is added after the title the window
    // already has.
    window.setWindowTitle(QStringLiteral("Краб"));
    QVERIFY(attach(window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Краб — the lesson's record: the class folder class/7a is not an "
                                                      "absolute path"));
    QVERIFY(!answer.shown);
    QVERIFY(!recorderOf(window));
    // Not even an empty spool folder may be left behind.
    QVERIFY(!QFileInfo::exists(lesson::spoolDir()));
}

// Supplies main() with the QApplication that the windows and dialogs here need. The moc file is
// included below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(LessonDeliveryTest)
#include "lesson_delivery_test.moc"
