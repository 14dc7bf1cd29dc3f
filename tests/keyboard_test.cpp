// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing with the keyboard: the cursor's moves and bounds, a press at the
// cursor against a mouse press on its pixel, Page Down against the step
// buttons, every picture finished by keys alone, the overlay that never
// touches the drawing, the wider pen of high contrast, and a window
// without these settings that answers no new key.
#include <QAccessible>
#include <QTest>

#include "engine/window_access.h"
#include "tests/keyboard_plan.h"
#include "tests/support.h"

using namespace records;

using namespace engine;
using testing::Harness;

Q_DECLARE_METATYPE(engine::GridPoint)

namespace {

// A window played with the keyboard, its messages recorded.
struct KeyWindow {
    explicit KeyWindow(const Sheet& sheet, Access access = {true, false})
        : window(std::make_unique<ExerciseWindow>(sheet)) {
        window->setAccess(access);
        window->setMessageHandler([this](QWidget*, const QString&, const QString& text) { messages << text; });
        window->addFollower([this](const ExerciseWindow::Event& e) { heard.push_back(e); });
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
    }
    // Keys reach the active window: another window under test may have
    // taken that from this one.
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        if (QGuiApplication::focusWindow() != window->windowHandle()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
        }
        QTest::keyClick(window->windowHandle(), k, m);
    }
    // A key as xdotool names it: "Right", "shift+Up".
    void key(const std::string& name) {
        const bool shift = name.rfind("shift+", 0) == 0;
        const std::string k = shift ? name.substr(6) : name;
        const Qt::Key key = k == "Right"  ? Qt::Key_Right
                            : k == "Left" ? Qt::Key_Left
                            : k == "Up"   ? Qt::Key_Up
                                          : Qt::Key_Down;
        this->key(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
    GridPoint at() const { return window->cursor()->point(); }
    void moveTo(GridPoint p) {
        for (const std::string& k : testing::keysBetween(at(), p)) key(k);
    }
    const Session& session() const { return window->session(); }

    std::unique_ptr<ExerciseWindow> window;
    QStringList messages;
    std::vector<ExerciseWindow::Event> heard;
};

void addNine() {
    QTest::addColumn<QString>("alias");
    for (const Sheet* s : builtin::all()) QTest::newRow(s->alias.c_str()) << QString::fromStdString(s->alias);
}

// The run of pixels of the colour through `p` along one axis.
int runThrough(const QImage& img, QPoint p, QPoint step) {
    const QRgb c = img.pixel(p);
    int n = 1;
    for (QPoint q = p + step; img.valid(q) && img.pixel(q) == c; q += step) ++n;
    for (QPoint q = p - step; img.valid(q) && img.pixel(q) == c; q -= step) ++n;
    return n;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void bounds_data();
    void bounds();
    void pressIsClickOnItsPixel_data() { addNine(); }
    void pressIsClickOnItsPixel();
    void pageDownClicksLastStepShown();
    void finishedByKeysAlone_data();
    void finishedByKeysAlone();
    void overlayLeavesDrawing();
    void highContrastPen();
    void cursorHalo();
    void settingOffChangesNoKey();
    void accessibleTree();
};

void KeyboardTest::moves_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<GridPoint>("at");
    QTest::newRow("none") << "" << GridPoint{0, 0};
    QTest::newRow("right") << "Right" << GridPoint{1, 0};
    QTest::newRow("left, down") << "Left Down" << GridPoint{-1, -1};
    QTest::newRow("up") << "Up" << GridPoint{0, 1};
    QTest::newRow("shift five") << "shift+Right shift+Down" << GridPoint{5, -5};
    QTest::newRow("mixed") << "shift+Up Left Left shift+Left Right" << GridPoint{-6, 5};
    QTest::newRow("stops at the edge") << "shift+Up shift+Up shift+Up shift+Up Down" << GridPoint{0, 15};
}

void KeyboardTest::moves() {
    QFETCH(QString, keys);
    QFETCH(GridPoint, at);
    KeyWindow w(builtin::krab);
    for (const QString& k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) w.key(k.toStdString());
    QCOMPARE(w.at(), at);
    QVERIFY(w.heard.empty());  // moving presses nothing
    QCOMPARE(pointText({3, -2}), QStringLiteral("(3; −2)"));
}

// The cursor stops at the last grid crossing of each side: there the
// drawing is black, one unit further it is off the plane's white box.
void KeyboardTest::bounds_data() {
    QTest::addColumn<QString>("alias");
    QTest::newRow("A") << "krab";
    QTest::newRow("B") << "redezoz";  // its box goes on past the last grid line
    QTest::newRow("C") << "dazerer";  // 300 twips a unit
}

void KeyboardTest::bounds() {
    QFETCH(QString, alias);
    const Sheet& sheet = *testing::sheetByAlias(alias);
    KeyWindow w(sheet);
    const PlaneGeometry& g = planeGeometry(sheet.layout);
    struct Side {
        Qt::Key key;
        int dx, dy;
    };
    for (const Side& side :
         {Side{Qt::Key_Left, -1, 0}, Side{Qt::Key_Right, 1, 0}, Side{Qt::Key_Up, 0, 1}, Side{Qt::Key_Down, 0, -1}}) {
        for (int i = 0; i < 20; ++i) w.key(side.key, Qt::ShiftModifier);
        const GridPoint edge = w.at();
        QCOMPARE(w.session().canvas().pixel(w.window->cursor()->press()), kBlack);
        const TwipPointF beyond = toTwips(sheet.layout, {double(edge.x + side.dx), double(edge.y + side.dy)});
        const bool outside = beyond.x < g.left || beyond.x > g.right || beyond.y < g.top || beyond.y > g.bottom;
        QVERIFY2(outside, qPrintable(pointText(edge)));
        w.window->moveCursor(-edge.x, -edge.y);  // back to the origin
        QCOMPARE(w.at(), (GridPoint{0, 0}));
    }
}

// Over the whole grid, with every step run: a key press at the cursor does
// what a mouse press on its pixel does, to the drawing, the message and
// what followers hear; but where the grid's black pixel or a label would
// swallow the mouse's press, the key's misses as a press on a blank pixel
// there does: the message, announced (or the marker's dot in its box), so
// that a wrong node never passes unremarked.
void KeyboardTest::pressIsClickOnItsPixel() {
    QFETCH(QString, alias);
    const Sheet& sheet = *testing::sheetByAlias(alias);
    KeyWindow keys(sheet);
    Harness mouse(sheet);
    std::vector<ExerciseWindow::Event> mouseHeard;
    mouse.window->addFollower([&](const ExerciseWindow::Event& e) { mouseHeard.push_back(e); });
    mouse.runSteps(static_cast<int>(sheet.steps.size()));
    for (std::size_t k = 0; k < sheet.steps.size(); ++k) keys.key(Qt::Key_PageDown);
    keys.heard.clear();
    mouseHeard.clear();
    QCOMPARE(keys.session().canvas().image(), mouse.image());

    const GridCursor& c = *keys.window->cursor();
    int presses = 0, swallowed = 0, misplaced = 0;
    qsizetype keysOnly = 0;  // messages of key presses the mouse's grid swallowed
    const Qt::Key pressKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    for (int y = c.highest().y; y >= c.lowest().y; --y) {
        for (int x = c.lowest().x; x <= c.highest().x; ++x) {
            keys.window->moveCursor(x - keys.at().x, y - keys.at().y);
            QCOMPARE(keys.at(), (GridPoint{x, y}));
            // The pixel from the plane's own conversion, not the cursor's.
            const QPoint px = mouse.pixelOfPoint({double(x), double(y)});
            const bool black = keys.session().canvas().pixel(keys.window->cursor()->press()) == kBlack;
            keys.key(pressKeys[presses++ % 3]);
            QTest::mouseClick(mouse.window->windowHandle(), Qt::LeftButton, {}, px);
            QCOMPARE(keys.heard.size(), mouseHeard.size());
            const auto& kh = keys.heard.back();
            const auto& mh = mouseHeard.back();
            QCOMPARE(kh.source, mh.source);
            if (mh.outcome.kind == Outcome::Grid || mh.outcome.kind == Outcome::Label) {
                if (mh.outcome.kind == Outcome::Grid) QVERIFY(black);
                ++swallowed;
                // The mouse's press is swallowed, unremarked; the key's misses.
                QCOMPARE(lastAnnouncement(*mouse.window), QStringLiteral("ничего не произошло"));
                const bool marker = kMarkerBox.contains(keys.window->cursor()->press());
                QCOMPARE(kh.outcome.kind, marker ? Outcome::Marker : Outcome::Misplaced);
                if (marker) {
                    // The mouse's dot alike, by a press in the box off the grid.
                    std::optional<QPoint> blank;
                    for (int by = 0; by < mouse.image().height() && !blank; ++by)
                        for (int bx = 0; bx < mouse.image().width() && !blank; ++bx)
                            if (const TwipPoint t{twipsOf(bx), twipsOf(by)};
                                kMarkerBox.contains(t) && mouse.session().labelAt(t) < 0 && mouse.pixel(t) != kBlack)
                                blank = QPoint(bx, by);
                    QVERIFY(blank);
                    QTest::mouseClick(mouse.window->windowHandle(), Qt::LeftButton, {}, *blank);
                    QCOMPARE(mouseHeard.back().outcome.kind, Outcome::Marker);
                    mouseHeard.pop_back();
                    QCOMPARE(lastAnnouncement(*keys.window), QStringLiteral("поставлена метка"));
                } else {
                    ++keysOnly;
                    QCOMPARE(keys.messages.back(), QString::fromUtf8(Session::kMessage));
                    QCOMPARE(lastAnnouncement(*keys.window), QString::fromUtf8(Session::kMessage));
                }
            } else {
                QCOMPARE(kh.outcome.kind, mh.outcome.kind);
                QCOMPARE(kh.outcome.control, mh.outcome.control);
            }
            if (mh.outcome.kind == Outcome::Misplaced) {
                QCOMPARE(lastAnnouncement(*keys.window), QString::fromUtf8(Session::kMessage));
                ++misplaced;
            }
            QCOMPARE(keys.messages.size(), static_cast<qsizetype>(mouse.messages.size()) + keysOnly);
        }
        QCOMPARE(keys.session().canvas().image(), mouse.image());
    }
    // The walk met both: the bare grid, and grid points drawn over.
    QVERIFY(swallowed > 0);
    QVERIFY(misplaced > 0);
}

// Page Down clicks the last step button shown: Start first, then each step
// in turn, and the last again once the chain has ended.
void KeyboardTest::pageDownClicksLastStepShown() {
    const Sheet& sheet = builtin::krab;
    KeyWindow keys(sheet);
    const int steps = static_cast<int>(sheet.steps.size());
    for (int k = 1; k <= steps + 1; ++k) {
        keys.key(Qt::Key_PageDown);
        Harness mouse(sheet);
        mouse.runSteps(std::min(k, steps));
        QCOMPARE(keys.heard.back().source, ExerciseWindow::Event::Button);
        QCOMPARE(keys.heard.back().outcome.kind, Outcome::Step);
        const std::string& expected = k == 1 ? sheet.start.name : sheet.steps[std::min(k, steps) - 1].button;
        QCOMPARE(keys.heard.back().outcome.control, keys.session().find(expected));
        for (int i = 0; i < static_cast<int>(keys.session().controls().size()); ++i)
            QCOMPARE(keys.session().shown(i), mouse.session().shown(i));
        if (k <= 2) QCOMPARE(keys.session().canvas().image(), mouse.image());
    }
}

// Each picture finished by keys alone: the same drawing, pixel for pixel,
// as the mouse's presses on the same targets in the same order. Dazerer's
// short segment near (−9; 0) has its square between the pixels of the grid
// points around it: the mouse reaches it, no grid point does.
void KeyboardTest::finishedByKeysAlone_data() {
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("unreachable");
    for (const Sheet* s : builtin::all())
        QTest::newRow(s->alias.c_str()) << QString::fromStdString(s->alias)
                                        << (s->alias == "dazerer" ? QStringLiteral("Label25") : QString());
}

void KeyboardTest::finishedByKeysAlone() {
    QFETCH(QString, alias);
    QFETCH(QString, unreachable);
    const Sheet& sheet = *testing::sheetByAlias(alias);
    const testing::KeyPlan plan = testing::keyPlan(sheet);
    QStringList unreached;
    for (int i : plan.unreached) {
        const Session s(sheet);
        unreached << QString::fromStdString(s.controls()[i].name);
    }
    QCOMPARE(unreached.join(QLatin1Char(' ')), unreachable);
    QVERIFY(!plan.presses.empty());

    KeyWindow keys(sheet);
    for (int k = 0; k < plan.steps; ++k) keys.key(Qt::Key_PageDown);
    for (const testing::KeyPress& p : plan.presses) {
        keys.moveTo(p.at);
        keys.key(Qt::Key_Return);
        QCOMPARE(keys.heard.back().outcome.kind, Outcome::Target);
        QCOMPARE(keys.heard.back().outcome.control, p.target);
        QCOMPARE(lastAnnouncement(*keys.window), QStringLiteral("отрезок нарисован"));
    }
    QVERIFY(keys.messages.isEmpty());

    Harness mouse(sheet);
    mouse.runSteps(plan.steps);
    const auto points = mouse.session().pressPoints();
    for (const testing::KeyPress& p : plan.presses) mouse.press(*points[p.target]);
    QCOMPARE(keys.session().canvas().image(), mouse.image());
    QCOMPARE(keys.session().closingShown(), mouse.session().closingShown());
    if (sheet.closing) QVERIFY(keys.session().closingShown());
}

// The cursor paints over the drawing and never into it: the canvas stays
// as the mouse's would be, the window differs only in the cursor's square
// and the strip below.
void KeyboardTest::overlayLeavesDrawing() {
    KeyWindow w(builtin::krab);
    Harness plain(builtin::krab);
    w.key(Qt::Key_Right, Qt::ShiftModifier);
    w.key(Qt::Key_Up);
    QCOMPARE(w.session().canvas().image(), plain.image());
    const QImage shot = w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage canvas = plain.grab();
    const QRect square = w.window->cursor()->square();
    int differ = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (shot.pixel(x, y) != canvas.pixel(x, y)) {
                QVERIFY2(square.contains(x, y), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                ++differ;
            }
    QVERIFY(differ > 0);
    // Dark text in the strip: the point written.
    const QRect strip = w.window->readoutRect();
    int dark = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x) dark += qGray(shot.pixel(x, y)) < 80;
    QVERIFY(dark >= 5);
    // Below the plane, over nothing of the sheet's window; another point
    // writes another text.
    QCOMPARE(strip.top(), w.session().canvas().image().height());
    w.key(Qt::Key_Left);
    const QImage moved = w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(moved.copy(strip) != shot.copy(strip));
}

// High contrast: every segment 5 px across where it is 3, the plane as it
// is; the default keeps its 3.
void KeyboardTest::highContrastPen() {
    const Sheet& sheet = builtin::krab;
    KeyWindow wide(sheet, {false, true});
    Harness plain(sheet);
    QCOMPARE(wide.session().canvas().image(), plain.image());
    const auto points = plain.session().pressPoints();
    // A target with a segment mostly along one axis, its middle off the
    // segment's ends.
    for (const Control& c : plain.session().controls()) {
        if (c.kind != Control::Target) continue;
        const int i = plain.session().find(c.name);
        if (!points[i]) continue;
        for (const Item& item : c.target->drawing.items) {
            if (item.kind != Item::Segment) continue;
            const QPoint a = plain.pixelOfPoint(item.a), b = plain.pixelOfPoint(item.b);
            const bool flat = std::abs(b.y() - a.y()) == 0 && std::abs(b.x() - a.x()) > 20;
            if (!flat) continue;
            wide.window->setMessageHandler({});
            QTest::mouseClick(wide.window->windowHandle(), Qt::LeftButton, {}, testing::pixelOf(*points[i]));
            plain.press(*points[i]);
            const QPoint mid((a.x() + b.x()) / 2, a.y());
            QCOMPARE(runThrough(plain.image(), mid, {0, 1}), 3);
            QCOMPARE(runThrough(wide.session().canvas().image(), mid, {0, 1}), 5);
            return;
        }
    }
    QFAIL("no target of the crab draws a level segment");
}

// The cursor of high contrast wears a halo: over the axes at the origin it
// covers more of the drawing than the plain one, inside the same square.
void KeyboardTest::cursorHalo() {
    const QImage canvas = Harness(builtin::krab).grab();
    auto covered = [&](Access access) {
        KeyWindow w(builtin::krab, access);
        const QImage shot = w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect square = w.window->cursor()->square();
        int n = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (shot.pixel(x, y) != canvas.pixel(x, y)) n += square.contains(x, y) ? 1 : 1000;
        return n;
    };
    const int plain = covered({true, false});
    const int halo = covered({true, true});
    QVERIFY2(plain > 0 && plain < 1000, qPrintable(QString::number(plain)));
    QVERIFY2(halo > plain && halo < 1000, qPrintable(QString::number(halo)));
}

// Without the setting the keys do what they did: nothing but Esc.
void KeyboardTest::settingOffChangesNoKey() {
    KeyWindow w(builtin::krab, {});
    QVERIFY(!w.window->cursor());
    QCOMPARE(w.window->size(), w.session().canvas().image().size());
    const QImage before = w.window->grab().toImage();
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter,
                      Qt::Key_Space, Qt::Key_PageDown}) {
        w.key(k);
        w.key(k, Qt::ShiftModifier);
    }
    QVERIFY(w.heard.empty());
    QCOMPARE(w.window->grab().toImage(), before);
    w.key(Qt::Key_Escape);
    QCOMPARE(w.heard.size(), 1u);
    QCOMPARE(w.heard.back().source, ExerciseWindow::Event::Escape);
}

