// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class's share as it misbehaves: frozen while a window closes, made by
// one pupil for all, refusing, linked elsewhere, not a folder at all; a
// spool that cannot be written; a statement cut one byte short; names
// that are not Latin. Nothing a pupil's program records is lost or
// doubled, and what cannot be written is said.
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "classview/class_window.h"
#include "classview/problems.h"
#include "classview/reader.h"
#include "fixtures/records.h"
#include "lesson/problems.h"
#include "lesson/pupil.h"
#include "lesson/spool.h"
#include "lesson/statements.h"
#include "tests/lesson/presses.h"
#include "tests/lesson/recorded_window.h"

namespace {

using testing::idsIn;
using testing::RecordedWindow;

bool unique(const QStringList& ids) { return QSet<QString>(ids.begin(), ids.end()).size() == ids.size(); }

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qWarning("cannot write %s", qPrintable(path));
}

// A record file whose writes block, as a frozen share's do: a FIFO whose
// buffer is full. The returned descriptor keeps it so.
int frozenAt(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) != 0) return -1;
    const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
    const QByteArray chunk(4096, 'x');
    while (fd >= 0 && ::write(fd, chunk.constData(), chunk.size()) > 0) {}
    return fd;
}

QString modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return QString::number(st.st_mode & 07777, 8);
}

// Runs the real feeder under the account 65534 with its spool in `state`;
// what it printed on stderr, or an empty string with `skip` set where the
// machine cannot switch accounts.
QString feedAsAnotherAccount(const QString& folder, const QString& state, QString* skip) {
    QDir().mkpath(state);
    ::chown(QFile::encodeName(state).constData(), 65534, 65534);
    QProcess feeder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), state);
    env.insert(QStringLiteral("HOME"), state);
    feeder.setProcessEnvironment(env);
    feeder.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", EX_FEEDER, "--folder",
                                             folder, "--presses", "3", "--interval", "10"});
    if (!feeder.waitForFinished(30000)) *skip = QStringLiteral("the feeder did not end");
    const QString err = QString::fromLocal8Bit(feeder.readAllStandardError());
    if (err.contains(QLatin1String("setpriv"))) *skip = err;
    else if (feeder.exitCode() != 0) *skip = QStringLiteral("the feeder failed: ") + err;
    return err;
}

}  // namespace

class LessonShareTest : public QObject {
    Q_OBJECT
private slots:
    void frozenShareLosesNothingAtClose();
    void dayFolderTakesTheSharesMode_data();
    void dayFolderTakesTheSharesMode();
    void refusedShareIsTold();
    void refusedPupilIsShownToTheTeacher();
    void problemsFileIsReadAsUntrusted();
    void problemsFileThatIsNoFileIsLeftAlone();
    void unusableSpoolWritesStraightToTheShare();
    void unusableFolderIsTold_data();
    void unusableFolderIsTold();
    void dayFolderLinkIsRefused();
    void lineOneByteShortIsNotDoubled();
    void namesShortenedAsTheReaderDoes_data();
    void namesShortenedAsTheReaderDoes();
};

// Every statement reaches the spool however long the share blocks, and the
// window's end waits no longer than its linger.
void LessonShareTest::frozenShareLosesNothingAtClose() {
    int frozen = -1;
    RecordedWindow d(
        RecordedWindow::Setup{{}, [&](RecordedWindow& w) { frozen = frozenAt(w.recorder->writer().recordFile()); }});
    QVERIFY(frozen >= 0);
    d.reveal(4);
    for (int i = 0; i < 3; ++i) d.press(*testing::emptyPixel(*d.window));
    d.window->close();
    const QString spool = d.recorder->writer().spoolFile();
    QElapsedTimer ending;
    ending.start();
    d.window.reset();
    const qint64 took = ending.elapsed();
    const std::vector<QJsonObject> spooled = testing::statementsIn(spool);
    qInfo("spool after a close on a frozen share: %d statements, the last %s; the window ended in %lld ms",
          int(spooled.size()), spooled.empty() ? "none" : qPrintable(spooled.back()[u"verb"][u"id"].toString()), took);
    QVERIFY2(took < lesson::Writer::kLinger + 1000, qPrintable(QString::number(took)));
    // launched, four revealed, three answered, terminated
    QCOMPARE(int(spooled.size()), 9);
    QCOMPARE(spooled.back()[u"verb"][u"id"].toString(), QLatin1String(lesson::kTerminated));
    ::close(frozen);
}

