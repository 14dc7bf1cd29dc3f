// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The guide: its table of pictures read from the sheets, the copies kept in
// the sources, and the PDF and HTML that the build renders.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "makerui/maker_window.h"
#include "tools/guide/ownpicture.h"
#include "tools/guide/picture_table.h"
#include "tools/guide/render.h"
#include "builtin/sheets.h"
#include "tools/guide/shots.h"

namespace {

// A file that cannot be opened gives a null string, which callers cannot tell from an empty file.
// A test that depends on the file therefore has to check for some content before it trusts a
// negative result.
QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Neither the exit code nor the error output is passed on. A tool that fails to start gives an
// empty string, so callers notice a failure only by looking for text they expect.
QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    // Blocks for at most 60 seconds; after a timeout the caller gets whatever had arrived by then.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The same number as first and last page limits the output to one page, counted from 1, and the
// final "-" sends it to standard output, where run() collects it. With -layout a contents entry
// stays on one line with its page number, which pdfPages() relies on.
QString pageText(const QString& pdf, int page) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

// The chapters of a Markdown source: its "## " headings.
QStringList chapters(const QString& markdown) {
    QStringList out;
    // The space in the prefix matters: "## A" gives "A", while "### A" has a third '#' there and
    // is left out.
    for (const QString& line : markdown.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("## "))) out << line.mid(3).trimmed();
    return out;
}

// The images a Markdown source shows, after the table's rows are filled in.
QStringList images(const QString& markdown) {
    // Captures only the path: "![gone](img/gone.png)" gives "img/gone.png". The alternative text
    // may be empty.
    static const QRegularExpression image(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    QStringList out;
    for (auto m = image.globalMatch(guide::withPictureRows(markdown, QStringLiteral("img"))); m.hasNext();)
        out << m.next().captured(1);
    // Each path counts once, so htmlImages() can compare the size of this list with the number of
    // sheets.
    out.removeDuplicates();
    return out;
}

}  // namespace

