// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kinds of case that several sheets share, one test body each, run over
// the rows of every sheet: the plane at start-up, the steps and what they
// reveal, captions, buttons, Esc, Clear, presses that reach no target, and
// targets and their dots. The rows are in tests/cases/; what only one sheet
// has is in that sheet's cases_<alias>_test.cpp.
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "engine/fonts.h"
#include "tests/cases/dazerer.h"
#include "tests/cases/delfin.h"
#include "tests/cases/dinozavr.h"
#include "tests/cases/porosenok.h"
#include "tests/cases/redezoz.h"
#include "tests/cases/ruzivazu.h"
#include "tests/cases/sobaka.h"
#include "tests/cases/velmor.h"
#include "tests/support.h"

using namespace cases;
using testing::Harness;
using testing::newlyShown;
using testing::rgbAt;

Q_DECLARE_METATYPE(const cases::SheetCases*)
Q_DECLARE_METATYPE(const cases::PlaneCase*)
Q_DECLARE_METATYPE(const cases::StepCase*)
Q_DECLARE_METATYPE(const cases::CaptionCase*)
Q_DECLARE_METATYPE(const cases::ButtonCase*)
Q_DECLARE_METATYPE(const cases::EscStartCase*)
Q_DECLARE_METATYPE(const cases::ClearCase*)
Q_DECLARE_METATYPE(const cases::MisplacedCase*)
Q_DECLARE_METATYPE(const cases::DotOnlyCase*)
Q_DECLARE_METATYPE(const cases::TargetCase*)
Q_DECLARE_METATYPE(const cases::OtherSegmentCase*)
Q_DECLARE_METATYPE(const cases::DotOrderCase*)

namespace {

const std::vector<const SheetCases*>& allSheets() {
    static const std::vector<const SheetCases*> sheets{&dinozavr::table, &redezoz::table,  &velmor::table,
                                                       &dazerer::table,  &ruzivazu::table, &sobaka::table,
                                                       &delfin::table,   &porosenok::table};
    return sheets;
}

// A row "alias: tag" for every case of that kind of every sheet: the sheet's
// cases and the case.
template<class Case> void addRows(std::vector<Case> SheetCases::*kind) {
    QTest::addColumn<const SheetCases*>("sheet");
    QTest::addColumn<const Case*>("row");
    for (const SheetCases* s : allSheets())
        for (const Case& c : s->*kind) QTest::addRow("%s: %s", s->sheet.alias.c_str(), c.tag) << s << &c;
}

// The button of a step, from 1: the chain's the cases expect, else the sheet's.
std::string stepButton(const SheetCases& s, int step) {
    return s.chain.empty() ? s.sheet.steps[step - 1].button : s.chain[step - 1];
}

void press(Harness& h, const Spot& at, Qt::MouseButton button = Qt::LeftButton) {
    if (at.onPlane) h.pressPoint(at.point, button);
    else h.press(at.twip, button);
}
Rgb pixel(const Harness& h, const Spot& at) { return at.onPlane ? h.pixelAt(at.point) : h.pixel(at.twip); }

void check(const Harness& h, const Probe& p) {
    if (p.dotRadius > 0) QVERIFY(h.hasDot(p.at.point, p.dotRadius, p.colour));
    else QCOMPARE(pixel(h, p.at), p.colour);
}

// Shown by the session and, for a button, on screen.
bool isShown(const Harness& h, const char* name) {
    const QPushButton* b = h.button(name);
    return h.shown(name) && (!b || b->isVisible());
}
bool isHidden(const Harness& h, const char* name) {
    const QPushButton* b = h.button(name);
    return !h.shown(name) && (!b || !b->isVisible());
}

QStringList sorted(const std::vector<const char*>& names) {
    QStringList out;
    for (const char* n : names) out << QString::fromUtf8(n);
    out.sort();
    return out;
}

QString captionOf(const Harness& h, const char* name) {
    const int i = h.session().find(name);
    return i < 0 ? QString() : QString::fromStdString(h.session().controls()[i].caption);
}

const QString kMisplaced = QStringLiteral("Точка указана неправильно");

}  // namespace