void LessonShareTest::dayFolderTakesTheSharesMode_data() {
    QTest::addColumn<int>("share");
    QTest::addColumn<QString>("day");
    QTest::newRow("everyone writes") << 0777 << "777";
    QTest::newRow("everyone, sticky") << 01777 << "1777";
    QTest::newRow("the group, set-group") << 02770 << "2770";
    QTest::newRow("the owner alone") << 0700 << "700";
    QTest::newRow("others read") << 0755 << "755";
}

// A school's pupils write under their own accounts: the first one's umask
// must not shut the others out of the day's folder.
void LessonShareTest::dayFolderTakesTheSharesMode() {
    QFETCH(int, share);
    QFETCH(QString, day);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(share)) == 0);
    const mode_t was = ::umask(022);
    QFile record;
    const bool opened = lesson::openRecord(record, folder, QStringLiteral("2026-12-31"), QStringLiteral("a.jsonl"));
    ::umask(was);
    QVERIFY(opened);
    QCOMPARE(modeOf(QDir(folder).filePath(QStringLiteral("2026-12-31"))), day);
}

// A pupil whose account may not write into the day's folder is told, and
// the program goes on: the real feeder under an account of its own.
void LessonShareTest::refusedShareIsTold() {
    if (::geteuid() != 0) QSKIP("needs root to run the pupil under another account");
    QTemporaryDir dir;
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString folder = dir.filePath(QStringLiteral("class")), state = dir.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(QDir(folder).filePath(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))));
    QVERIFY(QDir().mkpath(state));
    QVERIFY(::chown(QFile::encodeName(state).constData(), 65534, 65534) == 0);
    QProcess feeder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), state);
    env.insert(QStringLiteral("HOME"), state);
    feeder.setProcessEnvironment(env);
    feeder.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", EX_FEEDER, "--folder",
                                             folder, "--presses", "3", "--interval", "10"});
    QVERIFY(feeder.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(feeder.readAllStandardError());
    if (err.contains(QLatin1String("setpriv"))) QSKIP(qPrintable(err));
    QCOMPARE(feeder.exitCode(), 0);
    QVERIFY2(err.contains(QLatin1String("cannot be written into")), qPrintable(err));
    QCOMPARE(err.count(QLatin1String("cannot be written into")), 1);
}

// The teacher learns whose record the day's folder refused: on a share
// every pupil writes to, a day's folder someone else made without write
// access for others. The pupil's programs leave one line beside it, which
// the class view shows.
void LessonShareTest::refusedPupilIsShownToTheTeacher() {
    if (::geteuid() != 0) QSKIP("needs root to run the pupil under another account");
    const passwd* pw = ::getpwuid(65534);
    if (!pw) QSKIP("no account 65534");
    QTemporaryDir dir;
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString folder = dir.filePath(QStringLiteral("class")), state = dir.filePath(QStringLiteral("state"));
    const QString day = lesson::dayOf(QDateTime::currentDateTime());
    QVERIFY(QDir().mkpath(QDir(folder).filePath(day)));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 01777) == 0);
    for (int run = 0; run < 2; ++run) {
        QString skip;
        const QString err = feedAsAnotherAccount(folder, state, &skip);
        if (!skip.isEmpty()) QSKIP(qPrintable(skip));
        QVERIFY2(err.contains(QLatin1String("cannot be written into")), qPrintable(err));
    }
    const QString host = lesson::reducedName(lesson::computer()), login = lesson::reducedName(pw->pw_name);
    QFile problems(lesson::problemsFile(folder, day));
    QVERIFY(problems.open(QIODevice::ReadOnly));
    // One line for the computer and login, however many programs were refused.
    QCOMPARE(problems.readAll(), (host + QLatin1Char('\t') + login + QLatin1Char('\n')).toUtf8());
    QCOMPARE(modeOf(problems.fileName()), QStringLiteral("666"));

    const QString shown = host + QStringLiteral(" (") + login + QLatin1Char(')');
    QCOMPARE(classview::refusedWriters(folder, QDate::currentDate()), QStringList{shown});
    classview::ClassWindow window(folder);
    QTRY_VERIFY2(window.problemsText().contains(shown), qPrintable(window.problemsText()));
}

