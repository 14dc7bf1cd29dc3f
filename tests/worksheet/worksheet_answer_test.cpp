// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the worksheets are made of, without the PDF: which targets a press
// reaches, the order of the answer key and the pupil's list of lines.
#include <QTest>
#include <cmath>
#include <map>
#include <set>

#include "engine/answer_key.h"
#include "worksheet/equation_list.h"
#include "builtin/sheets.h"

using namespace worksheet;

namespace {

const records::Sheet& sheetNamed(const char* alias) {
    for (const records::Sheet* s : builtin::all())
        if (std::string_view(s->alias) == alias) return *s;
    qFatal("no sheet %s", alias);
}

const records::Item* dotOf(const records::Target& t) {
    for (const records::Item& i : t.drawing.items)
        if (i.kind == records::Item::Dot) return &i;
    return nullptr;
}

bool samePoint(records::PlanePoint a, records::PlanePoint b) {
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

}  // namespace

class WorksheetAnswerTest : public QObject {
    Q_OBJECT

private slots:
    // The programs' own rule: a target is pressed where no upper label or
    // button covers it, with every equation label shown.
    void unreachableTargetsAreLeftOut_data() {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("unreachable");
        QTest::newRow("krab") << "krab" << QStringList{};
        QTest::newRow("dinozavr") << "dinozavr" << QStringList{"Lbl2", "lbl9"};
        QTest::newRow("redezoz") << "redezoz" << QStringList{};
        QTest::newRow("velmor") << "velmor" << QStringList{"Label39"};
        QTest::newRow("dazerer") << "dazerer" << QStringList{};
        QTest::newRow("ruzivazu") << "ruzivazu" << QStringList{};
        QTest::newRow("sobaka") << "sobaka" << QStringList{};
        QTest::newRow("delfin") << "delfin" << QStringList{};
        QTest::newRow("porosenok") << "porosenok" << QStringList{};
    }
    void unreachableTargetsAreLeftOut() {
        QFETCH(QString, alias);
        QFETCH(QStringList, unreachable);
        const records::Sheet& sheet = sheetNamed(qPrintable(alias));
        QStringList missing;
        std::set<const records::Target*> drawn;
        for (const engine::Stroke& s : engine::answerKey(sheet))
            if (s.target) QVERIFY2(drawn.insert(s.target).second, s.target->name.c_str());
        for (const records::Target& t : sheet.targets)
            if (!drawn.count(&t)) missing << QString::fromUtf8(t.name);
        QCOMPARE(missing, unreachable);
    }

    // The point given for each target is a press that runs that target and
    // nothing else, even where other labels cover most of its square.
    void pressPointsRunTheirTarget() {
        for (const records::Sheet* sheet : builtin::all()) {
            for (const engine::Stroke& s : engine::answerKey(*sheet)) {
                if (!s.target) continue;
                engine::Session pressed = engine::allRevealed(*sheet);
                engine::Session clicked = engine::allRevealed(*sheet);
                const engine::Effect e = pressed.press(s.press);
                QVERIFY2(!e.message, s.target->name.c_str());
                clicked.click(clicked.find(s.target->name));
                QVERIFY2(pressed.canvas().image() == clicked.canvas().image(), s.target->name.c_str());
            }
        }
        // Краб: the right eye `Label85`, above `Lbl1_2(1)`, covers the strip
        // from 4400 to 4440 of its square; the press goes beside the strip.
        for (const engine::Stroke& s : engine::answerKey(sheetNamed("krab")))
            if (s.target && std::string_view(s.target->name) == "Lbl1_2(1)") QVERIFY(s.press.x >= 4440);
    }