class CasesTest : public QObject {
    Q_OBJECT
private slots:
    void planeAtStart_data() { addRows(&SheetCases::plane); }
    void planeAtStart();
    void stepReveals_data() { addRows(&SheetCases::steps); }
    void stepReveals();
    void captions_data() { addRows(&SheetCases::captions); }
    void captions();
    void buttonsAfterLastStep_data() { addRows(&SheetCases::buttons); }
    void buttonsAfterLastStep();
    void escapePressesStart_data() { addRows(&SheetCases::escStart); }
    void escapePressesStart();
    void clearRestoresStartUp_data() { addRows(&SheetCases::clears); }
    void clearRestoresStartUp();
    void misplacedPress_data() { addRows(&SheetCases::misplaced); }
    void misplacedPress();
    void dotOnlyTargets_data() { addRows(&SheetCases::dotOnly); }
    void dotOnlyTargets();
    void targets_data() { addRows(&SheetCases::targets); }
    void targets();
    void targetsDrawOtherSegments_data() { addRows(&SheetCases::otherSegments); }
    void targetsDrawOtherSegments();
    void dotAndSegmentOrder_data() { addRows(&SheetCases::dotOrder); }
    void dotAndSegmentOrder();
    void bigButtonFonts_data();
    void bigButtonFonts();
};

void CasesTest::planeAtStart() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const PlaneCase*, row);
    Harness h(sheet->sheet);
    QCOMPARE(h.pixel(row->at), row->colour);
}

// Each press shows exactly its labels, in its order, and the next button,
// hides nothing and draws nothing; the same button again changes nothing.
void CasesTest::stepReveals() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const StepCase*, row);
    Harness h(sheet->sheet);
    QVERIFY(h.runSteps(row->step - 1, sheet->chain));

    const std::string name = row->button ? std::string(row->button) : stepButton(*sheet, row->step);
    QPushButton* b = h.button(name);
    QVERIFY(b);
    QVERIFY(b->isVisible());
    if (row->caption) QCOMPARE(b->text(), QString::fromUtf8(row->caption));
    if (row->at) QCOMPARE(b->geometry().topLeft(), testing::pixelOf(*row->at));
    for (const Reveal& r : row->labels)
        if (r.rect) QVERIFY2(!h.paintsOver(*r.rect), r.name);

    const QStringList was = h.shownNames();
    const QImage drawing = h.image().copy();
    h.clickButton(name);
    const QStringList now = h.shownNames();

    QCOMPARE(newlyShown(now, was), QStringList{});  // nothing hidden
    std::vector<const char*> expected;
    for (const Reveal& r : row->labels) expected.push_back(r.name);
    if (row->next) expected.push_back(row->next);
    QCOMPARE(newlyShown(was, now), sorted(expected));

    const auto& controls = h.session().controls();
    QStringList order, names;
    for (const records::EquationLabel& e : controls[h.session().find(name)].step->reveals)
        order << QString::fromUtf8(e.name);
    for (const Reveal& r : row->labels) names << QString::fromUtf8(r.name);
    QCOMPARE(order, names);
    for (const Reveal& r : row->labels) {
        if (r.caption) QCOMPARE(captionOf(h, r.name), QString::fromUtf8(r.caption));
        if (r.rect) QVERIFY2(h.paintsOver(*r.rect), r.name);
    }
    if (row->next) {
        QPushButton* n = h.button(row->next);
        QVERIFY(n && n->isVisible());
        if (row->nextCaption) QCOMPARE(n->text(), QString::fromUtf8(row->nextCaption));
        if (row->nextAt) QCOMPARE(n->pos(), testing::pixelOf(*row->nextAt));
    }
    QCOMPARE(h.image(), drawing);

    h.clickButton(name);
    QCOMPARE(h.shownNames(), now);
    QCOMPARE(h.image(), drawing);
    QVERIFY(h.messages.empty());
}

void CasesTest::captions() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const CaptionCase*, row);
    Harness h(sheet->sheet);
    if (row->step > 0) {
        QVERIFY(h.runSteps(row->step - 1, sheet->chain));
        QVERIFY(!h.shown(row->label));
        h.clickButton(stepButton(*sheet, row->step));
        QVERIFY(h.shown(row->label));
    }
    QVERIFY(h.session().find(row->label) >= 0);
    QCOMPARE(captionOf(h, row->label), QString::fromUtf8(row->caption));
}

void CasesTest::buttonsAfterLastStep() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const ButtonCase*, row);
    Harness h(sheet->sheet);
    QVERIFY(h.runSteps(static_cast<int>(sheet->sheet.steps.size()), sheet->chain));
    for (const char* absent : sheet->absent) QCOMPARE(h.session().find(absent), -1);
    QPushButton* b = h.button(row->name);
    QVERIFY(b);
    QVERIFY(b->isVisible());
    QCOMPARE(b->text(), QString::fromUtf8(row->caption));
    QCOMPARE(b->geometry().topLeft(), testing::pixelOf(row->at));
}

