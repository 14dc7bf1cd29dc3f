// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/chooser.h"

#include <QAction>
#include <QDateTime>
#include <QHash>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>
#include <csignal>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

#include "suite/commands.h"
#include "engine/run.h"
#include "icons/icon.h"
#include "sheetfile/extension.h"
#include "suite/folder.h"
#include "suite/inputs.h"
#include "suite/printing.h"
#include "sheetfile/read.h"
#include "builtin/sheets.h"
#include "settings/access.h"
#include "settings/display_scale.h"

// The chooser's pictures reach the programs through a static library; naming
// the resource here keeps the linker from dropping it.
static void initPictures() { Q_INIT_RESOURCE(chooser_pictures); }

namespace suite {

namespace {

// What an item stands for: a built-in picture by its alias, or a file.
constexpr int kAliasRole = Qt::UserRole;
// Each item carries just one of the two roles, and the other reads back as an invalid QVariant.
// open and printWorksheet tell the kinds apart by whether the alias is empty.
constexpr int kPathRole = Qt::UserRole + 1;
// The size the nine's pictures are built in at.
constexpr int kIconPixels = 128;

// A sheet of one's own wears its finished picture, drawn as the nine's are;
// a file that does not read, the plain file icon. Drawn once per file and
// change: the list is made anew each time the chooser comes back.
QIcon ownIcon(const QFileInfo& file, const QIcon& fallback) {
    // The size and time of the file as last drawn. The size starts at -1, which no file has, so a
    // fresh entry cannot pass for a drawn one.
    struct Drawn {
        QDateTime modified;
        qint64 size = -1;
        QIcon icon;
    };
    static QHash<QString, Drawn> drawn;
    // operator[] inserts an empty entry for a path not seen before. The reference stays good
    // because nothing else is inserted before the return.
    Drawn& d = drawn[file.absoluteFilePath()];
    // Both size and time must match. The fallback icon is kept the same way, so a file that does
    // not read is not loaded again until it changes.
    if (d.size == file.size() && d.modified == file.lastModified()) return d.icon;
    sheetfile::Error e;
    const std::optional<sheetfile::SheetFile> sheet = sheetfile::load(file.filePath(), &e);
    // The text of the load error is dropped here: the list shows just the plain icon, and openFile
    // gives the reason when the user picks the file.
    d = {file.lastModified(), file.size(),
         sheet ? QIcon(QPixmap::fromImage(icons::renderIcon(icons::pictureOf(sheet->sheet), kIconPixels))) : fallback};
    return d.icon;
}

void showError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, Chooser::tr("Tochkograf"), message);
}

}  // namespace

// Loads the pictures itself, so it also works before any Chooser exists; repeating Q_INIT_RESOURCE
// does no harm.
QIcon pictureIcon(const QString& name) {
    initPictures();
    return QIcon::fromTheme(QStringLiteral(EX_SUITE_ID ".") + name,
                            QIcon(QStringLiteral(":/pictures/%1.png").arg(name)));
}

