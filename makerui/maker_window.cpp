// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makerui/maker_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <utility>

#include "engine/window.h"
#include "maker/step_equations.h"
#include "maker/fromsheet.h"
#include "maker/points_list.h"
#include "maker/make_sheet.h"
#include "makerui/palette.h"
#include "makerui/equationrow.h"
#include "sheetfile/extension.h"
#include "suite/folder.h"
#include "suite/printing.h"
#include "engine/answer_key.h"
#include "worksheet/print_colours.h"
#include "worksheet/pdf.h"
#include "makerui/plane_accessible.h"
#include "makerui/planeview.h"
#include "makerui/scroll_bar_style.h"
#include "makerui/text_input.h"
#include "notation/caption.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"
#include "builtin/sheets.h"

namespace maker {
namespace {

// Runs the drawing window around editor_, whose picture is the one source that the plane, the list
// and the title are drawn from. Actions ask the editor for a change and then call changed(), which
// brings the widgets and the recovery timer into line. New, opened, built-in and recovered
// pictures come in through replacePicture(), and sheets to save, print or try are built by
// makeSheet(). While the picture is modified a single-shot timer writes it to the recovery file,
// which is dropped after a save, an undo back to the saved state or an accepted close.
QString q(const std::string& s) { return QString::fromStdString(s); }

// The plane the sheet will get, so that the drawing looks as the exercise
// will; B, which holds every point, where no layout holds them all. Where
// the picture is set to no plane, one large enough for the keyboard's
// cursor too, so that the keyboard reaches every point a click reaches.
records::Layout shownLayout(const Picture& p, Point cursor) {
    // layoutFor() gives no value where no layout fits, and B then stands in.
    const records::Layout picture = layoutFor(p).value_or(records::Layout::B);
    if (p.layout || holds(picture, cursor)) return picture;
    // A picture that fits C with the cursor outside C gets A if A holds the cursor, or else B. A
    // picture that already needs A goes straight to B.
    return picture == records::Layout::C && holds(records::Layout::A, cursor) ? records::Layout::A : records::Layout::B;
}

// Whether a segment of the line passes through the point between its ends.
bool passesThrough(const std::vector<Point>& line, Point at) {
    // Starts at the second point, so a line of one point, or none, has no segment and gives false.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point a = line[i - 1], b = line[i];
        // Zero when the three points lie on one straight line. From (0, 0) to (4, 2), the point
        // (2, 1) gives 4·1 − 2·2 = 0.
        const long cross = long(b.x2 - a.x2) * (at.y2 - a.y2) - long(b.y2 - a.y2) * (at.x2 - a.x2);
        // The box is needed as well: (6, 3) also gives zero for that segment but lies beyond its
        // end, as 6 > 4. The ends themselves pass; showCursor() looks for the line's own points
        // first, so it is left with true crossings.
        if (cross == 0 && std::min(a.x2, b.x2) <= at.x2 && at.x2 <= std::max(a.x2, b.x2) &&
            std::min(a.y2, b.y2) <= at.y2 && at.y2 <= std::max(a.y2, b.y2))
            return true;
    }
    return false;
}

// A point that bookPoint() cannot write becomes an empty string.
QString point(Point p) { return q(notation::bookPoint(p.plane()).value_or(std::string())); }

// The point just added was there before: its segment may close an outline,
// and its equation then joins an earlier step, so the list is made anew.
bool endsOnADrawnPoint(const Picture& p) {
    // Needs at least one line, and a point in the last one. changed() asks only after
    // lastWasAppend() has said yes.
    const Point end = p.lines.back().points.back();
    for (std::size_t l = 0; l < p.lines.size(); ++l) {
        const auto& points = p.lines[l].points;
        // The last line is searched without its final entry, which is the new point itself and
        // would always be found. With five points in that line, the first four are searched;
        // earlier lines are searched whole.
        const std::size_t n = l + 1 == p.lines.size() ? points.size() - 1 : points.size();
        if (std::find(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(n), end) !=
            points.begin() + static_cast<std::ptrdiff_t>(n))
            return true;
    }
    return false;
}

QIcon swatch(records::Rgb c) {
    QPixmap pm(16, 16);
    pm.fill(QColor(c.r, c.g, c.b));
    return QIcon(pm);
}

}  // namespace

QString MakerWindow::programName() { return tr("Picture maker"); }

