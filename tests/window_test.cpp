// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The crab exercise through its window: stacking, steps, Clear, targets,
// misplaced presses, the message box and Esc.
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "tests/support.h"

using namespace records;

using namespace engine;
using testing::Harness;

// Drives the built-in crab sheet through real windows and checks what comes back: canvas pixels,
// which controls are shown, the messages raised and the events told to followers. The test
// functions build fresh windows, so no state passes from one to the next and they can run singly.
// Positions come in two systems, twips of the window for raw presses and plane coordinates for
// points of the drawing. One table of presses feeds two tests, which check the same cases once by
// the picture and once by the reported event.
Q_DECLARE_METATYPE(records::TwipPoint)

namespace {

constexpr Rgb kMagenta = palette(13);
constexpr Rgb kRed = palette(12);
constexpr Rgb kDarkRed = palette(4);

// What a press did: which target's drawing appeared, nothing, the marker
// dot or the message.
QString outcome(const records::Sheet& sheet, TwipPoint p) {
    Harness h(sheet);
    const QImage before = h.image();
    h.press(p);
    // Tested before the picture, so a press that raised a message is reported as that, whatever
    // the canvas shows.
    if (!h.messages.empty()) return QStringLiteral("message");
    if (h.image() == before) return QStringLiteral("nothing");
    // Names the target by its effect: each one is clicked by index in a session of its own, which
    // bypasses the stacking of labels, and the canvases are compared. The session must be new for
    // each target, because drawings add up on a canvas. Should two targets draw the same, the
    // first in the sheet's order is named.
    for (const records::Target& t : sheet.targets) {
        Session s(sheet);
        s.click(s.find(t.name));
        if (s.canvas().image() == h.image()) return QString::fromUtf8(t.name);
    }
    Session s(sheet);
    s.press({2250, 2850});  // inside the marker box, off its grid lines
    if (s.canvas().image() == h.image()) return QStringLiteral("marker");
    return QStringLiteral("something else");
}

}  // namespace

// QtTest runs the private slots as test functions and calls a slot ending in _data first, once, to
// fill the rows for the slot of the same name.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void pressReaches_data();
    void pressReaches();
    // Borrows the whole table, so a row added to pressReaches_data must also hold for the
    // follower's event.
    void followersAreTold_data() { pressReaches_data(); }
    void followersAreTold();
    void followersHearButtonsAndEscape();
    void hiddenLabelLetsPressThrough();
    void stepChain();
    void clearRestoresStartUp();
    void targetDrawings_data();
    void targetDrawings();
    void wholeOutline();
    void misplacedPresses();
    void realMessageBox();
    void escapePressesStart();
    void keepsItsOwnSheet();
};

// Checks a window nobody has touched: the controls' visibility in the session and on the real
// buttons, then texts, sizes and a few painted pixels.
void WindowTest::startUp() {
    Harness h(builtin::krab);
    const Session& s = h.session();
    for (int i = 0; i < static_cast<int>(s.controls().size()); ++i) {
        const Control& c = s.controls()[i];
        // Step buttons and equations start hidden and the other controls start shown. Cmd1 is
        // visible here, so it does not count as a StepButton, which matters for the total in
        // stepChain.
        const bool expected = c.kind != Control::StepButton && c.kind != Control::Equation;
        QVERIFY2(s.shown(i) == expected, c.name.c_str());
        if (c.isButton()) QCOMPARE(h.window->button(i)->isVisible(), expected);
    }
    QCOMPARE(h.window->windowTitle(), QStringLiteral("Краб"));
    QCOMPARE(h.window->size(), QSize(972, 668));
    QCOMPARE(h.button("Cmd1")->text(), QStringLiteral("Начать"));
    QCOMPARE(h.button("Cmd16")->text(), QStringLiteral("Очистить"));
    QCOMPARE(h.button("Cmd1")->geometry(), QRect(552, 8, 89, 25));

    // The painted window: the plane, and the big buttons' flat faces.
    const QImage shot = h.grab();
    // Two points 100 twips apart on one row: a black grid line and the white cell beside it. The
    // third probe lies on the window's background, outside the plane.
    QCOMPARE(shot.pixelColor(pixelOf(1100), pixelOf(1200)), QColor(0, 0, 0));
    QCOMPARE(shot.pixelColor(pixelOf(1200), pixelOf(1200)), QColor(255, 255, 255));
    QCOMPARE(shot.pixelColor(pixelOf(14000), pixelOf(5000)), QColor(192, 192, 255));
    // 8280 and 120 twips are the 552 and 8 pixels of Cmd1's corner, at 15 twips a pixel. The probe
    // is thus pixel (560, 28), inside the 89 by 25 face and near its lower left corner, where it
    // should meet the face colour and not the caption.
    QCOMPARE(shot.pixelColor(pixelOf(8280) + 8, pixelOf(120) + 20), QColor(255, 128, 128));
}

