// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Random pictures through the whole path: every sheet made reads back as
// the same sheet, the check finds nothing, and a pupil pressing the points
// in the order of the steps draws exactly the picture. Pictures at and past
// the limits of sheet files are made so, or refused with a message.
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <random>
#include <set>

#include "check/check.h"
#include "engine/plane.h"
#include "engine/session.h"
#include "maker/step_equations.h"
#include "maker/fromsheet.h"
#include "maker/make_sheet.h"
#include "notation/equation.h"
#include "sheetfile/limits.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"
#include "builtin/sheets.h"

namespace {

maker::Picture randomPicture(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    maker::Picture p;
    const records::Layout layouts[] = {records::Layout::C, records::Layout::A, records::Layout::B};
    const maker::Grid g = maker::gridOf(layouts[pick(0, 2)]);
    if (pick(0, 3) == 0) p.layout = records::Layout::B;
    p.perStep = pick(1, 3);
    if (pick(0, 4) == 0) p.closing.clear();
    const int lines = pick(1, 6);
    int equations = 0;
    for (int l = 0; l < lines && equations < 60; ++l) {
        maker::Line line;
        line.style = {records::palette(pick(0, 14)), records::palette(pick(0, 14)), 30 + 10 * pick(0, 6)};
        if (pick(0, 3) == 0) line.heading = pick(0, 1) ? "Глаз" : "Плавник " + std::to_string(l);
        const int n = pick(0, 3) == 0 ? 1 : pick(2, 12);
        while (static_cast<int>(line.points.size()) < n) {
            // Near the last point now and then, so that lines cross and close.
            maker::Point q = maker::Point::whole(pick(g.left, g.right), pick(g.bottom, g.top));
            if (!line.points.empty() && pick(0, 2) == 0)
                q = line.points[pick(0, static_cast<int>(line.points.size()) - 1)];
            if (!p.lines.empty() && pick(0, 5) == 0) q = p.lines[0].points[0];
            if (!line.points.empty() && line.points.back() == q) continue;
            line.points.push_back(q);
        }
        equations += n == 1 ? 1 : n - 1;
        p.lines.push_back(std::move(line));
    }
    return p;
}

// A text of exactly `bytes` bytes of UTF-8: letters, Cyrillic letters and
// combining accents mixed.
std::string textOf(std::size_t bytes, std::mt19937& rng) {
    std::string t;
    while (t.size() < bytes) {
        const bool two = bytes - t.size() >= 2 && rng() % 2;
        t += two ? (rng() % 2 ? "\xCC\x81" : "б") : "a";
    }
    return t;
}

// A random picture pushed to or past one limit a sheet file sets.
maker::Picture nearALimit(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto bytes = [&] { return sheetfile::kMaxTextBytes - 2 + static_cast<std::size_t>(pick(0, 4)); };
    maker::Picture p = randomPicture(rng);
    maker::Line back;  // back and forth between a few points
    const maker::Point centre = maker::Point::whole(pick(-5, 5), pick(-5, 5));
    switch (pick(0, 6)) {
    case 0: p.title = textOf(bytes(), rng); break;
    case 1: p.lines[pick(0, static_cast<int>(p.lines.size()) - 1)].heading = textOf(bytes(), rng); break;
    case 2: p.closing = textOf(bytes(), rng); break;
    case 3:
        p.perStep = pick(45, 55);
        p.lines = {};
        for (int i = 0; i < 56; ++i) back.points.push_back(maker::Point::whole(i % 2 ? -10 : 10, i % 31 - 15));
        p.lines.push_back(back);
        break;
    case 4: {
        const int radii[] = {-1, 0, 1, sheetfile::kMaxRadiusTwips, sheetfile::kMaxRadiusTwips + 1};
        p.lines[pick(0, static_cast<int>(p.lines.size()) - 1)].style.radius = radii[pick(0, 4)];
        break;
    }
    case 5: {
        const maker::Point ends[] = {centre, maker::Point::whole(7, 1), maker::Point::whole(-3, -8)};
        const int n = pick(2, 3);
        for (int i = pick(40, 110); i > 0; --i) {
            const maker::Point q = ends[pick(0, n - 1)];
            if (back.points.empty() || back.points.back() != q) back.points.push_back(q);
        }
        back.style.segment = records::palette(pick(0, 14));
        p.lines.push_back(back);
        break;
    }
    case 6: {
        // A star whose centre comes last, each spoke both ways: the centre draws them all.
        maker::Line around;
        for (int i = pick(20, 27); i > 0; --i)
            around.points.push_back(maker::Point::whole(i % 13 - 6, i / 13 * 3 - 12));
        back.points.push_back(centre);
        for (maker::Point q : around.points) back.points.insert(back.points.end(), {q, centre});
        p.lines = {around, back};
        break;
    }
    }
    return p;
}

// The picture as a pupil builds it: at each first press of a point, every
// segment whose ends are both pressed now and that is not drawn yet, then
// the point's dot in the style of the line it first appears in.
QImage drawnDirectly(const maker::Picture& p, const records::Sheet& sheet, std::vector<maker::Point>* presses) {
    engine::Canvas canvas(sheet.client, sheet.background);
    engine::drawPlane(canvas, sheet.layout);
    std::set<maker::Point> pressed;
    std::set<std::pair<int, int>> drawn;  // line, segment
    for (const maker::Line& line : p.lines)
        for (maker::Point at : line.points) {
            if (!pressed.insert(at).second) continue;
            presses->push_back(at);
            canvas.setFillSolid(true);
            canvas.setFillColour(line.style.dot);
            for (std::size_t l = 0; l < p.lines.size(); ++l)
                for (std::size_t i = 0; i + 1 < p.lines[l].points.size(); ++i) {
                    const maker::Point a = p.lines[l].points[i], b = p.lines[l].points[i + 1];
                    if ((a == at || b == at) && pressed.count(a) && pressed.count(b) &&
                        drawn.insert({int(l), int(i)}).second) {
                        const auto ta = engine::toTwips(sheet.layout, a.plane()),
                                   tb = engine::toTwips(sheet.layout, b.plane());
                        canvas.line(ta.x, ta.y, tb.x, tb.y, p.lines[l].style.segment);
                    }
                }
            const auto t = engine::toTwips(sheet.layout, at.plane());
            canvas.circle(t.x, t.y, line.style.radius, line.style.dot);
        }
    return canvas.image();
}

// Nothing appears before its equation: for every target and every segment
// its press draws, the segment's equation is revealed no later than the
// first step whose equation ends at the target's point, where the pupil
// first presses it. Read from the sheet's own captions.
void revealsBeforeItDraws(const records::Sheet& sheet, int run) {
    std::vector<std::vector<notation::Equation>> revealed(sheet.steps.size());
    for (std::size_t k = 0; k < sheet.steps.size(); ++k)
        for (const records::EquationLabel& l : sheet.steps[k].reveals) {
            const auto e = notation::parseEquation(l.caption);
            QVERIFY2(e, l.caption.c_str());
            revealed[k].push_back(*e);
        }
    for (const records::Target& t : sheet.targets) {
        const records::PlanePoint at = t.drawing.items.back().a;  // the target's dot
        std::size_t pressed = 0;
        auto endsHere = [&](const notation::Equation& e) { return e.isPoint(at) || e.endsAt(at); };
        while (pressed < revealed.size() && std::none_of(revealed[pressed].begin(), revealed[pressed].end(), endsHere))
            ++pressed;
        QVERIFY2(pressed < revealed.size(),
                 qPrintable(QStringLiteral("run %1: no equation ends at %2").arg(run).arg(t.name.c_str())));
        for (const records::Item& i : t.drawing.items) {
            if (i.kind != records::Item::Segment) continue;
            const auto own = notation::equationOf(i.a, i.b);
            QVERIFY(own);
            std::size_t k = 0;
            while (k <= pressed && std::find(revealed[k].begin(), revealed[k].end(), *own) == revealed[k].end()) ++k;
            QVERIFY2(k <= pressed,
                     qPrintable(QStringLiteral("run %1: %2 draws (%3; %4)–(%5; %6) at step %7, before its equation")
                                    .arg(run)
                                    .arg(t.name.c_str())
                                    .arg(i.a.x)
                                    .arg(i.a.y)
                                    .arg(i.b.x)
                                    .arg(i.b.y)
                                    .arg(pressed + 1)));
        }
    }
}

// A sheet made reads back as the same sheet, the check finds nothing, and
// pressing the points in the order of the steps draws exactly the picture.
void readsBackAsDrawn(const maker::Picture& picture, const records::Sheet& sheet, int run) {
    QVERIFY(sheet.client.width <= maker::kMaxClient.width && sheet.client.height <= maker::kMaxClient.height);
    sheetfile::Error readError;
    const std::string text = sheetfile::write(sheet, &readError);
    QVERIFY2(
        !text.empty(),
        qPrintable(QStringLiteral("run %1: the writer refused the sheet made: %2").arg(run).arg(readError.text())));
    const auto read = sheetfile::parse(text, QStringLiteral("made.tochkograf.toml"), &readError);
    QVERIFY2(read, qPrintable(readError.text()));
    QCOMPARE(sheetfile::write(read->sheet), text);

    for (const check::Finding& f : check::check(read->sheet))
        QVERIFY2(f.note, qPrintable(QStringLiteral("run %1: %2").arg(run).arg(f.text)));
    revealsBeforeItDraws(read->sheet, run);
    if (QTest::currentTestFailed()) return;

    std::vector<maker::Point> presses;
    const QImage expected = drawnDirectly(picture, read->sheet, &presses);
    engine::Session session(read->sheet);
    // The points in the order of the steps, each pressed where it lies.
    for (maker::Point at : presses) {
        const auto t = engine::toTwips(sheet.layout, at.plane());
        const engine::Effect e =
            session.press({static_cast<int>(std::lround(t.x)), static_cast<int>(std::lround(t.y))});
        QVERIFY2(!e.message, qPrintable(QStringLiteral("run %1: a press on a point found no target").arg(run)));
    }
    if (session.canvas().image() != expected) {
        expected.save(QStringLiteral("property-expected.png"));
        session.canvas().image().save(QStringLiteral("property-drawn.png"));
        QFAIL(qPrintable(QStringLiteral("run %1: the pressed picture differs (see property-*.png)").arg(run)));
    }
    QCOMPARE(session.closingShown(), !picture.closing.empty());
}

}  // namespace