MakerWindow::MakerWindow(const QString& recoveryFolder, QWidget* parent)
    : QMainWindow(parent), recovery_(recoveryFolder) {
    auto* centre = new QWidget(this);
    auto* row = new QHBoxLayout(centre);
    plane_ = new PlaneView(centre);
    list_ = new QListWidget(centre);
    list_->setMinimumWidth(260);
    // One height for every row: otherwise each added equation lays out the
    // whole list again, and a point costs more the more there are.
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new EquationRow(list_));
    // Its bar moves at every added equation once the list is full.
    if (QStyle* barStyle = makeScrollBarStyle(this)) list_->verticalScrollBar()->setStyle(barStyle);
    // The stretch factors give the spare width to the list, while the plane keeps to the top.
    row->addWidget(plane_, 0, Qt::AlignTop);
    row->addWidget(list_, 1);
    setCentralWidget(centre);

    connect(plane_, &PlaneView::clicked, this, &MakerWindow::addPoint);
    connect(plane_, &PlaneView::dragged, this, &MakerWindow::movePoint);
    connect(plane_, &PlaneView::rightClicked, this, &MakerWindow::deletePoint);
    connect(plane_, &PlaneView::doubleClicked, this, &MakerWindow::endLine);
    connect(plane_, &PlaneView::pointerMoved, this, &MakerWindow::showPointer);
    connect(plane_, &PlaneView::cursorMoved, this, &MakerWindow::showCursor);
    installPlaneAccessible();
    plane_->setAccessibleName(tr("Coordinate plane"));

    // Where the pointer is, as the points lists write it: "(3; −2)".
    pointer_ = new QLabel(this);
    pointer_->setObjectName(QStringLiteral("pointerPoint"));
    // Room for a long text from the start, so that the labels do not shift as the pointer moves.
    pointer_->setMinimumWidth(pointer_->fontMetrics().horizontalAdvance(QStringLiteral("(−10,5; −10,5)")));
    // Where the keyboard's cursor is, the same way, before it.
    cursor_ = new QLabel(this);
    cursor_->setObjectName(QStringLiteral("cursorPoint"));
    cursor_->setToolTip(tr("The keyboard's cursor: arrows move it, Space adds its point, Delete removes it"));
    cursor_->setMinimumWidth(pointer_->minimumWidth());
    statusBar()->addPermanentWidget(cursor_);
    statusBar()->addPermanentWidget(pointer_);

    // The menus take the finished actions and the contents of the action groups, so the actions
    // have to exist first.
    createActions();
    createMenus();

    // Started by the first change after a write and not restarted by the
    // ones that follow, so that steady drawing is kept as well.
    recoveryTimer_.setSingleShot(true);
    // Qt's default coarse timer may be some per cent off its interval.
    recoveryTimer_.setTimerType(Qt::PreciseTimer);
    recoveryTimer_.setInterval(kRecoveryLatencyMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, &MakerWindow::writeRecovery);
    // Draws the empty picture and sets the first state of the actions and the title. It uses the
    // labels, the actions and the timer, so it can only come after all of them are made.
    changed();
    plane_->setFocus();
}

MakerWindow::~MakerWindow() = default;