// The column "reaches" holds either a target's name or one of the words message, nothing and
// marker. Both outcome() and followersAreTold depend on exactly these words. Several rows come in
// pairs on either side of an edge, to pin down which label lies on top.
void WindowTest::pressReaches_data() {
    QTest::addColumn<TwipPoint>("at");
    QTest::addColumn<QString>("reaches");
    QTest::newRow("target over the axis number -10") << TwipPoint{1900, 3500} << "Label47";
    QTest::newRow("axis number -10 beside the target") << TwipPoint{1600, 3700} << "nothing";
    QTest::newRow("target over the axis number 15") << TwipPoint{3900, 300} << "Lbl12";
    QTest::newRow("eye over the top segment's square") << TwipPoint{4420, 2100} << "Label85";
    QTest::newRow("top segment's own square") << TwipPoint{4500, 2100} << "Lbl1_2(1)";
    QTest::newRow("first point's raised square") << TwipPoint{3330, 1920} << "Lbl3";
    QTest::newRow("below the raised square") << TwipPoint{3330, 2160} << "message";
    QTest::newRow("heading label swallows") << TwipPoint{11700, 8700} << "nothing";
    QTest::newRow("window background") << TwipPoint{14000, 5000} << "message";
    QTest::newRow("white cell") << TwipPoint{1230, 1230} << "message";
    QTest::newRow("grid line") << TwipPoint{1100, 1230} << "nothing";
    QTest::newRow("grid point without target") << TwipPoint{1100, 1100} << "nothing";
    QTest::newRow("marker box") << TwipPoint{2250, 2850} << "marker";
    // Edges fall on whole pixels of 15 twips: x 2399 is still in pixel 159, while 2400 begins
    // pixel 160 and is outside. The rows work alike, with y 2999 in pixel 199 and 3000 in pixel
    // 200.
    QTest::newRow("marker box, last column") << TwipPoint{2399, 2850} << "marker";
    QTest::newRow("marker box, last row") << TwipPoint{2350, 2999} << "marker";
    QTest::newRow("right of the marker box") << TwipPoint{2400, 2850} << "message";
    QTest::newRow("below the marker box") << TwipPoint{2350, 3000} << "message";
    QTest::newRow("grid line inside the marker box") << TwipPoint{2300, 2850} << "nothing";
}

void WindowTest::pressReaches() {
    QFETCH(TwipPoint, at);
    QFETCH(QString, reaches);
    QCOMPARE(outcome(builtin::krab, at), reaches);
}