class MakerProperty : public QObject {
    Q_OBJECT
private slots:
    void randomPictures() {
        std::mt19937 rng(20240517);
        for (int run = 0; run < 2000; ++run) {
            const maker::Picture picture = randomPicture(rng);
            QString error;
            const auto made = maker::makeSheet(picture, &error);
            QVERIFY2(made, qPrintable(QStringLiteral("run %1: %2").arg(run).arg(error)));
            readsBackAsDrawn(picture, *made, run);
            if (QTest::currentTestFailed()) return;
        }
    }

    // At and past every limit a picture can reach: a text, the equations of
    // a step, a dot's radius, what one press draws, the window.
    void picturesNearTheLimits() {
        std::mt19937 rng(20240611);
        int made = 0, refused = 0;
        for (int run = 0; run < 600; ++run) {
            const maker::Picture picture = nearALimit(rng);
            QString error;
            const auto sheet = maker::makeSheet(picture, &error);
            bool tooLong = !sheetfile::textFits(picture.title) || !sheetfile::textFits(picture.closing);
            for (const maker::Line& l : picture.lines) tooLong = tooLong || !sheetfile::textFits(l.heading);
            if (!sheet) {
                QVERIFY2(!error.isEmpty(), qPrintable(QStringLiteral("run %1: refused, saying nothing").arg(run)));
                ++refused;
                continue;
            }
            QVERIFY2(!tooLong, qPrintable(QStringLiteral("run %1: a text past the limit was made").arg(run)));
            ++made;
            readsBackAsDrawn(picture, *sheet, run);
            if (QTest::currentTestFailed()) return;
        }
        // Both sides of the limits were reached.
        QVERIFY(made > 100 && refused > 100);
    }

