// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/ui/maker_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>
#include <QToolBar>
#include <utility>

#include "engine/window.h"
#include "maker/equations.h"
#include "maker/fromsheet.h"
#include "maker/points_list.h"
#include "maker/make_sheet.h"
#include "maker/ui/equationrow.h"
#include "sheetfile/extension.h"
#include "suite/folder.h"
#include "worksheet/pdf.h"
#include "maker/ui/planeview.h"
#include "maker/ui/text_input.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"
#include "builtin/sheets.h"

namespace maker {
namespace {

// The editor's picture keeps its text as std::string; it is read here as UTF-8, so Cyrillic titles
// and headings reach the widgets whole.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The plane the sheet will get, so that the drawing looks as the exercise
// will; B, which holds every point, where no layout holds them all.
ex::Layout shownLayout(const Picture& p) { return layoutFor(p).value_or(ex::Layout::B); }

QIcon swatch(ex::Rgb c) {
    QPixmap pm(16, 16);
    pm.fill(QColor(c.r, c.g, c.b));
    return QIcon(pm);
}

}  // namespace

// The plane view and the list only show what editor_ holds. The hooks below turn mouse actions
// into edits, and changed() then brings the widgets up to date. buildMenus() has to run before the
// changed() at the end, which uses undo_, redo_ and half_.
MakerWindow::MakerWindow(QWidget* parent) : QMainWindow(parent) {
    auto* centre = new QWidget(this);
    auto* row = new QHBoxLayout(centre);
    plane_ = new PlaneView(centre);
    list_ = new QListWidget(centre);
    list_->setMinimumWidth(260);
    // One height for every row: otherwise each added equation lays out the
    // whole list again, and a point costs more the more there are.
    list_->setUniformItemSizes(true);
    // The list does not take ownership of its delegate; having the list as its parent is what
    // deletes it.
    list_->setItemDelegate(new EquationRow(list_));
    row->addWidget(plane_, 0, Qt::AlignTop);
    row->addWidget(list_, 1);
    setCentralWidget(centre);

    plane_->clicked = [this](Point p) { addPoint(p); };
    plane_->ended = [this] {
        editor_.endLine();
        changed();
    };
    plane_->dragged = [this](Point from, Point to) {
        const auto& lines = editor_.picture().lines;
        for (int l = static_cast<int>(lines.size()) - 1; l >= 0; --l)
            for (int i = 0; i < static_cast<int>(lines[l].points.size()); ++i)
                if (lines[l].points[i] == from && editor_.movePoint(l, i, to)) return changed();
    };
    // Goes backwards within a line too, unlike dragging. In an outline whose point 4 closes it
    // onto point 0, that corner is tried as point 4 first, so the closing side goes before the
    // start does.
    plane_->removed = [this](Point p) {
        const auto& lines = editor_.picture().lines;
        for (int l = static_cast<int>(lines.size()) - 1; l >= 0; --l)
            for (int i = static_cast<int>(lines[l].points.size()) - 1; i >= 0; --i)
                if (lines[l].points[i] == p && editor_.deletePoint(l, i)) return changed();
    };

    buildMenus();
    // Each change starts the timer again, so the recovery file is written once the edits have
    // paused for a second and a half, not at every click.
    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(1500);
    connect(&recoveryTimer_, &QTimer::timeout, this, &MakerWindow::writeRecovery);
    changed();
}

MakerWindow::~MakerWindow() = default;

void MakerWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QToolBar* bar = addToolBar(tr("Picture"));
    bar->setObjectName(QStringLiteral("toolbar"));
    // Gives back the action so that the caller can keep it for the toolbar or for later enabling;
    // with no key given, it gets no shortcut.
    auto add = [&](QMenu* menu, const QString& text, auto slot, QKeySequence key = {}) {
        QAction* a = menu->addAction(text, this, slot);
        if (!key.isEmpty()) a->setShortcut(key);
        return a;
    };
    // The revision is taken after the replacement, so that the empty picture counts as saved, and
    // before changed(), which compares the two and drops a recovery file this window kept.
    add(file, tr("&New"), [this] {
        if (!maybeSave()) return;
        editor_.replace({});
        path_.clear();
        savedRevision_ = editor_.revision();
        changed();
    }, QKeySequence::New);
    add(file, tr("&Open…"), [this] { openDialog(); }, QKeySequence::Open);
    QMenu* builtins = file->addMenu(tr("Open a &built-in picture"));
    // Filled when first opened: the names come from the nine sheets, and
    // reading them all would cost every start a third of its time.
    connect(builtins, &QMenu::aboutToShow, this, [this, builtins] {
        // The signal comes at every opening of the menu; without this test the names would be
        // added again each time.
        if (!builtins->isEmpty()) return;
        for (const ex::Sheet* s : builtin::all()) {
            // The action holds a bare pointer, so the built-in sheets have to outlive the menu.
            builtins->addAction(QString::fromUtf8(s->program), this, [this, s] {
                if (!maybeSave()) return;
                editor_.replace(pictureOf(*s));
                path_.clear();
                changed();
            });
        }
    });
    add(file, tr("&Save"), [this] { save(); }, QKeySequence::Save);
    add(file, tr("Save &as…"), [this] { saveAs(); }, QKeySequence::SaveAs);
    add(file, tr("Save as points &list…"), [this] { exportPoints(); });
    file->addSeparator();
    // Written with this-> because the action being declared has the same name and would hide the
    // method.
    QAction* print = add(file, tr("&Print…"), [this] { this->print(); }, QKeySequence::Print);
    file->addSeparator();
    // Goes through closeEvent(), so quitting asks about unsaved changes just as closing the window
    // does.
    add(file, tr("&Quit"), [this] { close(); }, QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    undo_ = add(edit, tr("&Undo"), [this] { if (editor_.undo()) changed(); }, QKeySequence::Undo);
    redo_ = add(edit, tr("&Redo"), [this] { if (editor_.redo()) changed(); }, QKeySequence::Redo);
    edit->addSeparator();
    QAction* end = add(edit, tr("&End the line"), [this] { editor_.endLine(); changed(); });
    // Return and the keypad's Enter are different keys to Qt, and add() sets only one.
    end->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    add(edit, tr("&Delete the line"), [this] {
        if (editor_.deleteLine(currentLine())) changed();
    }, QKeySequence(Qt::CTRL | Qt::Key_Delete));

    QMenu* picture = menuBar()->addMenu(tr("&Picture"));
    // Trimmed before it is stored, so a title of spaces alone becomes an empty one. The heading
    // and the closing message are treated alike.
    add(picture, tr("&Title…"), [this] {
        const auto t = askText(this, tr("Title"), tr("Title of the picture:"), q(editor_.picture().title));
        if (t && editor_.setTitle(t->trimmed().toStdString())) changed();
    });
    add(picture, tr("&Heading over the line…"), [this] {
        const int line = currentLine();
        if (line < 0) return;
        const auto t = askText(this, tr("Heading"), tr("Heading over the line's equations (empty: none):"),
                               q(editor_.picture().lines[line].heading));
        if (t && editor_.setHeading(line, t->trimmed().toStdString())) changed();
    });
    // The count is a ceiling, as a heading also opens a step. Seven equations under no heading, at
    // 3 a step, are first grouped as 3, 3 and 1; steps() may then move some to an earlier step.
    add(picture, tr("Equations per &step…"), [this] {
        bool ok = false;
        const int n = QInputDialog::getInt(this, tr("Steps"), tr("Equations one step reveals:"), editor_.picture().perStep, 1, 10, 1, &ok);
        if (ok && editor_.setPerStep(n)) changed();
    });
    add(picture, tr("&Closing message…"), [this] {
        const auto t = askText(this, tr("Closing message"), tr("Shown when the picture is done (empty: none):"),
                               q(editor_.picture().closing));
        if (t && editor_.setClosing(t->trimmed().toStdString())) changed();
    });
    QMenu* plane = picture->addMenu(tr("&Plane"));
    auto* planes = new QActionGroup(this);
    const std::pair<QString, std::optional<ex::Layout>> choices[] = {
        {tr("Automatic"), std::nullopt}, {QStringLiteral("A"), ex::Layout::A}, {QStringLiteral("B"), ex::Layout::B}, {QStringLiteral("C"), ex::Layout::C}};
    for (const auto& [name, layout] : choices) {
        // The layout is captured by a copy of its own, since a structured binding cannot be
        // captured by name before C++20.
        QAction* a = plane->addAction(name, this, [this, layout = layout] {
            // The editor also answers false when that plane is already chosen. Comparing with the
            // picture's own layout tells this from a refusal, and only a refusal is reported.
            if (editor_.setLayout(layout)) changed();
            else if (layout != editor_.picture().layout) error(tr("Some point lies outside that plane."));
        });
        a->setCheckable(true);
        a->setChecked(!layout);
        planes->addAction(a);
    }
    // Qt has already flipped the check mark when this runs, so a refusal sets it back to what the
    // picture holds. That does not call the slot again: it follows the user's click, not
    // setChecked().
    half_ = picture->addAction(tr("&Half units"), this, [this](bool on) {
        if (editor_.setHalfUnits(on)) changed();
        else half_->setChecked(editor_.picture().halfUnits);
    });
    half_->setCheckable(true);

    for (bool dot : {false, true}) {
        QMenu* colours = picture->addMenu(dot ? tr("&Dot colour") : tr("Se&gment colour"));
        for (int n = 0; n < 16; ++n) colours->addAction(swatch(ex::palette(n)), tr("Palette %1").arg(n), this, [this, dot, n] { pickColour(dot, n); });
        colours->addAction(tr("Other…"), this, [this, dot] { pickColour(dot, -1); });
    }
    // In steps of one pixel, from 1 to 20: 45 twips are 3 pixels. The editor's own style takes the
    // radius even when there is no line to apply it to.
    add(picture, tr("Dot &radius…"), [this] {
        bool ok = false;
        const int r = QInputDialog::getInt(this, tr("Dot"), tr("Radius of the dots, in twips (15 a pixel):"), editor_.style.radius, 15, 300, 15, &ok);
        if (!ok) return;
        editor_.style.radius = r;
        const int line = currentLine();
        if (line >= 0) {
            Style s = editor_.picture().lines[line].style;
            s.radius = r;
            if (editor_.setStyle(line, s)) changed();
        }
    });

    QAction* tryAction = menuBar()->addAction(tr("Try it"), this, [this] { tryIt(); });
    tryAction->setObjectName(QStringLiteral("try"));
    tryAction->setShortcut(QKeySequence(Qt::Key_F5));
    // The toolbar shares the menu's actions, so changed() greys Undo and Redo in both places at
    // once.
    bar->addAction(undo_);
    bar->addAction(redo_);
    bar->addAction(end);
    bar->addSeparator();
    bar->addAction(tryAction);
    bar->addAction(print);
}

// An entry of 0 or more is a palette number; -1 asks with the colour dialog. Cancelling that
// returns before either style is touched.
void MakerWindow::pickColour(bool dot, int entry) {
    const int line = currentLine();
    ex::Rgb c;
    if (entry >= 0) {
        c = ex::palette(entry);
    } else {
        const ex::Rgb now = dot ? editor_.style.dot : editor_.style.segment;
        const QColor chosen = QColorDialog::getColor(QColor(now.r, now.g, now.b), this);
        if (!chosen.isValid()) return;
        c = {static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()), static_cast<std::uint8_t>(chosen.blue())};
    }
    (dot ? editor_.style.dot : editor_.style.segment) = c;
    if (line < 0) return;
    // A copy of the line's style with one colour replaced, so that its other colour and its radius
    // stay as they were.
    Style s = editor_.picture().lines[line].style;
    (dot ? s.dot : s.segment) = c;
    if (editor_.setStyle(line, s)) changed();
}

