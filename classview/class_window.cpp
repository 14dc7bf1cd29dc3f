// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/class_window.h"

#include <QComboBox>
#include <QtConcurrent/QtConcurrentRun>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "classview/csv.h"
#include "classview/problems.h"
#include "classview/pupil_picture.h"
#include "classview/report.h"

namespace classview {
namespace {

// The locale's short date with the year in full: a lesson's day is picked
// and told without guessing its century.
QString dayFormat() {
    // A format such as dd.MM.yy becomes dd.MM.yyyy. One that already has four letters is left
    // alone, as the replacement would double them to eight.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

}  // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 200);
    setFocusPolicy(Qt::StrongFocus);
}

void ImageView::setImage(const QImage& image) {
    image_ = image;
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // One class serves both the panes in the window and the projector's own window; isWindow()
    // tells them apart, here for the black surround and below for Esc.
    p.fillRect(rect(), isWindow() ? Qt::black : palette().window());
    paintFitted(p, image_, rect());
}

// The projector's window closes with Esc or a click, as a slide show does.
void ImageView::keyPressEvent(QKeyEvent* event) {
    if (isWindow() && event->key() == Qt::Key_Escape) close();
    else QWidget::keyPressEvent(event);
}

// Builds the window, connects the background work and starts the first reading. Reading, drawing
// and deleting run on worker threads, and their results come back through future watchers, so the
// widgets are touched only here on the window's thread.
ClassWindow::ClassWindow(const QString& folder, QDate day, QWidget* parent)
    : QMainWindow(parent), folder_(folder), day_(day), reader_(std::make_unique<DayReader>(folder, day)) {
    setWindowTitle(tr("Class: %1").arg(QDir::toNativeSeparators(folder)));
    // The dialogs are asked through function members, so the code that uses them sees only the
    // answer. An empty path means cancelled, and both exports then stop.
    askFile = [this](const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(this, caption, suggested, filter);
    };
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, tr("Delete old records"), question) == QMessageBox::Yes;
    };
    askDays = [this]() -> std::optional<int> {
        bool ok = false;
        const int days = QInputDialog::getInt(this, tr("Delete old records"),
                                              tr("Delete the records older than this many days:"), 30, 1, 3650, 1, &ok);
        // Cancelling must differ from a number, since getInt returns a number in either case.
        return ok ? std::optional(days) : std::nullopt;
    };

    auto* bar = addToolBar(tr("Lesson"));
    bar->setMovable(false);
    bar->addWidget(new QLabel(tr("Day: "), this));
    date_ = new QDateEdit(day, this);
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(dayFormat());
    bar->addWidget(date_);
    connect(date_, &QDateEdit::dateChanged, this, &ClassWindow::showDay);
    bar->addSeparator();
    bar->addAction(tr("Save as CSV…"), this, &ClassWindow::exportCsv);
    bar->addAction(tr("Save the report as PDF…"), this, &ClassWindow::exportReport);
    deleteAction_ = bar->addAction(tr("Delete old records…"), this, &ClassWindow::deleteOld);
    bar->addSeparator();
    skipped_ = new QLabel(this);
    bar->addWidget(skipped_);
    problems_ = new QLabel(this);
    bar->addWidget(problems_);

    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(&table_);
    // Sorting goes by the model's own sort values, not by the shown text; as text, "10:00" would
    // come before "9:00".
    proxy_->setSortRole(ClassTable::SortRole);
    proxy_->setDynamicSortFilter(true);
    view_ = new QTableView(this);
    view_->setModel(proxy_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(ClassTable::Pupil, Qt::AscendingOrder);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would hang on the old one.
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { updatePupil(); });

    // The pupil's picture, and the projector.
    auto* pupilPage = new QWidget(this);
    auto* pupilLayout = new QVBoxLayout(pupilPage);
    pupilTitle_ = new QLabel(tr("Choose a pupil in the table."), pupilPage);
    pupil_ = new ImageView(pupilPage);
    auto* project = new QPushButton(tr("On the projector"), pupilPage);
    project->setToolTip(tr("The picture full-screen, without the pupil's name; Esc closes it."));
    connect(project, &QPushButton::clicked, this, &ClassWindow::showOnProjector);
    pupilLayout->addWidget(pupilTitle_);
    pupilLayout->addWidget(pupil_, 1);
    pupilLayout->addWidget(project, 0, Qt::AlignRight);

    // The class's mistakes, a picture and a step at a time.
    auto* mapPage = new QWidget(this);
    auto* mapLayout = new QVBoxLayout(mapPage);
    auto* choose = new QHBoxLayout;
    picture_ = new QComboBox(mapPage);
    step_ = new QComboBox(mapPage);
    choose->addWidget(new QLabel(tr("Picture:"), mapPage));
    choose->addWidget(picture_, 1);
    choose->addWidget(new QLabel(tr("Step:"), mapPage));
    choose->addWidget(step_, 1);
    map_ = new ImageView(mapPage);
    summary_ = new QTextBrowser(mapPage);
    summary_->setMaximumHeight(150);
    mapLayout->addLayout(choose);
    mapLayout->addWidget(map_, 1);
    mapLayout->addWidget(summary_);
    connect(picture_, &QComboBox::currentIndexChanged, this, &ClassWindow::selectPicture);
    connect(step_, &QComboBox::currentIndexChanged, this, [this] { updateMap(); });

    auto* tabs = new QTabWidget(this);
    tabs->addTab(pupilPage, tr("Pupil's picture"));
    tabs->addTab(mapPage, tr("Mistakes of the class"));
    auto* split = new QSplitter(this);
    split->addWidget(view_);
    split->addWidget(tabs);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    setCentralWidget(split);
    resize(1200, 700);

    // The watchers are connected before refresh() sets the first future, so that no finish is
    // missed.
    connect(&reading_, &QFutureWatcher<Reading>::finished, this, &ClassWindow::readingDone);
    connect(&oldDays_, &QFutureWatcher<QList<QDate>>::finished, this, &ClassWindow::confirmDeletion);
    connect(&deletion_, &QFutureWatcher<Deletion>::finished, this, &ClassWindow::deletionDone);
    connect(&picturing_, &QFutureWatcher<QImage>::finished, this, &ClassWindow::pupilDrawn);
    timer_ = new QTimer(this);
    timer_->setInterval(kPollMs);
    connect(timer_, &QTimer::timeout, this, &ClassWindow::refresh);
    timer_->start();
    // Reads at once instead of leaving the table empty until the timer's first tick.
    refresh();
}

