// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The maker's main window: the plane to draw on, the live list of the
// equations beside it, and the menus and tool bar for everything else.
#pragma once

#include <QMainWindow>
#include <optional>
#include <QTimer>

#include "maker/editor.h"
#include "maker/recovery.h"

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QMenu;

namespace maker {

class PlaneView;

class MakerWindow : public QMainWindow {
    Q_OBJECT
public:
    // The recovery file is kept in `recoveryFolder`.
    explicit MakerWindow(const QString& recoveryFolder = Recovery::defaultFolder(), QWidget* parent = nullptr);
    ~MakerWindow() override;

    // The program's name in the locale's language, the last word of every
    // title: the application's display name.
    static QString programName();

    Editor& editor() { return editor_; }
    PlaneView* plane() const { return plane_; }
    QListWidget* equationList() const { return list_; }

    // Opens a sheet file, or a points list (.txt); false with a message shown.
    bool open(const QString& path);
    bool saveTo(const QString& path);
    // Offers back the drawings of sessions that ended unsaved, one by one
    // until one is taken.
    void offerRecovery();
    const Recovery& recovery() const { return recovery_; }

    // The recovery file is written at most this long after a change, however
    // fast the changes come: a kill loses no more than this of the drawing.
    // Half the two seconds promised, so that a busy machine keeps the promise.
    static constexpr int kRecoveryLatencyMs = 1000;

public slots:
    // The click path the plane takes, for the benchmark and the tests.
    void addPoint(maker::Point p);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void newFile();
    void openFile();
    void fillBuiltins();
    void openBuiltin(QAction* action);  // data: its index in builtin::all()
    bool save();
    bool saveAs();
    void exportPoints();
    void print();  // through the print dialog
    void saveAsPdf();
    void undo();
    void redo();
    void endLine();
    void deleteLine();
    void movePoint(maker::Point from, maker::Point to);
    void showPointer(std::optional<maker::Point> at);
    void showCursor();  // in the status bar and to a screen reader
    void deletePoint(maker::Point at);
    void editTitle();
    void editHeading();
    void editPerStep();
    void editClosing();
    void choosePlane(QAction* action);  // data: the layout, or nothing for automatic
    void setHalfUnits(bool on);
    void pickSegmentColour(QAction* action);
    void pickDotColour(QAction* action);
    void editRadius();
    void showStyles();
    void tryIt();
    void writeRecovery();

private:
    // How a picture that takes the place of the drawing stands to a file.
    enum class Kept {
        Saved,    // it is what the file holds, or empty
        Changed,  // a change like any other: undo brings back the drawing
        Nowhere,  // restored after a crash: saved nowhere yet
    };

    void createActions();
    void createMenus();
    void replacePicture(Picture picture, const QString& path, Kept kept);
    void pickColour(bool dot, const QColor& swatch);  // invalid: ask for any colour
    void renderPlane();                               // anew, in line styles where they are shown
    void changed();                                   // after every change of the editor
    void keepForRecovery();                           // after every change of the saved state
    void rebuildList();
    void updateTitle();
    QString shownTitle() const;  // the picture's title, or its file's name
    bool maybeSave();            // false: the teacher cancelled
    void error(const QString& text);
    void showRecoveryFailure(const QString& text);

    Editor editor_;
    PlaneView* plane_ = nullptr;
    QListWidget* list_ = nullptr;
    QString path_;  // the sheet file, or empty
    Recovery recovery_;
    QTimer recoveryTimer_;
    QLabel* recoveryFailure_ = nullptr;  // in the status bar, made at the first failure
    QLabel* pointer_ = nullptr;          // in the status bar: the point a click would add
    QLabel* cursor_ = nullptr;           // and the keyboard's point

    QAction* newAct_ = nullptr;
    QAction* openAct_ = nullptr;
    QMenu* builtinMenu_ = nullptr;
    QAction* saveAct_ = nullptr;
    QAction* saveAsAct_ = nullptr;
    QAction* exportAct_ = nullptr;
    QAction* printAct_ = nullptr;
    QAction* pdfAct_ = nullptr;
    QAction* quitAct_ = nullptr;
    QAction* undoAct_ = nullptr;
    QAction* redoAct_ = nullptr;
    QAction* endLineAct_ = nullptr;
    QAction* deleteLineAct_ = nullptr;
    QAction* titleAct_ = nullptr;
    QAction* headingAct_ = nullptr;
    QAction* perStepAct_ = nullptr;
    QAction* closingAct_ = nullptr;
    QActionGroup* planeGroup_ = nullptr;
    QAction* halfAct_ = nullptr;
    QActionGroup* segmentColourGroup_ = nullptr;  // data: the colour, nothing for any colour
    QActionGroup* dotColourGroup_ = nullptr;
    QAction* radiusAct_ = nullptr;
    QAction* stylesAct_ = nullptr;
    QAction* tryAct_ = nullptr;
};

}  // namespace maker