// The line being drawn, or else the last one. An empty picture gives -1, which callers test before
// indexing; the size is made an int before the subtraction, as an unsigned zero would wrap round.
int MakerWindow::currentLine() const {
    if (editor_.openLine() >= 0) return editor_.openLine();
    return static_cast<int>(editor_.picture().lines.size()) - 1;
}

void MakerWindow::addPoint(Point p) {
    if (!editor_.addPoint(p)) return;
    changed();
}

// To be called after every edit. A point just appended is drawn on top of what is there and
// changes only the end of the list. Anything else is drawn anew, and so is an appended point that
// makes the automatic choice pick another plane, since every point then changes place.
void MakerWindow::changed() {
    const Picture& p = editor_.picture();
    if (editor_.lastWasAppend() && plane_->layout() == shownLayout(p)) {
        plane_->renderAppend(p, editor_.openLine());
        // A line of n points has n-1 rows, but a single point has one as well: the first point
        // shows "(2;6)", the second puts the segment's equation in its place, and the third adds a
        // row.
        const Equation last = lastEquationOf(p, static_cast<int>(p.lines.size()) - 1);
        // A line of two points had a dot's equation until now.
        if (p.lines.back().points.size() == 2) delete list_->takeItem(list_->count() - 1);
        list_->addItem(q(last.caption));
        list_->scrollToBottom();
    } else {
        plane_->render(p, shownLayout(p), editor_.openLine());
        rebuildList();
    }
    undo_->setEnabled(editor_.canUndo());
    redo_->setEnabled(editor_.canRedo());
    half_->setChecked(p.halfUnits);
    updateTitle();
    if (editor_.revision() != savedRevision_) {
        recoveryTimer_.start();
    } else {
        // Undone back to what the file holds: nothing left to recover. A
        // file this window did not write is left for offerRecovery.
        recoveryTimer_.stop();
        // The flag is cleared as it is read, so one kept file is discarded once.
        if (std::exchange(keptRecovery_, false)) recovery_.discard();
    }
}