// A follower hears of every press what it did, where the window met it.
void WindowTest::followersAreTold() {
    QFETCH(TwipPoint, at);
    QFETCH(QString, reaches);
    Harness h(builtin::krab);
    std::vector<ExerciseWindow::Event> heard;
    h.window->addFollower([&](const ExerciseWindow::Event& e) { heard.push_back(e); });
    h.press(at);
    // Must hold before front() is called on the next line; QCOMPARE leaves the function when it
    // fails.
    QCOMPARE(heard.size(), 1u);
    const ExerciseWindow::Event& e = heard.front();
    QCOMPARE(e.source, ExerciseWindow::Event::Press);
    QVERIFY(e.at.has_value());
    // Compared as pixels because a mouse event carries a pixel position: the twips within a pixel
    // are lost on the way, so 2399 need not come back as 2399.
    QCOMPARE(pixelOf(e.at->x), pixelOf(at.x));
    QCOMPARE(pixelOf(e.at->y), pixelOf(at.y));
    if (reaches == "message") {
        QCOMPARE(e.outcome.kind, Outcome::Misplaced);
    } else if (reaches == "marker") {
        QCOMPARE(e.outcome.kind, Outcome::Marker);
    } else if (reaches == "nothing") {
        // Either a label that does nothing or the grid swallowed it.
        const int label = h.session().labelAt(at);
        // labelAt gives a negative number where no label lies, and that tells the two cases apart.
        // The outcome's control must equal the same number, so it is negative for the grid.
        QCOMPARE(e.outcome.kind, label >= 0 ? Outcome::Label : Outcome::Grid);
        QCOMPARE(e.outcome.control, label);
    } else {
        QCOMPARE(e.outcome.kind, Outcome::Target);
        QCOMPARE(e.outcome.control, h.session().find(reaches.toStdString()));
    }
}

void WindowTest::followersHearButtonsAndEscape() {
    Harness h(builtin::krab);
    std::vector<ExerciseWindow::Event> heard;
    h.window->addFollower([&](const ExerciseWindow::Event& e) { heard.push_back(e); });
    h.clickButton("Cmd1");
    // Sent straight to the widget, so the window need not be active; escapePressesStart takes the
    // longer way through the window system's window.
    QTest::keyClick(h.window.get(), Qt::Key_Escape);
    QCOMPARE(heard.size(), 2u);
    QCOMPARE(heard[0].source, ExerciseWindow::Event::Button);
    QCOMPARE(heard[0].outcome.kind, Outcome::Step);
    QCOMPARE(heard[0].outcome.control, h.session().find("Cmd1"));
    // A button's event carries no position, unlike that of a press.
    QVERIFY(!heard[0].at);
    QCOMPARE(heard[1].source, ExerciseWindow::Event::Escape);
    // Краб's Esc clicks its Start button.
    QCOMPARE(heard[1].outcome.kind, Outcome::Step);
    QCOMPARE(heard[1].outcome.control, h.session().find("Cmd1"));
}

// Presses the same spot twice, before and after Cmd1 reveals the equation there. The first press
// falls through the hidden label to the background and raises a message; the count staying at 1
// shows that the second did not.
void WindowTest::hiddenLabelLetsPressThrough() {
    Harness h(builtin::krab);
    const TwipPoint onFirstEquation{8300, 800};
    h.press(onFirstEquation);
    QCOMPARE(h.messages.size(), 1u);
    h.clickButton("Cmd1");
    h.press(onFirstEquation);
    QCOMPARE(h.messages.size(), 1u);  // the shown label takes the press
}

// Walks the steps in the sheet's order. The order matters, since a step's button stays hidden
// until the step before it reveals it.
void WindowTest::stepChain() {
    Harness h(builtin::krab);
    const auto& steps = h.sheet().steps;
    QCOMPARE(steps.size(), 48u);
    h.clickButton("Cmd1");
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.shown("Cmd2"));
    QVERIFY(!h.shown("Label2"));
    QVERIFY(!h.shown("Cmd3"));
    // Taken after the first step, as the reference for the repeated click here and for the check
    // at the end that the later steps leave the canvas alone.
    const QImage image = h.image();
    h.clickButton("Cmd1");  // again: nothing changes
    QVERIFY(!h.shown("Cmd3"));
    QCOMPARE(h.image(), image);

    // Starts at 1 because steps[0] was clicked above as Cmd1. The first label of each step must
    // still be hidden before its click, or the check after it would prove nothing. front() needs
    // every step to reveal at least one label, while next may be empty.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        QVERIFY2(!h.shown(steps[i].reveals.front().name), steps[i].button.c_str());
        h.clickButton(steps[i].button);
        for (const EquationLabel& e : steps[i].reveals) QVERIFY2(h.shown(e.name), e.name.c_str());
        if (steps[i].next) QVERIFY2(h.button(*steps[i].next)->isVisible(), steps[i].next->c_str());
    }
    // "Шаг 47" shows three labels, "Шаг 48" the right eye's point only.
    for (const char* name : {"Label20", "Label81", "Label82", "Label83"}) QVERIFY(h.shown(name));
    int shownSteps = 0;
    for (int i = 0; i < static_cast<int>(h.session().controls().size()); ++i)
        if (h.session().controls()[i].kind == Control::StepButton && h.session().shown(i)) ++shownSteps;
    // 48 steps less the first, whose button Cmd1 is visible from the start and is not of the kind
    // StepButton.
    QCOMPARE(shownSteps, 47);
    QCOMPARE(h.image(), image);  // steps draw nothing in this sheet
}

