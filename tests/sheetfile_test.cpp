// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Sheet files: the nine pictures read back to the same records, and a bad
// file of any kind ends in one message with its file, line and field.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>

#include "engine/fonts.h"
#include "sheetfile/limits.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"
#include "builtin/sheets.h"

namespace {

// The smallest sheet there is, one row a line so that a row can be swapped.
const char* const kMinimal =
    "format = 1\n"                                                                                      // 1
    "program = \"Проба\"\n"                                                                             // 2
    "alias = \"proba\"\n"                                                                               // 3
    "title = \"Проба\"\n"                                                                               // 4
    "form = \"Form1\"\n"                                                                                // 5
    "caption = \"Проба\"\n"                                                                             // 6
    "client = [9000, 6000]\n"                                                                           // 7
    "placement = \"default\"\n"                                                                         // 8
    "position = [0, 0]\n"                                                                               // 9
    "background = \"#C0C0FF\"\n"                                                                        // 10
    "layout = \"A\"\n"                                                                                  // 11
    "start = { name = \"Cmd1\", caption = \"Начать\", at = [6000, 120] }\n"                             // 12
    "clear = { name = \"Cmd2\", caption = \"Очистить\", at = [7500, 120] }\n"                           // 13
    "labels = [\n"                                                                                      // 14
    "    { kind = \"axis\", name = \"l0\", caption = \"0\", at = [3600, 3360], size = [375, 375] },\n"  // 15
    "]\n"                                                                                               // 16
    "steps = [\n"                                                                                       // 17
    "    { button = \"Cmd1\", caption = \"Начать\", at = [6000, 120], reveals = [{ name = \"E1\", caption = \"[0;2] "
    "y=1\", at = [6000, 700], width = 1935 }] },\n"  // 18
    "]\n"                                            // 19
    "targets = [\n"                                  // 20
    "    { name = \"T1\", square = [4200, 2800], fill = \"#FF00FF\", draw = [{ segment = [0, 1, 2, 1], colour = "
    "\"#FF00FF\" }, { dot = [2, 1], radius = 60, colour = \"#FF00FF\" }] },\n"  // 21
    "]\n"                                                                       // 22
    "order = [\"Cmd1\", \"Cmd2\", \"E1\", \"T1\", \"l0\"]\n";                   // 23

// kMinimal with line `line` (from 1) replaced by `text`.
std::string withLine(int line, const std::string& text) {
    // Walks the rows by their line ends, so the last row of kMinimal must end in a newline too;
    // otherwise strchr() would give null there. A number outside 1 to 23 matches no row and
    // returns the text unchanged.
    std::string out;
    int n = 1;
    for (const char* p = kMinimal; *p; ++n) {
        const char* end = std::strchr(p, '\n');
        // The replacement gets its own newline, so an empty `text` leaves a blank line instead of
        // removing the row. The rows after it keep their numbers, which the expected error lines
        // rely on. A replacement with line breaks inside moves them down.
        out += n == line ? text + "\n" : std::string(p, end + 1);
        p = end + 1;
    }
    return out;
}

const char* const kTarget = "    { name = \"T1\", square = [4200, 2800], fill = \"#FF00FF\", draw = [%1] },";

// An item given here is the first of the first target, so an error in it is reported as
// targets[1].draw[1].
std::string target(const char* items) {
    return QString::fromLatin1(kTarget).arg(QString::fromUtf8(items)).toStdString();
}

// A sheet with `count` steps, each on its own line.
std::string manySteps(std::size_t count) {
    std::string steps = "steps = [\n";
    // Each step takes at least 66 bytes. 501 of them make about 34,000 bytes, well below the size
    // limit of a file, so the limit on steps is what stops them; a million pass 66,000,000 bytes
    // and are refused by size.
    for (std::size_t i = 0; i < count; ++i)
        steps += "{ button = \"S" + std::to_string(i) + "\", caption = \"Шаг\", at = [0, 0], reveals = [] },\n";
    std::string out = withLine(18, "");
    out.replace(out.find("steps = [\n"), 10, steps);
    return out;
}

// A sheet at or one past a limit: `push` sets it there, and the text the
// writer gives at the limit, changed from `at` to `past`, is that sheet as
// a teacher's file would hold it.
struct Limit {
    // Shown when a case fails, as all the cases run inside one test and have no row names of their
    // own.
    const char* name;
    // Called twice on the same sheet, first with false and then with true. It must set a value or
    // a size outright; adding to what is there would go wrong on the second call.
    std::function<void(records::Sheet&, bool past)> push;
    // `at` is replaced where it first occurs in the written text, so it has to be long enough to
    // hit the intended field first. "radius = 1," has its comma so that it cannot match the start
    // of "radius = 1500".
    std::string at, past;
    const char* field;  // as the reader names it
    const char* what;
};

// The count is tested before it is lowered, so 0 gives an empty text.
std::string repeat(const char* piece, std::size_t times) {
    std::string out;
    while (times--) out += piece;
    return out;
}

}  // namespace