    // A variant of each of the nine keeps its drawing, every segment once,
    // and gets equations the check finds right.
    void variantsOfTheNine() {
        for (const records::Sheet* builtin : builtin::all()) {
            const maker::Picture picture = maker::pictureOf(*builtin);
            std::set<std::pair<maker::Point, maker::Point>> drawn, kept;
            auto add = [&](const records::Drawing& d) {
                for (const records::Item& i : d.items)
                    if (i.kind == records::Item::Segment) {
                        auto a = maker::snap(i.a, true), b = maker::snap(i.b, true);
                        drawn.insert(std::minmax(a, b));
                    }
            };
            // What the targets draw and what a step's own press draws.
            for (const records::Target& t : builtin->targets) add(t.drawing);
            for (const records::Step& s : builtin->steps)
                if (s.drawing) add(*s.drawing);
            for (const maker::Line& l : picture.lines)
                for (std::size_t i = 0; i + 1 < l.points.size(); ++i)
                    kept.insert(std::minmax(l.points[i], l.points[i + 1]));
            QCOMPARE(kept, drawn);
            QString error;
            const auto made = maker::makeSheet(picture, &error);
            QVERIFY2(made, qPrintable(error));
            QCOMPARE(made->layout, builtin->layout);
            for (const check::Finding& f : check::check(*made))
                QVERIFY2(f.note,
                         qPrintable(QStringLiteral("%1: %2").arg(QString::fromStdString(builtin->alias)).arg(f.text)));
        }
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    MakerProperty t;
    return QTest::qExec(&t, argc, argv);
}

#include "maker_property_test.moc"