// Follows steps(), not the bare drawing order, so the side that closes an outline can stand
// earlier than it was drawn.
void MakerWindow::rebuildList() {
    list_->clear();
    for (const Step& s : steps(editor_.picture())) {
        if (!s.heading.empty()) {
            // An item made with the list as its parent adds itself at the end, which puts the
            // heading above the equations added after it.
            auto* h = new QListWidgetItem(q(s.heading), list_);
            QFont f = h->font();
            f.setBold(true);
            f.setUnderline(true);
            h->setFont(f);
        }
        for (const Equation& e : s.reveals) list_->addItem(q(e.caption));
    }
}

void MakerWindow::updateTitle() {
    const QString name = path_.isEmpty() ? q(editor_.picture().title) : QFileInfo(path_).fileName();
    setWindowTitle(name + (editor_.revision() != savedRevision_ ? QStringLiteral(" *") : QString()) +
                   QStringLiteral(" — ") + QGuiApplication::applicationDisplayName());
}

void MakerWindow::error(const QString& text) {
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text);
}

// Does not ask about unsaved changes; openDialog() does that first. The file is read in full
// before the editor is touched, so a failure leaves the present picture as it was.
bool MakerWindow::open(const QString& path) {
    sheetfile::Error e;
    std::optional<Picture> picture;
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        picture = loadPoints(path, &e);
    } else if (auto sheet = sheetfile::load(path, &e)) {
        picture = pictureOf(sheet->sheet);
    }
    if (!picture) {
        error(e.text());
        return false;
    }
    editor_.replace(std::move(*picture));
    // A points list leaves no path, so Save asks for a name instead of writing a sheet over the
    // list.
    path_ = path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? QString() : path;
    savedRevision_ = editor_.revision();
    changed();
    return true;
}

