// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The points list and the teacher's notes of the answer key, against the
// sheets' own rows.
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "engine/answer_key.h"
#include "check/check.h"
#include "worksheet/notes.h"
#include "worksheet/point_runs.h"
#include "worksheet/printed_russian.h"
#include "builtin/sheets.h"

using namespace worksheet;

// Compares the point lists and teacher's notes made for the printed worksheet with texts written
// out by hand, and the notes also with what the checker finds. The point cases build strokes in
// memory from single segments and dots; the rest read the built-in sheets. Each slot ending in
// _data fills the rows for the slot of the same name, which fetches the columns by name, so names
// and types must agree in both. The metatype declaration lets a vector of items be such a column,
// and has to stand at global scope before its first use.
Q_DECLARE_METATYPE(std::vector<records::Item>)

namespace {

// The alias must be that of a built-in sheet: the result of the lookup is dereferenced at once.
const records::Sheet& sheetNamed(const char* alias) { return builtin::find(alias)->sheet; }

records::Item seg(double ax, double ay, double bx, double by) {
    return records::segment({ax, ay}, {bx, by}, records::kBlack);
}
records::Item dot(double x, double y) { return records::dot({x, y}, 60, records::kBlack); }

}  // namespace

class WorksheetNotesTest : public QObject {
    Q_OBJECT

private slots:
    // Each item is a stroke of its own, in order.
    void pointLinesFollowThePen_data() {
        QTest::addColumn<std::vector<records::Item>>("items");
        QTest::addColumn<QStringList>("lines");
        // The second segment starts where the first ended, so the shared (1; 0) is written once:
        // two segments, three points.
        QTest::newRow("a run") << std::vector{seg(0, 0, 1, 0), seg(1, 0, 1, 1)}
                               << QStringList{"(0; 0), (1; 0), (1; 1)"};
        // Here it is the second segment's end that meets the line, so it is read in reverse and
        // adds (2; 2).
        QTest::newRow("drawn backwards") << std::vector{seg(0, 0, 1, 0), seg(2, 2, 1, 0)}
                                         << QStringList{"(0; 0), (1; 0), (2; 2)"};
        // The second segment ends at the line's first point, (0; 0), so its other end goes in
        // front of the line.
        QTest::newRow("up to the start") << std::vector{seg(0, 0, 1, 0), seg(-1, 3, 0, 0)}
                                         << QStringList{"(−1; 3), (0; 0), (1; 0)"};
        QTest::newRow("pen lifted") << std::vector{seg(0, 0, 1, 0), seg(5, 5, 6, 5)}
                                    << QStringList{"(0; 0), (1; 0)", "(5; 5), (6; 5)"};
        // The first dot comes before the segment that starts on it, the last after the one that
        // ends on it; neither may add a point or a line.
        QTest::newRow("dots at ends are points already")
            << std::vector{dot(0, 0), seg(0, 0, 1, 0), dot(1, 0)} << QStringList{"(0; 0), (1; 0)"};
        // The dot also breaks the run: the last segment starts at (1; 0), where the first ended,
        // yet it opens a new line and repeats that point.
        QTest::newRow("a lone dot, an eye") << std::vector{seg(0, 0, 1, 0), dot(0, 5), seg(1, 0, 2, 0)}
                                            << QStringList{"(0; 0), (1; 0)", "(0; 5)", "(1; 0), (2; 0)"};
        // A half is printed with a decimal comma, a third as a fraction, and the minus is the
        // typographic sign, not a hyphen.
        QTest::newRow("halves and thirds")
            << std::vector{seg(-0.5, 1.0 / 3, 2, -1)} << QStringList{"(−0,5; 1/3), (2; −1)"};
    }
    void pointLinesFollowThePen() {
        QFETCH(std::vector<records::Item>, items);
        QFETCH(QStringList, lines);
        std::vector<records::Drawing> drawings;
        // All drawings are stored before an address is taken: the strokes point into this vector,
        // and growing it would leave them dangling.
        for (const records::Item& i : items) drawings.push_back({records::kWhite, {i}});
        std::vector<engine::Stroke> strokes;
        // With no target and the same step 1 on every stroke, only the coordinates can join or
        // split the lines.
        for (const records::Drawing& d : drawings) strokes.push_back({&d, nullptr, 1, {}});
        QStringList got;
        for (const PointLine& l : pointLines(strokes)) got << bookLine(l);
        QCOMPARE(got, lines);
    }

    // The eye of the dinosaur: three targets, the last side drawn by none.
    void dinosaurEye() {
        const auto lines = pointLines(engine::answerKey(sheetNamed("dinozavr")));
        QStringList got;
        for (const PointLine& l : lines) got << bookLine(l);
        // The text must equal one whole line of the list. It stops at (4; 7) and does not return
        // to (3; 7), since no target draws that side.
        QVERIFY2(got.contains("(3; 7), (3; 8), (4; 8), (4; 7)"), qPrintable(got.join('\n')));
    }