// The actions belong to the window, not to a menu. The menus and the tool bar show the same
// objects, so enabling or checking one here shows in both places.
void MakerWindow::createActions() {
    newAct_ = new QAction(tr("&New"), this);
    newAct_->setShortcut(QKeySequence::New);
    connect(newAct_, &QAction::triggered, this, &MakerWindow::newFile);

    openAct_ = new QAction(tr("&Open…"), this);
    openAct_->setShortcut(QKeySequence::Open);
    connect(openAct_, &QAction::triggered, this, &MakerWindow::openFile);

    saveAct_ = new QAction(tr("&Save"), this);
    saveAct_->setShortcut(QKeySequence::Save);
    connect(saveAct_, &QAction::triggered, this, &MakerWindow::save);

    saveAsAct_ = new QAction(tr("Save &as…"), this);
    saveAsAct_->setShortcut(QKeySequence::SaveAs);
    connect(saveAsAct_, &QAction::triggered, this, &MakerWindow::saveAs);

    exportAct_ = new QAction(tr("Save as points &list…"), this);
    connect(exportAct_, &QAction::triggered, this, &MakerWindow::exportPoints);

    printAct_ = new QAction(tr("&Print…"), this);
    printAct_->setShortcut(QKeySequence::Print);
    connect(printAct_, &QAction::triggered, this, &MakerWindow::print);

    pdfAct_ = new QAction(tr("Save as P&DF…"), this);
    connect(pdfAct_, &QAction::triggered, this, &MakerWindow::saveAsPdf);

    quitAct_ = new QAction(tr("&Quit"), this);
    quitAct_->setShortcut(QKeySequence::Quit);
    // Quitting goes through close(), so closeEvent() still asks about unsaved work.
    connect(quitAct_, &QAction::triggered, this, &QWidget::close);

    undoAct_ = new QAction(tr("&Undo"), this);
    undoAct_->setShortcut(QKeySequence::Undo);
    connect(undoAct_, &QAction::triggered, this, &MakerWindow::undo);

    redoAct_ = new QAction(tr("&Redo"), this);
    redoAct_->setShortcut(QKeySequence::Redo);
    connect(redoAct_, &QAction::triggered, this, &MakerWindow::redo);

    endLineAct_ = new QAction(tr("&End the line"), this);
    // Qt tells the main Return key from the keypad's Enter, so both are named.
    endLineAct_->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    connect(endLineAct_, &QAction::triggered, this, &MakerWindow::endLine);

    deleteLineAct_ = new QAction(tr("&Delete the line"), this);
    deleteLineAct_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(deleteLineAct_, &QAction::triggered, this, &MakerWindow::deleteLine);

    titleAct_ = new QAction(tr("&Title…"), this);
    connect(titleAct_, &QAction::triggered, this, &MakerWindow::editTitle);

    headingAct_ = new QAction(tr("&Heading over the line…"), this);
    connect(headingAct_, &QAction::triggered, this, &MakerWindow::editHeading);

    perStepAct_ = new QAction(tr("Equations per &step…"), this);
    connect(perStepAct_, &QAction::triggered, this, &MakerWindow::editPerStep);

    closingAct_ = new QAction(tr("&Closing message…"), this);
    connect(closingAct_, &QAction::triggered, this, &MakerWindow::editClosing);

    planeGroup_ = new QActionGroup(this);
    // The automatic plane carries an invalid QVariant, which choosePlane() turns into an empty
    // optional.
    const std::pair<QString, QVariant> planes[] = {{tr("Automatic"), QVariant()},
                                                   {QStringLiteral("A"), int(records::Layout::A)},
                                                   {QStringLiteral("B"), int(records::Layout::B)},
                                                   {QStringLiteral("C"), int(records::Layout::C)}};
    for (const auto& [name, layout] : planes) {
        QAction* a = planeGroup_->addAction(name);
        a->setData(layout);
        a->setCheckable(true);
        a->setChecked(!layout.isValid());
    }
    connect(planeGroup_, &QActionGroup::triggered, this, &MakerWindow::choosePlane);

    halfAct_ = new QAction(tr("&Half units"), this);
    halfAct_->setCheckable(true);
    // Connected to triggered, not toggled: changed() sets the check mark from the picture, and
    // toggled would call setHalfUnits() back each time.
    connect(halfAct_, &QAction::triggered, this, &MakerWindow::setHalfUnits);

    // The colours that stay apart, by name, then the sixteen swatches of the
    // palette and "any colour", for segments and dots. Data: the colour,
    // nothing for any colour.
    for (QActionGroup** group : {&segmentColourGroup_, &dotColourGroup_}) {
        *group = new QActionGroup(this);
        (*group)->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
        for (const NamedColour& c : kApartColours)
            (*group)->addAction(swatch(c.rgb), tr(c.name))->setData(QColor(c.rgb.r, c.rgb.g, c.rgb.b));
        // The separator is put in the group too, because createMenus() adds the group's whole list
        // of actions to the menu in this order.
        QAction* gap = (*group)->addAction(QString());
        gap->setSeparator(true);
        for (int n = 0; n < 16; ++n) {
            const records::Rgb c = records::palette(n);
            (*group)->addAction(swatch(c), tr("Palette %1").arg(n))->setData(QColor(c.r, c.g, c.b));
        }
        (*group)->addAction(tr("Other…"));
    }

    stylesAct_ = new QAction(tr("Show line &styles"), this);
    stylesAct_->setCheckable(true);
    stylesAct_->setToolTip(tr("Each colour of segment in the line style a black-and-white worksheet prints it in"));
    connect(stylesAct_, &QAction::toggled, this, &MakerWindow::showStyles);
    connect(segmentColourGroup_, &QActionGroup::triggered, this, &MakerWindow::pickSegmentColour);
    connect(dotColourGroup_, &QActionGroup::triggered, this, &MakerWindow::pickDotColour);

    radiusAct_ = new QAction(tr("Dot &radius…"), this);
    connect(radiusAct_, &QAction::triggered, this, &MakerWindow::editRadius);

    tryAct_ = new QAction(tr("Try it"), this);
    tryAct_->setObjectName(QStringLiteral("try"));
    tryAct_->setShortcut(QKeySequence(Qt::Key_F5));
    connect(tryAct_, &QAction::triggered, this, &MakerWindow::tryIt);
}

void MakerWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QToolBar* bar = addToolBar(tr("Picture"));
    bar->setObjectName(QStringLiteral("toolbar"));
    file->addAction(newAct_);
    file->addAction(openAct_);
    builtinMenu_ = file->addMenu(tr("Open a &built-in picture"));
    // Filled when first opened: the names come from the nine sheets, and
    // reading them all would cost every start a third of its time.
    connect(builtinMenu_, &QMenu::aboutToShow, this, &MakerWindow::fillBuiltins);
    // One connection on the menu serves the entries that fillBuiltins() adds later; the action
    // passed along tells which was chosen.
    connect(builtinMenu_, &QMenu::triggered, this, &MakerWindow::openBuiltin);
    file->addAction(saveAct_);
    file->addAction(saveAsAct_);
    file->addAction(exportAct_);
    file->addSeparator();
    file->addAction(printAct_);
    file->addAction(pdfAct_);
    file->addSeparator();
    file->addAction(quitAct_);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(undoAct_);
    edit->addAction(redoAct_);
    edit->addSeparator();
    edit->addAction(endLineAct_);
    edit->addAction(deleteLineAct_);

    QMenu* picture = menuBar()->addMenu(tr("&Picture"));
    picture->addAction(titleAct_);
    picture->addAction(headingAct_);
    picture->addAction(perStepAct_);
    picture->addAction(closingAct_);
    // The menu receives the actions the group holds at this moment. One added to the group later
    // would not show up here by itself.
    picture->addMenu(tr("&Plane"))->addActions(planeGroup_->actions());
    picture->addAction(halfAct_);
    picture->addMenu(tr("Se&gment colour"))->addActions(segmentColourGroup_->actions());
    picture->addMenu(tr("&Dot colour"))->addActions(dotColourGroup_->actions());
    picture->addAction(radiusAct_);
    picture->addAction(stylesAct_);

    menuBar()->addAction(tryAct_);
    bar->addAction(undoAct_);
    bar->addAction(redoAct_);
    bar->addAction(endLineAct_);
    bar->addSeparator();
    bar->addAction(tryAct_);
    bar->addAction(printAct_);
}

void MakerWindow::replacePicture(Picture picture, const QString& path, Kept kept) {
    editor_.replace(std::move(picture));
    path_ = path;
    // Kept::Changed has no branch and leaves the mark as replace() set it. The mark has to be set
    // before changed(), which reads it for the title's star and for recovery.
    if (kept == Kept::Saved) editor_.setSaved();
    else if (kept == Kept::Nowhere) editor_.setSavedNowhere();
    // For a picture marked as saved this also discards the recovery file, so the question about
    // unsaved work must be asked before coming here.
    changed();
}

void MakerWindow::newFile() {
    // An empty picture counts as saved, so closing it at once asks nothing.
    if (maybeSave()) replacePicture({}, QString(), Kept::Saved);
}

void MakerWindow::openFile() {
    // Asked before the chooser opens. Cancelling either one leaves the present picture as it was.
    if (!maybeSave()) return;
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open"), QString(),
        tr("Pictures and points lists (*%1 *.txt);;All files (*)").arg(QLatin1String(sheetfile::kExtension)));
    if (!path.isEmpty()) open(path);
}

// Reads the whole file before touching the editor, so a file that fails to load leaves the present
// drawing alone. It does not ask about unsaved changes itself; openFile() has done that by then.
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
    // A points list counts as saved, but Save asks where to put the sheet.
    replacePicture(std::move(*picture), path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? QString() : path,
                   Kept::Saved);
    return true;
}

void MakerWindow::fillBuiltins() {
    // The menu says it is about to show at each opening, and the names would be added again
    // without this check.
    if (!builtinMenu_->isEmpty()) return;
    const auto& sheets = builtin::all();
    for (std::size_t i = 0; i < sheets.size(); ++i)
        builtinMenu_->addAction(QString::fromUtf8(sheets[i]->program))->setData(static_cast<int>(i));
}

void MakerWindow::openBuiltin(QAction* action) {
    // The number is the position fillBuiltins() stored, looked up in the same list.
    const records::Sheet* sheet = builtin::all().at(action->data().toInt());
    // The empty path makes Save ask for a place, as a built-in picture has no file to write back
    // to.
    if (maybeSave()) replacePicture(pictureOf(*sheet), QString(), Kept::Changed);
}

// False stands for a cancelled chooser as well as a failed write. maybeSave() passes it on, so
// that a window does not close over work that was not written.
bool MakerWindow::save() { return path_.isEmpty() ? saveAs() : saveTo(path_); }

