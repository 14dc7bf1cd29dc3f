// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's picture redrawn from the records against the engine's own
// session pressing the same targets, and the mistakes marked on it and on
// the map of the class's mistakes.
#include <QTemporaryDir>
#include <QTest>

#include "builtin/sheets.h"
#include "engine/plane.h"
#include "engine/session.h"
#include "classview/pupil_picture.h"
#include "classview/reader.h"
#include "fixtures/class_lesson.h"
#include "fixtures/times.h"

namespace {

// Compares pictures drawn from records with what they should show, pixel by pixel or by looking
// for a colour near a point. Attempts are either written to a temporary folder and read back
// through DayReader or built in memory, and then go to pupilPicture, PictureBuilder or
// mistakesMap. The engine's own canvas is the reference for the drawing, and pupilPicture drawn
// from scratch is the reference for the builder. Pictures cover only the plane's area, so window
// positions must be shifted before they are compared.
const QDate kDay(2026, 12, 31);
// Seconds after 10:00 UTC.
QDateTime at(int second) { return fixtures::atUtc(kDay, QTime(10, 0).addSecs(second)); }

// Takes a point of the plane to twips, then to window pixels, and subtracts the corner of the
// plane's area, since the pictures start there.
QPoint pixelOf(records::Layout layout, records::PlanePoint p) {
    const engine::TwipPointF t = engine::toTwips(layout, p);
    return QPoint(records::pixelOf(t.x), records::pixelOf(t.y)) - classview::planeArea(layout).topLeft();
}

// Searches a square around c, 13 by 13 pixels at the default radius, for one pixel of exactly this
// colour. Pixels outside the image are skipped, so a point far outside gives false. For a check
// that something is absent, make sure the point lies within the picture.
bool nearColour(const QImage& image, QPoint c, const QColor& colour, int radius = 6) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = c + QPoint(dx, dy);
            if (image.rect().contains(p) && QColor(image.pixel(p)) == colour) return true;
        }
    return false;
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    // Every pixel the engine's targets draw comes out the same from the
    // records, in every layout.
    void redrawsWhatTheWindowDrew_data() {
        QTest::addColumn<QString>("alias");
        for (const char* alias : {"krab", "redezoz", "sobaka"}) QTest::newRow(alias) << alias;
    }
    void redrawsWhatTheWindowDrew() {
        QFETCH(QString, alias);
        const records::Sheet& sheet = builtin::find(alias.toStdString())->sheet;
        engine::Session session(sheet);
        // Never clicked, this session shows the empty plane, which tells the pixels the targets
        // drew from those that were there before.
        const engine::Session bare(sheet);
        QTemporaryDir dir;
        fixtures::Attempt a(dir.path(), at(0), {"Аня", "7б"}, alias, alias, int(sheet.targets.size()),
                            sheet.layout == records::Layout::A   ? "A"
                            : sheet.layout == records::Layout::B ? "B"
                                                                 : "C");
        a.launched(at(0));
        // The session and the record get the same targets in the same order, because a later
        // drawing may cover an earlier one. Point and step are the same for every press: what
        // matters here is the drawing stored with it.
        for (const records::Target& t : sheet.targets) {
            session.click(session.find(t.name));
            a.answered(at(1), lesson::press::kTarget, {0, 0}, 1, std::nullopt, 1, fixtures::drawingJson(t.drawing));
        }
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        const QImage picture = classview::pupilPicture(reader.records()[0].attempt);
        const QRect area = classview::planeArea(sheet.layout);
        QCOMPARE(picture.size(), area.size());
        const QImage drawn = session.canvas().image().copy(area), plane = bare.canvas().image().copy(area);
        // The axis numbers lie above the drawing, in the window as here.
        auto underNumber = [&](int x, int y) {
            // Label positions are in window twips, so each rectangle is turned into pixels and
            // moved by the area's corner before the test.
            for (const records::StaticLabel& l : engine::axisNumbers(sheet.layout))
                if (QRect(records::pixelOf(l.at.x), records::pixelOf(l.at.y), records::pixelOf(l.size.width),
                          records::pixelOf(l.size.height))
                        .translated(-area.topLeft())
                        .contains(x, y))
                    return true;
            return false;
        };
        int compared = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != plane.pixel(x, y) && !underNumber(x, y)) {
                    // Only pixels that the targets changed are compared. Differences on the
                    // untouched plane do not fail this test.
                    ++compared;
                    if (picture.pixel(x, y) != drawn.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
                }
        // Without this a sheet that drew nothing would pass, as there would be no pixel to
        // compare.
        QVERIFY2(compared > 500, "the targets drew nearly nothing");
    }

    // Clear wipes the drawing; a wrong press is crossed out in red, a press
    // on the right node swallowed by the grid is not.
    void marksMistakesAndClears() {
        QTemporaryDir dir;
        fixtures::Attempt a(dir.path(), at(0), {"Аня", "7б"});
        const fixtures::Eq eq{"[0;2] y=x+1", fixtures::Point{0, 1}, fixtures::Point{5, 3}};
        const QJsonObject segment{
            {"fill", "#000000"},
            {"items", QJsonArray{QJsonObject{
                          {"from", fixtures::xy({-10, -10})}, {"to", fixtures::xy({-4, -7})}, {"colour", "#0000ff"}}}}};
        a.launched(at(0));
        a.revealed(at(1), 1, eq);
        // The stored segment runs from (-10; -10) to (-4; -7), rising by half a unit for each unit
        // of x. At x = -8.5 it is therefore at y = -9.25, the point looked up below.
        a.answered(at(2), lesson::press::kTarget, {-4, -7}, 1, eq, 1, segment);
        // (3; 5) is the point (5; 3) with its coordinates swapped, so it gets a cross.
        a.answered(at(3), lesson::press::kMisplaced, {3, 5}, 1, eq);
        a.answered(at(4), lesson::press::kGrid, {5, 3}, 1, eq);
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        const QImage drawn = classview::pupilPicture(reader.records()[0].attempt);
        const QColor red(220, 0, 0);
        QCOMPARE(QColor(drawn.pixel(pixelOf(records::Layout::A, {-8.5, -9.25}))), QColor(0, 0, 255));
        QVERIFY(nearColour(drawn, pixelOf(records::Layout::A, {3, 5}), red, 2));
        QVERIFY(!nearColour(drawn, pixelOf(records::Layout::A, {5, 3}), red));
        // The Clear goes into the same file, and the reader must pick it up on the next refresh.
        a.cleared(at(5));
        QVERIFY(reader.refresh(true));
        const QImage cleared = classview::pupilPicture(reader.records()[0].attempt);
        QCOMPARE(QColor(cleared.pixel(pixelOf(records::Layout::A, {-8.5, -9.25}))), QColor(Qt::white));
        // A Clear removes the segment but not the cross: the mistake was still made.
        QVERIFY(nearColour(cleared, pixelOf(records::Layout::A, {3, 5}), red, 2));
    }

    // Carried on press by press, the picture is the one drawn from the whole
    // attempt: through a Clear, a picture given up half-way, a record read
    // anew from a shortened file, and another pupil's attempt.
    void carriesOnAsTheAttemptGrows() {
        // Makes a successful press whose drawing is one segment from (-10; -10) to (x; 8 - x), so
        // x = 2 ends at (2; 6). Different x and colours keep the segments apart, so a missing or
        // extra one changes the image.
        auto press = [](int second, double x, records::Rgb colour) {
            lesson::Event e;
            e.at = at(second);
            e.point = {x, x};
            e.press = lesson::press::kTarget;
            e.success = true;
            e.drawing = records::Drawing{{}, {records::segment({-10, -10}, {x, 8 - x}, colour)}};
            return e;
        };
        lesson::Attempt a;
        a.file = "2026-12-31/a.jsonl";
        lesson::Event clear;
        clear.kind = lesson::Event::Cleared;
        clear.at = at(3);
        lesson::Event wrong;
        wrong.at = at(4);
        wrong.press = lesson::press::kMisplaced;
        wrong.point = {3, 5};
        const std::vector<lesson::Event> events{press(1, 2, {0, 0, 255}), press(2, 4, {255, 0, 0}), clear, wrong,
                                                press(5, 6, {0, 128, 0})};
        classview::PictureBuilder builder;
        for (const lesson::Event& e : events) {
            a.events.push_back(e);
            // The builder keeps its state between calls, while pupilPicture starts from nothing.
            // Comparing after each event shows at which one the two part.
            QCOMPARE(builder.update(a), classview::pupilPicture(a));
        }
        const QImage whole = classview::pupilPicture(a);

        lesson::Attempt b = a;
        b.file = "2026-12-31/b.jsonl";
        // Without the Clear, the first two segments must be back. A builder that went on from the
        // other file's picture would lack them.
        b.events.erase(b.events.begin() + 2);  // no Clear
        QCOMPARE(builder.update(b), classview::pupilPicture(b));

        // The flag is set before the call, so the builder gives up and returns a null image. The
        // next call, without a flag, must still give the complete picture and not build on a
        // half-drawn one.
        const std::atomic<bool> stop = true;
        QVERIFY(builder.update(a, &stop).isNull());
        QCOMPARE(builder.update(a), whole);

        // The file name is still that of a, so the name alone cannot tell that the events are
        // different ones.
        lesson::Attempt shorter = a;  // the file cut and written anew
        shorter.events = {press(10, 1, {0, 0, 0})};
        QCOMPARE(builder.update(shorter), classview::pupilPicture(shorter));
        shorter.events.push_back(press(11, 7, {0, 0, 255}));
        // These three bring the attempt to five events, as many as a had. An equal count must not
        // be taken for an unchanged attempt.
        for (int k = 2; k < 5; ++k) shorter.events.push_back(press(11 + k, k, {255, 0, 255}));
        QCOMPARE(builder.update(shorter), classview::pupilPicture(shorter));
        QVERIFY(builder.update(shorter) != whole);
    }

    // The map rings the point to press and marks each press in its kind's
    // colour; another step's presses stay off a step's map.
    void mapsTheMistakes() {
        QTemporaryDir dir;
        // Step 1 asks for (5; 3): (3; 5) swaps it and (-5; 3) has the wrong sign of x. Step 2 asks
        // for (-6; 8), and (-6; -8) has the wrong sign of y.
        const fixtures::Eq s1{"s1", fixtures::Point{0, 1}, fixtures::Point{5, 3}};
        const fixtures::Eq s2{"s2", fixtures::Point{5, 3}, fixtures::Point{-6, 8}};
        fixtures::Attempt a(dir.path(), at(0), {"Аня", "7б"});
        a.launched(at(0));
        a.revealed(at(1), 1, s1);
        a.answered(at(2), lesson::press::kMisplaced, {3, 5}, 1, s1);
        a.answered(at(3), lesson::press::kMisplaced, {-5, 3}, 1, s1);
        a.revealed(at(4), 2, s2);
        a.answered(at(5), lesson::press::kMisplaced, {-6, -8}, 2, s2);
        classview::DayReader reader(dir.path(), kDay);
        QVERIFY(reader.refresh(true));
        const auto pictures = classview::classMistakes(reader.records());
        QCOMPARE(pictures.size(), std::size_t(1));
        const QImage step1 = classview::mistakesMap(pictures[0], 1);
        // The mark is a ring, so its colour is looked for 7 pixels to the right of the point and
        // not at its centre.
        QVERIFY(nearColour(step1, pixelOf(records::Layout::A, {5, 3}) + QPoint(7, 0), QColor(0, 160, 0), 1));
        QVERIFY(nearColour(step1, pixelOf(records::Layout::A, {3, 5}),
                           classview::mistakeColour(classview::Mistake::Swapped), 2));
        QVERIFY(nearColour(step1, pixelOf(records::Layout::A, {-5, 3}),
                           classview::mistakeColour(classview::Mistake::SignX), 2));
        const QColor signY = classview::mistakeColour(classview::Mistake::SignY);
        QVERIFY(!nearColour(step1, pixelOf(records::Layout::A, {-6, -8}), signY));
        // Called without a step, the map takes in all of them, so step 2's press shows here though
        // it was absent from step 1's map.
        QVERIFY(nearColour(classview::mistakesMap(pictures[0]), pixelOf(records::Layout::A, {-6, -8}), signY, 2));
    }
};

// The pictures include axis numbers, and fonts in Qt need a GUI application, which this macro
// creates.
QTEST_MAIN(PictureTest)
#include "classview_picture_test.moc"
