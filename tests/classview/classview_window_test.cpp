// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's window over a lesson in a folder: it follows new presses,
// shows a pupil's picture and puts it on the projector without the name,
// maps the mistakes, changes the day, exports, and deletes old records
// only after asking.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QSemaphore>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <atomic>
#include <functional>
#include <memory>

#include "builtin/sheets.h"
#include "classview/class_window.h"
#include "fixtures/class_lesson.h"

namespace {

const QDate kToday = QDate::currentDate();
const int kHeavyLines = 60;

int rowOf(const classview::ClassWindow& w, const QString& pupil) {
    for (int i = 0; i < int(w.proxy()->rowCount()); ++i)
        if (w.proxy()->index(i, classview::ClassTable::Pupil).data().toString() == pupil) return i;
    return -1;
}

int mistakesOf(const classview::ClassWindow& w, const QString& pupil) {
    const int row = rowOf(w, pupil);
    return row < 0 ? -1 : w.proxy()->index(row, classview::ClassTable::Mistakes).data().toInt();
}

// A step on a share that answers only when told to (or after 5 s, so
// that a window that waits for it fails rather than hangs).
struct Share {
    QSemaphore gate;
    std::atomic<bool> entered = false, left = false;
    std::atomic<int> calls = 0;
    template<typename F> auto wait(F step) {
        ++calls;
        entered = true;
        gate.tryAcquire(1, 5000);
        auto result = step();
        left = true;
        return result;
    }
    void answer() { gate.release(); }
};

// How long the window's thread was kept from its events, the longest
// time between two ticks of a timer it runs, and what it was seen doing.
struct Watch {
    QTimer timer;
    QElapsedTimer since;
    qint64 longest = 0;
    std::function<void()> look;
    Watch() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longest = std::max(longest, since.restart());
            if (look) look();
        });
        since.start();
        timer.start();
    }
};

// A drawing as big as a statement's line may hold: dots as big as a
// circle may be, slow to draw. `lines` of them make a drawing of seconds.
void writeHeavy(const QString& folder, const QDateTime& start, int lines) {
    fixtures::Attempt a(folder, start, {"Тяжёлов Вадим", "7б", "pc09", "p09"});
    a.launched(start);
    QJsonArray items;
    for (int i = 0; i < 250; ++i)
        items.append(QJsonObject{
            {"colour", "#ff0000"}, {"dot", fixtures::xy({double(i % 20), double(i % 13)})}, {"radius", 100000}});
    const fixtures::Eq eq{"s", fixtures::Point{0, 0}, fixtures::Point{1, 1}};
    for (int i = 0; i < lines; ++i)
        a.answered(start.addSecs(i), lesson::press::kTarget, {1, 1}, 1, eq, 1, {{"fill", "#00ff00"}, {"items", items}});
}