// Builds the widgets, sets them from the saved settings, and fills the list last: reload also sets
// the state of newPicture_, and its changes of the current item must reach the connection that
// switches worksheet_.
Chooser::Chooser(const QString& folder, QWidget* parent)
    : QDialog(parent), folder_(folder), list_(new QListWidget(this)),
      newPicture_(new QPushButton(tr("New picture"), this)), worksheet_(new QAction(tr("Worksheet"), this)),
      scale_(new QComboBox(this)), keyboard_(new QCheckBox(tr("Play with the keyboard"), this)),
      contrast_(new QCheckBox(tr("High contrast"), this)), error_(&showError) {
    initPictures();
    setWindowTitle(tr("Tochkograf"));
    setWindowIcon(pictureIcon(QStringLiteral("tochkograf")));

    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(QSize(96, 96));
    list_->setGridSize(QSize(136, 136));
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setWordWrap(true);
    list_->setUniformItemSizes(true);
    connect(list_, &QListWidget::itemActivated, this, &Chooser::open);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    list_->addAction(worksheet_);
    connect(worksheet_, &QAction::triggered, this, &Chooser::printWorksheet);
    // The item is null when the list loses its current item, as when reload clears it; the
    // worksheet is then off until a row is current again.
    connect(list_, &QListWidget::currentItemChanged, this,
            [this](const QListWidgetItem* item) { worksheet_->setEnabled(item != nullptr); });

    auto* where = new QLabel(tr("Your own pictures are the files in %1").arg(QDir::toNativeSeparators(folder)), this);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where->setWordWrap(true);

    // No button is the default: Enter in the list opens the picture alone.
    auto* browse = new QPushButton(tr("Open file…"), this);
    auto* worksheet = new QPushButton(worksheet_->text(), this);
    auto* about = new QPushButton(tr("About"), this);
    auto* close = new QPushButton(tr("Close"), this);
    for (QPushButton* b : {browse, newPicture_, worksheet, about, close}) b->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &Chooser::browse);
    // The button goes through the action, so the context menu and the button share one handler,
    // and the next connection makes the button follow the action's enabled state.
    connect(worksheet, &QPushButton::clicked, worksheet_, &QAction::trigger);
    connect(worksheet_, &QAction::enabledChanged, worksheet, &QPushButton::setEnabled);
    connect(newPicture_, &QPushButton::clicked, this, &Chooser::startMaker);
    connect(about, &QPushButton::clicked, this, &Chooser::about);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The factors a projector or a pupil who sees poorly needs, a value of
    // the file's own beside them.
    const settings::Scale current = settings::readScale([](const QString&) {});
    // Each entry holds its scale as settings text. That text, not the number shown in the user's
    // locale, is what findData compares and scaleChosen parses.
    for (double f : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0})
        scale_->addItem(QLocale().toString(f), settings::scaleText({f, false}));
    scale_->addItem(tr("Fit the screen"), settings::scaleText({1, true}));
    int at = scale_->findData(settings::scaleText(current));
    // A saved factor that is not offered gets an entry of its own at the end. With 1.75 saved,
    // findData gives -1, the six factors and the screen entry fill rows 0 to 6, and 1.75 becomes
    // row 7.
    if (at < 0) {
        scale_->addItem(QLocale().toString(current.factor), settings::scaleText(current));
        at = scale_->count() - 1;
    }
    scale_->setCurrentIndex(at);
    scale_->setToolTip(tr("How large the exercises are shown: for the pictures opened from now on"));
    auto* scaleLabel = new QLabel(tr("Scale:"), this);
    scaleLabel->setBuddy(scale_);
    // activated fires on the user's choice only, not on setCurrentIndex, so showing the saved
    // scale does not write it back.
    connect(scale_, &QComboBox::activated, this, &Chooser::scaleChosen);

    // For a pupil who cannot hold a mouse steady, or who sees poorly.
    const settings::Access access = settings::readAccess([](const QString&) {});
    keyboard_->setChecked(access.keyboard);
    keyboard_->setToolTip(tr("The arrow keys move a cursor on the plane, Enter presses there, "
                             "Page Down presses the next step: for the pictures opened from now on"));
    contrast_->setChecked(access.highContrast);
    contrast_->setToolTip(tr("Wider segments and dots, and a cursor that stands out: "
                             "for the pictures opened from now on"));
    // clicked, unlike toggled, stays silent on setChecked, so only the user's own change is saved.
    connect(keyboard_, &QCheckBox::clicked, this, &Chooser::accessChosen);
    connect(contrast_, &QCheckBox::clicked, this, &Chooser::accessChosen);
    auto* accessRow = new QHBoxLayout;
    accessRow->addWidget(keyboard_);
    accessRow->addWidget(contrast_);
    accessRow->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(browse);
    buttons->addWidget(newPicture_);
    buttons->addWidget(worksheet);
    buttons->addStretch();
    buttons->addWidget(scaleLabel);
    buttons->addWidget(scale_);
    buttons->addWidget(about);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(where);
    layout->addLayout(accessRow);
    layout->addLayout(buttons);
    // Five pictures a row.
    resize(5 * 136 + 40, 3 * 136 + 120);

    // On this first fill there is no earlier selection for reload to restore, so the first row is
    // chosen afterwards.
    reload();
    list_->setCurrentRow(0);
    list_->setFocus();
}

Chooser::~Chooser() = default;

QString Chooser::makerProgram() {
    // Installed, its Latin alias stands beside it; a build tree has only the
    // program under its own name. A folder of that name is no program.
    // findExecutable takes the system's suffix for programs, if it has one.
    const QDir here(QCoreApplication::applicationDirPath());
    // The first name found wins, so the Latin alias goes before the Cyrillic name. Only the
    // program's own folder is searched, not PATH.
    for (const QString& name : {QStringLiteral("maker"), QStringLiteral("Конструктор рисунков")}) {
        const QString program = QStandardPaths::findExecutable(name, {here.absolutePath()});
        if (!program.isEmpty()) return program;
    }
    // With neither found, this still names a path: reload finds no executable there and turns the
    // button off, and startMaker can put the path in its message.
    return here.filePath(QStringLiteral("maker"));
}

