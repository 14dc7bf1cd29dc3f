// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `tochkograf print` as a teacher runs it, read back with poppler-utils: the
// pupil's page with its fields and task, the key with its points and notes,
// the black-and-white key, the points worksheet, and --open.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <set>

#include "engine/answer_key.h"
#include "worksheet/notes.h"
#include "worksheet/pdf.h"
#include "worksheet/point_runs.h"
#include "builtin/sheets.h"

using namespace worksheet;

namespace {

// Runs the program's print command once for each built-in picture and kind of output, then judges
// the PDFs by what the poppler tools report. initTestCase fills one temporary directory, and the
// later tests find their files there by the path that pdf() builds, so they depend on it having
// run. Wording is checked through text(), pictures through render() and the pixel counters. The
// expected points and notes are computed from the same sheet by library calls, so those checks
// compare page with engine. The --open test builds an install tree of its own under the same
// directory.
const QString kTask =
    QStringLiteral("Построй на координатной плоскости все отрезки и точки по их уравнениям, по порядку");

// A program that cannot start, crashes or outlasts a minute gives -1 and leaves out untouched, so
// a comparison with an expected exit code such as 0 or 2 fails.
int run(const QString& program, const QStringList& args, QString* out = nullptr,
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return -1;
    if (out) *out = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitCode();
}

// Blanks of any kind and line breaks as one blank: wrapped text reads on.
QString flat(QString s) { return s.replace(QChar(0x00A0), ' ').simplified(); }

// Both limits name the same page, so words on the other page cannot satisfy a check. The text is
// flattened, so expected strings must be in that form too.
QString text(const QString& pdf, int page) {
    QString out;
    run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"}, &out);
    return flat(out);
}

// With -singlefile the output is exactly stem.png, with no page number added. The stem must
// therefore differ between calls whose pictures should not overwrite each other.
QImage render(const QString& pdf, int page, const QString& stem) {
    run("pdftoppm",
        {"-r", "50", "-png", "-f", QString::number(page), "-l", QString::number(page), "-singlefile", pdf, stem});
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

int coloured(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb v = img.pixel(x, y);
            const int hi = std::max({qRed(v), qGreen(v), qBlue(v)}), lo = std::min({qRed(v), qGreen(v), qBlue(v)});
            // Only a spread above 24 between the channels counts as colour: (200, 180, 170)
            // spreads 30 and counts, (120, 120, 130) spreads 10 and does not.
            n += hi - lo > 24;
        }
    return n;
}

// Dark pixels on the plane, rendered at 50 dpi.
int dark(const QImage& img, const records::Sheet& sheet) {
    const QRectF box = pagePlane(sheet).box;
    // Points become pixels at 50/72, so 144 points are 100 pixels. The 50 has to stay equal to the
    // resolution in render(), or the count covers the wrong part of the page.
    const QRect r(QPoint(int(box.left() * 50 / 72), int(box.top() * 50 / 72)),
                  QPoint(int(box.right() * 50 / 72), int(box.bottom() * 50 / 72)));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 80;
    return n;
}

}  // namespace

// QTest calls initTestCase first and each _data slot before its test, so a test with such a slot
// runs once per built-in sheet.
class WorksheetPrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The kind goes straight into the file name: krab with "-mono" gives krab-mono.pdf, and an
    // empty kind gives krab.pdf.
    QString pdf(const records::Sheet& s, const char* kind) const {
        return dir_.filePath(QStringLiteral("%1%2.pdf").arg(QString::fromStdString(s.alias), kind));
    }