void writeOld(const QString& folder) {
    const QDateTime then(kToday.addDays(-40), QTime(9, 0));
    fixtures::Attempt(folder, then, {"Аня", "7б"}).launched(then);
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheFolder() {
        QTemporaryDir dir;
        const records::Sheet& krab = builtin::find("krab")->sheet;
        fixtures::LessonOptions o;
        o.pupils = 6;
        std::vector<fixtures::Attempt> lesson = fixtures::writeLesson(dir.path(), kToday, krab, o);
        classview::ClassWindow w(dir.path(), kToday);
        w.show();
        QTRY_COMPARE(w.proxy()->rowCount(), 6);
        const QString pupil = QStringLiteral("Иванов Пётр");
        const int before = mistakesOf(w, pupil);
        QVERIFY(before >= 0);
        // A press on a pupil's computer: shown by the polling, no reload.
        const fixtures::Eq eq{"s", fixtures::Point{0, 0}, fixtures::Point{4, 7}};
        lesson[0].answered(QDateTime::currentDateTime(), lesson::press::kMisplaced, {7, 4}, 3, eq);
        QTRY_COMPARE_WITH_TIMEOUT(mistakesOf(w, pupil), before + 1, 10000);
        QVERIFY(w.summaries().contains("Step 3"));
        QVERIFY(!w.mapImage().isNull());
        // A broken line is counted where the teacher sees it.
        lesson[1].raw("garbage\n");
        QTRY_VERIFY_WITH_TIMEOUT(w.skippedText().contains("1"), 10000);
    }

    void showsAPupilAndThenTheProjector() {
        QTemporaryDir dir;
        fixtures::LessonOptions o;
        o.pupils = 3;
        fixtures::writeLesson(dir.path(), kToday, builtin::find("krab")->sheet, o);
        classview::ClassWindow w(dir.path(), kToday);
        w.show();
        QTRY_COMPARE(w.proxy()->rowCount(), 3);
        QVERIFY(w.pupilImage().isNull());
        const QString pupil = QStringLiteral("Смирнова Анна");
        w.tableView()->selectRow(rowOf(w, pupil));
        QTRY_VERIFY(!w.pupilImage().isNull());
        w.showOnProjector();
        QVERIFY(w.projector());
        QVERIFY(w.projector()->windowState() & Qt::WindowFullScreen);
        QCOMPARE(static_cast<classview::ImageView*>(w.projector())->image(), w.pupilImage());
        // Nothing on it names the pupil.
        QVERIFY(!w.projector()->windowTitle().contains(QStringLiteral("Смирнова")));
        QVERIFY(w.projector()->findChildren<QWidget*>().isEmpty());
        QTest::keyClick(w.projector(), Qt::Key_Escape);
        QTRY_VERIFY(!w.projector());
    }

    void changesTheDayAndExports() {
        QTemporaryDir dir;
        fixtures::LessonOptions o;
        o.pupils = 4;
        fixtures::writeLesson(dir.path(), kToday, builtin::find("krab")->sheet, o);
        o.pupils = 2;
        fixtures::writeLesson(dir.path(), kToday.addDays(-3), builtin::find("sobaka")->sheet, o);
        classview::ClassWindow w(dir.path(), kToday);
        QTRY_COMPARE(w.proxy()->rowCount(), 4);
        w.showDay(kToday.addDays(-3));
        QTRY_COMPARE(w.proxy()->rowCount(), 2);
        QCOMPARE(w.proxy()->index(0, classview::ClassTable::Picture).data().toString(), QStringLiteral("Собака"));
        const QString csv = dir.filePath("out.csv"), pdf = dir.filePath("out.pdf");
        w.askFile = [&](const QString&, const QString&, const QString& filter) {
            return filter.contains("csv") ? csv : pdf;
        };
        w.exportCsv();
        w.exportReport();
        QFile c(csv), p(pdf);
        QVERIFY(c.open(QIODevice::ReadOnly));
        const QByteArray text = c.readAll();
        QVERIFY(text.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(text.count("Собака"), 2);
        QVERIFY(p.open(QIODevice::ReadOnly));
        QVERIFY(p.read(5) == "%PDF-");
    }

    // A heavy drawing selected is drawn off the window's thread, and a
    // classmate's press neither stalls the window nor draws it again.
    void aHeavyDrawingLeavesTheWindowFree() {
        QTemporaryDir dir;
        fixtures::LessonOptions o;
        o.pupils = 2;
        std::vector<fixtures::Attempt> lesson =
            fixtures::writeLesson(dir.path(), kToday, builtin::find("krab")->sheet, o);
        writeHeavy(dir.path(), QDateTime(kToday, QTime(10, 0)), kHeavyLines);
        classview::ClassWindow w(dir.path(), kToday);
        w.show();
        QTRY_COMPARE(w.proxy()->rowCount(), 3);
        Watch watch;
        QElapsedTimer drawn;
        drawn.start();
        w.tableView()->selectRow(rowOf(w, QStringLiteral("Тяжёлов Вадим")));
        QTRY_VERIFY_WITH_TIMEOUT(!w.pupilImage().isNull(), 120000);
        qInfo("the heavy picture took %lld ms", drawn.elapsed());
        QVERIFY2(watch.longest < 500, qPrintable(QString::number(watch.longest)));

        const QImage before = w.pupilImage();
        bool redrawn = false;
        watch.look = [&] { redrawn |= w.drawingPupil(); };
        watch.longest = 0;
        const QString pupil = QStringLiteral("Иванов Пётр");
        const int mistakes = mistakesOf(w, pupil);
        const fixtures::Eq eq{"s", fixtures::Point{0, 0}, fixtures::Point{4, 7}};
        lesson[0].answered(QDateTime::currentDateTime(), lesson::press::kMisplaced, {7, 4}, 3, eq);
        QTRY_COMPARE_WITH_TIMEOUT(mistakesOf(w, pupil), mistakes + 1, 10000);
        QVERIFY2(watch.longest < 500, qPrintable(QString::number(watch.longest)));
        QVERIFY(!redrawn);
        QCOMPARE(w.pupilImage(), before);
    }

    // Only after asking, only days before the chosen number, only records.
    void deletesOldRecordsAfterAsking() {
        QTemporaryDir dir;
        for (int age : {0, 6, 8, 40}) {
            fixtures::Attempt a(dir.path(), QDateTime(kToday.addDays(-age), QTime(9, 0)), {"Аня", "7б"});
            a.launched(QDateTime(kToday.addDays(-age), QTime(9, 0)));
        }
        const QString oldDay = dir.filePath(kToday.addDays(-40).toString("yyyy-MM-dd"));
        QFile other(oldDay + "/notes.txt");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        classview::ClassWindow w(dir.path(), kToday);
        w.askDays = [] { return std::optional(7); };
        QString asked;
        w.confirm = [&](const QString& q) {
            asked = q;
            return false;
        };
        w.deleteOld();
        QTRY_VERIFY(!w.cleaning());
        QVERIFY(asked.contains("2 days"));
        auto days = [&] { return QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
        QCOMPARE(days(), 4);
        w.confirm = [](const QString&) { return true; };
        w.deleteOld();
        QTRY_VERIFY(!w.cleaning());
        QCOMPARE(days(), 3);  // the day with another file in it stays, without its records
        QVERIFY(QFile::exists(oldDay + "/notes.txt"));
        QCOMPARE(QDir(oldDay).entryList({"*.jsonl"}).size(), 0);
        QVERIFY(QDir(dir.filePath(kToday.addDays(-6).toString("yyyy-MM-dd"))).exists());
        QVERIFY(!QDir(dir.filePath(kToday.addDays(-8).toString("yyyy-MM-dd"))).exists());
    }

    // A share that does not answer: the window follows the lesson while
    // each step of the cleanup waits for it, and shows the result after.
    void cleanupLeavesTheWindowFree() {
        QTemporaryDir dir;
        writeOld(dir.path());
        fixtures::LessonOptions o;
        o.pupils = 2;
        fixtures::writeLesson(dir.path(), kToday, builtin::find("krab")->sheet, o);
        classview::ClassWindow w(dir.path(), kToday);
        w.show();
        QTRY_COMPARE(w.proxy()->rowCount(), 2);
        w.askDays = [] { return std::optional(7); };
        w.confirm = [](const QString&) { return true; };
        Share listing, deleting;
        w.listOldDays = [&](const QString& f, QDate b) {
            return listing.wait([&] { return classview::daysBefore(f, b); });
        };
        w.deleteOldDays = [&](const QString& f, QDate b, int* n, QString* e) {
            return deleting.wait([&] { return classview::deleteDaysBefore(f, b, n, e); });
        };

        QElapsedTimer took;
        took.start();
        w.deleteOld();
        QVERIFY2(took.elapsed() < 1000, "the cleanup held the window's thread");
        QTRY_VERIFY(listing.entered);
        QVERIFY(w.cleaning());
        o.pupils = 3;  // a third pupil comes in
        o.startMinute = 30;
        fixtures::writeLesson(dir.path(), kToday, builtin::find("krab")->sheet, o);
        QTRY_COMPARE_WITH_TIMEOUT(w.proxy()->rowCount(), 3, 10000);
        listing.answer();

        QTRY_VERIFY(deleting.entered);
        QVERIFY(!w.grab().isNull());
        w.deleteOld();  // one cleanup at a time
        QVERIFY(w.cleaning());
        deleting.answer();
        QTRY_VERIFY(!w.cleaning());
        QVERIFY(!QDir(dir.filePath(kToday.addDays(-40).toString("yyyy-MM-dd"))).exists());
        QCOMPARE(listing.calls.load(), 1);
    }

    // Closed while the share keeps the cleanup waiting: nothing is deleted
    // after the window is gone, and nothing breaks.
    void closedWhileCleaning() {
        QTemporaryDir dir;
        writeOld(dir.path());
        auto w = std::make_unique<classview::ClassWindow>(dir.path(), kToday);
        w->askDays = [] { return std::optional(7); };
        bool asked = false;
        w->confirm = [&](const QString&) { return asked = true; };
        Share listing;
        w->listOldDays = [&](const QString& f, QDate b) {
            return listing.wait([&] { return classview::daysBefore(f, b); });
        };
        w->deleteOld();
        QTRY_VERIFY(listing.entered);
        w.reset();
        listing.answer();
        QTRY_VERIFY(listing.left);
        QTest::qWait(50);  // a continuation, were one left, would run now
        QVERIFY(!asked);
        QVERIFY(QDir(dir.filePath(kToday.addDays(-40).toString("yyyy-MM-dd"))).exists());
    }
};

QTEST_MAIN(WindowTest)
#include "classview_window_test.moc"
