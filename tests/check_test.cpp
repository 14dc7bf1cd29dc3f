// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of a sheet: one small sheet that gives no finding, and that
// sheet with one fault each, showing the finding that fault gives.
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <set>

#include "check/check.h"
#include "builtin/sheets.h"
#include "engine/session.h"

using namespace records;

using namespace engine;

namespace {

// Layout A: (0, 1) lies at (3900, 3100) twips, (2, 1) at (4300, 3100).
Sheet fixture() {
    const Rgb c = palette(13);
    // The sheet is consistent by construction, so that each row below can break one thing. T2's
    // segment (0, 1) to (2, 1) answers Lbl1's "[0;2] y=1", T1's dot answers Lbl2's "(0;1)", Cmd1
    // leads to Cmd2 where the chain ends, and the order names each control once. A square starts
    // 100 twips left of and above its dot: (3900, 3100) gives T1 the corner (3800, 3000). Change a
    // value here and the texts expected in the rows change with it.
    return Sheet{
        .program = "Проба",
        .alias = "proba",
        .title = "Proba",
        .form = "Form1",
        .caption = "Проба",
        .client = {14580, 10020},
        .placement = Placement::Default,
        .clientPosition = {},
        .background = kDefaultBackground,
        .layout = Layout::A,
        .start = {"Cmd1", "Начать", {8280, 120}, kStartFont, true},
        .clear = {"Cmd16", "Очистить", {9840, 120}, kClearFont},
        .labels = {{StaticLabel::AxisNumber, "ly5(0)", "5", {3840, 2280}, {495, 495}}},
        .steps =
            {
                {"Cmd1", "Начать", {8280, 120}, {{"Lbl1", "[0;2] y=1", {8280, 720}, 2175}}, "Cmd2"},
                {"Cmd2", "Шаг 2", {10440, 720}, {{"Lbl2", "(0;1)", {8280, 1080}, 1335}}, std::nullopt},
            },
        .targets =
            {
                {"T1", {3800, 3000}, {c, {dot({0, 1}, 60, c)}}},
                {"T2", {4200, 3000}, {c, {segment({0, 1}, {2, 1}, c), dot({2, 1}, 60, c)}}},
            },
        .order = {"Cmd2", "Cmd1", "Cmd16", "Lbl2", "Lbl1", "T1", "T2", "ly5(0)"},
    };
}

// A sheet of controls strewn at random over and beside a small window, on
// twips that fall between pixels, in a shuffled order that leaves some out.
struct Strewn {
    // Counter behind the generated names. Labels and targets draw from the same one, so no number
    // is used twice within a sheet; it starts at zero for each new sheet.
    int names = 0;
    Sheet sheet;
};

// Takes its numbers from the caller's generator in a fixed sequence: braced lists are evaluated
// left to right, so a given seed yields the same sheets each run. Adding, removing or moving a
// draw changes the later sheets too, and with them the counts the two tests using this compare
// with 500.
Strewn strew(QRandomGenerator& random) {
    Strewn out{{}, fixture()};
    Sheet& s = out.sheet;
    // Between 3000 and 5999 twips a side, which is 200 to 399 whole pixels at 15 twips each. Lbl2
    // keeps its place from the fixture at x = 8280, to the right of even the widest window, so it
    // takes no part in covering targets.
    s.client = {3000 + random.bounded(3000), 3000 + random.bounded(3000)};
    s.labels.clear();
    s.targets.clear();
    auto name = [&](const char* stem) { return stem + std::to_string(out.names++); };
    // The upper bound is exclusive, so a corner lies at most one twip inside the right or bottom
    // edge, while -400 puts some squares partly or wholly beyond the left or top edge. Both yield
    // targets that a press reaches with few pixels or with none.
    auto at = [&] { return TwipPoint{random.bounded(-400, s.client.width), random.bounded(-400, s.client.height)}; };
    // Starts at -20 on purpose of range: zero and negative widths and heights come up as well, so
    // rectangles without an inside are tried along with ordinary ones.
    auto size = [&](int most) { return TwipSize{random.bounded(-20, most), random.bounded(-20, most)}; };
    s.start.at = at();
    s.start.size = size(1200);
    s.clear.at = at();
    s.clear.size = size(1200);
    s.steps[0].reveals[0].at = at();  // hidden at start-up
    s.steps[1].at = at();
    for (int i = random.bounded(20); i > 0; --i)
        s.labels.push_back({StaticLabel::Inert, name("L"), "", at(), size(1500)});
    // At least one target and at most 24. With 0 to 19 labels before them, the sheets range from
    // nearly empty to crowded enough for squares to hide one another.
    for (int i = 1 + random.bounded(24); i > 0; --i) s.targets.push_back({name("T"), at(), {palette(13), {}}});
    s.order = {"Cmd1", "Cmd2", "Cmd16", "Lbl1", "Lbl2"};
    for (const StaticLabel& l : s.labels) s.order.push_back(l.name);
    for (const Target& t : s.targets) s.order.push_back(t.name);
    // Shuffles from the back: position i - 1 is swapped with one drawn from 0 to i - 1, itself
    // included, which makes each arrangement equally likely. The cast selects the unsigned
    // overload of bounded.
    for (std::size_t i = s.order.size(); i > 1; --i)
        std::swap(s.order[i - 1], s.order[random.bounded(static_cast<quint32>(i))]);
    // Half of the sheets lose the last three names after the shuffle, so which controls go missing
    // is random too. The order holds the five fixed names and at least one target, six or more in
    // total, so the subtraction cannot wrap below zero.
    if (random.bounded(2)) s.order.resize(s.order.size() - 3);
    return out;
}

// The rule itself, pixel by pixel: a press on the first twip of some pixel
// inside the window and the square finds the target uppermost among the
// labels there, with no button over it.
bool reachableByPress(const Session& session, int target) {
    // The target is given as an index into controls(), the same numbering that labelAt and shown
    // use. The answer depends on the state of the session at the time of the call, since only
    // buttons shown then can cover a square.
    const TwipRect square = session.controls()[target].rect;
    // Runs over pixels whose first twip lies inside the window, so a last pixel cut by the edge
    // still counts. Only these twips are tried: for a square starting at 3800, pixel 253 begins at
    // 3795 and misses it, and pixel 254 at 3810 is the first that can hit.
    for (int py = 0; twipsOf(py) < session.sheet().client.height; ++py)
        for (int px = 0; twipsOf(px) < session.sheet().client.width; ++px) {
            const TwipPoint p{twipsOf(px), twipsOf(py)};
            if (!square.contains(p) || session.labelAt(p) != target) continue;
            bool underButton = false;
            // Buttons are tested apart from labelAt, by rectangle alone, because a button covers a
            // label wherever it stands in the order. A hidden button covers nothing.
            for (int i = 0; i < static_cast<int>(session.controls().size()); ++i)
                underButton = underButton || (session.controls()[i].isButton() && session.shown(i) &&
                                              session.controls()[i].rect.contains(p));
            // One free pixel is enough, so the scan ends at the first. Reaching the end of both
            // loops means that each pixel was outside the square, taken by another label or under
            // a button.
            if (!underButton) return true;
        }
    return false;
}

// Flattens findings to the form the rows use, "control | text", with "note: " before the text of a
// finding that is only a note. The sequence is kept, so the rows also fix the order in which the
// findings come.
QStringList lines(const std::vector<check::Finding>& findings) {
    QStringList out;
    for (const check::Finding& f : findings)
        out << QString::fromStdString(f.control) + (f.note ? " | note: " : " | ") + f.text;
    return out;
}

}  // namespace