private slots:
    // A skip or failure here keeps the other tests from running, so they may take the PDFs as
    // written.
    void initTestCase() {
        for (const char* tool : {"pdfinfo", "pdftoppm", "pdftotext"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP("poppler-utils (pdfinfo, pdftoppm, pdftotext) is not installed");
        QVERIFY(dir_.isValid());
        for (const records::Sheet* s : builtin::all())
            for (auto [kind, option] : {std::pair{"", ""}, {"-mono", "--mono"}, {"-points", "--points"}}) {
                QStringList args{"print", QString::fromStdString(s->alias), "-o", pdf(*s, kind)};
                // The plain kind has no option, and an empty string must not reach the program as
                // an argument of its own.
                if (*option) args << option;
                QCOMPARE(run(TOCHKOGRAF, args), 0);
            }
    }

    void sheets_data() {
        QTest::addColumn<const records::Sheet*>("sheet");
        QTest::addColumn<bool>("notes");  // the check finds something a pupil meets
        // Sheets outside this set are expected to carry no notes box, so a sheet whose notes
        // change has to be added or removed here.
        const std::set<QString> withNotes{"dinozavr", "redezoz", "velmor", "dazerer", "sobaka", "delfin"};
        for (const records::Sheet* s : builtin::all())
            QTest::newRow(s->alias.c_str()) << s << bool(withNotes.count(QString::fromStdString(s->alias)));
    }

    void everyKindIsTwoA4Pages_data() { sheets_data(); }
    void everyKindIsTwoA4Pages() {
        QFETCH(const records::Sheet*, sheet);
        for (const char* kind : {"", "-mono", "-points"}) {
            QString info;
            run("pdfinfo", {pdf(*sheet, kind)}, &info);
            // The line break after the 2 keeps a count such as 20 from matching.
            QVERIFY2(info.contains(QRegularExpression(R"(\nPages:\s+2\n)")), qPrintable(info));
            // A4 is accepted with decimals, as in 595.276 x 841.89, or rounded to 595 x 842.
            QVERIFY2(info.contains(
                         QRegularExpression(R"(Page size:\s+595(\.\d+)? x 841\.9\d* pts|Page size:\s+595 x 842 pts)")),
                     qPrintable(info));
        }
    }

    void pupilPageHasFieldsAndTask_data() { sheets_data(); }
    void pupilPageHasFieldsAndTask() {
        QFETCH(const records::Sheet*, sheet);
        const QString page = text(pdf(*sheet, ""), 1);
        for (const char* field : {"Имя:", "Класс:", "Дата:"}) QVERIFY2(page.contains(field), field);
        QVERIFY2(page.contains(kTask), qPrintable(page.left(300)));
    }

    // The key lists the picture's points line by line, and carries the box
    // of notes exactly where the check finds something, with every note.
    void keyListsPointsAndNotes_data() { sheets_data(); }
    void keyListsPointsAndNotes() {
        QFETCH(const records::Sheet*, sheet);
        QFETCH(bool, notes);
        const QString page = text(pdf(*sheet, ""), 2);
        const auto lines = pointLines(engine::answerKey(*sheet));
        // An empty list would let the loop below pass without checking a single line.
        QVERIFY(!lines.empty());
        for (const PointLine& l : lines) QVERIFY2(page.contains(bookLine(l)), qPrintable(bookLine(l)));
        // Equality checks both ways: the box must be there when notes is true and absent when it
        // is false.
        QCOMPARE(page.contains("Замечания для учителя"), notes);
        for (const QString& n : teacherNotes(*sheet)) QVERIFY2(page.contains(flat(n)), qPrintable(n));
    }

    // Not one coloured pixel on the mono key, where the colour key has its
    // picture in colour; the picture is there all the same, in black.
    void monoKeyIsBlack_data() { sheets_data(); }
    void monoKeyIsBlack() {
        QFETCH(const records::Sheet*, sheet);
        const QString stem = dir_.filePath(QString::fromLatin1(sheet->alias));
        const QImage mono = render(pdf(*sheet, "-mono"), 2, stem + "-mono-2");
        const QImage colour = render(pdf(*sheet, ""), 2, stem + "-2");
        // The pupil's page has the same plane without the picture, so its dark pixels are the
        // baseline for axes and numbers.
        const QImage empty = render(pdf(*sheet, ""), 1, stem + "-1");
        QCOMPARE(coloured(mono), 0);
        // This also shows that coloured() finds colour at this resolution, which gives the zero
        // above its meaning.
        QVERIFY(coloured(colour) > 500);
        QVERIFY2(dark(mono, *sheet) > dark(empty, *sheet) + 300,
                 qPrintable(QStringLiteral("%1 against %2").arg(dark(mono, *sheet)).arg(dark(empty, *sheet))));
        QVERIFY(text(pdf(*sheet, "-mono"), 2).contains("В программе:"));
        QVERIFY(!text(pdf(*sheet, ""), 2).contains("В программе:"));
    }

    // The points worksheet: the points in place of the equations, no notes.
    void pointsWorksheet_data() { sheets_data(); }
    void pointsWorksheet() {
        QFETCH(const records::Sheet*, sheet);
        const QString page = text(pdf(*sheet, "-points"), 1);
        for (const PointLine& l : pointLines(engine::answerKey(*sheet)))
            QVERIFY2(page.contains(bookLine(l)), qPrintable(bookLine(l)));
        QVERIFY(!page.contains("Шаг 1:"));
        QVERIFY(!page.contains(kTask));
        QVERIFY(page.contains("Дата:"));
        QVERIFY(!text(pdf(*sheet, "-points"), 2).contains("Замечания для учителя"));
    }

    // --open shows the package's own worksheet of a built-in picture, and
    // writes any other into the cache first; a fake xdg-open records what
    // the desktop was asked to show.
    void openShowsTheWorksheet() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) QSKIP("Xvfb is not installed");
        const QDir root(dir_.filePath("prefix"));
        QVERIFY(root.mkpath("bin") && root.mkpath("share/tochkograf/worksheets") && root.mkpath("fake"));
        const QString program = root.filePath("bin/tochkograf");
        QVERIFY(QFile::copy(TOCHKOGRAF, program));
        const QString installed = root.filePath("share/tochkograf/worksheets/krab.pdf");
        // The first built-in sheet's PDF serves under the name krab.pdf, since only the path shown
        // is compared and not the content.
        QVERIFY(QFile::copy(pdf(*builtin::all().front(), ""), installed));
        const QString opened = root.filePath("fake/opened");
        QFile fake(root.filePath("fake/xdg-open"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        // Appending means a second call would leave a second line, and the comparison with a
        // single URL would fail.
        fake.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(opened).toUtf8());
        fake.close();
        fake.setPermissions(fake.permissions() | QFile::ExeOwner);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        // The fake directory comes first in PATH so that its xdg-open is found before the
        // system's.
        env.insert("PATH", root.filePath("fake") + ":" + env.value("PATH"));
        // A cache inside the temporary directory keeps the test out of the user's own.
        env.insert("XDG_CACHE_HOME", root.filePath("cache"));
        auto show = [&](const QStringList& args) {
            // Clearing the record first means each result belongs to its own call, and a missing
            // record reads as an empty string.
            QFile::remove(opened);
            // On a private X server of the end-to-end tests' harness.
            const int status = run("bash", QStringList{WITH_X, program, "print", "--open"} + args, nullptr, env);
            QFile f(opened);
            return std::pair{status,
                             f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString()};
        };

        QCOMPARE(show({"krab"}), std::pair(0, QUrl::fromLocalFile(installed).toString()));
        // The installed file is the colour version, so --mono has to go through the cache. The
        // picture is named by its Russian title here, not its alias.
        const auto [status, url] = show({"--mono", "Краб"});
        QCOMPARE(status, 0);
        const QString cached = QUrl(url).toLocalFile();
        QVERIFY2(cached.startsWith(root.filePath("cache")), qPrintable(url));
        QFile written(cached);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray("%PDF-"));
        // An unknown name ends with 2, and the missing record proves that nothing was opened.
        QCOMPARE(show({"kraken"}).first, 2);
        QVERIFY(!QFile::exists(opened));
    }
};

QTEST_MAIN(WorksheetPrintTest)
#include "worksheet_print_test.moc"