bool MakerWindow::saveAs() {
    // The user's own folder, which the chooser lists.
    const QString dir = suite::userSheetFolder();
    // Made before the chooser opens, so that there is a folder to start in the first time;
    // mkpath() is content with one that exists.
    QDir().mkpath(dir);
    QString path = QFileDialog::getSaveFileName(
        this, tr("Save the sheet"), dir + QLatin1Char('/') + shownTitle() + QLatin1String(sheetfile::kExtension),
        tr("Pictures (*%1)").arg(QLatin1String(sheetfile::kExtension)));
    if (path.isEmpty()) return false;
    return saveTo(path);
}

bool MakerWindow::saveTo(const QString& path) {
    QString why;
    // The new path is passed, not path_, because an untitled picture is named after the file it is
    // going into. A picture that no sheet can hold fails here, before the file is touched.
    const auto made = makeSheet(editor_.picture(), &why, path);
    if (!made || !sheetfile::save(*made, path, &why)) {
        error(tr("The sheet was not saved: %1").arg(why));
        return false;
    }
    // Only a finished write changes the path and the saved mark; after a failure the window still
    // belongs to its former file.
    path_ = path;
    editor_.setSaved();
    // Has to follow setSaved(): it then finds nothing modified and drops the recovery file, where
    // before it would have started the timer.
    keepForRecovery();
    updateTitle();
    return true;
}

// A list written here does not count as a save: path_, the saved mark and the recovery file stay
// as they are.
void MakerWindow::exportPoints() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save as points list"), shownTitle() + QStringLiteral(".txt"), tr("Points lists (*.txt)"));
    QString why;
    if (!path.isEmpty() && !savePoints(editor_.picture(), path, &why)) error(tr("The list was not saved: %1").arg(why));
}

void MakerWindow::print() {
    QString why;
    // Titled as the sheet saved would be: an untitled picture by its file.
    const auto made = makeSheet(editor_.picture(), &why, path_);
    if (!made) return error(why);
    // False with an empty reason passes without a message, so only a failure that explains itself
    // interrupts the user.
    if (!suite::askAndPrint(*made, this, &why) && !why.isEmpty()) error(why);
}

void MakerWindow::saveAsPdf() {
    QString why;
    const auto made = makeSheet(editor_.picture(), &why);
    // Reported before the chooser, so nobody picks a name for a worksheet that cannot be made.
    if (!made) return error(why);
    const QString path = QFileDialog::getSaveFileName(this, tr("Save the worksheet as PDF"),
                                                      shownTitle() + QStringLiteral(".pdf"), tr("PDF (*.pdf)"));
    if (!path.isEmpty() && !worksheet::writeWorksheet(*made, path, &why)) error(why);
}