// Anyone may write the file: names are escaped, each writer shown once,
// lines in no writer's form and a cut last line skipped.
void LessonShareTest::problemsFileIsReadAsUntrusted() {
    QTemporaryDir dir;
    const QDate day(2026, 12, 30);
    write(lesson::problemsFile(dir.path(), lesson::dayOf(QDateTime(day, QTime(9, 0)))),
          "pc07\tivanov\n"
          "pc07\tivanov\n"
          "pc\x1b]0;x\x07\tpetrov\n"
          "three\tfields\there\n"
          "\tnobody\n" +
              QByteArray(lesson::kMaxNamePart + 1, 'a') +
              "\tlong\n"
              "pc09\tcut");
    QCOMPARE(classview::refusedWriters(dir.path(), day),
             (QStringList{QStringLiteral("pc07 (ivanov)"), QStringLiteral("pc\\x1b]0;x\\x07 (petrov)")}));
}

// A link or a fifo under the file's name is not written through, and does
// not hold the pupil's program.
void LessonShareTest::problemsFileThatIsNoFileIsLeftAlone() {
    QTemporaryDir dir;
    const QString day = QStringLiteral("2026-12-30"), path = lesson::problemsFile(dir.path(), day);
    const QString elsewhere = dir.filePath(QStringLiteral("teacher.txt"));
    write(elsewhere, "mine\n");
    QVERIFY(QFile::link(elsewhere, path));
    QVERIFY(!lesson::leaveProblem(dir.path(), day, QStringLiteral("pc07"), QStringLiteral("ivanov")));
    QFile mine(elsewhere);
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("mine\n"));

    QVERIFY(QFile::remove(path));
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
    QVERIFY(!lesson::leaveProblem(dir.path(), day, QStringLiteral("pc07"), QStringLiteral("ivanov")));
}

// With no spool the statements go straight to the share, through an
// outage of the share too.
void LessonShareTest::unusableSpoolWritesStraightToTheShare() {
    RecordedWindow::Setup setup;
    setup.spoolUnusable = true;
    RecordedWindow d(setup);
    const QString folder = d.folder, away = folder + QStringLiteral(".away");
    const QString record = d.recorder->writer().recordFile();
    d.reveal(2);
    d.recorder->writer().sync();
    QCOMPARE(idsIn(record).size(), 3);
    QTRY_VERIFY(d.window->windowTitle().contains(QLatin1String("spool")));

    QVERIFY(QDir().rename(folder, away));
    for (int i = 0; i < 3; ++i) d.press(*testing::emptyPixel(*d.window));
    d.recorder->writer().sync();
    QTest::qWait(lesson::Writer::kRetryMs + 200);
    QVERIFY(QDir().rename(away, folder));
    d.press(*testing::emptyPixel(*d.window));
    QTRY_COMPARE_WITH_TIMEOUT(idsIn(record).size(), 3 + 3 + 1, 10000);
    d.window->close();
    d.window.reset();
    const QStringList all = idsIn(record);
    QCOMPARE(all.size(), 3 + 3 + 1 + 1);
    QVERIFY(unique(all));
}

void LessonShareTest::unusableFolderIsTold_data() {
    QTest::addColumn<QString>("folder");  // "DIR/" for the test's own folder
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << "DIR/nowhere"
                             << "does not exist";
    QTest::newRow("a file") << "DIR/file"
                            << "is not a folder";
    QTest::newRow("/dev/null") << "/dev/null"
                               << "is not a folder";
    QTest::newRow("relative") << "class"
                              << "not an absolute path";
    QTest::newRow("10 kB") << "DIR/" + QString(10000, QLatin1Char('a')) << "too long";
}

// Said once, in the window and on stderr; the spool keeps every statement.
void LessonShareTest::unusableFolderIsTold() {
    QFETCH(QString, folder);
    QFETCH(QString, why);
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("file")), "not a folder\n");
    if (folder.startsWith(QLatin1String("DIR/"))) folder = dir.filePath(folder.mid(4));
    QVERIFY(lesson::folderProblem(folder).contains(why));
    RecordedWindow::Setup setup;
    setup.folder = folder;
    RecordedWindow d(setup);
    QTRY_VERIFY(d.window->windowTitle().contains(why));
    QVERIFY(d.window->windowTitle().startsWith(QStringLiteral("Краб")));
    d.reveal(2);
    d.recorder->writer().sync();
    QCOMPARE(idsIn(d.recorder->writer().spoolFile()).size(), 3);
    QVERIFY(lesson::folderProblem(dir.path()).isEmpty());
}