// Tests of the reader, the writer and the two together. parse() and load() give a result that is
// false on failure and then fill the Error; write() shows a refusal by an empty text, save() by
// false. Most cases start from kMinimal and change one thing. Field names in errors count from 1
// while the records count from 0, so s.labels[0] is labels[1] in a message.
class SheetFileTest : public QObject {
    Q_OBJECT

private slots:
    void minimalSheetReads() {
        sheetfile::Error e;
        const auto f = sheetfile::parse(kMinimal, QStringLiteral("proba.tochkograf.toml"), &e);
        QVERIFY2(f, qPrintable(e.text()));
        const records::Sheet& s = f->sheet;
        QCOMPARE(QString::fromUtf8(s.program), QStringLiteral("Проба"));
        QCOMPARE(s.client, (records::TwipSize{9000, 6000}));
        // The expected count is spelled as std::size_t because QCOMPARE wants both sides to have
        // the same type.
        QCOMPARE(s.steps.size(), std::size_t(1));
        QVERIFY(!s.steps[0].next);
        QCOMPARE(s.targets[0].drawing.items.size(), std::size_t(2));
        QCOMPARE(s.targets[0].drawing.items[1].radius, 60);
        QCOMPARE(s.order.size(), std::size_t(5));
        // Fields left out take the engine's defaults.
        QCOMPARE(s.start.size, records::kBigButtonSize);
        QCOMPARE(s.steps[0].reveals[0].height, records::kEquationHeight);
        QVERIFY(!s.closing);
        // Messages find each control's row.
        QCOMPARE(f->lineOf("T1"), 21);
        QCOMPARE(f->lineOf("E1"), 18);
        QCOMPARE(f->lineOf("window"), 7);
    }

    // A font that names its family and no size takes the size of the
    // engine's default font, as a control with no font does, and keeps the
    // rest; never a size of 0.
    void fontWithoutSizeTakesTheDefaultSize() {
        // QFont only prints a warning when it is given a pixel size of 0 or less. This turns that
        // warning into a failure of this test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("setPixelSize")));
        sheetfile::Error e;
        // The start button and a label are tried separately, as fonts of two different kinds of
        // control. One font also sets bold, the other only the family, so the default size must
        // not overwrite what was given.
        const auto button = sheetfile::parse(withLine(12, "start = { name = \"Cmd1\", caption = \"Начать\", at = "
                                                          "[6000, 120], font = { family = \"Arial\", bold = true } }"),
                                             QStringLiteral("x"), &e);
        QVERIFY2(button, qPrintable(e.text()));
        const auto label = sheetfile::parse(
            withLine(15, "    { kind = \"axis\", name = \"l0\", caption = \"0\", at = [3600, 3360], size = [375, 375], "
                         "font = { family = \"Times New Roman\" } },"),
            QStringLiteral("x"), &e);
        QVERIFY2(label, qPrintable(e.text()));
        // The pixel sizes are compared with the engine's default font and not with a fixed number,
        // so the test holds if that default changes.
        const QFont start = engine::toQFont(button->sheet.start.font),
                    axis = engine::toQFont(label->sheet.labels[0].font);
        QCOMPARE(start.pixelSize(), engine::defaultQFont().pixelSize());
        QVERIFY(start.bold());
        QCOMPARE(axis.pixelSize(), engine::defaultQFont().pixelSize());
        // The family asked for is Times New Roman, but toQFont() gives Liberation Serif in its
        // place. The sheet's own record is not what is checked here.
        QCOMPARE(axis.family(), QStringLiteral("Liberation Serif"));
        // Written back, it still names no size.
        QVERIFY(sheetfile::write(button->sheet).find("font = { family = \"Arial\", bold = true }") !=
                std::string::npos);
    }