void MakerWindow::tryIt() {
    QString why;
    auto made = makeSheet(editor_.picture(), &why, path_);
    if (!made) return error(why);
    // The exercise window owns its own sheet, so drawing on in the maker does not alter an
    // exercise already open.
    auto* window = new engine::ExerciseWindow(std::make_unique<const records::Sheet>(std::move(*made)));
    // The window has no parent to delete it, so it deletes itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// True means the caller may replace or close the picture: it was unmodified, has now been saved,
// or may be thrown away.
bool MakerWindow::maybeSave() {
    if (!editor_.isModified()) return true;
    const auto answer =
        QMessageBox::question(this, QGuiApplication::applicationDisplayName(), tr("The picture has changed. Save it?"),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) return save();
    // Escape counts as Cancel in a message box that has that button, so it keeps the picture too.
    return answer == QMessageBox::Discard;
}

void MakerWindow::closeEvent(QCloseEvent* event) {
    if (!maybeSave()) return event->ignore();
    // After Discard the editor is still modified, so a timeout yet to come would pass the check in
    // writeRecovery() and write back the file discarded on the next line.
    recoveryTimer_.stop();
    recovery_.discard();
    event->accept();
}

void MakerWindow::undo() {
    if (!editor_.undo()) return;
    changed();
    plane_->announce(tr("Undone."));
}

void MakerWindow::redo() {
    if (!editor_.redo()) return;
    changed();
    plane_->announce(tr("Redone."));
}

void MakerWindow::endLine() {
    const int open = editor_.openLine();
    editor_.endLine();
    changed();
    plane_->announce(open < 0 ? tr("No line is open.") : tr("Line %1 ended.").arg(open + 1));
}

void MakerWindow::deleteLine() {
    if (editor_.deleteLine(editor_.currentLine())) changed();
}

// There are three outcomes: the point is added, it is refused with a reason and a dialog says why,
// or nothing happens and only an announcement tells of it.
void MakerWindow::addPoint(Point p) {
    if (editor_.addPoint(p)) {
        changed();
        // openLine() is asked after the addition, so a point that began a line is announced with
        // that new line's number.
        plane_->announce(tr("Point %1 added to line %2.").arg(point(p)).arg(editor_.openLine() + 1));
    } else if (!editor_.refusal().isEmpty()) {
        error(tr("The point is not added: %1.").arg(editor_.refusal()));
    } else {
        plane_->announce(tr("Nothing added at %1.").arg(point(p)));
    }
}

void MakerWindow::movePoint(Point from, Point to) {
    // A move that fails without a reason passes in silence.
    if (editor_.movePointAt(from, to)) changed();
    else if (!editor_.refusal().isEmpty()) error(tr("The point is not moved: %1.").arg(editor_.refusal()));
}

void MakerWindow::showPointer(std::optional<Point> at) {
    // No pointer position and a point that cannot be written both end as an empty label.
    const auto text = at ? notation::bookPoint(at->plane()) : std::nullopt;
    pointer_->setText(text ? q(*text) : QString());
}

void MakerWindow::deletePoint(Point at) {
    if (editor_.deletePointAt(at)) {
        changed();
        plane_->announce(tr("Point %1 removed.").arg(point(at)));
    } else {
        plane_->announce(tr("No point at %1 to remove.").arg(point(at)));
    }
}

void MakerWindow::showCursor() {
    const Picture& p = editor_.picture();
    // The cursor went past the plane shown, or back: the plane follows, and
    // may keep the cursor to its grid.
    if (shownLayout(p, plane_->cursorPoint()) != plane_->layout()) renderPlane();
    // Read only now, since renderPlane() above may have moved the cursor.
    const Point at = plane_->cursorPoint();
    cursor_->setText(point(at));
    // What lies under the cursor, for a screen reader.
    QStringList lines, crossing;
    for (std::size_t l = 0; l < p.lines.size(); ++l) {
        const auto& points = p.lines[l].points;
        // A line with a point here is not listed as crossing as well, even if another of its
        // segments passes through.
        if (std::find(points.begin(), points.end(), at) != points.end()) lines << QString::number(l + 1);
        else if (passesThrough(points, at)) crossing << QString::number(l + 1);
    }
    QString there =
        !lines.isEmpty()      ? (lines.size() == 1 ? tr("a point of line %1").arg(lines.front())
                                                   : tr("a point of lines %1").arg(lines.join(QStringLiteral(", "))))
        : !crossing.isEmpty() ? tr("a segment of line %1 passes here").arg(crossing.join(QStringLiteral(", ")))
                              : tr("nothing is drawn here");
    const int open = editor_.openLine();
    // The index is negative while no line is open, so it is checked before it is used.
    if (open >= 0 && p.lines[open].points.back() == at) there += tr("; the open line ends here");
    plane_->setAccessibleDescription(tr("Cursor at %1: %2.").arg(point(at), there));
}

void MakerWindow::editTitle() {
    const auto t = askText(this, tr("Title"), tr("Title of the picture:"), q(editor_.picture().title));
    // No answer leaves the title alone, while an empty text is an answer and is passed on.
    // changed() runs only if the editor took the title.
    if (t && editor_.setTitle(t->trimmed().toStdString())) changed();
}

void MakerWindow::editHeading() {
    const int line = editor_.currentLine();
    // A negative index means there is no line to put a heading over.
    if (line < 0) return;
    const auto t = askText(this, tr("Heading"), tr("Heading over the line's equations (empty: none):"),
                           q(editor_.picture().lines[line].heading));
    // Trimming turns an answer of spaces alone into the empty text, which stands for no heading.
    if (t && editor_.setHeading(line, t->trimmed().toStdString())) changed();
}

void MakerWindow::editPerStep() {
    bool ok = false;
    const int n = QInputDialog::getInt(this, tr("Steps"), tr("Equations one step reveals:"), editor_.picture().perStep,
                                       1, 10, 1, &ok);
    // The dialog returns a number even when cancelled, so ok has to be looked at first.
    if (ok && editor_.setPerStep(n)) changed();
}

void MakerWindow::editClosing() {
    const auto t = askText(this, tr("Closing message"), tr("Shown when the picture is done (empty: none):"),
                           q(editor_.picture().closing));
    if (t && editor_.setClosing(t->trimmed().toStdString())) changed();
}

void MakerWindow::choosePlane(QAction* action) {
    std::optional<records::Layout> layout;
    if (action->data().isValid()) layout = static_cast<records::Layout>(action->data().toInt());
    // The editor also answers false when the plane is the one already set. Comparing the two tells
    // that from a refusal: choosing B while B is set says nothing, but a plane that was turned
    // down differs from the picture's and gets the message.
    if (editor_.setLayout(layout)) changed();
    else if (layout != editor_.picture().layout) error(tr("Some point lies outside that plane."));
}

void MakerWindow::setHalfUnits(bool on) {
    // Qt has flipped the check mark before this is called, so when the editor makes no change the
    // mark is set back to what the picture holds.
    if (editor_.setHalfUnits(on)) changed();
    else halfAct_->setChecked(editor_.picture().halfUnits);
}

// "Other…" carries no data, which reads as an invalid QColor and makes pickColour() open the
// colour dialog.
void MakerWindow::pickSegmentColour(QAction* action) { pickColour(false, action->data().value<QColor>()); }

void MakerWindow::pickDotColour(QAction* action) { pickColour(true, action->data().value<QColor>()); }

void MakerWindow::pickColour(bool dot, const QColor& swatch) {
    const int line = editor_.currentLine();
    records::Rgb c;
    if (swatch.isValid()) {
        c = {static_cast<std::uint8_t>(swatch.red()), static_cast<std::uint8_t>(swatch.green()),
             static_cast<std::uint8_t>(swatch.blue())};
    } else {
        // The dialog starts from the colour chosen last, not from the current line's.
        const records::Rgb now = dot ? editor_.style.dot : editor_.style.segment;
        const QColor chosen = QColorDialog::getColor(QColor(now.r, now.g, now.b), this);
        if (!chosen.isValid()) return;
        c = {static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
             static_cast<std::uint8_t>(chosen.blue())};
    }
    (dot ? editor_.style.dot : editor_.style.segment) = c;
    // Without a line the choice is still kept in editor_.style.
    if (line < 0) return;
    // Works on a copy of the line's style, so that only the one colour changes and the other
    // colour and the radius stay.
    Style s = editor_.picture().lines[line].style;
    (dot ? s.dot : s.segment) = c;
    if (editor_.setStyle(line, s)) changed();
}

void MakerWindow::editRadius() {
    bool ok = false;
    // The limits are 1 and 20 pixels (15 and 300 twips), and one step is a pixel.
    const int r = QInputDialog::getInt(this, tr("Dot"), tr("Radius of the dots, in twips (15 a pixel):"),
                                       editor_.style.radius, 15, 300, 15, &ok);
    if (!ok) return;
    // Remembered even where there is no line to apply it to, as with the colours.
    editor_.style.radius = r;
    const int line = editor_.currentLine();
    if (line >= 0) {
        Style s = editor_.picture().lines[line].style;
        s.radius = r;
        if (editor_.setStyle(line, s)) changed();
    }
}

// An added point normally costs one drawing step and one row; any other change draws the plane and
// the list anew. The short way needs the plane to stay the same, the point to be new and the
// styles to be off. lastWasAppend() is tested first because endsOnADrawnPoint() relies on there
// being a last point.
void MakerWindow::changed() {
    const Picture& p = editor_.picture();
    // Styles follow from how much each colour is used: any change may move them.
    if (editor_.lastWasAppend() && plane_->layout() == shownLayout(p, plane_->cursorPoint()) && !endsOnADrawnPoint(p) &&
        !stylesAct_->isChecked()) {
        plane_->renderAppend(p, editor_.openLine());
        // A line's first point adds the row of a dot. The second takes that row out and adds a
        // segment's in its place, and the third just adds one more. takeItem() hands the row over
        // to the caller, who has to delete it.
        const Equation last = lastEquationOf(p, static_cast<int>(p.lines.size()) - 1);
        // A line of two points had a dot's equation until now.
        if (p.lines.back().points.size() == 2) delete list_->takeItem(list_->count() - 1);
        list_->addItem(q(last.caption));
        list_->scrollToBottom();
    } else {
        renderPlane();
        rebuildList();
    }
    // Needed after both ways, since the change may have altered what lies under a cursor that did
    // not move.
    showCursor();
    undoAct_->setEnabled(editor_.canUndo());
    redoAct_->setEnabled(editor_.canRedo());
    halfAct_->setChecked(p.halfUnits);
    updateTitle();
    keepForRecovery();
}

void MakerWindow::renderPlane() {
    const Picture& p = editor_.picture();
    // Left empty, this tells the plane to draw solid lines.
    PlaneView::StyleOfColour styles;
    QString why;
    // The styles of the black-and-white worksheet, from the answer key of
    // the sheet the picture makes: the same code, so that they agree. A
    // picture no sheet can hold yet is drawn solid.
    if (stylesAct_->isChecked())
        if (const auto sheet = makeSheet(p, &why)) {
            const worksheet::Ink ink(engine::answerKey(*sheet), true);
            // The lambda keeps its own copy of ink, which is gone at the end of this block, before
            // render() uses the function.
            styles = [ink](records::Rgb c) { return ink.style(c); };
        }
    plane_->render(p, shownLayout(p, plane_->cursorPoint()), editor_.openLine(), styles);
}

void MakerWindow::showStyles() { renderPlane(); }

// Headings take rows of their own and the order is that of the steps, so a row's number is not the
// number of a point or an equation.
void MakerWindow::rebuildList() {
    list_->clear();
    for (const Step& s : steps(editor_.picture())) {
        if (!s.heading.empty()) {
            // Given the list as its parent, the item appends itself and is owned by the list.
            auto* h = new QListWidgetItem(q(s.heading), list_);
            QFont f = h->font();
            f.setBold(true);
            f.setUnderline(true);
            // EquationRow finds this font under the item's font role; the equations set none and
            // are painted in the list's own.
            h->setFont(f);
        }
        for (const Equation& e : s.reveals) list_->addItem(q(e.caption));
    }
}

void MakerWindow::updateTitle() {
    const QString name = path_.isEmpty() ? shownTitle() : QFileInfo(path_).fileName();
    // A modified picture in a file called house reads "house * — " and then the program's name.
    setWindowTitle(name + (editor_.isModified() ? QStringLiteral(" *") : QString()) + QStringLiteral(" — ") +
                   QGuiApplication::applicationDisplayName());
}

// The same text is offered as the file name in the choosers, so a change here changes those
// suggestions too.
QString MakerWindow::shownTitle() const { return q(titleFor(editor_.picture(), path_)); }

void MakerWindow::error(const QString& text) {
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text);
}