// Fills the window with everything a user can add, clears it, and compares with start-up three
// ways: the canvas, the whole painted window and the visibility of each control.
void WindowTest::clearRestoresStartUp() {
    Harness h(builtin::krab);
    const QImage start = h.image();
    h.clickButton("Cmd16");  // right after start-up: unchanged
    QCOMPARE(h.image(), start);

    for (const auto& step : h.sheet().steps) h.clickButton(step.button);
    for (const records::Target& t : h.sheet().targets) {
        const Control& c = h.session().controls()[h.session().find(t.name)];
        // 120 twips is 8 pixels in from the square's corner. Where squares overlap, another target
        // may take the press, which does no harm here: the loop only has to dirty the canvas.
        h.press({c.rect.left + 120, c.rect.top + 120});
    }
    h.press({2250, 2850});
    // Without this, Clear could pass by having had nothing to remove.
    QVERIFY(h.image() != start);

    h.clickButton("Cmd16");
    QCOMPARE(h.image(), start);
    // The canvas alone would miss labels and buttons left showing, so the full window is compared
    // with a newly made one.
    QVERIFY(h.grab() == Harness(builtin::krab).grab());
    for (int i = 0; i < static_cast<int>(h.session().controls().size()); ++i) {
        const Control& c = h.session().controls()[i];
        const bool expected = c.kind != Control::StepButton && c.kind != Control::Equation;
        QVERIFY2(h.session().shown(i) == expected, c.name.c_str());
    }
    // Targets answer at once, and "Начать" starts again.
    h.pressPoint({-3, 6});
    QCOMPARE(h.pixelAt({-3, 6}), kMagenta);
    h.clickButton("Cmd1");
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.shown("Cmd2"));
}

void WindowTest::targetDrawings_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPointF>("pressAt");
    QTest::addColumn<QPointF>("painted");  // a point that must take the colour
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QPointF>("untouched");  // a point that stays as it was
    // The untouched point (-1.5, 6) lies at the height of the top segment: had this press drawn a
    // line to the right as well as its dot, that point would change colour.
    QTest::newRow("first point: a dot only")
        << "Lbl3" << QPointF(-3, 6) << QPointF(-3, 6) << kMagenta << QPointF(-1.5, 6);
    QTest::newRow("top segment's middle")
        << "Lbl1_2(1)" << QPointF(3, 6) << QPointF(1.5, 6) << kMagenta << QPointF(-1.5, 4);
    QTest::newRow("top segment's dot") << "Lbl1_2(1)" << QPointF(3, 6) << QPointF(3, 6) << kMagenta << QPointF(-3, 4);
    // The painted point is 0.3 and 0.2 units off the eye's centre (2, 6), about 0.36 away, so it
    // takes a dot of some size to cover it.
    QTest::newRow("eye: big red dot") << "Label85" << QPointF(2, 6) << QPointF(2.3, 6.2) << kRed << QPointF(0, 6.1);
    // This row and the next press the same point and probe different places, one on each of the
    // two segments that a single press draws.
    QTest::newRow("two segments, first") << "Label72" << QPointF(-6, 5) << QPointF(-5.5, 7) << kMagenta
                                         << QPointF(-5, 4);
    QTest::newRow("two segments, second")
        << "Label72" << QPointF(-6, 5) << QPointF(-4.5, 5.5) << kMagenta << QPointF(-1.5, 6);
}