    // Writing a sheet and reading it back gives the same records, for the
    // nine pictures and for a sheet that sets every optional field.
    void roundTrip_data() {
        QTest::addColumn<int>("index");
        // The table holds an index and not the sheet, so the record type need not be known to Qt's
        // type system. The alias names the row in the output.
        for (std::size_t i = 0; i < builtin::all().size(); ++i)
            QTest::newRow(builtin::all()[i]->alias.c_str()) << static_cast<int>(i);
    }
    void roundTrip() {
        QFETCH(int, index);
        const records::Sheet& original = *builtin::all()[index];
        const std::string text = sheetfile::write(original);
        sheetfile::Error e;
        const auto back = sheetfile::parse(text, QStringLiteral("x"), &e);
        QVERIFY2(back, qPrintable(e.text()));
        // Two written texts are compared, which covers all the fields the writer puts out. It
        // would miss something dropped on the way out, since both texts would lack it, so the
        // counts below are compared with the original sheet.
        QCOMPARE(sheetfile::write(back->sheet), text);
        QCOMPARE(back->sheet.order.size(), original.order.size());
        QCOMPARE(back->sheet.steps.size(), original.steps.size());
        QCOMPARE(back->sheet.targets.size(), original.targets.size());
    }

    void roundTripOfEveryOptionalField() {
        sheetfile::Error e;
        auto base = sheetfile::parse(kMinimal, QStringLiteral("x"), &e);
        QVERIFY2(base, qPrintable(e.text()));
        // A copy of the parsed sheet, on which the fields kMinimal leaves out are set one after
        // another.
        records::Sheet s = base->sheet;
        s.placement = records::Placement::Manual;
        s.clientPosition = {150, 300};
        s.start.cancel = true;
        s.start.size = {1500, 400};
        s.start.face = records::palette(14);
        // The quotes inside the caption have to be escaped in the file, since they would otherwise
        // end the text early. The check further down looks for them after reading.
        s.closing = records::ClosingMessage{
            "Рисунок \"готов\"!", {100, 200}, {3000, 300}, {"Arial", 12, true, true}, records::Align::Left};
        // No control on this sheet is called Cmd9. The sheet must still read back, so the reader
        // may not insist that `next` names an existing button.
        s.steps[0].next = "Cmd9";
        // -28/3 is -9.333... without end, so no short decimal stands for it. It shows whether the
        // written form carries the value through or rounds it away.
        s.steps[0].drawing =
            records::Drawing{records::palette(2), {records::segment({-28.0 / 3, 0.5}, {0.25, 1}, records::palette(3))}};
        s.steps[0].reveals[0].align = records::Align::Centre;
        s.steps[0].reveals[0].height = 300;
        s.labels[0].fitsCaption = true;
        s.labels[0].align = records::Align::Left;
        s.targets[0].caption = "x";
        const std::string text = sheetfile::write(s);
        const auto back = sheetfile::parse(text, QStringLiteral("x"), &e);
        QVERIFY2(back, qPrintable(e.text()));
        // As in roundTrip(), the texts must match; the checks after it look at single fields,
        // which would show a value that both texts leave out.
        QCOMPARE(sheetfile::write(back->sheet), text);
        const records::Sheet& r = back->sheet;
        QVERIFY(r.closing);
        QCOMPARE(QString::fromUtf8(r.closing->caption), QStringLiteral("Рисунок \"готов\"!"));
        QCOMPARE(r.closing->font.points, 12.0);
        QCOMPARE(r.steps[0].drawing->items[0].a.x, -28.0 / 3);  // a third, exactly as the double
        QCOMPARE(r.start.face, records::palette(14));
        QCOMPARE(r.placement, records::Placement::Manual);
    }