void MakerWindow::keepForRecovery() {
    if (editor_.isModified()) {
        // A running timer is left alone, so the write comes one interval after the first change
        // and takes in those made since.
        if (!recoveryTimer_.isActive()) recoveryTimer_.start();
        return;
    }
    // Saved, or undone back to what the file holds: nothing to recover.
    recoveryTimer_.stop();
    recovery_.discard();
    showRecoveryFailure(QString());
}

void MakerWindow::writeRecovery() {
    // The picture may have gone back to its saved state since the timer was started.
    if (!editor_.isModified()) return;
    QString why;
    // Success also clears the message of an earlier failure. After a failure nothing is tried
    // again until the next change starts the timer.
    if (recovery_.keep(editor_.picture(), &why, path_)) showRecoveryFailure(QString());
    else showRecoveryFailure(tr("The drawing cannot be kept for recovery after a crash: %1").arg(why));
}

void MakerWindow::showRecoveryFailure(const QString& text) {
    // The label is made at the first failure only.
    if (!recoveryFailure_) {
        // Clearing a message that was never shown makes no label.
        if (text.isEmpty()) return;
        recoveryFailure_ = new QLabel(this);
        recoveryFailure_->setObjectName(QStringLiteral("recoveryFailure"));
        // A long path must not widen the window.
        recoveryFailure_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        statusBar()->addWidget(recoveryFailure_, 1);
    }
    // Once made, the label stays in the status bar, and an empty text merely blanks it.
    recoveryFailure_->setText(text);
    recoveryFailure_->setToolTip(text);
}