// Drawing and reading use the builder, the stop flag and the reader through plain pointers to this
// window's members, so both must end before the members go. The flag is raised first to cut the
// drawing short.
ClassWindow::~ClassWindow() {
    timer_->stop();
    stopDrawing_ = true;
    picturing_.waitForFinished();
    reading_.waitForFinished();
    // The projector's window was made without a parent, so Qt does not delete it along with this
    // one.
    if (projector_) delete projector_;
}

// Built afresh with the current time, so a pupil can turn idle although no new statement came.
std::vector<Row> ClassWindow::rowsNow() const { return classRows(*records_, QDateTime::currentDateTime()); }

// Starts one reading in the background. A tick that finds the last one still running is dropped,
// because two workers must not use the reader at once; the next tick tries again.
void ClassWindow::refresh() {
    if (reading_.isRunning()) return;
    DayReader* reader = reader_.get();
    // The day comes from the reader and not from day_, which showDay may already have changed. The
    // other values are copied, so the worker does not read members that the window may change.
    reading_.setFuture(QtConcurrent::run([reader, fresh = fresh_, folder = folder_, day = reader->day()] {
        Reading r;
        r.refused = refusedWriters(folder, day);
        r.ok = reader->refresh(false, &r.error);
        r.bytes = reader->lastBytesRead();
        r.skipped = reader->skipped();
        // The records are copied and the mistakes worked out only when something was read, or for
        // a day's first reading. Otherwise r.records stays null, which readingDone takes as
        // "nothing new".
        if (r.ok && (r.bytes > 0 || fresh)) {
            r.records = std::make_shared<const std::vector<Record>>(reader->records());
            r.pictures = classMistakes(*r.records);
        }
        return r;
    }));
}