    // Краб's outline is one closed line: in the answer key each segment
    // starts where the one before it ended.
    void krabFollowsItsOutline() {
        const auto key = engine::answerKey(sheetNamed("krab"));
        QCOMPARE(std::string_view(key.front().target->name), "Lbl3");  // the first point, (-3, 6)
        records::PlanePoint end = dotOf(*key.front().target)->a;
        int segments = 0;
        for (const engine::Stroke& s : key) {
            for (const records::Item& i : s.drawing->items) {
                if (i.kind != records::Item::Segment) continue;
                if (std::string_view(s.target->name) == "Label72" && segments == 47) {
                    // The last segment closes the outline from its start.
                    QVERIFY(samePoint(i.a, {-3, 6}) && samePoint(i.b, end));
                } else {
                    QVERIFY2(samePoint(i.a, end), s.target->name.c_str());
                    end = i.b;
                }
                ++segments;
            }
        }
        QCOMPARE(segments, 48);
        // The eyes: the left one with step 47, the right one last.
        QCOMPARE(std::string_view(key[key.size() - 3].target->name), "Label84");
        QCOMPARE(std::string_view(key.back().target->name), "Label85");
    }

    // Where the sheet lists its outline in the order of the steps, the
    // answer key visits the targets' points in that order.
    void followsTheOrderOfTheSteps_data() {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QList<QPointF>>("outline");
        QTest::newRow("ruzivazu") << "ruzivazu"
                                  << QList<QPointF>{{-9, 0},  {-14, 0}, {-13, -1}, {-6, -1}, {-7, -3}, {-6, -3},
                                                    {-5, -1}, {-5, -3}, {-4, -3},  {-4, -1}, {3, -1},  {2, -3},
                                                    {3, -3},  {4, -1},  {4, -3},   {5, -3},  {5, -1},  {14, -1},
                                                    {5, 2},   {-7, 2},  {-7, 3},   {-8, 3},  {-8, 2},  {-13, 3},
                                                    {-14, 2}, {-8, 1}};
        QTest::newRow("delfin") << "delfin" << QList<QPointF>{{5, 5},    {9, 8},   {7, 8},    {5, 7},     {2, 8},
                                                              {0, 8},    {-2, 7},  {-7, 9},   {-4, 5},    {-7, 3},
                                                              {-9, 0},   {-9, -7}, {-8, -12}, {-13, -15}, {-8, -14},
                                                              {-5, -15}, {-7, -9}, {-6, -6},  {-5, -5},   {-4, -7},
                                                              {-3, -3},  {0, 0},   {4, 2},    {8, 6},     {2, 6}};
        // Поросенок's tail first, then round the body from (9, 1); the eye last.
        QTest::newRow("porosenok") << "porosenok" << QList<QPointF>{{9, 1},  {11, 3}, {7, 4},  {-2, 4},  {-4, 6},
                                                                    {-4, 4}, {-8, 2}, {-8, 1}, {-4, -2}, {-2, -7},
                                                                    {1, -3}, {4, -3}, {6, -6}, {9, -2},  {-5, 2}};
        // Dazerer: the tail, then the body from (-8, 0); the palette 2 stroke,
        // on no equation, keeps its table place after (5, -1); the eye last.
        QTest::newRow("dazerer") << "dazerer"
                                 << QList<QPointF>{
                                        {-9, 0},  {-8, 1},  {-8, 0},  {-8, 2},  {-6, 4},  {-4, 5},
                                        {2, 5},   {4, 3},   {5, 3},   {6, 4},   {6, 3},   {7, 2},
                                        {8, 2},   {8, 3},   {9, 1},   {7, -1},  {5, -1},  {-26.0 / 3, -1.0 / 3},
                                        {5, 0},   {3, -2},  {3, -3},  {4, -4},  {2, -4},  {1, -3},
                                        {1, -2},  {-3, -2}, {-3, -3}, {-2, -4}, {-4, -4}, {-5, -3},
                                        {-5, -2}, {-6, -2}, {6, 2}};
    }
    void followsTheOrderOfTheSteps() {
        QFETCH(QString, alias);
        QFETCH(QList<QPointF>, outline);
        QList<QPointF> dots;
        for (const engine::Stroke& s : engine::answerKey(sheetNamed(qPrintable(alias))))
            if (s.target) dots << QPointF(dotOf(*s.target)->a.x, dotOf(*s.target)->a.y);
        QCOMPARE(dots.size(), outline.size());
        for (int i = 0; i < dots.size(); ++i)
            QVERIFY2(std::fabs(dots[i].x() - outline[i].x()) < 1e-9 && std::fabs(dots[i].y() - outline[i].y()) < 1e-9,
                     qPrintable(QStringLiteral("#%1: (%2, %3)").arg(i).arg(dots[i].x()).arg(dots[i].y())));
    }