void WindowTest::targetDrawings() {
    QFETCH(QString, target);
    QFETCH(QPointF, pressAt);
    QFETCH(QPointF, painted);
    QFETCH(Rgb, colour);
    QFETCH(QPointF, untouched);
    Harness h(builtin::krab);
    // Read before the press, so that the check compares the point with its own earlier colour,
    // whatever that was.
    const Rgb before = h.pixelAt({untouched.x(), untouched.y()});
    h.pressPoint({pressAt.x(), pressAt.y()});
    QCOMPARE(h.pixelAt({painted.x(), painted.y()}), colour);
    QCOMPARE(h.pixelAt({untouched.x(), untouched.y()}), before);
    QVERIFY(h.messages.empty());

    // A second press leaves the picture as the first did.
    const QImage once = h.image();
    h.pressPoint({pressAt.x(), pressAt.y()});
    QCOMPARE(h.image(), once);
}

// Presses the targets in the sheet's order, then repeats the eyes, and only then probes the
// segments, so a later drawing that covered an earlier line at its middle would be noticed.
void WindowTest::wholeOutline() {
    // Every point of the outline, clicked once through the window, closes it:
    // the middle of each of its 48 segments is magenta.
    Harness h(builtin::krab);
    int segments = 0;
    for (const records::Target& t : h.sheet().targets) {
        // A target's last item supplies the point to press. back() needs each target to have at
        // least one item.
        const Item& d = t.drawing.items.back();
        h.pressPoint(d.a);
    }
    // The eyes sit on the top segment: pressed last, as the steps have it.
    h.pressPoint({-2, 6});
    h.pressPoint({2, 6});
    for (const records::Target& t : h.sheet().targets)
        for (const Item& item : t.drawing.items)
            if (item.kind == Item::Segment) {
                ++segments;
                const PlanePoint mid{(item.a.x + item.b.x) / 2, (item.a.y + item.b.y) / 2};
                QCOMPARE(h.pixelAt(mid), kMagenta);
            }
    // Proves that the loop above really met all the segments, not just that the ones it met were
    // magenta.
    QCOMPARE(segments, 48);
    QCOMPARE(h.pixelAt({-2, 6}), kRed);
    QCOMPARE(h.pixelAt({2, 6}), kRed);
    QVERIFY(h.messages.empty());
}

void WindowTest::misplacedPresses() {
    Harness h(builtin::krab);
    h.press({2250, 2850});
    // The dot is not centred on the press. (2300, 2900) lies 50 twips off (2250, 2850) each way,
    // about 71 in all, beyond a radius of 60, so a dot around the press itself would miss it.
    QCOMPARE(h.pixel({2300, 2900}), kDarkRed);
    // 45 twips is 3 pixels, just inside the dot's 4.
    QCOMPARE(h.pixel({2300 + 45, 2900}), kDarkRed);  // radius 60: 4 pixels
    QVERIFY(h.messages.empty());

    // The right and middle buttons count as presses on the background too, one message each.
    h.press({1230, 1230}, Qt::RightButton);
    h.press({1230, 1230}, Qt::MiddleButton);
    QCOMPARE(h.messages.size(), 2u);
    // Other mouse buttons on a button are no press on the background.
    QTest::mouseClick(h.window->windowHandle(), Qt::RightButton, {}, h.button("Cmd1")->geometry().center());
    QCOMPARE(h.messages.size(), 2u);
    QVERIFY(!h.shown("Lbl1"));
    QCOMPARE(h.messages[0].title, QStringLiteral("Zuza"));
    QCOMPARE(h.messages[0].text, QStringLiteral("Точка указана неправильно"));

    // A press on a drawn segment, off every square, is misplaced too.
    h.pressPoint({3, 6});
    QCOMPARE(h.pixel({3700, 2100}), kMagenta);
    // The same spot just read as magenta: what is drawn there gives no protection, only the
    // squares and the grid decide.
    h.press({3700, 2100});
    QCOMPARE(h.messages.size(), 3u);
}

