// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The closing message: shown once every target a press can reach has drawn
// since start-up or the last Clear, hidden by Clear, never in the way of a
// press; and which targets a press can reach at all.
#include <QTest>

#include "tests/support.h"

using namespace records;

using namespace engine;

namespace {

Drawing line(PlanePoint a, PlanePoint b) {
    return {palette(12), {segment(a, b, palette(12)), dot(b, 60, palette(12))}};
}

// Three targets on layout A: T1 and T2 free, T3 wholly under the inert label
// Cover, which lies above it. The closing message lies over T2's square.
Sheet fixture() {
    Sheet s{
        .program = "Проба",
        .alias = "proba",
        .title = "Проба",
        .form = "Form1",
        .caption = "Проба",
        .client = {14580, 10020},
        .placement = Placement::Default,
        .clientPosition = {0, 0},
        .background = kDefaultBackground,
        .layout = Layout::A,
        .start = {"Cmd1", "Начать", {8280, 120}, kStartFont},
        .clear = {"Cmd2", "Очистить", {9840, 120}, kClearFont, true},
        .labels = {{StaticLabel::Inert, "Cover", "", {600, 600}, {600, 600}}},
        .steps = {{"Cmd1", "Начать", {8280, 120}, {{"E1", "[0;2] y=1", {8280, 720}, 1935}}, std::nullopt}},
        .targets = {{"T1", {4200, 2800}, line({0, 1}, {2, 1})},
                    {"T2", {5000, 2000}, line({2, 1}, {4, 3})},
                    {"T3", {700, 700}, line({4, 3}, {5, 3})}},
        .order = {"Cmd1", "Cmd2", "E1", "Cover", "T1", "T2", "T3"},
    };
    s.closing = ClosingMessage{"Рисунок готов!", {4800, 1900}, {3000, 600}};
    return s;
}

TwipPoint centre(const Session& s, const char* name) {
    const TwipRect r = s.controls()[s.find(name)].rect;
    return {r.left + r.width / 2, r.top + r.height / 2};
}

}  // namespace

class ClosingTest : public QObject {
    Q_OBJECT

private slots:
    void reachableTargets() {
        const Sheet sheet = fixture();
        Session s(sheet);
        QVERIFY(s.reachable(s.find("T1")));
        QVERIFY(s.reachable(s.find("T2")));
        QVERIFY(!s.reachable(s.find("T3")));     // its square wholly under Cover
        QVERIFY(!s.reachable(s.find("Cover")));  // not a target
        // A target wholly under a big button cannot be pressed either,
        // whatever the order of controls says.
        Sheet under = fixture();
        under.targets[0].square = {8400, 160};
        under.order = {"T1", "Cmd1", "Cmd2", "E1", "Cover", "T2", "T3"};
        QVERIFY(!Session(under).reachable(Session(under).find("T1")));
    }

    void shownOnceEveryReachableTargetDrew() {
        const Sheet sheet = fixture();
        Session s(sheet);
        QVERIFY(!s.closingShown());
        s.press(centre(s, "T1"));
        s.press(centre(s, "T1"));  // twice counts once
        QVERIFY(!s.closingShown());
        s.click(s.find("Cmd1"));                       // Начать does not start the count again
        const Effect last = s.press(centre(s, "T2"));  // under the message: the press still reaches it
        QVERIFY(s.closingShown());
        QVERIFY(last.shownChanged);
        s.click(s.find("Cmd2"));
        QVERIFY(!s.closingShown());
        s.press(centre(s, "T2"));
        QVERIFY(!s.closingShown());  // T1 again since Clear
        s.press(centre(s, "T1"));
        QVERIFY(s.closingShown());
    }

    void sheetsWithoutMessageNeverShowOne() {
        testing::Harness h(builtin::krab);
        for (const Target& t : h.sheet().targets) h.press({t.square.x + 120, t.square.y + 120});
        QVERIFY(!h.session().closingShown());
    }

    void windowPaintsItOverThePicture() {
        const Sheet sheet = fixture();
        testing::Harness h(sheet);
        const QRect box(QPoint(pixelOf(4800), pixelOf(1900)), QSize(pixelOf(3000), pixelOf(600)));
        const QImage before = h.window->grab().toImage().copy(box);
        h.press(centre(h.session(), "T1"));
        h.press(centre(h.session(), "T2"));
        QVERIFY(h.session().closingShown());
        const QImage after = h.window->grab().toImage().copy(box);
        int dark = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                dark += qGray(after.pixel(x, y)) < 60 && qGray(before.pixel(x, y)) >= 60;
        QVERIFY2(dark > 30, "the caption's text appears");
        h.clickButton("Cmd2");
        QVERIFY(h.window->grab().toImage().copy(box) == before);
        QVERIFY(h.messages.empty());
    }
};

QTEST_MAIN(ClosingTest)
#include "closing_test.moc"