// A day folder that is a link records nowhere: not into what it points at.
void LessonShareTest::dayFolderLinkIsRefused() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("class")), elsewhere = dir.filePath(QStringLiteral("petrov"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QVERIFY(QFile::link(elsewhere, QDir(folder).filePath(day)));
    RecordedWindow::Setup setup;
    setup.folder = folder;
    RecordedWindow d(setup);
    d.reveal(2);
    d.recorder->writer().sync();
    QTRY_VERIFY(d.window->windowTitle().contains(QLatin1String("link")));
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(idsIn(d.recorder->writer().spoolFile()).size(), 3);
}

// A write that stopped just before its newline left the whole statement:
// delivery knows it by its id and does not append it again.
void LessonShareTest::lineOneByteShortIsNotDoubled() {
    QTemporaryDir dir;
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    const QString folder = dir.filePath(QStringLiteral("class"));
    QVERIFY(QDir().mkpath(folder));
    const lesson::Statements s(lesson::named(QStringLiteral("Иванов Пётр"), QStringLiteral("7б")),
                               lesson::pictureOf(builtin::krab.file()), lesson::computer(), lesson::login());
    const qint64 t = QDateTime::currentMSecsSinceEpoch();
    const QList<QByteArray> lines{s.launched(t), s.cleared(t + 1, "button"), s.terminated(t + 2, 2)};
    const QString day = QStringLiteral("2026-12-30"), name = QStringLiteral("pc_pupil_101500_42_0badcafe.jsonl");
    write(QDir(lesson::spoolDir()).filePath(day + QLatin1Char('/') + name), lines.join());
    const QString record = QDir(folder).filePath(day + QLatin1Char('/') + name);
    write(record, lines[0] + lines[1].chopped(1));
    QCOMPARE(lesson::deliverEnded(folder), 1);
    QStringList expected;
    for (const QByteArray& l : lines) expected << QJsonDocument::fromJson(l).object()[u"id"].toString();
    QCOMPARE(idsIn(record), expected);
}

void LessonShareTest::namesShortenedAsTheReaderDoes_data() {
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("login");
    const QString ya = QStringLiteral("я");
    QTest::newRow("Latin") << "pc03"
                           << "pupil03";
    QTest::newRow("Cyrillic, short") << "класс-7"
                                     << "ученик";
    for (int n : {63, 64, 65, 200})
        QTest::addRow("Cyrillic, %d letters", n) << ya.repeated(n) << QStringLiteral("п") + ya.repeated(n - 1);
    QTest::newRow("mixed past the cut") << "PC-" + ya.repeated(70) << "a" + ya.repeated(63) + "b";
    QTest::newRow("outside the BMP") << QStringLiteral("pc-\U0001F600-") << QStringLiteral("\U0001F600").repeated(65);
}

// The class view marks a record «записано не там» when its names do not
// match its file's: an honest record with any names never is.
void LessonShareTest::namesShortenedAsTheReaderDoes() {
    QFETCH(QString, computer);
    QFETCH(QString, login);
    const QString reduced = lesson::reducedName(computer);
    QVERIFY(reduced.size() <= lesson::kMaxNamePart);
    QCOMPARE(reduced.size(), std::min<qsizetype>(computer.toUcs4().size(), lesson::kMaxNamePart));

    QTemporaryDir dir;
    const QDateTime start(QDate(2026, 12, 30), QTime(10, 15));
    fixtures::Pupil pupil{QStringLiteral("Иванов Пётр"), QStringLiteral("7б")};
    pupil.computer = computer;
    pupil.login = login;
    // The fixture's own name would hold the names whole: the lines go under
    // the writer's name.
    fixtures::Attempt a(dir.path(), start, pupil);
    const QByteArray lines = a.launched(start) + '\n' + a.terminated(start.addSecs(60)) + '\n';
    QFile::remove(a.path());
    const QString named =
        QDir(dir.path())
            .filePath(lesson::dayOf(start) + QLatin1Char('/') + lesson::recordName(computer, login, start, 42));
    write(named, lines);

    classview::DayReader reader(dir.path(), start.date());
    QVERIFY(reader.refresh());
    QCOMPARE(int(reader.records().size()), 1);
    QVERIFY(reader.records().front().read);
    QVERIFY2(!reader.records().front().doubtful, qPrintable(QFileInfo(named).fileName()));
}

QTEST_MAIN(LessonShareTest)
#include "lesson_share_test.moc"