using Change = std::function<void(Sheet&)>;
// Lets a test data column carry the function. The macro specialises a template of Qt's and so has
// to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(Change)

class CheckTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before findings() and then calls that once for each row. A row holds the
    // change to make to a fresh fixture and the complete list of findings due afterwards, so an
    // extra finding fails a row just as a missing one does.
    void findings_data() {
        QTest::addColumn<Change>("change");
        // One line a finding, "control | text"; "#" stands for a number of
        // pixels that depends on the face.
        QTest::addColumn<QStringList>("expected");
        // The lambdas below capture this by value because they run later, in findings(), when this
        // function has already returned.
        const Rgb c = palette(13);

        QTest::newRow("clean") << Change([](Sheet&) {}) << QStringList{};
        // At x = 2 the line y=1/3x+1 gives 5/3, which the segment holds as the double 5.0 / 3. It
        // is drawn from (2, 5/3) back to (0, 1), so the row also shows that an equation matches a
        // segment in either direction.
        QTest::newRow("thirds compare exactly, clean") << Change([c](Sheet& s) {
            s.steps[0].reveals[0].caption = "[0;2] y=1/3x+1";
            s.targets[1].drawing.items[0] = segment({2, 5.0 / 3}, {0, 1}, c);
        }) << QStringList{};
        QTest::newRow("equation off by a hair")
            << Change([c](Sheet& s) {
                   // 1.6667 differs from 5/3 by about 0.00003, and that already breaks the match.
                   // The fault shows from both sides: the equation has no drawing and the drawing
                   // has no equation.
                   s.steps[0].reveals[0].caption = "[0;2] y=1/3x+1";
                   s.targets[1].drawing.items[0] = segment({0, 1}, {2, 1.6667}, c);
               })
            << QStringList{"Lbl1 | equation \"[0;2] y=1/3x+1\" of Lbl1 is drawn by no reachable target",
                           "T2 | segment from (0, 1) to (2, 1.6667) drawn by T2 is named by no equation"};
        QTest::newRow("equation drawn by no target")
            << Change([](Sheet& s) { s.steps[0].reveals[0].caption = "[0;3] y=1"; })
            << QStringList{"Lbl1 | equation \"[0;3] y=1\" of Lbl1 is drawn by no reachable target",
                           "T2 | segment from (0, 1) to (2, 1) drawn by T2 is named by no equation; its equation is "
                           "\"[0;2] y=1\""};
        QTest::newRow("caption that is no equation")
            << Change([](Sheet& s) { s.steps[1].reveals[0].caption = "(0;1"; })
            << QStringList{"Lbl2 | equation label Lbl2 has the caption \"(0;1\", which is no equation"};
        QTest::newRow("point with no dot")
            << Change([](Sheet& s) { s.steps[1].reveals[0].caption = "(2;0)"; })
            << QStringList{"Lbl2 | equation \"(2;0)\" of Lbl2 is drawn by no reachable target"};
        QTest::newRow("a step's own drawing counts") << Change([c](Sheet& s) {
            // The segment belongs to the step and not to a target, and it satisfies the equation
            // Lbl3 that the same step reveals. A vertical line has its range on y, hence "x=0 при
            // y[1;3]". Lbl3 has to join the order too, or the row would give a finding about that.
            s.steps[1].drawing = Drawing{c, {segment({0, 1}, {0, 3}, c)}};
            s.steps[1].reveals.push_back({"Lbl3", "x=0 при y[1;3]", {8280, 1440}, 1935});
            s.order.push_back("Lbl3");
        }) << QStringList{};
        QTest::newRow("step drawing on no equation")
            << Change([c](Sheet& s) {
                   // Drawn downwards, from 3 to 1. The finding quotes the ends as drawn, while the
                   // equation it offers has the range in rising order, [1;3].
                   s.steps[1].drawing = Drawing{c, {segment({0, 3}, {0, 1}, c)}};
               })
            << QStringList{"Cmd2 | segment from (0, 3) to (0, 1) drawn by Cmd2 is named by no equation; its equation "
                           "is \"x=0 при y[1;3]\""};

        QTest::newRow("target covered by a label above it")
            << Change([](Sheet& s) {
                   // The label spans 3700 to 4100 across and so covers T1's square from 3800 but
                   // ends before T2's at 4200. The front of the order is the top. Two findings
                   // follow from one fault, because a drawing counts for an equation only if its
                   // target can be reached.
                   s.labels.push_back({StaticLabel::Inert, "Lbl9", "", {3700, 2900}, {400, 400}});
                   s.order.insert(s.order.begin(), "Lbl9");
               })
            << QStringList{"Lbl2 | equation \"(0;1)\" of Lbl2 is drawn by no reachable target",
                           "T1 | target T1 cannot be reached by a press: its square lies under Lbl9"};
        QTest::newRow("a label below does not cover") << Change([](Sheet& s) {
            s.labels.push_back({StaticLabel::Inert, "Lbl9", "", {3700, 2900}, {400, 400}});
            s.order.push_back("Lbl9");
        }) << QStringList{};
        QTest::newRow("a button covers whatever the order")
            << Change([](Sheet& s) {
                   // Cmd16 is the third name in the order, index 2, and moves to the very end,
                   // below T1. It hides T1 all the same.
                   s.clear.at = {2800, 2950};  // over T1's square, short of T2's
                   s.order.erase(s.order.begin() + 2);
                   s.order.push_back("Cmd16");
               })
            << QStringList{"Lbl2 | equation \"(0;1)\" of Lbl2 is drawn by no reachable target",
                           "T1 | target T1 cannot be reached by a press: its square lies under Cmd16"};
        QTest::newRow("two targets on one square")
            << Change([c](Sheet& s) {
                   // T2 comes first in the order and takes the presses, so it is the later T3 that
                   // gets both findings. T3 draws a dot without a segment, which keeps findings
                   // about equations out of this row.
                   s.targets.push_back({"T3", {4200, 3000}, {c, {dot({2, 1}, 60, c)}}});
                   s.order.push_back("T3");
               })
            << QStringList{"T3 | target T3 cannot be reached by a press: its square lies under T2",
                           "T3 | targets T2 and T3 lie on one square at 4200, 3000 twips"};
        QTest::newRow("target under a button and labels above")
            << Change([c](Sheet& s) {
                   s.labels.push_back({StaticLabel::Inert, "Lbl9", "", {3700, 2900}, {400, 400}});
                   s.clear.at = {2800, 2950};  // over T1's square, short of T2's
                   s.order = {"Cmd2", "Lbl9", "Cmd1", "Lbl2", "Lbl1", "T1", "T2", "ly5(0)", "Cmd16"};
               })
            << QStringList{"Lbl2 | equation \"(0;1)\" of Lbl2 is drawn by no reachable target",
                           "T1 | target T1 cannot be reached by a press: its square lies under Lbl9, Cmd16"};
        // The name stands for the label, the first control of that name.
        QTest::newRow("a target that shares a label's name")
            << Change([c](Sheet& s) {
                   // The label is 495 twips wide, so from 3800 it reaches 4295 and overlaps both
                   // T1's square and T2's, which starts at 4200. Both stand above it in the order.
                   // The new target's own square at (5000, 5000) touches neither; the covering
                   // names come from the label's place.
                   s.labels[0].at = {3800, 3000};
                   s.targets.push_back({"ly5(0)", {5000, 5000}, {c, {dot({5, -5}, 60, c)}}});
               })
            << QStringList{"ly5(0) | ly5(0) names 2 controls",
                           "ly5(0) | target ly5(0) cannot be reached by a press: its square lies under T1, T2"};
        QTest::newRow("dot off the grid") << Change([c](Sheet& s) {
            // The text gives -26/3 as a fraction and 0.5 as a decimal. Being off the grid is a
            // note and not a fault.
            s.targets.push_back({"T3", {5000, 5000}, {c, {dot({-26.0 / 3, 0.5}, 60, c)}}});
            s.order.push_back("T3");
        }) << QStringList{"T3 | note: dot of T3 at (-26/3, 0.5) lies off the whole-unit grid"};

        QTest::newRow("caption wider than its label")
            << Change([](Sheet& s) { s.steps[0].reveals[0].width = 600; })
            << QStringList{"Lbl1 | caption \"[0;2] y=1\" of Lbl1 is # px wide, its control 40 px"};
        QTest::newRow("fitted heading keeps its size") << Change([](Sheet& s) {
            // The last value marks the heading as fitted to its text, so its 300 twips, 20 px, are
            // not held against the caption. The next row differs in that flag alone and gets the
            // finding.
            s.labels.push_back({StaticLabel::Heading,
                                "Label19",
                                "Глаза",
                                {11595, 8640},
                                {300, 240},
                                {"MS Sans Serif", 9.75, true, true},
                                Align::Centre,
                                true});
            s.order.push_back("Label19");
        }) << QStringList{};
        QTest::newRow("heading not fitted") << Change([](Sheet& s) {
            s.labels.push_back({StaticLabel::Heading,
                                "Label19",
                                "Глаза",
                                {11595, 8640},
                                {300, 240},
                                {"MS Sans Serif", 9.75, true, true},
                                Align::Centre,
                                false});
            s.order.push_back("Label19");
        }) << QStringList{"Label19 | caption \"Глаза\" of Label19 is # px wide, its control 20 px"};
        QTest::newRow("control off the window")
            << Change([](Sheet& s) {
                   // The control begins inside the window and sticks out: 14400 + 495 = 14895
                   // exceeds 14580, and 9900 + 495 = 10395 exceeds 10020. Lying partly outside is
                   // enough for the finding.
                   s.labels[0].at = {14400, 9900};
               })
            << QStringList{
                   "ly5(0) | ly5(0) at 14400, 9900 twips, 495 x 495, lies off the client area of 14580 x 10020 twips"};
        QTest::newRow("window too large") << Change([](Sheet& s) {
            // At 15 twips a pixel this is 1366 x 701, above the limit in both directions. The next
            // row sits exactly on 1360 x 700, which shows that the limit itself is allowed and
            // that only the note about the smaller screen remains.
            s.client = {20490, 10515};
        })
                                          << QStringList{"window | the client area of 1366 x 701 px is larger than the "
                                                         "1360 x 700 px a 1366 x 768 screen holds"};
        QTest::newRow("window just fits") << Change([](Sheet& s) {
            s.client = {20400, 10500};
        })
                                          << QStringList{"window | note: the client area of 1360 x 700 px is larger "
                                                         "than the 1018 x 700 px a 1024 x 768 screen holds"};
        QTest::newRow("window fits a small screen") << Change([](Sheet& s) {
            // 15270 / 15 = 1018, the exact width that the smaller screen holds, so even the note
            // goes away.
            s.client = {15270, 10500};
        }) << QStringList{};

        // Cmd1 is revealed by no step either and is not reported, being the first step.
        QTest::newRow("step no step reveals") << Change([](Sheet& s) { s.steps[0].next = std::nullopt; })
                                              << QStringList{"Cmd2 | step Cmd2 (\"Шаг 2\") is revealed by no step"};
        QTest::newRow("next naming nothing")
            << Change([](Sheet& s) { s.steps[1].next = "Cmd9"; })
            << QStringList{"Cmd2 | next of step Cmd2 names Cmd9, which is no step button"};
        QTest::newRow("cycle") << Change([](Sheet& s) { s.steps[1].next = "Cmd1"; })
                               << QStringList{"Cmd1 | steps Cmd1 -> Cmd2 -> Cmd1 form a cycle"};
        QTest::newRow("cycle apart from the first step") << Change([](Sheet& s) {
            // Cmd2 and Cmd3 reveal each other, so neither counts as revealed by no step, though
            // Cmd1 no longer leads to them. The cycle has to be found without starting from the
            // first step, and it is reported once, from Cmd2.
            s.steps.push_back({"Cmd3", "Шаг 3", {10440, 1080}, {}, "Cmd2"});
            s.steps[1].next = "Cmd3";
            s.steps[0].next = std::nullopt;
            s.order.push_back("Cmd3");
        }) << QStringList{"Cmd2 | steps Cmd2 -> Cmd3 -> Cmd2 form a cycle"};
        QTest::newRow("step revealed twice")
            << Change([](Sheet& s) {
                   s.steps.push_back({"Cmd3", "Шаг 3", {10440, 1080}, {}, "Cmd2"});
                   s.steps[1].next = "Cmd3";
                   s.order.push_back("Cmd3");
               })
            << QStringList{"Cmd2 | step Cmd2 is revealed by more than one step: Cmd1, Cmd3",
                           "Cmd2 | steps Cmd2 -> Cmd3 -> Cmd2 form a cycle"};
        QTest::newRow("label two steps reveal")
            << Change([](Sheet& s) { s.steps[1].reveals.push_back(s.steps[0].reveals[0]); })
            << QStringList{"Lbl1 | equation label Lbl1 is revealed by more than one step: Cmd1, Cmd2"};
        QTest::newRow("control missing from the order")
            << Change([](Sheet& s) { s.order.pop_back(); })
            << QStringList{"ly5(0) | ly5(0) is missing from the order of controls"};
        QTest::newRow("control twice in the order")
            << Change([](Sheet& s) { s.order.push_back("Lbl1"); })
            << QStringList{"Lbl1 | Lbl1 stands 2 times in the order of controls"};
        QTest::newRow("order naming nothing") << Change([](Sheet& s) {
            // The name stands at both ends of the order and is reported once.
            s.order.insert(s.order.begin(), "Ghost");
            s.order.push_back("Ghost");
        }) << QStringList{"Ghost | the order of controls names Ghost, which is no control"};
        // Nothing the engine builds from is left: no crash, and what is missing named.
        QTest::newRow("no steps, no targets")
            << Change([](Sheet& s) {
                   // Cmd1 is absent from the expected list because the start button still bears
                   // that name when the steps are gone. The other names follow in the sequence of
                   // the order.
                   s.steps.clear();
                   s.targets.clear();
               })
            << QStringList{"Cmd2 | the order of controls names Cmd2, which is no control",
                           "Lbl2 | the order of controls names Lbl2, which is no control",
                           "Lbl1 | the order of controls names Lbl1, which is no control",
                           "T1 | the order of controls names T1, which is no control",
                           "T2 | the order of controls names T2, which is no control"};
        QTest::newRow("one name, two controls")
            << Change([](Sheet& s) { s.labels[0].name = "Cmd16"; })
            << QStringList{"Cmd16 | Cmd16 names 2 controls",
                           "ly5(0) | the order of controls names ly5(0), which is no control"};
    }
    void findings() {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        Sheet sheet = fixture();
        change(sheet);
        const QStringList got = lines(check::check(sheet));
        // Comparing the counts first keeps expected[i] in range below, and a failure prints the
        // whole list of findings.
        QVERIFY2(got.size() == expected.size(), qPrintable(got.join(QLatin1Char('\n'))));
        for (int i = 0; i < got.size(); ++i) {
            // Escaping turns "#" into "\#", which is then replaced by a pattern for one or more
            // digits. The rest of the text is taken literally, and the anchors make the whole line
            // match, not a part of it.
            const QString pattern =
                QRegularExpression::escape(expected[i]).replace(QStringLiteral("\\#"), QStringLiteral("\\d+"));
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(got[i]).hasMatch(),
                     qPrintable(got[i] + QStringLiteral("\n   expected ") + expected[i]));
        }
    }

    // The command prefixes each finding with the line of its control, so the
    // control must be one the sheet holds; and the same sheet gives the
    // same findings.
    void builtInSheetsNameTheirControls() {
        for (const Sheet* s : builtin::all()) {
            // "window" is added because findings about the client area carry that word in place of
            // a control's name.
            std::set<std::string> names{"window"};
            for (const std::string& n : s->order) names.insert(n);
            const auto findings = check::check(*s);
            for (const check::Finding& f : findings) {
                QVERIFY2(names.count(f.control), (std::string(s->alias) + ": " + f.control).c_str());
                qInfo("%s: %s%s", s->alias.c_str(), f.note ? "note: " : "", qPrintable(f.text));
            }
            QCOMPARE(lines(check::check(*s)), lines(findings));
        }
    }

    // Which targets a press reaches is found for all at once; it must be
    // what pressing each pixel gives, however the controls lie.
    void reachAgreesWithPressingEveryPixel() {
        // A fixed seed, so the round and name in a failure message lead back to the same sheet on
        // the next run.
        QRandomGenerator random(20240611);
        int reached = 0, unreached = 0;
        for (int round = 0; round < 300; ++round) {
            const Strewn strewn = strew(random);
            // A newly built session: no step has run, so Lbl1 and the button Cmd2 are still hidden
            // and cover nothing here.
            const Session session(strewn.sheet);
            for (int i = 0; i < static_cast<int>(session.controls().size()); ++i) {
                // Buttons and other labels have to answer false even where a press would hit them.
                if (session.controls()[i].kind != Control::Target) {
                    QVERIFY(!session.reachable(i));
                    continue;
                }
                const bool expected = reachableByPress(session, i);
                QVERIFY2(session.reachable(i) == expected,
                         qPrintable(QStringLiteral("round %1, %2")
                                        .arg(round)
                                        .arg(QString::fromStdString(session.controls()[i].name))));
                (expected ? reached : unreached) += 1;
            }
        }
        // Both answers come up often enough to mean something.
        QVERIFY2(reached > 500 && unreached > 500, qPrintable(QStringLiteral("%1 %2").arg(reached).arg(unreached)));
    }

    // Where a press reaches each target once the steps have shown their
    // buttons and equations: a point exactly where pressing every pixel finds
    // one, and a press there runs that target.
    void pressPointsAgreeWithPressingEveryPixel() {
        QRandomGenerator random(20261231);
        int reached = 0, unreached = 0;
        for (int round = 0; round < 300; ++round) {
            const Strewn strewn = strew(random);
            Session session(strewn.sheet);
            // In the order of the chain, as Cmd1 reveals Cmd2. Both come before pressPoints(),
            // since Cmd2 and Lbl1 lie at random places and can take away pixels that were free at
            // start-up. reachableByPress below then sees the same state.
            for (const char* button : {"Cmd1", "Cmd2"}) session.click(session.find(button));
            const auto presses = session.pressPoints();
            for (int i = 0; i < static_cast<int>(session.controls().size()); ++i) {
                const QString where =
                    QStringLiteral("round %1, %2").arg(round).arg(QString::fromStdString(session.controls()[i].name));
                if (session.controls()[i].kind != Control::Target) {
                    QVERIFY2(!presses[i], qPrintable(where));
                    continue;
                }
                const bool expected = reachableByPress(session, i);
                // The result is indexed like controls(), with an empty entry where no press
                // arrives. Which pixel is chosen is left open: the checks below accept any free
                // one.
                QVERIFY2(presses[i].has_value() == expected, qPrintable(where));
                if (!expected) {
                    ++unreached;
                    continue;
                }
                ++reached;
                const TwipPoint p = *presses[i];
                // The point has to be the first twip of a pixel, the same points that
                // reachableByPress tries; a multiple of 15 in both directions.
                QVERIFY2(p.x % kTwipsPerPixel == 0 && p.y % kTwipsPerPixel == 0, qPrintable(where));
                QVERIFY2(session.controls()[i].rect.contains(p) && session.labelAt(p) == i, qPrintable(where));
                for (int b = 0; b < static_cast<int>(session.controls().size()); ++b)
                    QVERIFY2(!(session.controls()[b].isButton() && session.shown(b) &&
                               session.controls()[b].rect.contains(p)),
                             qPrintable(where));
            }
        }
        QVERIFY2(reached > 500 && unreached > 500, qPrintable(QStringLiteral("%1 %2").arg(reached).arg(unreached)));
    }

    void textsHaveRussian() {
        QTranslator russian;
        QVERIFY(russian.load(QString::fromLatin1(check::kTranslation)));
        // The texts are made while the check runs, so the translator is needed only around that
        // call. It is taken out before the comparisons, as a failing one returns from the function
        // at once.
        QCoreApplication::installTranslator(&russian);
        Sheet sheet = fixture();
        sheet.order.pop_back();
        const auto findings = check::check(sheet);
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(findings.size(), std::size_t(1));
        QCOMPARE(findings[0].text, QStringLiteral("ly5(0) нет в порядке элементов"));
    }

    // In Russian the nine's findings name what a teacher sees, the step's
    // button, the equation and the point, never a control of the sheet.
    void russianNamesStepsAndEquations_data() {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("equation drawn by no target")
            << "dinozavr"
            << "Label2"
            << "уравнение \"[0;1] y=-x+16\", которое показывает кнопка \"Шаг 2\", не рисует ни одно нажатие на точку";
        // From (1, 9) to (0, 10) y falls by one as x grows by one, which gives y=-x+10. The range
        // comes out as [0;1] although the segment is drawn from 1 to 0.
        QTest::newRow("segment on no equation")
            << "dinozavr"
            << "lbl4"
            << "отрезок от (1, 9) до (0, 10), который рисует нажатие на точку (1, 9), не назван ни в одном уравнении; "
               "его уравнение \"[0;1] y=-x+10\"";
        QTest::newRow("target under others")
            << "dinozavr"
            << "lbl9"
            << "точка (-8, 1): нажатие до неё не доходит, её квадрат закрыт: точка (-8, 1), точка (-9, 2)";
        QTest::newRow("caption too wide") << "sobaka"
                                          << "Lbl6"
                                          << "точка (9, 7): подпись \" имтттт\" шириной # пикс., а её место # пикс.";
    }
    void russianNamesStepsAndEquations() {
        QFETCH(QString, alias);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QTranslator russian;
        QVERIFY(russian.load(QString::fromLatin1(check::kTranslation)));
        QCoreApplication::installTranslator(&russian);
        const Sheet& sheet = builtin::find(alias.toStdString())->sheet;
        const auto findings = check::check(sheet);
        QCoreApplication::removeTranslator(&russian);
        QStringList got;
        for (const check::Finding& f : findings)
            if (f.control == control.toStdString()) got << f.text;
        // The rows name controls with exactly one finding in their sheet; a second finding for the
        // same control would make it unclear which text is meant.
        QCOMPARE(got.size(), 1);
        const QString pattern = QRegularExpression::escape(text).replace(QStringLiteral("\\#"), QStringLiteral("\\d+"));
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(got[0]).hasMatch(),
                 qPrintable(got[0]));
        // Goes through the findings of the whole sheet and not just the one in the row. Names are
        // sought as whole words, so that "Label2" is not found inside "Label27".
        for (const check::Finding& f : findings)
            for (const std::string& name : sheet.order)
                QVERIFY2(!QRegularExpression(
                              QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QString::fromStdString(name))))
                              .match(f.text)
                              .hasMatch(),
                         qPrintable(QString::fromStdString(name) + QStringLiteral(" in: ") + f.text));
    }

    // A name that a target and a step's button share names the target's
    // point in Russian: the teacher looks for the point, not the button.
    void russianNamesTheTargetOfASharedName() {
        QTranslator russian;
        QVERIFY(russian.load(QString::fromLatin1(check::kTranslation)));
        QCoreApplication::installTranslator(&russian);
        Sheet sheet = fixture();
        // The name Cmd2 already stands for the second step's button, so looking it up leads to the
        // button and the target counts as unreachable. That produces the finding whose wording is
        // tested.
        sheet.targets.push_back({"Cmd2", {5000, 5000}, {palette(13), {dot({5, -5}, 60, palette(13))}}});
        const auto findings = check::check(sheet);
        QCoreApplication::removeTranslator(&russian);
        QStringList got;
        // The shared name gives other findings under Cmd2 as well, so the phrase about a press
        // that does not arrive picks out the one wanted.
        for (const check::Finding& f : findings)
            if (f.control == "Cmd2" && f.text.contains(QStringLiteral("нажатие до неё не доходит"))) got << f.text;
        QCOMPARE(got.size(), 1);
        QVERIFY2(got[0].startsWith(QStringLiteral("точка (5, -5):")), qPrintable(got[0]));
    }
};

// Creates the application object before the tests run, which installTranslator needs. The include
// after it brings in the generated meta-object code, as the class is defined in a source file and
// not in a header.
QTEST_MAIN(CheckTest)
#include "check_test.moc"