// Where Esc is the Start button's key: it reveals the first step, clears
// nothing, and once Start ran it changes nothing.
void CasesTest::escapePressesStart() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const EscStartCase*, row);
    Harness h(sheet->sheet);
    QVERIFY(h.runSteps(row->steps, sheet->chain));
    if (row->press) press(h, *row->press);
    const QImage drawn = h.image().copy();
    const QStringList names = h.shownNames();
    if (row->steps == 0)
        for (const char* n : row->shown) QVERIFY2(isHidden(h, n), n);

    h.pressEsc();

    for (const char* n : row->shown) QVERIFY2(isShown(h, n), n);
    for (const char* n : row->hidden) QVERIFY2(isHidden(h, n), n);
    if (row->steps > 0) QCOMPARE(h.shownNames(), names);
    if (!row->buttons.empty()) QCOMPARE(h.shownButtons(), sorted(row->buttons));
    for (const Probe& p : row->after) check(h, p);
    QCOMPARE(h.image(), drawn);
    QVERIFY(h.messages.empty());
}

// The Clear button, or Esc where it is Clear's key: the drawing and the
// controls are as at start-up, and the window goes on from there.
void CasesTest::clearRestoresStartUp() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const ClearCase*, row);
    Harness fresh(sheet->sheet);
    const QImage bare = fresh.image().copy();
    const QStringList atStart = fresh.shownNames();
    const QStringList startButtons = fresh.shownButtons();

    Harness h(sheet->sheet);
    QVERIFY(h.runSteps(row->steps, sheet->chain));
    for (const Spot& s : row->presses) press(h, s);
    if (!row->presses.empty()) QVERIFY(h.image() != bare);
    for (const Probe& p : row->drawn) check(h, p);

    if (row->pressAt) h.press(*row->pressAt);  // through the window, onto the button
    else if (row->button) h.clickButton(row->button);
    else h.pressEsc();

    QVERIFY(h.messages.empty());
    QCOMPARE(h.image(), bare);
    QCOMPARE(h.shownNames(), atStart);
    QCOMPARE(h.shownButtons(), startButtons);
    if (!row->buttons.empty()) QCOMPARE(h.shownButtons(), sorted(row->buttons));
    for (const char* n : row->shown) QVERIFY2(isShown(h, n), n);
    for (const char* n : row->hidden) QVERIFY2(isHidden(h, n), n);
    if (row->equationsHidden)
        for (const engine::Control& c : h.session().controls())
            if (c.kind == engine::Control::Equation) QVERIFY2(!h.shown(c.name.c_str()), c.name.c_str());
    for (const Probe& p : row->after) check(h, p);

    if (row->then) {
        press(h, row->then->at);
        check(h, *row->then);
    }
    if (!row->restart.empty()) {
        h.clickButton(stepButton(*sheet, 1));
        for (const char* n : row->restart) QVERIFY2(isShown(h, n), n);
    }
    QVERIFY(h.messages.empty());
}

// A press that reaches no target draws nothing; outside every control it
// brings the message titled with the program title.
void CasesTest::misplacedPress() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const MisplacedCase*, row);
    Harness h(sheet->sheet);
    QVERIFY(h.runSteps(row->steps, sheet->chain));
    for (const char* n : row->revealed) QVERIFY2(h.shown(n), n);
    if (row->noControl) QCOMPARE(h.session().labelAt(row->at), -1);
    if (row->pixel) QCOMPARE(h.pixel(row->at), *row->pixel);
    if (row->notPixel) QVERIFY(h.pixel(row->at) != *row->notPixel);

    const QImage before = h.image().copy();
    h.press(row->at, row->button);
    QCOMPARE(h.image(), before);
    QCOMPARE(static_cast<int>(h.messages.size()), row->message ? 1 : 0);
    if (row->message) {
        QCOMPARE(h.messages[0].title, QString::fromUtf8(sheet->title));
        QCOMPARE(h.messages[0].text, kMisplaced);
    }
}