void ClassWindow::readingDone() {
    // A day was chosen during this reading, so its result belongs to the former day and is
    // dropped. The exchange empties nextDay_, or the next reading would be dropped as well.
    if (nextDay_.isValid()) {
        startDay(std::exchange(nextDay_, QDate()));
        return;
    }
    Reading r = reading_.result();
    // A failed reading shows its error and leaves the last good rows standing. fresh_ also stays
    // as it was, so a new day still gets its first full result later.
    if (!r.ok) {
        skipped_->setText(r.error);
        return;
    }
    const bool changed = r.records != nullptr;
    // Must come before setRows: the rows hold indices into these records, and a change of the
    // current row makes updatePupil look them up.
    if (changed) records_ = std::move(r.records);
    fresh_ = false;
    skippedCount_ = r.skipped;
    // Done even when nothing was read, for the sake of the idle state.
    table_.setRows(rowsNow());
    skipped_->setText(r.skipped ? tr("Lines skipped: %1").arg(r.skipped) : QString());
    problems_->setText(r.refused.isEmpty()
                           ? QString()
                           : tr("Cannot write into the day's folder: %1").arg(r.refused.join(QStringLiteral(", "))));
    if (!changed) return;  // nothing new to draw
    pictures_ = std::move(r.pictures);
    // Keep the picture and step chosen while the list grows.
    const QString chosen = picture_->currentData().toString();
    {
        // Clearing and filling the box would otherwise call selectPicture at each change of index.
        // It is called once below, when the list is whole.
        const QSignalBlocker block(picture_);
        picture_->clear();
        for (const PictureMistakes& p : pictures_)
            picture_->addItem(QString::fromStdString(p.sheetName), QString::fromStdString(p.sheetId));
        const int again = picture_->findData(chosen);
        // Falls back to the first picture when the former choice is gone or there was none. In an
        // empty list the index stays at -1, which selectPicture and updateMap accept.
        picture_->setCurrentIndex(again >= 0 ? again : 0);
    }
    selectPicture(picture_->currentIndex());
    // The chosen row can have new events without any change of the current row, so the view's
    // signal alone would not redraw it.
    updatePupil();
}

// Takes the day from the date box or from a caller. day_ changes at once, while the reader may
// follow only when the running worker has ended.
void ClassWindow::showDay(QDate day) {
    if (!day.isValid() || day == day_) return;
    day_ = day;
    {
        // Keeps setDate from calling this slot again.
        const QSignalBlocker block(date_);
        date_->setDate(day);
    }
    if (reading_.isRunning()) nextDay_ = day;  // the worker still holds the reader
    else startDay(day);
}

// Replaces the reader and empties all that belonged to the former day, then starts reading. No
// reading may be running, as its worker would be left with a deleted reader.
void ClassWindow::startDay(QDate day) {
    reader_ = std::make_unique<DayReader>(folder_, day);
    // An empty list rather than null, since rowsNow and updatePupil dereference it. A drawing
    // still under way holds its own share of the old records.
    records_ = std::make_shared<const std::vector<Record>>();
    // Record indices begin again with each day, so record 3 of the old day and record 3 of the new
    // one differ only by this number. It also rises when the same day is read anew.
    ++days_;
    wanted_ = shown_ = {};
    stopDrawing_ = true;
    pupil_->setImage({});
    if (projector_) projector_->setImage({});
    pictures_.clear();
    // Makes the first reading deliver a result even if the day holds nothing, which is what
    // empties the picture box and the map.
    fresh_ = true;
    table_.setRows({});
    refresh();
}

void ClassWindow::selectPicture(int index) {
    // The check is needed because an unset value converts to 0, and 0 is a real choice, "before
    // Start". -1 stands for all steps.
    const int chosen = step_->currentData().isValid() ? step_->currentData().toInt() : -1;
    const QSignalBlocker block(step_);
    step_->clear();
    step_->addItem(tr("all steps"), -1);
    // The box can still list the former day's pictures after startDay has emptied pictures_, so
    // its index is checked against the list.
    if (index >= 0 && index < int(pictures_.size()))
        for (const StepMistakes& s : pictures_[std::size_t(index)].steps)
            step_->addItem(s.step == 0 ? tr("before Start") : tr("step %1").arg(s.step), s.step);
    // A step chosen for one picture is kept for the next if that one has it too; otherwise all
    // steps are shown.
    const int again = step_->findData(chosen);
    step_->setCurrentIndex(again >= 0 ? again : 0);
    updateMap();
}