void MakerWindow::openDialog() {
    if (!maybeSave()) return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), QString(),
                                                      tr("Sheets and points lists (*.tochkograf.toml *.txt);;All files (*)"));
    if (!path.isEmpty()) open(path);
}

// The path and the saved revision change only after the file is written, so after a failure the
// picture still counts as unsaved.
bool MakerWindow::saveTo(const QString& path) {
    QString why;
    const auto made = makeSheet(editor_.picture(), &why);
    if (!made || !sheetfile::save(made->sheet, path, &why)) {
        error(tr("The sheet was not saved: %1").arg(why));
        return false;
    }
    path_ = path;
    savedRevision_ = editor_.revision();
    // Stopped before the file is discarded: a timeout still waiting would write it again.
    recoveryTimer_.stop();
    recovery_.discard();
    updateTitle();
    return true;
}

bool MakerWindow::save() { return path_.isEmpty() ? saveAs() : saveTo(path_); }

// False when the chooser is cancelled. maybeSave() passes that on, and whatever was about to
// replace the picture or close the window is called off.
bool MakerWindow::saveAs() {
    // The user's own folder, which the chooser lists.
    const QString dir = suite::userSheetFolder();
    QDir().mkpath(dir);
    QString path = QFileDialog::getSaveFileName(this, tr("Save the sheet"),
                                                dir + QLatin1Char('/') + q(editor_.picture().title) + QLatin1String(sheetfile::kExtension),
                                                tr("Sheets (*.tochkograf.toml)"));
    if (path.isEmpty()) return false;
    return saveTo(path);
}