void Chooser::reload() {
    // clear deletes the items, so the selection is remembered by its values and not by its
    // pointer.
    const QListWidgetItem* current = list_->currentItem();
    const QVariant wasAlias = current ? current->data(kAliasRole) : QVariant();
    const QVariant wasPath = current ? current->data(kPathRole) : QVariant();

    list_->clear();
    for (const records::Sheet* sheet : builtin::all()) {
        const QString alias = QLatin1String(sheet->alias);
        auto* item = new QListWidgetItem(pictureIcon(alias), QString::fromUtf8(sheet->program), list_);
        item->setData(kAliasRole, alias);
        // A picture whose equations carry mistakes has its corrected
        // edition beside it, with the same icon.
        if (const sheetfile::SheetFile* edition = builtin::edition(sheet->alias)) {
            item->setToolTip(tr("Some of this picture's equations do not match what it draws; "
                                "its corrected edition stands beside it"));
            auto* fixed = new QListWidgetItem(pictureIcon(alias),
                                              tr("%1 (corrected)").arg(QString::fromUtf8(sheet->program)), list_);
            // The edition has an alias of its own, so the selection can be restored to it and not
            // to the picture beside it, though both wear the same icon.
            fixed->setData(kAliasRole, QString::fromStdString(edition->sheet.alias));
            fixed->setToolTip(tr("The corrected edition of %1: every equation as its points draw it")
                                  .arg(QString::fromUtf8(sheet->program)));
        }
    }
    const QIcon fileIcon =
        QIcon::fromTheme(QStringLiteral("text-x-generic"), style()->standardIcon(QStyle::SP_FileIcon));
    const QString extension = QLatin1String(sheetfile::kExtension);
    const QFileInfoList files = QDir(folder_).entryInfoList({QLatin1Char('*') + extension}, QDir::Files,
                                                            QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo& file : files) {
        // The suffix is cut by length, not by text, because the name filter ignores case: a file
        // whose extension is in capitals is listed and loses it too.
        auto* item = new QListWidgetItem(ownIcon(file, fileIcon), file.fileName().chopped(extension.size()), list_);
        item->setData(kPathRole, file.filePath());
        item->setToolTip(QDir::toNativeSeparators(file.filePath()));
    }

    for (int i = 0; i < list_->count(); ++i) {
        const QListWidgetItem* item = list_->item(i);
        // The isValid tests matter: for a remembered built-in picture wasPath is invalid, and so
        // is the path of every built-in item. Without the test the first row would match,
        // whichever picture had been selected.
        if ((wasAlias.isValid() && item->data(kAliasRole) == wasAlias) ||
            (wasPath.isValid() && item->data(kPathRole) == wasPath)) {
            list_->setCurrentRow(i);
            break;
        }
    }

    // Looked up at each reload, so a maker that appears or goes while the chooser is open switches
    // the button at the next activation.
    const QFileInfo maker(makerProgram());
    newPicture_->setEnabled(maker.isFile() && maker.isExecutable());
}

// ActivationChange comes on losing the focus as well as on gaining it; isActiveWindow leaves only
// the gain. The chooser's own dialogs cause it too when they close, so no QListWidgetItem pointer
// may be kept across one: reload deletes them all.
void Chooser::changeEvent(QEvent* event) {
    // Back from the maker or the file manager: show what was saved there.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) reload();
    QDialog::changeEvent(event);
}

void Chooser::open(QListWidgetItem* item) {
    if (!item) return;
    const QString alias = item->data(kAliasRole).toString();
    if (!alias.isEmpty()) {
        const sheetfile::SheetFile* builtin = builtin::find(alias.toStdString());
        // An alias that find does not know leaves chosen_ empty. The dialog is still accepted, and
        // the loop in openChooser ends on the empty choice.
        chosen_.reset();
        if (builtin) chosen_ = *builtin;
        chosenBuiltIn_ = builtin != nullptr;
        chosenInput_ = alias;
        accept();
        return;
    }
    openFile(item->data(kPathRole).toString());
}

// Serves both the list and the file dialog. On failure the chooser stays open and the three chosen
// fields keep their values; they are set together, just before accept.
void Chooser::openFile(const QString& path) {
    sheetfile::Error e;
    std::optional<sheetfile::SheetFile> file = sheetfile::load(path, &e);
    if (!file) {
        error_(this, e.text());
        return;
    }
    chosen_ = std::move(file);
    chosenBuiltIn_ = false;
    chosenInput_ = path;
    accept();
}

void Chooser::browse() {
    // The user's folder need not exist yet; the dialog then starts in the documents folder.
    const QString start =
        QFileInfo(folder_).isDir() ? folder_ : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a picture"), start,
                                                      tr("Pictures (*%1)").arg(QLatin1String(sheetfile::kExtension)));
    // A cancelled dialog gives an empty path, which is not an error.
    if (!path.isEmpty()) openFile(path);
}