// Draws the map and writes the summaries for the same choice of picture and step, so the two
// agree. A negative step becomes nullopt for the map and lets every line through in the text.
void ClassWindow::updateMap() {
    const int index = picture_->currentIndex();
    if (index < 0 || index >= int(pictures_.size())) {
        map_->setImage({});
        summary_->clear();
        return;
    }
    const PictureMistakes& p = pictures_[std::size_t(index)];
    const int step = step_->currentData().toInt();
    map_->setImage(mistakesMap(p, step >= 0 ? std::optional(step) : std::nullopt));
    QStringList lines;
    for (const StepMistakes& s : p.steps)
        if (step < 0 || s.step == step) lines << summary(s).toHtmlEscaped();
    QStringList legend;
    for (Mistake k : kAllMistakes)
        legend << QStringLiteral("<span style='color:%1'>●</span> %2")
                      .arg(mistakeColour(k).name(), mistakeName(k).toHtmlEscaped());
    summary_->setHtml(legend.join(QStringLiteral(" &nbsp; ")) + QStringLiteral("<br>") +
                      (lines.isEmpty() ? tr("No mistakes.").toHtmlEscaped() : lines.join(QStringLiteral("<br>"))));
}

// Works out which picture the chosen row needs and asks for it only if it is not the one shown. It
// runs on a change of row and after each reading that brought records.
void ClassWindow::updatePupil() {
    const QModelIndex current = view_->selectionModel()->currentIndex();
    if (!current.isValid()) {
        wanted_ = shown_ = {};
        stopDrawing_ = true;  // nobody waits for it now
        pupil_->setImage({});
        if (projector_) projector_->setImage({});
        return;
    }
    // The view's row is the sorted one and must be mapped back to the table's. Sorted first may
    // well be, say, row 7 of the table.
    const Row& row = table_.rows()[std::size_t(proxy_->mapToSource(current).row())];
    const std::size_t latest = row.records.back();
    pupilTitle_->setText(tr("%1, %2: %3 of %4 steps").arg(row.pupil, row.picture).arg(row.stepsDone).arg(row.steps));
    // Day, record and number of events together name one state of a picture. A new press raises
    // the last number, so 41 events after 40 ask for a new drawing of the same attempt.
    wanted_ = {days_, std::ptrdiff_t(latest), (*records_)[latest].attempt.events.size()};
    if (wanted_ == shown_) return;  // a classmate's press: this picture is as it was
    if (shown_.day != wanted_.day || shown_.record != wanted_.record) {
        pupil_->setImage({});  // not another pupil's picture under this one's name
        if (projector_) projector_->setImage({});
    }
    drawPupil();
}

// One picture at a time; a picture of another attempt than the one wanted
// is given up between two events.
void ClassWindow::drawPupil() {
    if (picturing_.isRunning()) {
        // Only another attempt stops the worker. If the same attempt has merely grown, the drawing
        // goes on and pupilDrawn starts the next one for the newer events.
        if (drawing_.day != wanted_.day || drawing_.record != wanted_.record) stopDrawing_ = true;
        return;  // drawn once this one ends
    }
    // Ends the chain: pupilDrawn always calls back here, and nothing starts when no record is
    // wanted or the wanted picture is already shown.
    if (wanted_.record < 0 || wanted_ == shown_) return;
    // Lowered only now that no worker runs; done earlier, it would take back the stop asked of the
    // one before.
    stopDrawing_ = false;
    drawing_ = wanted_;
    // The worker holds its own share of the records, so readingDone may replace records_
    // meanwhile. The builder is shared and not copied, which is one more reason for a single
    // drawing at a time.
    picturing_.setFuture(
        QtConcurrent::run([records = records_, index = std::size_t(wanted_.record), builder = &builder_,
                           stop = &stopDrawing_] { return builder->update((*records)[index].attempt, stop); }));
}

void ClassWindow::pupilDrawn() {
    const QImage image = picturing_.result();
    // The number of events is left out on purpose: with 40 drawn and 42 wanted, the older picture
    // of the same attempt is shown now and the newer follows. An empty image, or one of another
    // attempt or day, is not shown.
    if (!image.isNull() && drawing_.day == wanted_.day && drawing_.record == wanted_.record) {
        shown_ = drawing_;
        pupil_->setImage(image);
        if (projector_) projector_->setImage(image);
    }
    drawPupil();
}