// Some tests call the guide's functions directly, others inspect files under GUIDE_BUILD and so
// need the guide rendered beforehand. Qt Test runs the private slots as tests and calls a slot
// named with the suffix _data first, to fill the rows for its partner. GUIDE_SOURCE, GUIDE_BUILD
// and DOCS_SOURCE must be string literals, since they are joined to other literals at compile
// time.
class GuideTest : public QObject {
    Q_OBJECT

private slots:
    // The range beside an equation does not affect its form, whether it stands before, as in
    // "[0;3] y=2x", or after, as in the vertical row. A caption that is no equation gives an empty
    // string, and everyEquationHasAForm() uses that as its sign of failure.
    void equationForms_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::newRow("constant") << "[-3;3] y=6"
                                  << "y = b";
        QTest::newRow("through the origin") << "[0;3] y=2x"
                                            << "y = kx";
        QTest::newRow("decimal slope") << "[3;5] y=-0,5x+7,5"
                                       << "y = kx + b";
        QTest::newRow("unit slope") << "[4;6] y=-x+1"
                                    << "y = kx + b";
        QTest::newRow("fraction slope") << "[9;12] y=4/3x-8"
                                        << "y = kx + b";
        QTest::newRow("vertical") << "x=0 при y[10;13]"
                                  << "x = a";
        QTest::newRow("point") << "(-2;6)"
                               << "(x; y)";
        QTest::newRow("no equation") << "Глаза"
                                     << "";
    }
    void equationForms() {
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QCOMPARE(guide::equationForm(caption.toUtf8().constData()), form);
    }

    // Figures the sheets' own descriptions give, counted from the records.
    void factsOfSheets_data() {
        // The column holds the sheet's address and not a copy, so the sheet must outlive the rows.
        QTest::addColumn<const records::Sheet*>("sheet");
        QTest::addColumn<char>("layout");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("equations");
        QTest::addColumn<QSize>("window");
        // In both rows the equations outnumber the steps by two, 50 to 48 and 31 to 29, so
        // counting one equation for each step would fail here.
        QTest::newRow("krab") << &builtin::krab.get() << 'A' << 48 << 50 << QSize(972, 668);
        QTest::newRow("dazerer") << &builtin::dazerer.get() << 'C' << 29 << 31 << QSize(1088, 520);
    }
    void factsOfSheets() {
        QFETCH(const records::Sheet*, sheet);
        QFETCH(char, layout);
        QFETCH(int, steps);
        QFETCH(int, equations);
        QFETCH(QSize, window);
        const guide::PictureFacts f = guide::pictureFacts(*sheet);
        QCOMPARE(f.layout, layout);
        QCOMPARE(f.steps, steps);
        QCOMPARE(f.equations, equations);
        QCOMPARE(QSize(f.width, f.height), window);
    }

    // A caption that no form matches would drop out of the table unseen.
    void everyEquationHasAForm() {
        // Goes through each reveal of each step, so a new sheet is covered as soon as
        // builtin::all() lists it. The message gives the sheet's alias and the caption to look
        // for.
        for (const records::Sheet* s : builtin::all())
            for (const records::Step& step : s->steps)
                for (const records::EquationLabel& e : step.reveals)
                    QVERIFY2(!guide::equationForm(e.caption).isEmpty(),
                             qPrintable(QStringLiteral("%1: %2").arg(QString::fromStdString(s->alias),
                                                                     QString::fromStdString(e.caption))));
    }

    void rowsReplaceOnlyTheTableBody() {
        const QString md = QStringLiteral("Before\n<!-- pictures -->\n| a | b |\n|---|---|\n| old |\n"
                                          "<!-- /pictures -->\nAfter\n");
        const QString out = guide::withPictureRows(md, QStringLiteral("img"));
        // value() returns an empty string for an index past the end, so output that is too short
        // fails a comparison below instead of stopping the program.
        const QStringList lines = out.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Before"));
        QCOMPARE(lines.value(1), QStringLiteral("| a | b |"));
        QCOMPARE(lines.value(2), QStringLiteral("|---|---|"));
        QVERIFY(lines.value(3).contains(QStringLiteral("| Краб | A | 48 |")));
        // The rows start at index 3, one for each sheet, and the text after the table follows at
        // once. With two sheets they would take 3 and 4, and "After" would be at 5.
        QCOMPARE(lines.value(3 + int(builtin::all().size())), QStringLiteral("After"));
        QVERIFY(!out.contains(QStringLiteral("old")));
        // Called with two arguments, withPictureRows() drops the marker comments.
        // sourcesAreUpToDate() passes true as a third argument and expects them back, since it
        // compares the result with a source that holds them.
        QVERIFY(!out.contains(QStringLiteral("<!--")));
    }

    // What the sources hold for readers of the repository matches a fresh
    // build; `--target refresh-docs` brings them up to date.
    void sourcesAreUpToDate_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("ru") << "guide.ru.md";
        QTest::newRow("en") << "guide.en.md";
    }
    void sourcesAreUpToDate() {
        QFETCH(QString, file);
        const QString md = readText(QStringLiteral(GUIDE_SOURCE "/") + file);
        // Checked before the comparison, because an unreadable file arrives as an empty string and
        // could otherwise equal its own refreshed text.
        QVERIFY(md.contains(QStringLiteral("<!-- pictures -->")));
        QVERIFY2(guide::withPictureRows(md, QStringLiteral("img"), true) == md,
                 "the table of pictures is stale: build the target refresh-docs");
    }
    void readmePicturesAreUpToDate_data() {
        // The two names may differ: the first is looked up under DOCS_SOURCE, the second among the
        // figures in GUIDE_BUILD/img. The crab's committed picture is the build's partway figure.
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("figure");
        QTest::newRow("crab") << "krab.png"
                              << "krab-partway.png";
        QTest::newRow("maker") << "maker.png"
                               << "maker.png";
    }
    void readmePicturesAreUpToDate() {
        QFETCH(QString, committed);
        QFETCH(QString, figure);
        const QImage fresh(QStringLiteral(GUIDE_BUILD "/img/") + figure);
        QVERIFY(!fresh.isNull());
        const QImage kept(QStringLiteral(DOCS_SOURCE "/") + committed);
        // Has to come before the loop, which takes its bounds from the fresh image and reads the
        // same coordinates in the kept one. A kept image that failed to load has an empty size and
        // stops here.
        QCOMPARE(kept.size(), fresh.size());
        int differ = 0;
        // Each unequal pixel adds one, and the loop runs to the end so that the message can give
        // the full count.
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x) differ += kept.pixel(x, y) != fresh.pixel(x, y);
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("docs/%1 differs in %2 pixels from a fresh "
                                                        "build: build the target refresh-docs")
                                             .arg(committed)
                                             .arg(differ)));
    }

    // The message box is the real one, over the window after one step.
    void messageFigureShowsTheBox() {
        const QImage before = guide::windowAfter(builtin::krab, 1);
        const QImage shot = guide::misplacedPress(builtin::krab);
        QCOMPARE(shot.size(), before.size());
        // Images of different sizes are unequal too, so this says something about the content only
        // because the sizes were compared first.
        QVERIFY(shot != before);
        QCOMPARE(guide::windowAfter(builtin::krab, 0).size(), before.size());
        // The crab has 48 steps: 1000 asks for more than there are and 24 for half, so the two
        // windows must show different stages.
        QVERIFY(guide::windowAfter(builtin::krab, 1000) != guide::windowAfter(builtin::krab, 24));
    }

    // The fish is drawn through the maker's own clicks: every line ended,
    // its heading over its equations in the live list.
    void fishFigureShowsItsEquations() {
        maker::MakerWindow w;
        w.show();
        guide::drawFish(w);
        QCOMPARE(w.editor().openLine(), -1);
        QCOMPARE(int(w.editor().picture().lines.size()), 3);
        QStringList shown;
        for (int i = 0; i < w.equationList()->count(); ++i) shown << w.equationList()->item(i)->text();
        // Thirteen entries in a fixed order: three headings with six, three and one entries under
        // them. The body closes on itself: y=x+6 runs from (-6;0) to (-3;3), y=3 goes on to (2;3),
        // y=-x+5 comes down to (5;0), and the other three lead back to (-6;0). The tail starts and
        // ends at (5;0).
        const QStringList wanted{"Туловище",     "[-6;-3] y=x+6",  "[-3;2] y=3", "[2;5] y=-x+5", "[2;5] y=x-5",
                                 "[-3;2] y=-3",  "[-6;-3] y=-x-6", "Хвост",      "[5;8] y=x-5",  "x=8 при y[-3;3]",
                                 "[5;8] y=-x+5", "Глаз",           "(-3;1)"};
        QCOMPARE(shown, wanted);
        QVERIFY(!guide::chooserWithFish().isNull());
    }

    void missingImageIsAnError() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile md(dir.filePath(QStringLiteral("g.md")));
        QVERIFY(md.open(QIODevice::WriteOnly));
        md.write("# T\n\n## A\n\n![gone](img/gone.png)\n");
        // Closing writes out the buffered text, so the renderer, which is given only the file's
        // name, finds the whole source.
        md.close();
        QStringList errors;
        const guide::RenderRequest r{md.fileName(), QStringLiteral("C"),     QStringLiteral("en"),
                                     dir.path(),    QStringLiteral("g.pdf"), QStringLiteral("g.html")};
        QVERIFY(!guide::renderGuide(r, &errors));
        // Exactly one entry is required before errors[0] is read.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(QStringLiteral("img/gone.png")), qPrintable(errors[0]));
    }

    // The rendered guide takes its table of pictures from the sheets, not
    // from the rows its source happens to hold, and shows no comment.
    void renderedTableComesFromTheSheets() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile md(dir.filePath(QStringLiteral("g.md")));
        QVERIFY(md.open(QIODevice::WriteOnly));
        // The source carries both a licence comment and an old row, so the checks below for their
        // absence have something to catch.
        md.write("<!--\nSPDX-License-Identifier: GPL-3.0-or-later\n-->\n# T\n\n## A\n\n"
                 "<!-- pictures -->\n| Name | Layout | Points |\n|---|---|---|\n| stale row |\n<!-- /pictures -->\n");
        md.close();
        QStringList errors;
        const guide::RenderRequest r{md.fileName(), QStringLiteral("C"),     QStringLiteral("en"),
                                     dir.path(),    QStringLiteral("g.pdf"), QStringLiteral("g.html")};
        // The rows name the pictures' icons; their absence is the only error.
        guide::renderGuide(r, &errors);
        const QString html = readText(dir.filePath(QStringLiteral("g.html")));
        // An empty page would pass both of the following checks for absence, so it is ruled out
        // first. The HTML has to be written even when images are missing.
        QVERIFY(!html.isEmpty());
        QVERIFY(!html.contains(QStringLiteral("stale row")));
        QVERIFY(!html.contains(QStringLiteral("SPDX")));
        for (const records::Sheet* sheet : builtin::all())
            QVERIFY2(html.contains(QString::fromStdString(sheet->program)), sheet->program.c_str());
    }

    // Rows shared by htmlImages() and pdfPages(), whose own _data slots call this one. Qt Test
    // does not run it as a test, because of its suffix. The base names both outputs: "guide.en"
    // stands for guide.en.html and guide.en.pdf.
    void outputs_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("ru") << "guide.ru.md"
                            << "guide"
                            << "Содержание"
                            << "Точка указана неправильно";
        QTest::newRow("en") << "guide.en.md"
                            << "guide.en"
                            << "Contents"
                            << "Точка указана";
    }

    // The HTML shows every image of the source, and each is there beside it.
    void htmlImages_data() { outputs_data(); }
    void htmlImages() {
        QFETCH(QString, source);
        QFETCH(QString, base);
        const QString html = readText(QStringLiteral(GUIDE_BUILD "/%1.html").arg(base));
        QVERIFY(!html.isEmpty());
        static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
        QStringList shown;
        for (auto m = img.globalMatch(html); m.hasNext();) {
            const QString src = m.next().captured(1);
            QVERIFY2(QFile::exists(QStringLiteral(GUIDE_BUILD "/") + src), qPrintable(src));
            shown << src;
        }
        shown.removeDuplicates();
        const QStringList wanted = images(readText(QStringLiteral(GUIDE_SOURCE "/") + source));
        // The table alone names an icon for each sheet, so a larger number shows that images
        // outside the table were found too. It also keeps the loop below from passing on an empty
        // list.
        QVERIFY(wanted.size() > int(builtin::all().size()));
        for (const QString& w : wanted) QVERIFY2(shown.contains(w), qPrintable(w + " is not in the HTML"));
    }

    // A4 pages, each numbered at its foot; the first lists every chapter
    // with the page it starts on, and that page begins with it.
    void pdfPages_data() { outputs_data(); }
    void pdfPages() {
        QFETCH(QString, source);
        QFETCH(QString, base);
        QFETCH(QString, contents);
        QFETCH(QString, phrase);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils (pdfinfo, pdftotext) is not installed");
        const QString pdf = QStringLiteral(GUIDE_BUILD "/%1.pdf").arg(base);
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // The line break in front ties "Pages:" to the start of a line of pdfinfo's output.
        const auto pages = QRegularExpression(QStringLiteral("\\nPages:\\s+(\\d+)")).match(info);
        QVERIFY(pages.hasMatch());
        const int count = pages.captured(1).toInt();
        QVERIFY(count > 1);

        QString all;
        for (int n = 1; n <= count; ++n) {
            const QString text = pageText(pdf, n);
            // pdftotext ends a page with a form feed, which can leave a last part without visible
            // text. The loop removes such parts until the line at the foot of the page is the
            // last.
            QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            while (!lines.isEmpty() && lines.back().trimmed().remove(QLatin1Char('\f')).isEmpty()) lines.removeLast();
            QVERIFY(!lines.isEmpty());
            // The whole trimmed line must be the number, so other text beside it in the footer
            // fails.
            QCOMPARE(lines.back().trimmed(), QString::number(n));
            all += text;
        }
        // The phrase must stand on one line of the page, since a line break inside it would defeat
        // the search.
        QVERIFY2(all.contains(phrase), qPrintable(phrase));
        // The sources' comments, such as their licence header, are not shown.
        QVERIFY(!all.contains(QLatin1String("SPDX")));
        QVERIFY(!readText(QStringLiteral(GUIDE_BUILD "/%1.html").arg(base)).contains(QLatin1String("SPDX")));

        const QString first = pageText(pdf, 1);
        QVERIFY(first.contains(contents));
        const QStringList chapterList = chapters(readText(QStringLiteral(GUIDE_SOURCE "/") + source));
        // A source that could not be read has no chapters, and the loop would then check nothing.
        QVERIFY(chapterList.size() >= 8);
        for (const QString& chapter : chapterList) {
            // The title is escaped because its punctuation could otherwise act as pattern syntax.
            // A number must follow it and end the line: "A     3" gives page 3, while the same
            // title inside a sentence does not match.
            const auto entry =
                QRegularExpression(QRegularExpression::escape(chapter) + QStringLiteral("\\s+(\\d+)\\s*\\n"))
                    .match(first);
            QVERIFY2(entry.hasMatch(), qPrintable(chapter + " is not in the contents"));
            const int page = entry.captured(1).toInt();
            // Page 1 holds the contents, so a chapter can start on page 2 at the earliest; the
            // upper bound keeps pageText() within the document.
            QVERIFY(page > 1 && page <= count);
            QVERIFY2(pageText(pdf, page).contains(chapter),
                     qPrintable(QStringLiteral("%1 is not on page %2").arg(chapter).arg(page)));
        }
    }
};

// The tests open real widgets, so they need the application object that this macro creates. The
// moc file is included below because the class with Q_OBJECT is defined in this source and not in
// a header.
QTEST_MAIN(GuideTest)
#include "guide_test.moc"
