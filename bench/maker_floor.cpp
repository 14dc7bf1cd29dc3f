// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the maker's start-up: a QMainWindow with the maker's menus,
// tool bar, equation list, plane image with its axis numbers and status
// bar, painted the cheapest way, and nothing behind them: no editor, no
// translations, no recovery file, actions that do nothing.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

#include "engine/canvas.h"
#include "engine/fonts.h"
#include "engine/plane.h"
#include "makerui/palette.h"

// Builds one window in a single pass through main: menus, tool bar, the plane as an image, then
// the central widget and status bar. Only when all of it stands is the window shown and the event
// loop entered. QAction pointers kept while the menus are filled go onto the tool bar as well, so
// both places share one action. The plane passes from an engine::Canvas to a QImage, gets its
// numbers from a QPainter and ends as the pixmap of a label.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Declared after app, so it is destroyed before it: no widget may outlive the QApplication.
    QMainWindow w;
    QMenu* file = w.menuBar()->addMenu(QStringLiteral("&File"));
    // The ellipsis is not ASCII, so the bytes are decoded as UTF-8 explicitly.
    for (const char* t : {"&New", "&Open…"}) file->addAction(QString::fromUtf8(t));
    QMenu* builtins = file->addMenu(QStringLiteral("Open a &built-in picture"));
    for (const char* t :
         {"Краб", "Динозавр", "Redezoz", "Вельмор", "Dazerer", "Ruzivazu", "Собака", "Дельфин", "Поросенок"})
        builtins->addAction(QString::fromUtf8(t));
    for (const char* t : {"&Save", "Save &as…", "Save as points &list…"}) file->addAction(QString::fromUtf8(t));
    file->addSeparator();
    QAction* print = file->addAction(QStringLiteral("&Print…"));
    file->addAction(QStringLiteral("Save as P&DF…"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Quit"));
    QMenu* edit = w.menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* undo = edit->addAction(QStringLiteral("&Undo"));
    QAction* redo = edit->addAction(QStringLiteral("&Redo"));
    edit->addSeparator();
    QAction* end = edit->addAction(QStringLiteral("&End the line"));
    edit->addAction(QStringLiteral("&Delete the line"));
    QMenu* picture = w.menuBar()->addMenu(QStringLiteral("&Picture"));
    for (const char* t : {"&Title…", "&Heading over the line…", "Equations per &step…", "&Closing message…"})
        picture->addAction(QString::fromUtf8(t));
    QMenu* plane = picture->addMenu(QStringLiteral("&Plane"));
    // addAction returns the new action, so it can be made checkable in place; none starts out
    // checked.
    for (const char* t : {"Automatic", "A", "B", "C"}) plane->addAction(QString::fromUtf8(t))->setCheckable(true);
    picture->addAction(QStringLiteral("&Half units"))->setCheckable(true);
    for (const char* t : {"Se&gment colour", "&Dot colour"}) {
        QMenu* colours = picture->addMenu(QString::fromUtf8(t));
        // The enclosing loop runs twice, so every swatch is painted once for each of the two
        // colour menus.
        for (const maker::NamedColour& c : maker::kApartColours) {
            QPixmap pm(16, 16);
            pm.fill(QColor(c.rgb.r, c.rgb.g, c.rgb.b));
            colours->addAction(QIcon(pm), QString::fromUtf8(c.name));
        }
        colours->addSeparator();
        for (int n = 0; n < 16; ++n) {
            QPixmap pm(16, 16);
            pm.fill(QColor(records::palette(n).r, records::palette(n).g, records::palette(n).b));
            colours->addAction(QIcon(pm), QStringLiteral("Palette %1").arg(n));
        }
        colours->addAction(QStringLiteral("Other…"));
    }
    picture->addAction(QStringLiteral("Dot &radius…"));
    picture->addAction(QStringLiteral("Show line &styles"))->setCheckable(true);
    // Added to the menu bar itself, so it is an entry without a menu below it; the tool bar shows
    // the same action.
    QAction* tryIt = w.menuBar()->addAction(QStringLiteral("Try it"));
    QToolBar* bar = w.addToolBar(QStringLiteral("Picture"));
    bar->addAction(undo);
    bar->addAction(redo);
    bar->addAction(end);
    bar->addSeparator();
    bar->addAction(tryIt);
    bar->addAction(print);
    // Disabling the action greys out its menu entry and its tool button together.
    undo->setEnabled(false);
    redo->setEnabled(false);

    // The plane of the maker's start, drawn as the exercises draw it.
    const engine::PlaneGeometry& g = engine::planeGeometry(records::Layout::C);
    // The image extends past the plane's right and bottom edges by these margins, given in the
    // units of the geometry.
    engine::Canvas canvas({g.right + 300, g.bottom + 240}, records::kDefaultBackground);
    engine::drawPlane(canvas, records::Layout::C);
    // Its axis numbers, in their face, written once into the image.
    QImage drawn = canvas.image();
    {
        // The inner block ends the painter before the image is converted to a pixmap below.
        QPainter p(&drawn);
        // Each label brings its own font and a rectangle in record units, which pixelOf turns into
        // pixels; any alignment but Centre is drawn from the left.
        for (const records::StaticLabel& l : engine::axisNumbers(records::Layout::C)) {
            p.setFont(engine::toQFont(l.font));
            p.drawText(QRect(records::pixelOf(l.at.x), records::pixelOf(l.at.y), records::pixelOf(l.size.width),
                             records::pixelOf(l.size.height)),
                       Qt::AlignTop | Qt::TextSingleLine |
                           (l.align == records::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft),
                       QString::fromUtf8(l.caption));
        }
    }
    auto* centre = new QWidget(&w);
    // Constructed with centre as its parent, the layout installs itself there.
    auto* row = new QHBoxLayout(centre);
    auto* image = new QLabel(centre);
    image->setPixmap(QPixmap::fromImage(drawn));
    auto* list = new QListWidget(centre);
    list->setMinimumWidth(260);
    // Stretch 0 here against 1 for the list: extra width goes to the list, and the image stays at
    // the top.
    row->addWidget(image, 0, Qt::AlignTop);
    row->addWidget(list, 1);
    w.setCentralWidget(centre);
    // The status bar, where the maker shows the cursor's and the pointer's
    // points: empty at the start.
    w.statusBar()->addPermanentWidget(new QLabel(&w));
    w.statusBar()->addPermanentWidget(new QLabel(&w));
    w.setWindowTitle(QStringLiteral("Рисунок — Конструктор рисунков"));
    w.show();
    return QApplication::exec();
}
