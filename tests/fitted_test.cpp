// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on screens too small for it, on the offscreen platform with
// four screens side by side (1024x768, 1366x768, 1920x1080, 1366x666), whose windows
// have a 2-pixel frame: the geometry of the shown window, and presses and
// the wheel after scrolling.
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/canvas.h"
#include "engine/fit.h"
#include "engine/fitted.h"
#include "engine/application_scale.h"
#include "engine/window.h"
#include "builtin/sheets.h"

Q_DECLARE_METATYPE(const records::Sheet*)

namespace {

using records::pixelOf;

const QPoint kSmall(0, 0), kLaptop(1024, 0), kLarge(2390, 0), kShort(4310, 0);

struct Shown {
    engine::ExerciseWindow* exercise = nullptr;
    std::unique_ptr<engine::FittedWindow> fitted;
    QStringList messages;
};

// Shows the sheet's window with its client area at `at` (none: where the
// platform puts it) and waits until it is fitted to its frame.
std::unique_ptr<Shown> show(const records::Sheet& sheet, std::optional<QPoint> at) {
    auto shown = std::make_unique<Shown>();
    auto exercise = std::make_unique<engine::ExerciseWindow>(sheet);
    exercise->setMessageHandler(
        [s = shown.get()](QWidget*, const QString&, const QString& text) { s->messages << text; });
    shown->exercise = exercise.get();
    shown->fitted = std::make_unique<engine::FittedWindow>(std::move(exercise), at);
    shown->fitted->show();
    if (!QTest::qWaitForWindowExposed(shown->fitted->window())) qWarning("window not exposed");
    QCoreApplication::processEvents();
    return shown;
}

QPoint statedAt(const records::Sheet& s, QPoint screen) {
    return screen + QPoint(pixelOf(s.clientPosition.x), pixelOf(s.clientPosition.y));
}

QRect framed(const QWidget* w) { return w->geometry().marginsAdded(w->windowHandle()->frameMargins()); }

void wheel(QWidget* at, QPoint delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent e(QPointF(10, 10), at->mapToGlobal(QPointF(10, 10)), QPoint(), delta, Qt::NoButton, modifiers,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(at, &e);
}

}  // namespace

class FittedTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 4); }

    void geometry_data() {
        QTest::addColumn<const records::Sheet*>("sheet");
        QTest::addColumn<std::optional<QPoint>>("at");
        QTest::addColumn<QRect>("expected");  // client area; empty: as the content, inside
        QTest::addColumn<bool>("scroll");

        const std::optional<QPoint> free;
        const records::Sheet& dazerer = builtin::dazerer;
        QTest::newRow("Redezoz on 1024x768: as wide as the screen, its bar below")
            << &builtin::redezoz.get() << free << QRect(2, 2, 1020, 540) << true;
        QTest::newRow("Dazerer on 1024x768: moved up for its bar")
            << &dazerer << std::optional(statedAt(dazerer, kSmall)) << QRect(2, 0, 1020, 0) << true;
        QTest::newRow("Dazerer on 1366x768: as stated") << &dazerer << std::optional(statedAt(dazerer, kLaptop))
                                                        << QRect(statedAt(dazerer, kLaptop), QSize(1088, 520)) << false;
        QTest::newRow("Dazerer on 1920x1080: as stated") << &dazerer << std::optional(statedAt(dazerer, kLarge))
                                                         << QRect(statedAt(dazerer, kLarge), QSize(1088, 520)) << false;
        QTest::newRow("Динозавр on 1024x768: as stated")
            << &builtin::dinozavr.get() << std::optional(statedAt(builtin::dinozavr, kSmall)) << QRect(4, 28, 993, 664)
            << false;
        QTest::newRow("Краб on 1024x768: as the platform puts it") << &builtin::krab.get() << free << QRect() << false;
    }
    void geometry() {
        QFETCH(const records::Sheet*, sheet);
        QFETCH(std::optional<QPoint>, at);
        QFETCH(QRect, expected);
        QFETCH(bool, scroll);

        const auto shown = show(*sheet, at);
        QWidget* w = shown->fitted->window();
        const QSize content(pixelOf(sheet->client.width), pixelOf(sheet->client.height));
        QCOMPARE(shown->exercise->size(), content);
        QVERIFY(w->screen()->availableGeometry().contains(framed(w)));
        QCOMPARE(shown->fitted->scrollArea() != nullptr, scroll);
        if (!scroll) {
            QCOMPARE(w, shown->exercise);
            QCOMPARE(w->size(), content);
            if (!expected.isEmpty()) QCOMPARE(w->geometry(), expected);
            return;
        }
        // Cut to the screen's width; as high as the content and the bar,
        // and the frame's bottom on the screen's bottom where it was moved.
        QScrollArea* area = shown->fitted->scrollArea();
        const int bar = area->horizontalScrollBar()->height();
        QVERIFY(bar > 0);
        QCOMPARE(w->width(), expected.width());
        QCOMPARE(w->height(), content.height() + bar);
        QCOMPARE(w->geometry().x(), expected.x());
        if (expected.height() > 0) QCOMPARE(w->geometry().y(), expected.y());
        else QCOMPARE(framed(w).bottom(), w->screen()->availableGeometry().bottom());
        QVERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(shown->exercise->mapTo(w, QPoint(0, 0)), QPoint(0, 0));
    }

    // Fit below 1, as a program starts under it on the small screen: the
    // factor that the screen and the frame allow, the window shown at it,
    // whole, with no scroll area, its stated place scaled alike and kept on
    // the screen.
    void shrunkToFit_data() {
        QTest::addColumn<const records::Sheet*>("sheet");
        for (const records::Sheet* s : builtin::all())
            if (pixelOf(s->client.width) > 1024) QTest::newRow(s->alias.c_str()) << s;
    }
    void shrunkToFit() {
        QFETCH(const records::Sheet*, sheet);
        const QSize content(pixelOf(sheet->client.width), pixelOf(sheet->client.height));
        const QScreen* small = QGuiApplication::screenAt(kSmall);
        QVERIFY(small);
        QWidget probe;
        probe.setGeometry(QRect(kSmall + QPoint(10, 10), QSize(10, 10)));
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        const double factor = engine::fitScale(content, probe.windowHandle()->frameMargins(),
                                               small->availableGeometry(), engine::kMaxScale);
        QVERIFY2(factor < 1 && factor > 0.9, qPrintable(QString::number(factor)));
        const engine::Shrink shrink(static_cast<int>(std::lround(factor * 100)));
        auto exercise = std::make_unique<engine::ExerciseWindow>(*sheet);
        exercise->shrink(shrink.percent());
        engine::ExerciseWindow* shown = exercise.get();
        std::optional<QPoint> at;
        if (sheet->placement == records::Placement::Manual) at = shrink.to(statedAt(*sheet, kSmall));
        engine::FittedWindow fitted(std::move(exercise), at);
        fitted.show();
        QVERIFY(QTest::qWaitForWindowExposed(fitted.window()));
        QCoreApplication::processEvents();
        QVERIFY(!fitted.scrollArea());
        QCOMPARE(fitted.window(), shown);
        QCOMPARE(shown->size(), shrink.size(content));
        QVERIFY(shown->screen()->availableGeometry().contains(framed(shown)));
    }

    // Динозавр's 664 pixels fit the short screen's 666 until the frame is
    // known: then the shown window moves into a scroll area, cut to the
    // screen's height, its vertical bar beside the content's full width.
    void cutByTheFrameAlone() {
        const records::Sheet& sheet = builtin::dinozavr;
        const auto shown = show(sheet, statedAt(sheet, kShort));
        QScrollArea* area = shown->fitted->scrollArea();
        QVERIFY(area);
        QWidget* w = shown->fitted->window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->screen()->availableGeometry(), QRect(kShort, QSize(1366, 666)));
        QCOMPARE(framed(w), QRect(kShort + QPoint(2, 0), QSize(993 + area->verticalScrollBar()->width() + 4, 666)));
        QVERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QCOMPARE(area->verticalScrollBar()->maximum(), 664 - 662);
        QCOMPARE(shown->exercise->size(), QSize(993, 664));
    }

    // The right-most step button of Redezoz lies beyond the window's edge;
    // after scrolling to it a press reveals its equation, and a target
    // press draws exactly what it draws in a window that fits.
    void pressesAfterScrolling() {
        const records::Sheet& sheet = builtin::redezoz;
        const auto shown = show(sheet, std::nullopt);
        QScrollArea* area = shown->fitted->scrollArea();
        QVERIFY(area);
        QWidget* top = shown->fitted->window();
        engine::ExerciseWindow reference(sheet);
        const engine::Session& session = shown->exercise->session();

        std::size_t last = 1;
        for (std::size_t k = 1; k < sheet.steps.size(); ++k)
            if (sheet.steps[k].at.x > sheet.steps[last].at.x) last = k;
        const int right = pixelOf(sheet.steps[last].at.x);
        QVERIFY2(right >= area->viewport()->width(), "the step button shows without scrolling");

        // The steps before it, each where it shows, then scrolled to it.
        QScrollBar* bar = area->horizontalScrollBar();
        auto pressAt = [&](QPoint content) {
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, content - QPoint(bar->value(), 0));
        };
        auto centre = [](const records::Step& s) {
            return QPoint(pixelOf(s.at.x + s.size.width / 2), pixelOf(s.at.y + s.size.height / 2));
        };
        auto runStep = [&](std::size_t k) {
            const records::Step& st = sheet.steps[k];
            const QPoint c = k == 0 ? QPoint(pixelOf(sheet.start.at.x + sheet.start.size.width / 2),
                                             pixelOf(sheet.start.at.y + sheet.start.size.height / 2))
                                    : centre(st);
            if (c.x() - bar->value() >= area->viewport()->width()) bar->setValue(bar->maximum());
            pressAt(c);
            QCoreApplication::processEvents();
            return session.shown(session.find(st.reveals.front().name));
        };
        for (std::size_t k = 0; k < last; ++k) QVERIFY2(runStep(k), sheet.steps[k].caption.c_str());
        // Unscrolled, the press at its place lands beside the window.
        bar->setValue(0);
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, centre(sheet.steps[last]));
        QCoreApplication::processEvents();
        QVERIFY(!session.shown(session.find(sheet.steps[last].reveals.front().name)));
        shown->messages.clear();
        bar->setValue(bar->maximum());
        QCOMPARE(bar->value(), pixelOf(sheet.client.width) - area->viewport()->width());
        QVERIFY2(runStep(last), sheet.steps[last].caption.c_str());

        // A target within the scrolled view: the same drawing as the
        // reference window's after a press on the same twips. A press taken
        // at the viewport's position would land a scroll's width beside it.
        const records::Target* target = nullptr;
        QPoint press;
        for (const records::Target& t : sheet.targets) {
            const records::TwipPoint centreTwips{t.square.x + 120, t.square.y + 120};
            const int i = session.labelAt(centreTwips);
            press = QPoint(pixelOf(centreTwips.x), pixelOf(centreTwips.y));
            if (i >= 0 && session.controls()[i].target == &t && press.x() >= bar->value() &&
                !shown->exercise->childAt(press)) {
                target = &t;
                break;
            }
        }
        QVERIFY2(target, "no target in the scrolled view");
        const QImage before = session.canvas().image();
        pressAt(press);
        QCoreApplication::processEvents();
        const_cast<engine::Session&>(reference.session())
            .press({records::twipsOf(press.x()), records::twipsOf(press.y())});
        QVERIFY(session.canvas().image() != before);
        QCOMPARE(session.canvas().image(), reference.session().canvas().image());
        QVERIFY(shown->messages.isEmpty());
    }

    // The wheel scrolls sideways where there is nothing to scroll up and
    // down, and so does Shift with the wheel.
    void wheel() {
        const auto shown = show(builtin::velmor, std::nullopt);
        QScrollArea* area = shown->fitted->scrollArea();
        QVERIFY(area);
        QScrollBar* bar = area->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // Down scrolls to the right; the wheel over the content reaches the
        // viewport as the window system sends it there.
        QWidget* at = area->viewport();
        ::wheel(at, QPoint(0, -120), Qt::ShiftModifier);
        QVERIFY(bar->value() > 0);
        ::wheel(at, QPoint(0, 120), Qt::ShiftModifier);
        QCOMPARE(bar->value(), 0);
        ::wheel(at, QPoint(0, -120), Qt::NoModifier);
        QVERIFY(bar->value() > 0);
        ::wheel(at, QPoint(0, 120), Qt::NoModifier);
        QCOMPARE(bar->value(), 0);
    }
};

int main(int argc, char** argv) {
    // Four screens for the offscreen platform, from a file written here.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 2;
    f.write(R"({"screens": [
        {"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96},
        {"name": "laptop", "x": 1024, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96},
        {"name": "large", "x": 2390, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
        {"name": "short", "x": 4310, "y": 0, "width": 1366, "height": 666, "logicalDpi": 96}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    FittedTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fitted_test.moc"