    // What a teacher's file may get wrong, each with the line and the field
    // the message names.
    void badInput_data() {
        // Bytes and not a QString, because some rows are not valid UTF-8 and would be altered on
        // the way into a string.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("what");
        // The line and the field are what the error must hold exactly, while `what` needs only to
        // occur in its text. A line of 0 means that the error concerns the whole file and has no
        // line.
        auto row = [](const char* name, const std::string& bytes, int line, const char* field, const char* what) {
            QTest::newRow(name) << QByteArray::fromStdString(bytes) << line << QString::fromUtf8(field)
                                << QString::fromUtf8(what);
        };
        row("empty file", "", 0, "", "is empty");
        row("syntax error", withLine(9, "position [0, 0]"), 9, "", "not a valid sheet file");
        row("missing field", withLine(6, ""), 1, "caption", "missing");
        row("unknown field", withLine(6, "captoin = \"x\""), 6, "captoin", "unknown field");
        // An unknown field inside a list is named by its path, with the row's place counted from
        // 1.
        row("unknown field in a row",
            withLine(15,
                     "{ kind = \"axis\", name = \"l0\", caption = \"0\", at = [0, 0], size = [1, 1], colour = 1 },"),
            15, "labels[1].colour", "unknown field");
        row("wrong type", withLine(7, "client = \"big\""), 7, "client", "pair of whole numbers");
        row("text for a number", withLine(21, target("{ dot = [2, 1], radius = \"60\", colour = \"#FF00FF\" }")), 21,
            "targets[1].draw[1].radius", "whole number");
        row("negative size",
            withLine(15, "{ kind = \"axis\", name = \"l0\", caption = \"0\", at = [0, 0], size = [-375, 375] },"), 15,
            "labels[1].size", "between 0 and");
        row("huge client", withLine(7, "client = [9000, 99999999]"), 7, "client", "between 1 and");
        // 1,000,000,000,000 does not fit in 32 bits. The limit therefore has to be checked on the
        // wide number as read, before it is narrowed to the type of a position.
        row("position beyond the limits",
            withLine(12, "start = { name = \"Cmd1\", caption = \"Начать\", at = [6000, 1000000000000] }"), 12,
            "start.at", "between");
        row("coordinate beyond the plane", withLine(21, target("{ segment = [0, 1, 2e9, 1], colour = \"#FF00FF\" }")),
            21, "targets[1].draw[1].segment", "between -100 and 100");
        // "nan" is a valid number in TOML, so the parser passes it on. Comparisons with it are
        // false, so a check that only looks for values below -100 or above 100 would accept it.
        row("coordinate not a number", withLine(21, target("{ segment = [0, 1, nan, 1], colour = \"#FF00FF\" }")), 21,
            "targets[1].draw[1].segment", "between -100 and 100");
        // Coordinates may be fractions in quotes. This one has the right shape but divides by 0,
        // so it must be refused before any division is done.
        row("bad fraction", withLine(21, target("{ segment = [0, 1, \"2/0\", 1], colour = \"#FF00FF\" }")), 21,
            "targets[1].draw[1].segment", "fraction");
        // Seven digits after the sign instead of six. The row after it has the right length but a
        // letter that is no hex digit, so length and digits are each tested alone.
        row("colour out of range", withLine(10, "background = \"#C0C0FFF\""), 10, "background", "#RRGGBB");
        row("colour not hex", withLine(10, "background = \"#GG0000\""), 10, "background", "#RRGGBB");
        row("radius of 0", withLine(21, target("{ dot = [2, 1], radius = 0, colour = \"#FF00FF\" }")), 21,
            "targets[1].draw[1].radius", "between 1 and 1500");
        row("radius of a million", withLine(21, target("{ dot = [2, 1], radius = 1000000, colour = \"#FF00FF\" }")), 21,
            "targets[1].draw[1].radius", "between 1 and 1500");
        row("item neither segment nor dot", withLine(21, target("{ colour = \"#FF00FF\" }")), 21,
            "targets[1].draw[1].segment", "missing");
        row("layout unknown", withLine(11, "layout = \"D\""), 11, "layout", "one of A, B, C");
        // The field is well formed, but its number is above the one that kMinimal uses. The
        // message has to name the format found, to tell the user why the file is refused.
        row("format too new", withLine(1, "format = 2"), 1, "format", "format 2");
        row("text too long", withLine(6, "caption = \"" + std::string(300, 'a') + "\""), 6, "caption",
            "longer than 256 bytes");
        row("empty name", withLine(13, "clear = { name = \"\", caption = \"Очистить\", at = [7500, 120] }"), 13,
            "clear.name", "must not be empty");
        row("too many steps", manySteps(sheetfile::kMaxSteps + 1), 17, "steps", "more than 500 entries");
        row("a million steps", manySteps(1000000), 0, "", "larger than");
        // C3 announces a character of two bytes, but 28 is a plain bracket and cannot be the
        // second. The line is still reported, although the text cannot be decoded.
        row("invalid UTF-8", withLine(6, "caption = \"\xC3\x28\""), 6, "", "no UTF-8");
        // These three bytes have the right pattern and would decode to U+D800, which is half of a
        // surrogate pair and not a character. UTF-8 forbids it, so checking the bit patterns alone
        // is not enough.
        row("a surrogate in UTF-8", withLine(6, "caption = \"\xED\xA0\x80\""), 6, "", "no UTF-8");
        // Where the parser would ask whether a Cyrillic letter is blank.
        row("letter outside quotes", withLine(6, "caption = \"Проба\" й"), 6, "", "not a valid sheet file");
        row("letter in a bad word", withLine(9, "position = [60\"Проба\"]"), 9, "", "not a valid sheet file");
        row("letter in a bad word after a dot", withLine(9, "position = 5'.'1й"), 9, "", "not a valid sheet file");
        row("letter after a backslash", withLine(6, "caption = \"\\й\""), 6, "", "backslash before a letter");
        // Each bracket opens a list inside the one before. The row asks for an ordinary error at
        // 5000 levels, where a parser that calls itself once per level without a bound could run
        // out of stack.
        row("nesting without end", withLine(9, "position = " + std::string(5000, '[')), 9, "",
            "not a valid sheet file");
    }
    void badInput() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, field);
        QFETCH(QString, what);
        sheetfile::Error e;
        // The length is passed along with the pointer, so the parser sees exactly the row's bytes
        // and does not depend on a closing NUL.
        const auto f = sheetfile::parse(std::string_view(bytes.constData(), bytes.size()),
                                        QStringLiteral("bad.tochkograf.toml"), &e);
        QVERIFY(!f);
        QCOMPARE(e.file, QStringLiteral("bad.tochkograf.toml"));
        QCOMPARE(e.line, line);
        QCOMPARE(e.field, field);
        QVERIFY2(e.what.contains(what), qPrintable(e.what));
        QVERIFY(e.text().startsWith(line ? QStringLiteral("bad.tochkograf.toml:%1: ").arg(line)
                                         : QStringLiteral("bad.tochkograf.toml: ")));
    }

    // The writer refuses what no reader takes, naming the field as the
    // reader names it, and takes all up to the limit, which reads back.
    // A reader ends a text at its first NUL, so the writer keeps none.
    void writerRefusesANul() {
        sheetfile::Error e;
        auto sheet = sheetfile::parse(kMinimal, QStringLiteral("x"), &e);
        QVERIFY2(sheet, qPrintable(e.text()));
        // The length of 3 keeps all of "a", NUL and "b". Built from the literal alone, the string
        // would end at the NUL and be a harmless "a".
        sheet->sheet.labels[0].caption = std::string("a\0b", 3);
        QVERIFY(sheetfile::write(sheet->sheet, &e).empty());
        QCOMPARE(e.field, QStringLiteral("labels[1].caption"));
        QVERIFY2(e.what.contains(QStringLiteral("U+0000")), qPrintable(e.what));
    }

    void writesOnlyWhatReadsBack() {
        sheetfile::Error e;
        const auto base = sheetfile::parse(kMinimal, QStringLiteral("x"), &e);
        QVERIFY2(base, qPrintable(e.text()));
        // The limit counts bytes, and a Latin letter is one byte, so these are the longest text
        // allowed and the first one too long.
        const std::string a256(256, 'a'), a257(257, 'a');
        // A letter and its combining accents: 1 + 2 bytes each.
        const std::string accented255 = "a" + repeat("\xCC\x81", 127), accented257 = "a" + repeat("\xCC\x81", 128);
        // The same dot twice, as a record here and as the text of a row below. The two must agree,
        // because the text is put into a full list in the file to make the entry one past the
        // limit.
        const records::Item extra = records::dot({1, 1}, 30, records::palette(0));
        const std::string extraRow = "{ dot = [1, 1], radius = 30, colour = \"#000000\" }, ";
        // Every entry is tried at the limit and one step past it. Where a range has two ends, as
        // with `client` and `radius`, each end has its own entry. The last column is part of the
        // message, and the writer and the reader must both give it.
        const Limit limits[] = {
            {"title", [&](records::Sheet& s, bool past) { s.title = (past ? a257 : a256); }, "title = \"" + a256,
             "title = \"" + a257, "title", "is longer than 256 bytes"},
            {"caption in combining accents",
             [&](records::Sheet& s, bool past) { s.labels[0].caption = (past ? accented257 : accented255); },
             accented255 + "\"", accented257 + "\"", "labels[1].caption", "is longer than 256 bytes"},
            {"order", [&](records::Sheet& s, bool past) { s.order[2] = (past ? a257 : a256); }, "\"" + a256,
             "\"" + a257, "order[3]", "is longer than 256 bytes"},
            {"empty name", [&](records::Sheet& s, bool past) { s.steps[0].reveals[0].name = past ? "" : "Q"; },
             "name = \"Q\"", "name = \"\"", "steps[1].reveals[1].name", "must not be empty"},
            {"items of a target",
             [&](records::Sheet& s, bool past) { s.targets[0].drawing.items.resize(past ? 51 : 50, extra); },
             "draw = [", "draw = [" + extraRow, "targets[1].draw", "has more than 50 entries"},
            {"items of a step",
             [&](records::Sheet& s, bool past) {
                 // The step in kMinimal has no drawing, so one is made here with no colour of its
                 // own. Steps come before targets in the written text, so the first "draw = [" is
                 // the step's; in the entry above, where no step draws, it is the target's.
                 s.steps[0].drawing = records::Drawing{{}, std::vector(past ? 51 : 50, extra)};
             },
             "draw = [", "draw = [" + extraRow, "steps[1].draw", "has more than 50 entries"},
            {"reveals",
             [&](records::Sheet& s, bool past) {
                 // resize() keeps E1 and fills up with copies of an empty reveal named X. Names
                 // may repeat: the sheet with 49 copies still has to read back.
                 s.steps[0].reveals.resize(past ? 51 : 50, {"X", "", {0, 0}, 0});
             },
             "reveals = [", "reveals = [{ name = \"X\", caption = \"\", at = [0, 0], width = 0 }, ", "steps[1].reveals",
             "has more than 50 entries"},
            {"steps",
             [&](records::Sheet& s, bool past) {
                 // The added steps reveal nothing, so each counts as one control and the sheet
                 // stays below the limit on controls: 501 steps and a handful of others are far
                 // from 2000.
                 s.steps.resize(past ? 501 : 500, {"X", "", {0, 0}, {}, std::nullopt});
             },
             "steps = [\n", "steps = [\n{ button = \"X\", caption = \"\", at = [0, 0], reveals = [] },\n", "steps",
             "has more than 500 entries"},
            // Two big buttons, a step, its reveal and a target, and labels to 2000.
            {"controls", [&](records::Sheet& s, bool past) { s.labels.resize(past ? 1996 : 1995, s.labels[0]); },
             "labels = [\n",
             "labels = [\n{ kind = \"inert\", name = \"X\", caption = \"\", at = [0, 0], size = [0, 0] },\n",
             "targets[1].name", "the sheet has more than 2000 controls"},
            {"client", [&](records::Sheet& s, bool past) { s.client.width = past ? 57601 : 57600; }, "client = [57600",
             "client = [57601", "client", "between 1 and 57600"},
            {"client of nothing", [&](records::Sheet& s, bool past) { s.client.height = past ? 0 : 1; },
             ", 1]\nplacement", ", 0]\nplacement", "client", "between 1 and 57600"},
            {"position", [&](records::Sheet& s, bool past) { s.start.at.y = past ? -115201 : -115200; }, "-115200",
             "-115201", "start.at", "between -115200 and 115200"},
            {"size", [&](records::Sheet& s, bool past) { s.steps[0].size.height = past ? -1 : 0; }, "size = [735, 0]",
             "size = [735, -1]", "steps[1].size", "between 0 and 115200"},
            {"width", [&](records::Sheet& s, bool past) { s.steps[0].reveals[0].width = past ? 115201 : 115200; },
             "width = 115200", "width = 115201", "steps[1].reveals[1].width", "between 0 and 115200"},
            {"plane units",
             [&](records::Sheet& s, bool past) { s.targets[0].drawing.items[0].b.x = past ? 100.5 : -100; }, "-100",
             "100.5", "targets[1].draw[1].segment", "between -100 and 100"},
            {"not a number",
             [&](records::Sheet& s, bool past) { s.targets[0].drawing.items[1].a.y = past ? std::nan("") : 99.5; },
             "99.5", "nan", "targets[1].draw[2].dot", "between -100 and 100"},
            {"radius", [&](records::Sheet& s, bool past) { s.targets[0].drawing.items[1].radius = past ? 1501 : 1500; },
             "radius = 1500", "radius = 1501", "targets[1].draw[2].radius", "between 1 and 1500"},
            {"radius of nothing",
             [&](records::Sheet& s, bool past) { s.targets[0].drawing.items[1].radius = past ? 0 : 1; }, "radius = 1,",
             "radius = 0,", "targets[1].draw[2].radius", "between 1 and 1500"},
            {"font points", [&](records::Sheet& s, bool past) { s.labels[0].font.points = past ? 72.5 : 72; },
             "size = 72,", "size = 72.5,", "labels[1].font.size", "between 1 and 72"},
            {"font family", [&](records::Sheet& s, bool past) { s.clear.font.family = (past ? a257 : a256); }, a256,
             a257, "clear.font.family", "is longer than 256 bytes"},
        };
        for (const Limit& limit : limits) {
            // A new copy for each entry, so that a value pushed to its limit does not remain for
            // the next one.
            records::Sheet s = base->sheet;
            limit.push(s, false);
            // At the limit the writer must still accept the sheet, and its text must read back and
            // be written again unchanged. This keeps the limits from being one too strict.
            const std::string text = sheetfile::write(s, &e);
            QVERIFY2(!text.empty(), qPrintable(QStringLiteral("%1: %2").arg(limit.name, e.text())));
            const auto back = sheetfile::parse(text, QStringLiteral("x"), &e);
            QVERIFY2(back, qPrintable(QStringLiteral("%1: %2").arg(limit.name, e.text())));
            QCOMPARE(sheetfile::write(back->sheet), text);

            // The same sheet goes one step past. For `client` the width turns from 57600 to 57601,
            // and the writer has to name that field in its refusal.
            limit.push(s, true);
            // A separate Error, so the checks below cannot pass on something left over from the
            // calls before.
            sheetfile::Error refused;
            QVERIFY2(sheetfile::write(s, &refused).empty(), limit.name);
            QCOMPARE(refused.field, QString::fromUtf8(limit.field));
            QVERIFY2(refused.what.contains(QString::fromUtf8(limit.what)), qPrintable(refused.what));
            // The reader says the same of the same sheet in a file.
            std::string file = text;
            // A missing `at` means that the entry no longer fits the way the writer formats the
            // field. The case then stops here, since replacing nothing would leave a valid file.
            const auto where = file.find(limit.at);
            QVERIFY2(where != std::string::npos, limit.name);
            // Makes by hand the file that the writer would not: "client = [57600" becomes "client
            // = [57601" and the rest stays. The last two checks then ask the reader for the same
            // field and the very same words as the writer gave.
            file.replace(where, limit.at.size(), limit.past);
            sheetfile::Error read;
            QVERIFY2(!sheetfile::parse(file, QStringLiteral("x"), &read), limit.name);
            QCOMPARE(read.field, refused.field);
            QCOMPARE(read.what, refused.what);
        }
    }

    // What a reader refuses as a whole file, and the writer before that.
    void writesNoFileAReaderRefusesWhole() {
        sheetfile::Error e;
        const auto base = sheetfile::parse(kMinimal, QStringLiteral("x"), &e);
        QVERIFY2(base, qPrintable(e.text()));
        // Every field within its limit, and a file larger than a reader takes.
        records::Sheet s = base->sheet;
        // The items are filled up before the targets, so that each copied target carries 50 of
        // them.
        s.targets[0].drawing.items.resize(sheetfile::kMaxItemsPerDrawing, s.targets[0].drawing.items[0]);
        // 1990 targets with the two buttons, the step, its reveal and the label make 1995
        // controls, still below 2000. They hold 99,500 items, and at about 46 bytes each, as in
        // kMinimal, that is over 4,500,000 bytes against a limit of 1,048,576.
        s.targets.resize(sheetfile::kMaxControls - 10, s.targets[0]);
        QVERIFY(sheetfile::write(s, &e).empty());
        // No single field is at fault, so the field must be empty.
        QCOMPARE(e.field, QString());
        QCOMPARE(e.what, QStringLiteral("is larger than 1048576 bytes"));
        // Bytes that are no UTF-8, which records made in code may hold.
        for (const char* bytes : {"\xC3\x28", "\xED\xA0\x80", "a\xFF"}) {
            // Each text of bad bytes gets its own copy of the sheet. The last of the three starts
            // with a valid letter, so a check of the first byte alone would pass it.
            records::Sheet t = base->sheet;
            t.steps[0].reveals[0].caption = bytes;
            QVERIFY(sheetfile::write(t, &e).empty());
            QCOMPARE(e.field, QStringLiteral("steps[1].reveals[1].caption"));
            QCOMPARE(e.what, QStringLiteral("is no UTF-8 text"));
        }
    }

    // A save refused leaves the file that was there as it was.
    void saveRefusesRecordsBeyondTheLimits() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("krab.tochkograf.toml"));
        QString error;
        // A good save comes first, so that there is a file for the refused save to spoil.
        QVERIFY2(sheetfile::save(builtin::krab, path, &error), qPrintable(error));
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray old = before.readAll();
        records::Sheet s = builtin::krab;
        // krab's second target gets one item more than allowed, which the message must report as
        // targets[2].draw.
        s.targets[1].drawing.items.resize(sheetfile::kMaxItemsPerDrawing + 1, s.targets[1].drawing.items[0]);
        QVERIFY(!sheetfile::save(s, path, &error));
        QCOMPARE(error, QStringLiteral("Cannot save %1: targets[2].draw: has more than 50 entries").arg(path));
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        // The bytes must match those read before the refused save, and the folder must hold one
        // file. Neither a shortened file nor a left temporary one would pass.
        QCOMPARE(after.readAll(), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // Letters beyond ASCII read as they stand in every kind of quoted text,
    // and in comments; the lines stay where they were.
    void lettersInEveryKindOfText_data() {
        // `caption` is the value as it stands in the file, with its quotes and escapes, and `read`
        // is the text it must give.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("read");
        QTest::newRow("basic") << R"("Шаг 2")"
                               << "Шаг 2";
        // Single quotes in TOML make a text without escapes, so the backslash and the double
        // quotes are kept as they stand.
        QTest::newRow("literal") << R"('Шаг \ "2"')"
                                 << R"(Шаг \ "2")";
        // The C++ literal gives a backslash and a real line break. In TOML that pair removes the
        // break and the blanks after it, so "Шаг " and "два" meet with one blank between them.
        QTest::newRow("multi-line basic") << "\"\"\"Шаг \\\n   два\"\"\""
                                          << "Шаг два";
        // The value ends in five quotes. The first two belong to the text and the last three close
        // it, so a reader that stopped at the first three would lose two.
        QTest::newRow("multi-line literal") << "'''Шаг ''два'''''"
                                            << "Шаг ''два''";
        QTest::newRow("a comment after it") << R"("х" # комментарий ё)"
                                            << "х";
        // The same character as a TOML escape and as its own four bytes. A QString holds each as a
        // pair of 16-bit units, so a mistake in the conversion would show in the comparison.
        QTest::newRow("beyond 16 bits") << R"("\U0001F600 😀")"
                                        << "😀 😀";
    }
    void lettersInEveryKindOfText() {
        QFETCH(QString, caption);
        QFETCH(QString, read);
        const std::string text = withLine(6, "caption = " + caption.toStdString());
        sheetfile::Error e;
        const auto f = sheetfile::parse(text, QStringLiteral("x"), &e);
        QVERIFY2(f, qPrintable(e.text()));
        QCOMPARE(QString::fromUtf8(f->sheet.caption), read);
        QCOMPARE(f->lineOf("window"), 7 + static_cast<int>(caption.count(QLatin1Char('\n'))));
    }

    // What the file system may hand over instead of a sheet file.
    void badFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString huge = dir.filePath(QStringLiteral("huge.tochkograf.toml"));
        {
            QFile f(huge);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 1 GiB is 1024 times the largest file a reader takes. resize() sets the length
            // without writing data, so the test needs hardly any disk space.
            QVERIFY(f.resize(qint64(1) << 30));  // 1 GiB, sparse: never read whole
        }
        const QString fifo = dir.filePath(QStringLiteral("fifo.tochkograf.toml"));
        // mkfifo() returns 0 on success. If it failed and went unnoticed, the case would test a
        // missing file instead of a pipe.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const struct {
            QString path;
            const char* what;
        } cases[] = {
            {huge, "larger than"},
            {dir.path(), "is not a file"},
            {fifo, "is not a file"},  // a pipe would block the reader
            {dir.filePath(QStringLiteral("gone.tochkograf.toml")), "no such file"},
        };
        for (const auto& c : cases) {
            sheetfile::Error e;
            // Opening a pipe for reading waits until someone writes to it. The kind of the path
            // therefore has to be checked before it is opened, or this call would hang the test.
            QVERIFY(!sheetfile::load(c.path, &e));
            // The error names the path as it was given, also for a folder and for a file that does
            // not exist.
            QCOMPARE(e.file, c.path);
            QVERIFY2(e.what.contains(QLatin1String(c.what)), qPrintable(e.text()));
        }
    }

    void saveReplacesTheFileWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("krab.tochkograf.toml"));
        QString error;
        QVERIFY2(sheetfile::save(builtin::krab, path, &error), qPrintable(error));
        // The second save goes to the same path, and loading it must give the second sheet with
        // nothing of the first left behind it.
        QVERIFY2(sheetfile::save(builtin::dinozavr, path, &error), qPrintable(error));
        sheetfile::Error e;
        const auto back = sheetfile::load(path, &e);
        QVERIFY2(back, qPrintable(e.text()));
        QCOMPARE(QString::fromUtf8(back->sheet.program), QStringLiteral("Динозавр"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no temporary file left
        // save() is expected to fail where the folder is missing and not to create it. The error
        // text must then say something, since the caller has nothing else to show.
        QVERIFY(!sheetfile::save(builtin::krab, dir.filePath(QStringLiteral("no/such/dir.toml")), &error));
        QVERIFY(!error.isEmpty());
    }
};

// Runs the private slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(SheetFileTest)
#include "sheetfile_test.moc"