    // Дельфин's step 24 draws the closing segment the moment it is pressed:
    // after the target of step 23 and before the eye of step 25.
    void stepDrawingTakesItsStep() {
        const records::Sheet& delfin = sheetNamed("delfin");
        const auto key = engine::answerKey(delfin);
        int at = -1;
        for (std::size_t i = 0; i < key.size(); ++i)
            if (!key[i].target) {
                QCOMPARE(at, -1);
                at = int(i);
            }
        QVERIFY(at > 0 && at + 1 < int(key.size()));
        QCOMPARE(key[at].step, 24);
        QCOMPARE(key[at].drawing, &*delfin.steps[23].drawing);
        QCOMPARE(std::string_view(key[at - 1].target->name), "Label25");
        QCOMPARE(std::string_view(key[at + 1].target->name), "lbl26");
        for (const records::Sheet* s : builtin::all())
            if (s != &delfin)
                for (const engine::Stroke& k : engine::answerKey(*s)) QVERIFY2(k.target, s->alias.c_str());
    }

    void pupilLinesNumberEveryLabelByStep() {
        for (const records::Sheet* sheet : builtin::all()) {
            std::vector<std::string> expected;
            for (std::size_t s = 0; s < sheet->steps.size(); ++s)
                for (std::size_t i = 0; i < sheet->steps[s].reveals.size(); ++i)
                    expected.push_back((i == 0 ? "Шаг " + std::to_string(s + 1) + ": " : std::string()) +
                                       sheet->steps[s].reveals[i].caption);
            std::vector<std::string> got;
            for (const SheetLine& l : pupilLines(*sheet))
                if (l.kind != SheetLine::Heading) got.push_back(l.text);
            QVERIFY2(got == expected, sheet->alias.c_str());
        }
        const auto krab = pupilLines(sheetNamed("krab"));
        QCOMPARE(krab.front().text, std::string("Шаг 1: [-3;3] y=6"));
        QCOMPARE(krab[2].text, std::string("Шаг 3: [4;5]   y=-4x+25"));
    }

    // A heading stands over the equation that it heads in the window, even
    // inside one step's labels.
    void headingsHeadTheirEquations_data() {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("before");
        QTest::newRow("krab eyes") << "krab"
                                   << "Глаза"
                                   << "Шаг 47: (-2;6)";
        QTest::newRow("dinozavr eye, second label of step 32") << "dinozavr"
                                                               << "Глаз"
                                                               << "[3;4] y=8";
        QTest::newRow("redezoz fin, third label of step 17") << "redezoz"
                                                             << "Плавник 1"
                                                             << "[-3;-2] y=-2";
        QTest::newRow("redezoz second fin") << "redezoz"
                                            << "Плавник 2"
                                            << "[18;19] y=-2x+33";
        QTest::newRow("redezoz eye") << "redezoz"
                                     << "Глаз"
                                     << "Шаг 30: (-5;0)";
        QTest::newRow("velmor eye") << "velmor"
                                    << "Глаз"
                                    << "(-11;0)";
        QTest::newRow("sobaka eye, third label of step 25") << "sobaka"
                                                            << "Глаз"
                                                            << "(-7;6)";
        QTest::newRow("porosenok eye") << "porosenok"
                                       << "Глаз"
                                       << "(-5;2)";
    }
    void headingsHeadTheirEquations() {
        QFETCH(QString, alias);
        QFETCH(QString, heading);
        QFETCH(QString, before);
        const auto lines = pupilLines(sheetNamed(qPrintable(alias)));
        int headings = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind != SheetLine::Heading || QString::fromStdString(lines[i].text) != heading) continue;
            ++headings;
            QVERIFY(i + 1 < lines.size());
            QCOMPARE(QString::fromStdString(lines[i + 1].text), before);
            QCOMPARE(lines[i].step, lines[i + 1].step);
        }
        QCOMPARE(headings, 1);
    }
};

QTEST_MAIN(WorksheetAnswerTest)
#include "worksheet_answer_test.moc"