    // Hand-read from the sheets' rows: what the pupil meets, and the sheets
    // where the check finds nothing a pupil meets.
    void notesSayWhatThePupilSees_data() {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("note");  // empty: no notes at all
        // At x = 0 and 1 the equation gives y = 16 and 15, which are the ends the note quotes
        // first.
        QTest::newRow("equation off its target")
            << "dinozavr"
            << "«[0;1] y=-x+16» (шаг 2): по уравнению выходит отрезок (0; 16) — (1; 15), а программа и ответ "
               "рисуют (1; 9) — (0; 10).";
        QTest::newRow("point under another")
            << "dinozavr"
            << "На шаге 1 в программе точку (0; 13) не нарисовать: нажатие на точку (0; 13) рисует (0; 13) — (1; 12).";
        QTest::newRow("segment under another") << "velmor"
                                               << "На шаге 25 в программе (15; −4) — (20; 1) не нарисовать: нажатие на "
                                                  "точку (17; −2) рисует (17; −2) — (7; 2).";
        QTest::newRow("a point never drawn")
            << "velmor"
            << "«(-11;0)» (шаг 27): по уравнению выходит точка (−11; 0), но программа её не рисует, и в ответе её нет.";
        // The x range 7 to 9 agrees; only the heights differ: -2·7-10 = -24 and -2·9-10 = -28,
        // against 8 drawn.
        QTest::newRow("line off, interval right") << "delfin"
                                                  << "«[7;9] y=-2x-10» (шаг 2): по уравнению выходит отрезок (7; −24) "
                                                     "— (9; −28), а программа и ответ рисуют (7; 8) — (9; 8).";
        QTest::newRow("part of the segment") << "sobaka"
                                             << "«[-7;-2] y=-6» (шаг 7): по уравнению выходит отрезок (−7; −6) — (−2; "
                                                "−6), а программа и ответ рисуют (−5; −6) — (−2; −6).";
        QTest::newRow("no equation names it")
            << "dazerer"
            << "На шаге 15 программа и ответ рисуют (−28/3; 1/3) — (−26/3; −1/3), но его нет ни в одном уравнении.";
        QTest::newRow("krab") << "krab" << QString();
        QTest::newRow("ruzivazu: a note on the window only") << "ruzivazu" << QString();
        QTest::newRow("porosenok") << "porosenok" << QString();
    }
    void notesSayWhatThePupilSees() {
        QFETCH(QString, alias);
        QFETCH(QString, note);
        const QStringList notes = teacherNotes(sheetNamed(qPrintable(alias)));
        // An empty note demands an empty list. Otherwise the exact text must be among the notes,
        // and further notes do not fail the row.
        if (note.isEmpty()) QVERIFY2(notes.isEmpty(), qPrintable(notes.join('\n')));
        else QVERIFY2(notes.contains(note), qPrintable(notes.join('\n')));
    }

    // No finding of the check on an equation is lost: its caption heads a note.
    void everyFlaggedEquationHasItsNote_data() {
        QTest::addColumn<const records::Sheet*>("sheet");
        // Rows come from the built-in list itself, so a sheet added there is covered without a
        // change here.
        for (const records::Sheet* s : builtin::all()) QTest::newRow(s->alias.c_str()) << s;
    }
    void everyFlaggedEquationHasItsNote() {
        QFETCH(const records::Sheet*, sheet);
        const QStringList notes = teacherNotes(*sheet);
        for (const check::Finding& f : check::check(*sheet))
            for (const records::Step& s : sheet->steps)
                for (const records::EquationLabel& l : s.reveals)
                    if (!f.note && f.control == l.name) {
                        // Only the caption in its quotation marks is compared, as the rest varies
                        // with the finding. Two labels with the same caption are satisfied by one
                        // note.
                        const QString head = QStringLiteral("«%1»").arg(QString::fromUtf8(l.caption));
                        QVERIFY2(std::any_of(notes.begin(), notes.end(),
                                             [&](const QString& n) { return n.startsWith(head); }),
                                 qPrintable(head));
                    }
    }

    // Printed texts are Russian through the pages' own translator, with no
    // translator installed in the program: the check says its findings in
    // English without it and in Russian through it, one for one.
    void printedRussianNeedsNoInstalledTranslator() {
        const records::Sheet& sheet = sheetNamed("dazerer");
        const auto english = check::check(sheet);
        const auto russian = check::check(sheet, worksheetRussian().translator());
        // Without any finding the loop below would pass having compared nothing.
        QVERIFY(!english.empty());
        // Equal sizes are also what allows one index to serve both lists.
        QCOMPARE(russian.size(), english.size());
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        for (std::size_t i = 0; i < english.size(); ++i) {
            QCOMPARE(russian[i].control, english[i].control);
            QVERIFY2(russian[i].text != english[i].text && russian[i].text.contains(cyrillic),
                     qPrintable(russian[i].text));
        }
        QCOMPARE(worksheetRussian().translate("worksheet", "Notes for the teacher"),
                 QStringLiteral("Замечания для учителя"));
        // A room with no Russian built in leaves the English as it is.
        QCOMPARE(PrintedRussian({QStringLiteral("nosuchroom")}).translate("worksheet", "Notes for the teacher"),
                 QStringLiteral("Notes for the teacher"));
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not a header.
QTEST_MAIN(WorksheetNotesTest)
#include "worksheet_notes_test.moc"