void MakerWindow::offerRecovery() {
    // Goes through the drawings until one is restored, as the window holds a single picture; those
    // after it are left untouched. The present picture is replaced without a question, so this
    // belongs before any drawing is done.
    for (LeftDrawing& left : recovery_.leftBehind()) {
        QString why;
        auto picture = left.read(&why);
        if (!picture) {
            // Perhaps a later version reads it: never deleted unread.
            error(tr("A picture was not saved when the maker last ended, and it cannot be read. "
                     "It is kept in %1.\n\n%2")
                      .arg(QDir::toNativeSeparators(left.path()), why));
            // One unreadable drawing does not keep the others from being offered.
            continue;
        }
        const auto answer = QMessageBox::question(this, QGuiApplication::applicationDisplayName(),
                                                  tr("A picture was not saved when the maker last ended. Restore it?"));
        // Any answer but Yes deletes this drawing for good.
        if (answer != QMessageBox::Yes) {
            left.remove();
            continue;
        }
        // Moved, not copied and removed: a kill right now loses nothing.
        recovery_.adopt(left);
        // With Kept::Saved, changed() would discard the very file just adopted. The empty path
        // makes the first Save ask where to put the sheet.
        replacePicture(std::move(*picture), QString(), Kept::Nowhere);
        return;
    }
}

}  // namespace maker
