// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the maker's start-up: a QMainWindow with the maker's menus,
// tool bar, equation list and plane image, and nothing behind them: no
// editor, no translations, no recovery file, actions that do nothing.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include "engine/canvas.h"
#include "engine/plane.h"
#include "makerui/palette.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    QMenu* file = w.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* t : {"&New", "&Open…"}) file->addAction(QString::fromUtf8(t));
    QMenu* builtins = file->addMenu(QStringLiteral("Open a &built-in picture"));
    for (const char* t :
         {"Краб", "Динозавр", "Redezoz", "Вельмор", "Dazerer", "Ruzivazu", "Собака", "Дельфин", "Поросенок"})
        builtins->addAction(QString::fromUtf8(t));
    for (const char* t : {"&Save", "Save &as…", "Save as points &list…"}) file->addAction(QString::fromUtf8(t));
    file->addSeparator();
    QAction* print = file->addAction(QStringLiteral("&Print…"));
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
    for (const char* t : {"Automatic", "A", "B", "C"}) plane->addAction(QString::fromUtf8(t))->setCheckable(true);
    picture->addAction(QStringLiteral("&Half units"))->setCheckable(true);
    for (const char* t : {"Se&gment colour", "&Dot colour"}) {
        QMenu* colours = picture->addMenu(QString::fromUtf8(t));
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
    QAction* tryIt = w.menuBar()->addAction(QStringLiteral("Try it"));
    QToolBar* bar = w.addToolBar(QStringLiteral("Picture"));
    bar->addAction(undo);
    bar->addAction(redo);
    bar->addAction(end);
    bar->addSeparator();
    bar->addAction(tryIt);
    bar->addAction(print);
    undo->setEnabled(false);
    redo->setEnabled(false);

    // The plane of the maker's start, drawn as the exercises draw it.
    const engine::PlaneGeometry& g = engine::planeGeometry(records::Layout::C);
    engine::Canvas canvas({g.right + 300, g.bottom + 240}, records::kDefaultBackground);
    engine::drawPlane(canvas, records::Layout::C);
    auto* centre = new QWidget(&w);
    auto* row = new QHBoxLayout(centre);
    auto* image = new QLabel(centre);
    image->setPixmap(QPixmap::fromImage(canvas.image()));
    auto* list = new QListWidget(centre);
    list->setMinimumWidth(260);
    row->addWidget(image, 0, Qt::AlignTop);
    row->addWidget(list, 1);
    w.setCentralWidget(centre);
    w.setWindowTitle(QStringLiteral("Рисунок — Конструктор рисунков"));
    w.show();
    return QApplication::exec();
}