// Started detached, the maker lives on when the chooser closes. Its program is searched for anew,
// since it may have moved since the last reload.
void Chooser::startMaker() {
    if (!QProcess::startDetached(makerProgram(), {}))
        error_(this, tr("The picture maker did not start: %1").arg(QDir::toNativeSeparators(makerProgram())));
}

void Chooser::printWorksheet() {
    const QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    const QString alias = item->data(kAliasRole).toString();
    QString why;
    // The sheet is resolved before the print dialog opens, so the item is no longer needed when
    // closing that dialog makes reload delete it.
    const Input in = Input::resolve(alias.isEmpty() ? item->data(kPathRole).toString() : alias, &why);
    // A failed resolve has put its reason in why. A false from askAndPrint counts as an error only
    // if why has text; with why empty nothing is shown.
    if (!in || (!askAndPrint(in.file().sheet, this, &why) && !why.isEmpty())) error_(this, why);
}

// Turns the row's stored text back into a scale and saves it. If saving fails, the user is told
// and the box keeps the new choice.
void Chooser::scaleChosen(int index) {
    const std::optional<settings::Scale> scale = settings::parseScale(scale_->itemData(index).toString());
    if (scale && !settings::writeScale(*scale))
        error_(this, tr("The scale could not be saved in %1").arg(QDir::toNativeSeparators(settings::userFile())));
}

// Both boxes are written together whichever was clicked, so the saved pair matches what is on
// show.
void Chooser::accessChosen() {
    if (!settings::writeAccess({keyboard_->isChecked(), contrast_->isChecked()}))
        error_(this, tr("The settings could not be saved in %1").arg(QDir::toNativeSeparators(settings::userFile())));
}

void Chooser::about() { QMessageBox::about(this, tr("About Tochkograf"), aboutText()); }

// The paragraphs are one translatable string in the Chooser's context, as a free function has no
// tr of its own; arg puts the version in place of %1.
QString aboutText() {
    return Chooser::tr("<p><b>Tochkograf %1</b></p>"
                       "<p>Exercises on linear functions on the coordinate plane, "
                       "and the pictures a teacher makes for them.</p>"
                       "<p>Copyright © The Tochkograf developers</p>"
                       "<p>Tochkograf is free software under the GNU General Public License, "
                       "version 3 or any later version (GPL-3.0-or-later). "
                       "It comes with no warranty.</p>")
        .arg(QStringLiteral(EX_VERSION));
}

// Runs the chooser and the exercises in turn until the chooser is closed without a choice. One
// Chooser serves all rounds, so the selection lasts from one exercise to the next.
int openChooser(int, char**) {
    Chooser chooser(userSheetFolder());
    // Each exercise is a program of its own, started by this one: it reads
    // the scale as it starts, and the chooser shows again when it closes.
    while (chooser.exec() == QDialog::Accepted && chooser.chosen()) {
        QProcess exercise;
        exercise.setProcessChannelMode(QProcess::ForwardedChannels);
        // The exercise ends with the chooser, even with one that is killed:
        // Linux alone can say so, and elsewhere a killed chooser leaves it open.
#ifdef Q_OS_LINUX
        exercise.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        // Keeps events running while the exercise is open; the chooser is hidden meanwhile, since
        // exec has returned.
        QEventLoop wait;
        QObject::connect(&exercise, &QProcess::finished, &wait, &QEventLoop::quit);
        QObject::connect(&exercise, &QProcess::errorOccurred, &wait, [&](QProcess::ProcessError e) {
            // A process that fails to start never emits finished, so this error must end the wait.
            // A crash needs no case here, because finished follows it.
            if (e == QProcess::FailedToStart) wait.quit();
        });
        // This same program runs the exercise and gets the input as one argument of a list, so
        // spaces in a path need no quoting.
        exercise.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gui-errors"), chooser.chosenInput()});
        if (exercise.waitForStarted(-1)) {
            // A short-lived exercise may end inside waitForStarted. Its finished signal then calls
            // quit before the loop runs, where it has no effect, and exec would wait for ever;
            // hence the look at the state first.
            if (exercise.state() != QProcess::NotRunning) wait.exec();
        } else {
            // After the message the loop goes on and the chooser shows again, so another picture
            // can be tried.
            showError(&chooser, Chooser::tr("The exercise did not start: %1").arg(chooser.chosenInput()));
        }
    }
    // The exit codes of the exercises are not passed on.
    return 0;
}

}  // namespace suite