void ClassWindow::showOnProjector() {
    if (!projector_) {
        projector_ = new ImageView;
        // Closing destroys the widget, so projector_ must read as null afterwards: the tests of it
        // here and elsewhere rely on that.
        projector_->setAttribute(Qt::WA_DeleteOnClose);
        projector_->setWindowTitle(tr("Picture"));  // no name: the class sees it
    }
    // Starts with the picture now in the pane; later ones are handed over by pupilDrawn.
    projector_->setImage(pupil_->image());
    projector_->showFullScreen();
    projector_->setFocus();
}

const QImage& ClassWindow::pupilImage() const { return pupil_->image(); }
const QImage& ClassWindow::mapImage() const { return map_->image(); }
QString ClassWindow::summaries() const { return summary_->toPlainText(); }
QString ClassWindow::skippedText() const { return skipped_->text(); }
QString ClassWindow::problemsText() const { return problems_->text(); }

void ClassWindow::exportCsv() {
    const QString path =
        askFile(tr("Save as CSV"), tr("class-%1.csv").arg(day_.toString(Qt::ISODate)), tr("CSV (*.csv)"));
    if (path.isEmpty()) return;
    QString error;
    // Sorted by class and name, whatever column the view is sorted by.
    if (!writeCsv(byClassAndName(table_.rows()), path, &error)) QMessageBox::warning(this, windowTitle(), error);
}

void ClassWindow::exportReport() {
    const QString path =
        askFile(tr("Save the report as PDF"), tr("lesson-%1.pdf").arg(day_.toString(Qt::ISODate)), tr("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    QString error;
    if (!writeReport(byClassAndName(table_.rows()), pictures_, day_, path, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

// Begins a cleanup of three steps: list the old days, ask, delete. cleaning_ stays set and the
// action disabled until endCleanup, so that a second cleanup cannot change cleanupBefore_ halfway.
void ClassWindow::deleteOld() {
    if (cleaning_) return;
    const std::optional<int> days = askDays();
    if (!days) return;
    // With 30 days on 31 March this is 1 March. The same date serves for listing and for deleting,
    // even if midnight passes while the question is open.
    const QDate before = QDate::currentDate().addDays(-*days);
    cleaning_ = true;
    deleteAction_->setEnabled(false);
    cleanupBefore_ = before;
    // The steps hold copies only: a window closed meanwhile takes its
    // watchers with it, and the step ends on its own.
    oldDays_.setFuture(
        QtConcurrent::run([list = listOldDays, folder = folder_, before] { return list(folder, before); }));
}

// Runs when the list is ready. Both ways out without deleting call endCleanup, or the action would
// stay disabled.
void ClassWindow::confirmDeletion() {
    const QDate before = cleanupBefore_;
    const QList<QDate> old = oldDays_.result();
    if (old.isEmpty()) {
        QMessageBox::information(this, tr("Delete old records"),
                                 tr("There are no records before %1.").arg(QLocale().toString(before, dayFormat())));
        endCleanup();
        return;
    }
    // The first and last entries are told as the range, so the list has to come in order of date.
    if (!confirm(tr("Delete the records of %1 days, from %2 to %3? This cannot be undone.")
                     .arg(old.size())
                     .arg(QLocale().toString(old.front(), dayFormat()), QLocale().toString(old.back(), dayFormat())))) {
        endCleanup();
        return;
    }
    deletion_.setFuture(QtConcurrent::run([remove = deleteOldDays, folder = folder_, before] {
        Deletion d;
        int deleted = 0;
        d.ok = remove(folder, before, &deleted, &d.error);
        return d;
    }));
}

void ClassWindow::endCleanup() {
    cleaning_ = false;
    deleteAction_->setEnabled(true);
}

// Ends the cleanup on success and failure alike, and before the warning is shown.
void ClassWindow::deletionDone() {
    endCleanup();
    const Deletion d = deletion_.result();
    if (!d.ok) QMessageBox::warning(this, windowTitle(), d.error);
    // The shown day was among those to delete, so it is read anew, even after a failure, which may
    // have deleted some. showDay would not do, as it returns at once for the day already set. If a
    // reading runs, readingDone starts the day instead.
    if (day_ < cleanupBefore_) {
        if (reading_.isRunning()) nextDay_ = day_;
        else startDay(day_);
    }
}

}  // namespace classview
