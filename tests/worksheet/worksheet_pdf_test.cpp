// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheets as they come out of the tool, read back with poppler-utils:
// two A4 pages; page 1 the bare plane and the equations in step order, page
// 2 the picture in the program's colours where the program draws it.
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

#include "engine/answer_key.h"
#include "engine/plane.h"
#include "worksheet/pdf.h"
#include "builtin/sheets.h"
#include "tests/worksheet/grid_measure.h"

using namespace worksheet;

namespace {

constexpr int kDpi = 150;  // a grid line of 1 px on the screen comes out about 2 px wide

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

records::Rgb rgbAt(const QImage& image, QPointF points) {
    const QRgb v = image.pixel(int(points.x() * kDpi / 72.0), int(points.y() * kDpi / 72.0));
    return {std::uint8_t(qRed(v)), std::uint8_t(qGreen(v)), std::uint8_t(qBlue(v))};
}

QString shown(records::Rgb c) { return QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b); }

// A thin line may come out a pixel to either side of where it lies: the
// darkest grey across it.
int darkestAcross(const QImage& image, QPointF points, bool vertical) {
    const QPoint p(int(points.x() * kDpi / 72.0), int(points.y() * kDpi / 72.0));
    int darkest = 255;
    for (int d = -1; d <= 1; ++d) {
        const QRgb v = image.pixel(vertical ? p + QPoint(d, 0) : p + QPoint(0, d));
        if (qRed(v) == qGreen(v) && qGreen(v) == qBlue(v)) darkest = std::min(darkest, qRed(v));
    }
    return darkest;
}

// Light enough for a pencil line (graphite prints at about 100) to stand
// out, dark enough to count squares by.
bool lightGrid(int grey) { return grey >= 150 && grey <= 215; }

// Whether the point lies in a label whose caption may be drawn there, with
// a margin for the face's overhang: the text lies above the drawing.
bool underCaption(const records::Sheet& sheet, double x, double y) {
    for (const records::StaticLabel& l : sheet.labels)
        if (!l.caption.empty() && x >= l.at.x - 30 && x < l.at.x + l.size.width + 30 && y >= l.at.y - 30 &&
            y < l.at.y + l.size.height + 30)
            return true;
    return false;
}

// A word of `pdftotext -bbox`, in points.
struct Word {
    double left, top, right;
    QString text;
};

QString unescape(QString s) {
    return s.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&apos;", "'")
        .replace("&amp;", "&");
}

// A line of text as set on the page: the words on one baseline that stand
// closer together than a column gap, with as many blanks between them as
// their gap holds blanks.
struct Line {
    double left, top;
    QString text;
};

}  // namespace

namespace records {
inline char* toString(const Rgb& c) {
    return QTest::toString(QStringLiteral("Rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
}
}  // namespace records

class WorksheetPdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::map<QString, QImage> pages_;

    QString pdf(const records::Sheet& s) const { return dir_.filePath(QString::fromLatin1(s.alias) + ".pdf"); }

    const QImage& page(const records::Sheet& s, int n) {
        const QString key = QStringLiteral("%1-%2").arg(QString::fromStdString(s.alias)).arg(n);
        auto it = pages_.find(key);
        if (it == pages_.end()) {
            const QString out = dir_.filePath(key);
            run("pdftoppm", {"-r", QString::number(kDpi), "-aa", "no", "-aaVector", "no", "-png", "-f",
                             QString::number(n), "-l", QString::number(n), "-singlefile", pdf(s), out});
            it = pages_.emplace(key, QImage(out + ".png").convertToFormat(QImage::Format_RGB32)).first;
        }
        return it->second;
    }

    std::vector<Word> words(const records::Sheet& s, int n) {
        const QString xml =
            run("pdftotext", {"-bbox", "-f", QString::number(n), "-l", QString::number(n), pdf(s), "-"});
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
        std::vector<Word> all;
        for (auto m = word.globalMatch(xml); m.hasNext();) {
            const auto w = m.next();
            all.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                           unescape(w.captured(4))});
        }
        return all;
    }

    // The blank's width comes from "Шаг" and its number, set in the same
    // font as the rest of the list.
    std::vector<Line> lines(const records::Sheet& s, int n) {
        std::vector<Word> all = words(s, n);
        std::sort(all.begin(), all.end(),
                  [](const Word& a, const Word& b) { return std::tie(a.top, a.left) < std::tie(b.top, b.left); });
        double blank = 0;
        for (std::size_t i = 0; i + 1 < all.size() && blank == 0; ++i)
            if (all[i].text == "Шаг" && all[i + 1].top == all[i].top) blank = all[i + 1].left - all[i].right;
        std::vector<Line> out;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // "Шаг" starts a step's line in any column: no caption holds it.
            const bool joins = !out.empty() && i > 0 && all[i].top == all[i - 1].top && blank > 0 &&
                               all[i].left - all[i - 1].right < 5.5 * blank && all[i].text != "Шаг";
            if (!joins) {
                out.push_back({all[i].left, all[i].top, all[i].text});
                continue;
            }
            const int blanks = std::max(1, int(std::lround((all[i].left - all[i - 1].right) / blank)));
            out.back().text += QString(blanks, ' ') + all[i].text;
        }
        return out;
    }