// A dot and no segment: all the dot's colour lies in its own small box.
void CasesTest::dotOnlyTargets() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const DotOnlyCase*, row);
    Harness h(sheet->sheet);
    const QImage before = h.image().copy();
    h.pressPoint(row->point);
    QVERIFY(h.messages.empty());
    const QPoint centre = h.pixelOfPoint(row->point);
    QCOMPARE(rgbAt(h.image(), centre), row->colour);
    QVERIFY(h.hasDot(row->point, row->radius, row->colour));
    // A dot of 60 twips (4 pixels) at pen width 3 reaches less than 6 pixels.
    QCOMPARE(testing::changedOutside(before, h.image(), centre, 6), 0);
    const int reach = row->radius / records::kTwipsPerPixel + 3;
    const QRect box(centre.x() - reach, centre.y() - reach, 2 * reach + 1, 2 * reach + 1);
    QCOMPARE(testing::countColour(h.image(), h.image().rect(), row->colour),
             testing::countColour(h.image(), box, row->colour));
}

// A target's dot at its own point, in its fill with its outline; each
// segment to the point before it, ending in the line's colour with no dot
// over that end; nothing else; a second press lays down the same pixels.
void CasesTest::targets() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const TargetCase*, row);
    const TargetColours& colours = *sheet->targetColours;
    Harness h(sheet->sheet);
    const QImage bare = h.image().copy();
    h.pressPoint(row->point);
    QVERIFY(h.messages.empty());

    const QPoint centre = h.pixelOfPoint(row->point);
    std::vector<QPoint> ends;
    std::vector<std::pair<QPoint, QPoint>> segments;
    for (PlanePoint e : row->ends) {
        ends.push_back(h.pixelOfPoint(e));
        segments.push_back({centre, ends.back()});
    }
    QCOMPARE(rgbAt(h.image(), centre), colours.fill);
    QCOMPARE(rgbAt(h.image(), testing::dotProbe(centre, ends)), colours.ring);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const PlanePoint e = row->ends[i];
        QCOMPARE(h.pixelAt({(row->point.x + e.x) / 2, (row->point.y + e.y) / 2}), colours.line);
        QCOMPARE(rgbAt(h.image(), ends[i]), colours.line);
        const QPoint probe = testing::dotProbe(ends[i], {centre});
        QCOMPARE(rgbAt(h.image(), probe), rgbAt(bare, probe));
    }
    QCOMPARE(testing::strayPixels(bare, h.image(), {centre}, segments), 0);

    const QImage once = h.image().copy();
    h.pressPoint(row->point);
    QCOMPARE(h.image(), once);
}

void CasesTest::targetsDrawOtherSegments() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const OtherSegmentCase*, row);
    Harness h(sheet->sheet);
    QVERIFY(h.pixelAt(row->drawn) != sheet->line);
    h.pressPoint(row->target);
    QCOMPARE(h.pixelAt(row->target), sheet->dot);
    QCOMPARE(h.pixelAt(row->drawn), sheet->line);
    if (row->named) QVERIFY(testing::undrawn(h.pixelAt(*row->named)));
    QVERIFY(h.messages.empty());
}

// Dot first, the segments drawn after it cross its centre in their colour;
// dot last, it covers their ends.
void CasesTest::dotAndSegmentOrder() {
    QFETCH(const SheetCases*, sheet);
    QFETCH(const DotOrderCase*, row);
    Harness h(sheet->sheet);
    h.pressPoint(row->target);
    const QPoint c = h.pixelOfPoint(row->target);
    QCOMPARE(rgbAt(h.image(), c), row->centre);
    if (row->along) QCOMPARE(rgbAt(h.image(), c + *row->along), row->alongColour);
    QCOMPARE(rgbAt(h.image(), c + row->aside), sheet->dot);
    QVERIFY(h.messages.empty());
}

void CasesTest::bigButtonFonts_data() {
    QTest::addColumn<const SheetCases*>("sheet");
    for (const SheetCases* s : allSheets())
        if (s->fonts) QTest::newRow(s->sheet.alias.c_str()) << s;
}

// "Начать" bold; "Очистить" in the engine's Clear font or in Start's face.
void CasesTest::bigButtonFonts() {
    QFETCH(const SheetCases*, sheet);
    const FontCase& f = *sheet->fonts;
    Harness h(sheet->sheet);
    const QFont start = h.button(f.start)->font();
    const QFont clear = h.button(f.clear)->font();
    QVERIFY(start.bold());
    if (f.clearInEngineFont) {
        QCOMPARE(clear, engine::toQFont(records::kClearFont));
        QVERIFY(start.family() != clear.family());
    } else {
        QCOMPARE(clear, start);
        QVERIFY(clear.family() != engine::toQFont(records::kClearFont).family());
    }
}

QTEST_MAIN(CasesTest)
#include "cases_test.moc"