// Puts the real message box in place of the harness's recorder. The box is modal, so a timer has
// to look at it and close it while h.press is still under way.
void WindowTest::realMessageBox() {
    Harness h(builtin::krab);
    h.window->setMessageHandler(&ExerciseWindow::showMessageBox);
    QString title, text;
    // Starts at a value no box can give, so that a box never seen fails the checks.
    int buttons = -1;
    bool noIcon = false, plainButton = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer may fire before the box is up; it then simply tries again 20 ms later.
        if (!box) return;
        // Stopped before the key goes out, so the box is answered once. Its properties are copied
        // first, as it may be gone when the checks run.
        poll.stop();
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        noIcon = box->icon() == QMessageBox::NoIcon;
        plainButton = box->button(QMessageBox::Ok) && box->button(QMessageBox::Ok)->icon().isNull();
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start();
    h.press({1230, 1230});
    QCOMPARE(title, QStringLiteral("Zuza"));
    QCOMPARE(text, QStringLiteral("Точка указана неправильно"));
    QCOMPARE(buttons, 1);
    QVERIFY(noIcon);
    QVERIFY(plainButton);
    QVERIFY(!QApplication::activeModalWidget());
    // After OK the window answers again.
    h.pressPoint({-3, 6});
    QCOMPARE(h.pixelAt({-3, 6}), kMagenta);
}

void WindowTest::escapePressesStart() {
    Harness h(builtin::krab);
    h.window->activateWindow();
    // The key goes to the window system's window below, and Qt hands it to a widget by focus, so
    // the window has to be active first.
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    QTest::keyClick(h.window->windowHandle(), Qt::Key_Escape);
    QVERIFY(h.shown("Lbl1"));
    QVERIFY(h.button("Cmd2")->isVisible());
}

// A window that keeps its sheet, as the maker's tried picture does, answers
// from its own copy: emptying the sheet it was made from changes nothing.
void WindowTest::keepsItsOwnSheet() {
    // Plays the whole sheet in a window and returns its picture, or a null image if the window
    // never appeared. The result is returned instead of checked here, because QVERIFY leaves with
    // a bare return, which a lambda yielding an image cannot have.
    auto drive = [](ExerciseWindow& w) {
        // Swallows messages, so that a misplaced press cannot open a modal box and stall the test.
        w.setMessageHandler([](QWidget*, const QString&, const QString&) {});
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) return QImage();
        const Session& s = w.session();
        for (const Step& step : s.sheet().steps) {
            const int i = s.find(step.button);
            // Clicked in the sheet's order, as each step brings up the next button; one that is
            // missing or still hidden is passed over.
            if (i >= 0 && w.button(i)->isVisible()) w.button(i)->click();
        }
        for (const Control& c : s.controls())
            if (c.kind == Control::Target)
                QTest::mouseClick(
                    w.windowHandle(), Qt::LeftButton, {},
                    QPoint(pixelOf(c.rect.left + c.rect.width / 2), pixelOf(c.rect.top + c.rect.height / 2)));
        return w.grab().toImage();
    };
    Sheet source = builtin::krab;
    ExerciseWindow own(std::make_unique<const Sheet>(source));
    // Emptied after the window was made and before it is driven, so anything still read from the
    // source would show up as a different picture.
    source = Sheet{};
    ExerciseWindow builtIn(builtin::krab);
    const QImage shown = drive(own);
    // Two null images compare equal, so without this check two windows that never appeared would
    // pass.
    QVERIFY(!shown.isNull());
    QCOMPARE(own.windowTitle(), QStringLiteral("Краб"));
    QCOMPARE(shown, drive(builtIn));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
