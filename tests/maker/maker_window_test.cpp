// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The maker's window: it draws on the plane the sheet will get, a drawing
// undone back to its file counts as saved, and what it saves reads back.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

#include "tests/maker/boxes.h"
#include "engine/plane.h"
#include "maker/make_sheet.h"
#include "makerui/planeview.h"
#include "makerui/maker_window.h"
#include "sheetfile/read.h"
#include "suite/printing.h"
#include "worksheet/print_colours.h"

using maker::Point;
Q_DECLARE_METATYPE(std::vector<Point>)
Q_DECLARE_METATYPE(std::optional<records::Layout>)

namespace {

QAction* action(maker::MakerWindow& w, const char* text) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QLatin1String(text)) return a;
    return nullptr;
}

bool marked(const maker::MakerWindow& w) { return w.windowTitle().contains(QLatin1String(" *")); }

// One thing a teacher does on the plane, by mouse or by keys.
struct Act {
    enum Kind { Add, Remove, End, Undo } kind;
    Point at = {};
};

// The least distance in CIELAB between two of the colours as a pupil with
// protanopia, deuteranopia or tritanopia sees them (the full-severity
// simulations of Machado, Oliveira and Fernandes, in linear RGB).
double leastApartForDeficientSight(const QList<QColor>& colours) {
    static const double kSimulations[3][3][3] = {
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
    };
    const auto lab = [](const QColor& c, const double(&m)[3][3]) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const double in[3] = {linear(c.redF()), linear(c.greenF()), linear(c.blueF())};
        double l[3];
        for (int i = 0; i < 3; ++i) l[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
        const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
        const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
        const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        return std::array{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    double least = 1e9;
    for (const auto& m : kSimulations)
        for (int i = 0; i < colours.size(); ++i)
            for (int j = i + 1; j < colours.size(); ++j) {
                const auto a = lab(colours[i], m), b = lab(colours[j], m);
                least = std::min(least, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
            }
    return least;
}

bool shownAndActive(QWidget& w) {
    w.show();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    w.activateWindow();  // QApplication::setActiveWindow is deprecated
#else
    QApplication::setActiveWindow(&w);
#endif
    return QTest::qWaitForWindowActive(&w);
}

void byMouse(maker::MakerWindow& w, const Act& a) {
    maker::PlaneView* plane = w.plane();
    switch (a.kind) {
    case Act::Add: QTest::mouseClick(plane, Qt::LeftButton, {}, plane->pixelOf(a.at)); break;
    case Act::Remove: QTest::mouseClick(plane, Qt::RightButton, {}, plane->pixelOf(a.at)); break;
    case Act::End: QTest::keyClick(plane, Qt::Key_Return); break;
    case Act::Undo: QTest::keyClick(plane, Qt::Key_Z, Qt::ControlModifier); break;
    }
}

// The cursor walked to the point with arrows alone, five units a step with
// Shift while it is far, then Space or Delete; Enter from the keypad.
void byKeys(maker::MakerWindow& w, const Act& a) {
    maker::PlaneView* plane = w.plane();
    if (a.kind == Act::End) return QTest::keyClick(plane, Qt::Key_Enter, Qt::KeypadModifier);
    if (a.kind == Act::Undo) return QTest::keyClick(plane, Qt::Key_Z, Qt::ControlModifier);
    for (int guard = 0; plane->cursorPoint() != a.at && guard < 100; ++guard) {
        const Point c = plane->cursorPoint();
        const int dx = a.at.x2 - c.x2, dy = a.at.y2 - c.y2;
        const bool far = std::abs(dx) >= 10 || std::abs(dy) >= 10;
        const Qt::Key key = std::abs(dx) >= std::abs(dy) ? (dx > 0 ? Qt::Key_Right : Qt::Key_Left)
                                                         : (dy > 0 ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(plane, key, far ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(plane->cursorPoint(), a.at);
    QTest::keyClick(plane, a.kind == Act::Add ? Qt::Key_Space : Qt::Key_Delete);
}

// What a text dialog said and held once `text` was typed into it, key by
// key, over what it held; OK is then pressed where it may be.
struct Typed {
    QString label, value;
    bool okEnabled = false;
};
Typed typeInto(QAction* action, const QString& text) {
    Typed out;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer.stop();
        auto* edit = dialog->findChild<QLineEdit*>();
        edit->selectAll();
        // One key event a character: QTest's own key clicks know ASCII only.
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &key);
        }
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        out = {dialog->labelText(), dialog->textValue(), ok->isEnabled()};
        if (out.okEnabled) ok->click();
        else dialog->reject();
    });
    timer.start();
    action->trigger();
    return out;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Act>)

class MakerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Clicked in one by one, through the window's own path.
    void drawsOnThePlaneTheSheetGets_data() {
        QTest::addColumn<std::vector<Point>>("points");
        QTest::addColumn<std::optional<records::Layout>>("chosen");
        QTest::addColumn<records::Layout>("plane");
        const Point o = Point::whole(0, 0);
        QTest::newRow("inside C") << std::vector{o, Point::whole(5, 5)} << std::optional<records::Layout>()
                                  << records::Layout::C;
        QTest::newRow("past C, inside A") << std::vector{o, Point::whole(3, 0), Point::whole(17, 0)}
                                          << std::optional<records::Layout>() << records::Layout::A;
        QTest::newRow("past A") << std::vector{o, Point::whole(-3, 3), Point::whole(-20, 3)}
                                << std::optional<records::Layout>() << records::Layout::B;
        QTest::newRow("B chosen, small picture")
            << std::vector{o, Point::whole(5, 5)} << std::optional(records::Layout::B) << records::Layout::B;
    }
    void drawsOnThePlaneTheSheetGets() {
        QFETCH(std::vector<Point>, points);
        QFETCH(std::optional<records::Layout>, chosen);
        QFETCH(records::Layout, plane);
        maker::MakerWindow w;
        QVERIFY(w.editor().setLayout(chosen) || !chosen);
        for (Point p : points) w.addPoint(p);
        QCOMPARE(w.editor().picture().lines.back().points, points);
        QCOMPARE(w.plane()->layout(), plane);
        QString why;
        const auto made = maker::makeSheet(w.editor().picture(), &why);
        QVERIFY2(made, qPrintable(why));
        QCOMPARE(made->layout, w.plane()->layout());
        // Every segment lies where that plane puts it, the first one too,
        // drawn before the plane changed.
        const QImage& image = w.plane()->image();
        for (std::size_t i = 1; i < points.size(); ++i) {
            const QPoint a = w.plane()->pixelOf(points[i - 1]), b = w.plane()->pixelOf(points[i]);
            const QPoint mid = (a + b) / 2;
            QCOMPARE(image.pixel(mid), qRgb(255, 0, 255));
        }
        QCOMPARE(w.equationList()->count(), static_cast<int>(points.size()) - 1);
    }

    // The plane's mouse: a click adds a point, a press on a drawn point
    // released elsewhere moves it, a right click removes it.
    void theMouseDrawsMovesAndRemoves() {
        maker::MakerWindow w;
        maker::PlaneView* plane = w.plane();
        const auto at = [plane](int x, int y) { return plane->pixelOf(Point::whole(x, y)); };
        QTest::mouseClick(plane, Qt::LeftButton, {}, at(0, 0));
        QTest::mouseClick(plane, Qt::LeftButton, {}, at(3, 0));
        QTest::mousePress(plane, Qt::LeftButton, {}, at(3, 0));
        QTest::mouseRelease(plane, Qt::LeftButton, {}, at(3, 2));
        QCOMPARE(w.editor().picture().lines.back().points, (std::vector{Point::whole(0, 0), Point::whole(3, 2)}));
        QTest::mouseClick(plane, Qt::RightButton, {}, at(0, 0));
        QCOMPARE(w.editor().picture().lines.back().points, std::vector{Point::whole(3, 2)});
        QCOMPARE(w.equationList()->count(), 1);  // the dot left
        QVERIFY(marked(w));
    }

    // The plane shows every axis number the exercise will show, over the
    // drawing, and the status bar the point a click there would add.
    void showsTheNumbersAndThePointUnderThePointer() {
        maker::MakerWindow w;
        w.addPoint(Point::whole(0, 0));
        w.addPoint(Point::whole(-20, 0));  // along an axis, under its numbers: plane B
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        maker::PlaneView* plane = w.plane();
        const QImage shown = plane->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawing = plane->image().convertToFormat(QImage::Format_RGB32);
        const auto& numbers = engine::axisNumbers(plane->layout());
        QVERIFY(!numbers.empty());
        for (const records::StaticLabel& l : numbers) {
            const QRect r(records::pixelOf(l.at.x), records::pixelOf(l.at.y), records::pixelOf(l.size.width),
                          records::pixelOf(l.size.height));
            int dark = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    dark += shown.pixel(x, y) != drawing.pixel(x, y) && qGray(shown.pixel(x, y)) < 128;
            QVERIFY2(dark > 0, l.caption.c_str());
        }

        auto* pointer = w.findChild<QLabel*>(QStringLiteral("pointerPoint"));
        QVERIFY(pointer);
        QTest::mouseMove(plane, plane->pixelOf(Point::whole(3, -2)) + QPoint(2, -3));
        QTRY_COMPARE(pointer->text(), QStringLiteral("(3; \u22122)"));
        QTest::mouseMove(plane, plane->pixelOf(Point::whole(-10, 7)));
        QTRY_COMPARE(pointer->text(), QStringLiteral("(\u221210; 7)"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(plane, &leave);
        QCOMPARE(pointer->text(), QString());
        // Shown, the window kept the drawing for recovery meanwhile: closed,
        // the drawing discarded, it leaves no file for other tests.
        BoxAnswers discard(QMessageBox::Discard);
        QVERIFY(w.close());
    }

    // Clicked back and forth 55 times and saved: the file opens again.
    void aZigzagSavesAFileThatReadsBack() {
        QTemporaryDir dir;
        maker::MakerWindow w;
        for (int i = 0; i < 55; ++i) w.addPoint(Point::whole(i % 2, 0));
        QCOMPARE(w.editor().picture().lines.back().points.size(), std::size_t(55));
        const QString path = dir.filePath("zigzag.tochkograf.toml");
        BoxAnswers boxes(QMessageBox::Ok);
        QVERIFY2(w.saveTo(path), qPrintable(boxes.texts.join('\n')));
        QVERIFY(!marked(w));
        sheetfile::Error e;
        const auto back = sheetfile::load(path, &e);
        QVERIFY2(back, qPrintable(e.text()));
        QCOMPARE(back->sheet.steps.size(), std::size_t(54));
        maker::MakerWindow again;
        QVERIFY(again.open(path));
    }

    // "Печать…" opens the print dialog on the sheet the drawing makes, and
    // prints where the dialog was set (here a PDF file); "Сохранить как
    // PDF…" stands beside it.
    void printsThroughThePrintDialog() {
        QTemporaryDir dir;
        maker::MakerWindow w;
        for (Point p : {Point::whole(0, 0), Point::whole(2, 1), Point::whole(4, 0)}) w.addPoint(p);
        const QString out = dir.filePath("printed.pdf");
        QStringList jobs;
        suite::setPrintDialog([&](QPrinter& printer, QWidget* parent) {
            jobs << printer.docName();
            printer.setOutputFileName(parent == &w ? out : QString());
            return true;
        });
        auto named = [&](const QString& text) {
            for (QAction* a : w.findChildren<QAction*>())
                if (a->text() == text) return a;
            return static_cast<QAction*>(nullptr);
        };
        QAction* print = named(QStringLiteral("&Print…"));
        QVERIFY(print);
        QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
        print->trigger();
        suite::setPrintDialog({});
        QString why;
        const auto made = maker::makeSheet(w.editor().picture(), &why);
        QVERIFY2(made, qPrintable(why));
        QCOMPARE(jobs, QStringList{QString::fromUtf8(made->program)});
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdf.count("/Type /Page\n"), 2);
        QVERIFY(named(QStringLiteral("Save as P&DF…")));
    }

    // A title or heading longer than a sheet keeps is refused as it is
    // typed, in bytes of UTF-8, and the dialog says so.
    void refusesATextTooLongAsItIsTyped_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("title in Cyrillic") << "&Title…" << QString(300, QChar(0x436)) << QString(128, QChar(0x436));
        QTest::newRow("heading in combining accents")
            << "&Heading over the line…"
            << "a" + QString(200, QChar(0x301)) << "a" + QString(127, QChar(0x301));
        QTest::newRow("closing message") << "&Closing message…" << QString(256, QChar('z')) << QString(256, QChar('z'));
    }
    void refusesATextTooLongAsItIsTyped() {
        QFETCH(QString, action);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        maker::MakerWindow w;
        w.addPoint(Point::whole(0, 0));
        w.addPoint(Point::whole(1, 0));
        QAction* a = nullptr;
        for (QAction* each : w.findChildren<QAction*>())
            if (each->text() == action) a = each;
        QVERIFY(a);
        const Typed t = typeInto(a, typed);
        QCOMPARE(t.value, kept);
        QVERIFY(t.okEnabled);
        const bool refused = kept != typed;
        QCOMPARE(t.label.contains(QLatin1String("A sheet keeps at most 256 bytes")), refused);
        const maker::Picture& p = w.editor().picture();
        const std::string now = action.startsWith("&Title")     ? p.title
                                : action.startsWith("&Heading") ? p.lines[0].heading
                                                                : p.closing;
        QCOMPARE(QString::fromStdString(now), kept);
        QTemporaryDir dir;
        QVERIFY(w.saveTo(dir.filePath("long.tochkograf.toml")));
    }

    // The same acts by mouse in one window and by keys alone in another give
    // the same picture, drawn pixel for pixel alike, with the same equations.
    void keysAloneDrawWhatTheMouseDraws_data() {
        QTest::addColumn<std::vector<Act>>("acts");
        const auto add = [](int x, int y) { return Act{Act::Add, Point::whole(x, y)}; };
        const Act end{Act::End}, undo{Act::Undo};
        QTest::newRow("two lines and a dot")
            << std::vector{add(0, 0), add(3, 0), add(3, -2), end, add(-5, 1), end, add(5, 5), add(10, 5), add(0, 0)};
        QTest::newRow("removed and undone")
            << std::vector{add(0, 0), add(2, 2), add(4, 0), Act{Act::Remove, Point::whole(2, 2)},
                           add(6, 1), undo,      end,       Act{Act::Remove, Point::whole(0, 0)}};
        // Past plane C's right edge, and then past A's: the plane grows.
        QTest::newRow("onto larger planes") << std::vector{add(16, 0), add(18, 0), end, add(-21, -18), add(24, 16)};
    }
    void keysAloneDrawWhatTheMouseDraws() {
        QFETCH(std::vector<Act>, acts);
        maker::MakerWindow mouse, keys;
        QVERIFY(shownAndActive(mouse));
        for (const Act& a : acts) byMouse(mouse, a);
        QVERIFY(shownAndActive(keys));
        for (const Act& a : acts) {
            byKeys(keys, a);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(keys.editor().picture(), mouse.editor().picture());
        QCOMPARE(keys.editor().openLine(), mouse.editor().openLine());
        QCOMPARE(keys.plane()->layout(), mouse.plane()->layout());
        QVERIFY(keys.plane()->image() == mouse.plane()->image());
        QStringList a, b;
        for (int i = 0; i < mouse.equationList()->count(); ++i) a << mouse.equationList()->item(i)->text();
        for (int i = 0; i < keys.equationList()->count(); ++i) b << keys.equationList()->item(i)->text();
        QCOMPARE(b, a);
        QVERIFY(!a.isEmpty());
        BoxAnswers discard(QMessageBox::Discard);
        mouse.close();
        keys.close();
    }

    // The cursor starts at the origin, keeps to the grid, steps half units
    // where halves are on, and the status bar and the plane's description
    // say where it is and what lies there.
    void theCursorSaysWhereItIsAndWhatLiesThere() {
        maker::MakerWindow w;
        QVERIFY(shownAndActive(w));
        maker::PlaneView* plane = w.plane();
        auto* shown = w.findChild<QLabel*>(QStringLiteral("cursorPoint"));
        QVERIFY(shown);
        QCOMPARE(plane->cursorPoint(), Point::whole(0, 0));
        QCOMPARE(shown->text(), QStringLiteral("(0; 0)"));
        QCOMPARE(plane->accessibleName(), QStringLiteral("Coordinate plane"));
        QCOMPARE(plane->accessibleDescription(), QStringLiteral("Cursor at (0; 0): nothing is drawn here."));

        QTest::keyClick(plane, Qt::Key_Space);
        QCOMPARE(plane->announcement(), QStringLiteral("Point (0; 0) added to line 1."));
        QCOMPARE(plane->accessibleDescription(),
                 QStringLiteral("Cursor at (0; 0): a point of line 1; the open line ends here."));
        QTest::keyClick(plane, Qt::Key_Space);
        QCOMPARE(plane->announcement(), QStringLiteral("Nothing added at (0; 0)."));
        QTest::keyClick(plane, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(plane, Qt::Key_Down);
        QCOMPARE(shown->text(), QStringLiteral("(5; \u22121)"));
        QTest::keyClick(plane, Qt::Key_Space);
        QTest::keyClick(plane, Qt::Key_Return);
        QCOMPARE(plane->announcement(), QStringLiteral("Line 1 ended."));
        // On the segment from (0; 0) to (5; −1), between grid points of it only.
        for (int i = 0; i < 5; ++i) QTest::keyClick(plane, Qt::Key_Left);
        QCOMPARE(plane->accessibleDescription(), QStringLiteral("Cursor at (0; \u22121): nothing is drawn here."));
        for (int i = 0; i < 5; ++i) QTest::keyClick(plane, Qt::Key_Right);
        QTest::keyClick(plane, Qt::Key_Up);
        QVERIFY(action(w, "&Half units"));
        action(w, "&Half units")->trigger();
        for (int i = 0; i < 5; ++i) QTest::keyClick(plane, Qt::Key_Left);  // half a unit each
        QCOMPARE(plane->accessibleDescription(), QStringLiteral("Cursor at (2,5; 0): nothing is drawn here."));
        QTest::keyClick(plane, Qt::Key_Down);
        QCOMPARE(plane->accessibleDescription(),
                 QStringLiteral("Cursor at (2,5; \u22120,5): a segment of line 1 passes here."));
        action(w, "&Half units")->trigger();
        QCOMPARE(plane->cursorPoint(), Point::whole(2, 0));
        for (int i = 0; i < 3; ++i) QTest::keyClick(plane, Qt::Key_Right);
        QTest::keyClick(plane, Qt::Key_Down);
        QCOMPARE(shown->text(), QStringLiteral("(5; \u22121)"));
        for (int i = 0; i < 5; ++i) QTest::keyClick(plane, Qt::Key_Left);
        QTest::keyClick(plane, Qt::Key_Up);
        QTest::keyClick(plane, Qt::Key_Space);
        QTest::keyClick(plane, Qt::Key_Space);  // the open end: nothing
        QCOMPARE(plane->accessibleDescription(),
                 QStringLiteral("Cursor at (0; 0): a point of lines 1, 2; the open line ends here."));
        QTest::keyClick(plane, Qt::Key_Delete);
        QCOMPARE(plane->announcement(), QStringLiteral("Point (0; 0) removed."));
        QCOMPARE(plane->accessibleDescription(), QStringLiteral("Cursor at (0; 0): a point of line 1."));
        QTest::keyClick(plane, Qt::Key_Right);
        QTest::keyClick(plane, Qt::Key_Delete);
        QCOMPARE(plane->announcement(), QStringLiteral("No point at (1; 0) to remove."));
        QCOMPARE(w.editor().picture().lines.size(), std::size_t(1));

        // To the corner of B and no further, the plane grown to hold it.
        for (int i = 0; i < 12; ++i) QTest::keyClick(plane, Qt::Key_Up, Qt::ShiftModifier);
        for (int i = 0; i < 12; ++i) QTest::keyClick(plane, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(plane->cursorPoint(), Point::whole(-21, 16));
        QCOMPARE(plane->layout(), records::Layout::B);
        // Back inside C, the plane is the one the sheet gets again.
        for (int i = 0; i < 4; ++i) QTest::keyClick(plane, Qt::Key_Right, Qt::ShiftModifier);
        for (int i = 0; i < 2; ++i) QTest::keyClick(plane, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(plane->cursorPoint(), Point::whole(-1, 6));
        QCOMPARE(plane->layout(), records::Layout::C);

        // Half units: half a step; turned off, the cursor goes to a whole point.
        QAction* half = action(w, "&Half units");
        QVERIFY(half);
        half->trigger();
        QTest::keyClick(plane, Qt::Key_Right);
        QCOMPARE(shown->text(), QStringLiteral("(\u22120,5; 6)"));
        half->trigger();
        QVERIFY(!w.editor().picture().halfUnits);
        QCOMPARE(plane->cursorPoint(), Point::whole(0, 6));
        QCOMPARE(shown->text(), QStringLiteral("(0; 6)"));
        BoxAnswers discard(QMessageBox::Discard);
        w.close();
    }

    // The cursor is drawn over the plane while the plane has the keyboard,
    // and never into the drawing that the window reads back.
    void theCursorIsNeverInTheDrawing() {
        maker::MakerWindow w;
        w.addPoint(Point::whole(0, 0));
        w.addPoint(Point::whole(4, 0));
        QVERIFY(shownAndActive(w));
        maker::PlaneView* plane = w.plane();
        QVERIFY(plane->hasFocus());
        const QImage drawing = plane->image().copy();
        const QPoint edge = plane->pixelOf(Point::whole(0, 0)) + QPoint(9, 3);
        const QRgb blue = qRgb(0, 114, 178);
        QCOMPARE(plane->grab().toImage().pixel(edge), blue);
        QVERIFY(drawing.pixel(edge) != blue);
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}) QTest::keyClick(plane, k);
        QVERIFY(plane->image() == drawing);
        w.equationList()->setFocus();
        QCOMPARE(plane->grab().toImage().pixel(edge), drawing.pixel(edge));
        BoxAnswers discard(QMessageBox::Discard);
        w.close();
    }

    // The colour menus begin with colours a pupil with a colour-vision
    // deficiency still tells apart, which the sixteen-colour palette's are
    // not; picking one colours the line.
    void thePaletteBeginsWithColoursThatStayApart() {
        maker::MakerWindow w;
        QMenu* menu = nullptr;
        for (QMenu* m : w.findChildren<QMenu*>())
            if (m->title() == QLatin1String("Se&gment colour")) menu = m;
        QVERIFY(menu);
        QList<QColor> first, classic;
        QAction* orange = nullptr;
        bool past = false;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) past = true;
            else if (a->data().isValid()) (past ? classic : first) << a->data().value<QColor>();
            if (a->text() == QLatin1String("Orange")) orange = a;
        }
        QCOMPARE(first.size(), 8);
        QCOMPARE(classic.size(), 16);
        // About the difference of two colours side by side that anyone sees at a glance.
        QVERIFY2(leastApartForDeficientSight(first) > 15,
                 qPrintable(QString::number(leastApartForDeficientSight(first))));
        QVERIFY(leastApartForDeficientSight(classic) < 15);
        // The black-and-white worksheet's legend names each by a name of its own.
        QStringList names;
        for (const QColor& c : first)
            names << worksheet::colourName({std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())});
        names.removeDuplicates();
        QCOMPARE(names.size(), first.size());

        w.addPoint(Point::whole(0, 0));
        w.addPoint(Point::whole(4, 0));
        QVERIFY(orange);
        orange->trigger();
        QCOMPARE(w.editor().picture().lines[0].style.segment, (records::Rgb{230, 159, 0}));
        QCOMPARE(w.plane()->image().pixel(w.plane()->pixelOf(Point::whole(2, 0))), qRgb(230, 159, 0));
    }

    // Shown, the line styles are the black-and-white worksheet's: the most
    // used colour solid, the next dashed; hidden, the plane is as before.
    void lineStylesShowBesideColour() {
        maker::MakerWindow w;
        for (Point p : {Point::whole(0, 0), Point::whole(6, 0), Point::whole(6, 6), Point::whole(0, 6)}) w.addPoint(p);
        w.editor().style.segment = {0, 114, 178};
        action(w, "&End the line")->trigger();
        w.addPoint(Point::whole(0, -3));
        w.addPoint(Point::whole(6, -3));
        QAction* styles = action(w, "Show line &styles");
        QVERIFY(styles);
        styles->trigger();
        const QImage& shown = w.plane()->image();
        // Along a segment, away from the dots at its ends.
        const auto along = [&](Point a, Point b) {
            QList<QRgb> out;
            const QPoint pa = w.plane()->pixelOf(a), pb = w.plane()->pixelOf(b);
            for (int x = std::min(pa.x(), pb.x()) + 6; x <= std::max(pa.x(), pb.x()) - 6; ++x)
                out << shown.pixel(x, pa.y());
            return out;
        };
        const QList<QRgb> most = along(Point::whole(0, 6), Point::whole(6, 6)),
                          next = along(Point::whole(0, -3), Point::whole(6, -3));
        QVERIFY(!most.isEmpty());
        QCOMPARE(most.count(qRgb(255, 0, 255)), most.size());
        const auto blue = next.count(qRgb(0, 114, 178));
        QVERIFY2(blue > next.size() / 3 && blue < next.size() - 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(blue).arg(next.size())));
        // Drawing on keeps them, the equations as ever.
        w.addPoint(Point::whole(6, -6));
        QVERIFY(along(Point::whole(0, -3), Point::whole(6, -3)).count(qRgb(0, 114, 178)) < next.size() - 4);
        QCOMPARE(w.equationList()->count(), 5);
        action(w, "&Undo")->trigger();
        styles->trigger();
        maker::PlaneView solid;
        solid.render(w.editor().picture(), w.plane()->layout(), w.editor().openLine());
        QVERIFY(w.plane()->image() == solid.image());
    }

    void undoneToItsFileItCountsAsSaved() {
        QTemporaryDir dir;
        maker::MakerWindow w;
        w.addPoint(Point::whole(0, 0));
        w.addPoint(Point::whole(2, 1));
        QVERIFY(marked(w));
        QVERIFY(w.saveTo(dir.filePath("s.tochkograf.toml")));
        QVERIFY(!marked(w));
        QAction* undo = action(w, "&Undo");
        QAction* redo = action(w, "&Redo");
        QVERIFY(undo && redo);
        w.addPoint(Point::whole(4, 4));
        QVERIFY(marked(w));
        undo->trigger();
        QVERIFY(!marked(w));
        undo->trigger();
        QVERIFY(marked(w));
        redo->trigger();
        QVERIFY(!marked(w));
        // A different change in the place of the one undone is not saved,
        // and closing asks.
        undo->trigger();
        w.addPoint(Point::whole(3, 0));
        QVERIFY(marked(w));
        BoxAnswers boxes(QMessageBox::Cancel);
        QVERIFY(!w.close());
        QCOMPARE(boxes.texts, QStringList{"The picture has changed. Save it?"});
    }
};

QTEST_MAIN(MakerWindowTest)
#include "maker_window_test.moc"