// What a screen reader finds: the shown buttons only, each shown equation
// as text, the plane with the cursor's point, and the announcement.
void KeyboardTest::accessibleTree() {
    KeyWindow w(builtin::krab);
    QAccessibleInterface* win = QAccessible::queryAccessibleInterface(w.window.get());
    QVERIFY(win);
    auto children = [&]() -> QStringList {
        QStringList names;
        for (int i = 0; i < win->childCount(); ++i) {
            QAccessibleInterface* c = win->child(i);
            if (!c || win->indexOfChild(c) != i || c->parent() != win) {
                QTest::qFail("a child that does not know its place", __FILE__, __LINE__);
                return {};
            }
            names << QStringLiteral("%1:%2").arg(c->role()).arg(c->text(QAccessible::Name));
        }
        return names;
    };
    const QString button = QString::number(QAccessible::Button) + QLatin1Char(':');
    const QString text = QString::number(QAccessible::StaticText) + QLatin1Char(':');
    const QStringList start = children();
    QVERIFY(start.contains(button + QStringLiteral("Начать")));
    QCOMPARE(start.filter(button).size(), 2);  // Start and Clear; no hidden step button
    QVERIFY(start.contains(QString::number(QAccessible::Graphic) + QLatin1Char(':') + planeName()));

    w.key(Qt::Key_PageDown);
    const int lbl1 = w.session().find("Lbl1");
    const QString equation = QString::fromStdString(w.session().controls()[lbl1].caption);
    const QStringList after = children();
    QCOMPARE(after.filter(button).size(), 3);
    QVERIFY2(after.contains(text + equation), qPrintable(after.join(QLatin1Char('\n'))));
    QCOMPARE(lastAnnouncement(*w.window), QStringLiteral("открыто: ") + equation);
    for (int i = 0; i < win->childCount(); ++i) {
        QAccessibleInterface* c = win->child(i);
        if (c->role() == QAccessible::StaticText && c->text(QAccessible::Name) == equation) {
            QVERIFY(c->textInterface());
            QCOMPARE(c->textInterface()->text(0, -1), equation);
            QCOMPARE(c->textInterface()->characterCount(), equation.size());
        }
        if (c->role() == QAccessible::Graphic) {
            w.key(Qt::Key_Right);
            w.key(Qt::Key_Down, Qt::ShiftModifier);
            QVERIFY2(c->text(QAccessible::Description).startsWith(QStringLiteral("Курсор в точке (1; −5)")),
                     qPrintable(c->text(QAccessible::Description)));
        }
    }
}

QTEST_MAIN(KeyboardTest)

#include "keyboard_test.moc"