// Leaves path_ and the saved revision alone: exporting a list does not count as saving the
// picture.
void MakerWindow::exportPoints() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as points list"), q(editor_.picture().title) + QStringLiteral(".txt"),
                                                      tr("Points lists (*.txt)"));
    QString why;
    if (!path.isEmpty() && !savePoints(editor_.picture(), path, &why)) error(tr("The list was not saved: %1").arg(why));
}

// The sheet is made before a file is asked for, so a picture that cannot become one is reported
// without a needless dialog.
void MakerWindow::print() {
    QString why;
    const auto made = makeSheet(editor_.picture(), &why);
    if (!made) return error(why);
    const QString path = QFileDialog::getSaveFileName(this, tr("Print the worksheet"), q(editor_.picture().title) + QStringLiteral(".pdf"), tr("PDF (*.pdf)"));
    if (!path.isEmpty() && !worksheet::writeWorksheet(made->sheet, path, &why)) error(why);
}

void MakerWindow::tryIt() {
    QString why;
    auto made = makeSheet(editor_.picture(), &why);
    if (!made) return error(why);
    auto* window = new ex::ExerciseWindow(made->sheet);
    // Closing has to destroy the window, not just hide it: destroyed() is what removes its sheet
    // from tried_.
    window->setAttribute(Qt::WA_DeleteOnClose);
    tried_.push_back(std::move(made));
    auto it = std::prev(tried_.end());
    // The iterator is kept while other windows come and go, so tried_ has to be a container whose
    // iterators survive the adding and erasing of other elements.
    connect(window, &QObject::destroyed, this, [this, it] { tried_.erase(it); });
    window->show();
}

void MakerWindow::writeRecovery() {
    QString why;
    // keep() stands first so that it always runs; the other way round, a flag already set would
    // skip the writing. A failure leaves the flag as it was, as an earlier file may still be
    // there.
    keptRecovery_ = recovery_.keep(editor_.picture(), &why) || keptRecovery_;
}

void MakerWindow::offerRecovery() {
    auto picture = recovery_.pending();
    if (!picture) return recovery_.discard();
    const auto answer = QMessageBox::question(this, QGuiApplication::applicationDisplayName(),
                                              tr("A picture was not saved when the maker last ended. Restore it?"));
    // Closing the question without an answer counts as No, and the kept picture is dropped.
    if (answer != QMessageBox::Yes) return recovery_.discard();
    editor_.replace(std::move(*picture));
    path_.clear();
    savedRevision_ = -1;               // restored, but saved nowhere yet
    keptRecovery_ = true;
    changed();
}

// True means the caller may go on to replace or close the picture. After Save that holds only if
// the file was really written.
bool MakerWindow::maybeSave() {
    if (editor_.revision() == savedRevision_) return true;
    const auto answer = QMessageBox::question(this, QGuiApplication::applicationDisplayName(),
                                              tr("The picture has changed. Save it?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) return save();
    return answer == QMessageBox::Discard;
}

// An ignored event keeps the window open. Otherwise the picture was saved or given up, so the
// timer is stopped and the recovery file removed, leaving nothing to offer at the next start.
void MakerWindow::closeEvent(QCloseEvent* event) {
    if (!maybeSave()) return event->ignore();
    recoveryTimer_.stop();
    recovery_.discard();
    event->accept();
}

}  // namespace maker