private slots:
    void initTestCase() {
        for (const char* tool : {"pdfinfo", "pdftoppm", "pdftotext"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP("poppler-utils (pdfinfo, pdftoppm, pdftotext) is not installed");
        QVERIFY(dir_.isValid());
        QProcess tool;
        tool.start(QStringLiteral(WORKSHEET_TOOL), {dir_.path()});
        QVERIFY(tool.waitForFinished(120000));
        QCOMPARE(tool.exitCode(), 0);
        for (const records::Sheet* s : builtin::all()) QVERIFY2(QFile::exists(pdf(*s)), s->alias.c_str());
    }

    void sheets_data() {
        QTest::addColumn<const records::Sheet*>("sheet");
        for (const records::Sheet* s : builtin::all()) QTest::newRow(s->alias.c_str()) << s;
    }

    void twoA4Pages_data() { sheets_data(); }
    void twoA4Pages() {
        QFETCH(const records::Sheet*, sheet);
        const QString info = run("pdfinfo", {pdf(*sheet)});
        QVERIFY2(info.contains(QRegularExpression(R"(\nPages:\s+2\n)")), qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression(R"(Page size:\s+595(\.\d+)? x 841\.9\d* pts|Page size:\s+595 x 842 pts)")),
            qPrintable(info));
        QCOMPARE(page(*sheet, 1).size(), page(*sheet, 2).size());
    }

    // Page 1: every grid line light grey where the plane's layout puts it,
    // the axes black over it, the cells white, and nothing but greys
    // anywhere on the plane.
    void pupilPageShowsTheBarePlane_data() { sheets_data(); }
    void pupilPageShowsTheBarePlane() {
        QFETCH(const records::Sheet*, sheet);
        const QImage& img = page(*sheet, 1);
        const PagePlane plane = pagePlane(*sheet);
        const engine::PlaneGeometry& g = engine::planeGeometry(sheet->layout);
        // Within the printable width, and centred in it.
        QVERIFY(plane.box.width() <= printableArea().width() + 1e-9);
        QVERIFY(std::fabs(plane.box.center().x() - printableArea().center().x()) < 1e-9);
        auto at = [&](double x, double y) {
            return QPointF(plane.box.left() + (x - g.left) * plane.pointsPerTwip,
                           plane.box.top() + (y - g.top) * plane.pointsPerTwip);
        };
        auto underLabel = [&](double x, double y) { return underCaption(*sheet, x, y); };
        int lines = 0, cells = 0;
        for (int y = g.top; y + g.unit <= g.bottom; y += g.unit)
            for (int x = g.left; x + g.unit <= g.right; x += g.unit) {
                const double mx = x + g.unit / 2.0, my = y + g.unit / 2.0;
                const int across = darkestAcross(img, at(x, my), true), down = darkestAcross(img, at(mx, y), false);
                // The axis numbers' captions lie over some grid lines.
                if (x == g.originX) QCOMPARE(across, 0);
                else if (!underLabel(x, my))
                    QVERIFY2(lightGrid(across), qPrintable(QStringLiteral("x=%1: %2").arg(x).arg(across)));
                if (y == g.originY) QCOMPARE(down, 0);
                else if (!underLabel(mx, y))
                    QVERIFY2(lightGrid(down), qPrintable(QStringLiteral("y=%1: %2").arg(y).arg(down)));
                lines += 2;
                if (underLabel(mx, my)) continue;
                QCOMPARE(rgbAt(img, at(mx, my)), records::kWhite);
                ++cells;
            }
        QVERIFY(cells > lines / 4);
        const QRect box(QPoint(int(plane.box.left() * kDpi / 72), int(plane.box.top() * kDpi / 72)),
                        QPoint(int(plane.box.right() * kDpi / 72), int(plane.box.bottom() * kDpi / 72)));
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb v = img.pixel(x, y);
                if (qRed(v) != qGreen(v) || qGreen(v) != qBlue(v))
                    QFAIL(qPrintable(QStringLiteral("colour %1 at pixel %2,%3").arg(v, 6, 16).arg(x).arg(y)));
            }
    }

    // Page 2 against the program itself: a session in which every step was
    // run and every target that a press reaches was pressed in the answer
    // key's order. At the middle of every segment and the centre of every
    // dot the page shows the colour that the window shows there.
    void answerPageShowsThePicture_data() { sheets_data(); }
    void answerPageShowsThePicture() {
        QFETCH(const records::Sheet*, sheet);
        const QImage& img = page(*sheet, 2);
        const PagePlane plane = pagePlane(*sheet);
        const engine::PlaneGeometry& g = engine::planeGeometry(sheet->layout);
        engine::Session session = engine::allRevealed(*sheet);
        const auto key = engine::answerKey(*sheet);
        for (const engine::Stroke& s : key) {
            if (s.target) QVERIFY(!session.press(s.press).message);
            else session.click(session.find(sheet->steps[s.step - 1].button));
        }
        std::set<std::uint32_t> colours;
        int checked = 0;
        for (const engine::Stroke& s : key)
            for (const records::Item& i : s.drawing->items) {
                const records::PlanePoint p =
                    i.kind == records::Item::Dot ? i.a : records::PlanePoint{(i.a.x + i.b.x) / 2, (i.a.y + i.b.y) / 2};
                const engine::TwipPointF t = engine::toTwips(sheet->layout, p);
                if (underCaption(*sheet, t.x, t.y)) continue;
                const records::Rgb want = session.canvas().pixel({int(std::lround(t.x)), int(std::lround(t.y))});
                const records::Rgb got = rgbAt(img, QPointF(plane.box.left() + (t.x - g.left) * plane.pointsPerTwip,
                                                            plane.box.top() + (t.y - g.top) * plane.pointsPerTwip));
                QVERIFY2(got == want, qPrintable(QStringLiteral("%1 at (%2, %3): page %4, window %5")
                                                     .arg(QString::fromStdString(s.target ? s.target->name : "step"))
                                                     .arg(p.x)
                                                     .arg(p.y)
                                                     .arg(shown(got), shown(want))));
                colours.insert(want.r << 16 | want.g << 8 | want.b);
                ++checked;
            }
        QVERIFY(checked > 20);
        // The picture's own colours, not the plane's.
        QVERIFY(!colours.count(0) && !colours.count(0xFFFFFF));
    }

    // Page 1's text: the title, and the equations as the programs show them,
    // blanks and all, each step's labels in the order the step reveals them,
    // numbered by step, steps in order down each column and across.
    void pupilPageListsTheEquations_data() { sheets_data(); }
    void pupilPageListsTheEquations() {
        QFETCH(const records::Sheet*, sheet);
        std::vector<Line> all = lines(*sheet, 1);
        QVERIFY(!all.empty());
        QCOMPARE(all.front().text, QString::fromUtf8(sheet->program));

        std::set<QString> captions;
        QStringList expected;
        for (std::size_t s = 0; s < sheet->steps.size(); ++s)
            for (std::size_t i = 0; i < sheet->steps[s].reveals.size(); ++i) {
                const QString caption = QString::fromUtf8(sheet->steps[s].reveals[i].caption);
                captions.insert(caption);
                expected << (i == 0 ? QStringLiteral("Шаг %1: ").arg(s + 1) + caption : caption);
            }
        // Columns start where a "Шаг" line starts; further labels are indented.
        std::vector<double> columns;
        for (const Line& l : all)
            if (l.text.startsWith("Шаг ") &&
                std::none_of(columns.begin(), columns.end(), [&](double c) { return std::fabs(c - l.left) < 1; }))
                columns.push_back(l.left);
        std::sort(columns.begin(), columns.end());
        auto column = [&](const Line& l) {
            int c = -1;
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (l.left > columns[i] - 1) c = int(i);
            return c;
        };
        std::vector<Line> listed;
        for (const Line& l : all)
            if (l.text.startsWith("Шаг ") || captions.count(l.text)) listed.push_back(l);
        std::stable_sort(listed.begin(), listed.end(), [&](const Line& a, const Line& b) {
            return std::make_pair(column(a), a.top) < std::make_pair(column(b), b.top);
        });
        QStringList got;
        for (const Line& l : listed) got << l.text;
        QCOMPARE(got, expected);

        // Every heading label is on the page too.
        for (const records::StaticLabel& h : sheet->labels)
            if (h.kind == records::StaticLabel::Heading)
                QVERIFY2(std::any_of(all.begin(), all.end(),
                                     [&](const Line& l) { return l.text == QString::fromUtf8(h.caption); }),
                         h.caption.c_str());
        // The axis numbers stand on the plane.
        const PagePlane plane = pagePlane(*sheet);
        for (const records::StaticLabel& a : sheet->labels)
            if (a.kind == records::StaticLabel::AxisNumber)
                QVERIFY2(std::any_of(all.begin(), all.end(),
                                     [&](const Line& l) {
                                         return l.text == QString::fromUtf8(a.caption) &&
                                                plane.box.contains(l.left, l.top);
                                     }),
                         a.name.c_str());
    }

    // The squares as printed, measured on both pages in both directions:
    // the 5 mm of an exercise book on layouts A and C; layout B, 45 squares
    // wide, across the printable 186 mm and saying so under its plane.
    void squaresOfTheNotebook_data() { sheets_data(); }
    void squaresOfTheNotebook() {
        QFETCH(const records::Sheet*, sheet);
        const bool fits = sheet->layout != records::Layout::B;
        const double square = fits ? 5.0 : 186.0 / 45;
        const QString note = QStringLiteral("Клетка 4,1 мм: плоскость не помещается на лист в масштабе тетради");
        for (int n : {1, 2}) {
            for (bool columns : {true, false}) {
                const grid::Measured m = grid::measure(pdf(*sheet), n, *sheet, columns, square, n == 1);
                QVERIFY2(
                    m.failure.isEmpty(),
                    qPrintable(QStringLiteral("page %1, %2: %3").arg(n).arg(columns ? "across" : "down", m.failure)));
                qInfo("page %d %s: %d lines, square %.3f mm", n, columns ? "across" : "down", m.lines, m.square);
            }
            const QString text =
                run("pdftotext", {"-f", QString::number(n), "-l", QString::number(n), pdf(*sheet), "-"});
            QCOMPARE(text.simplified().contains(note), !fits);
        }
    }

    // The answer key carries no equation list: only its title and the plane.
    void answerPageHasNoEquations_data() { sheets_data(); }
    void answerPageHasNoEquations() {
        QFETCH(const records::Sheet*, sheet);
        for (const Line& l : lines(*sheet, 2)) QVERIFY2(!l.text.startsWith("Шаг"), qPrintable(l.text));
    }
};

QTEST_MAIN(WorksheetPdfTest)
#include "worksheet_pdf_test.moc"
