// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The maker's main window: the plane to draw on, the live list of the
// equations beside it, and the menus and tool bar for everything else.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include "maker/editor.h"
#include "maker/recovery.h"

class QListWidget;
class QAction;

namespace maker {

class PlaneView;

class MakerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MakerWindow(QWidget* parent = nullptr);
    ~MakerWindow() override;

    Editor& editor() { return editor_; }
    PlaneView* plane() const { return plane_; }
    QListWidget* equationList() const { return list_; }

    // Opens a sheet file, or a points list (.txt); false with a message shown.
    bool open(const QString& path);
    bool saveTo(const QString& path);
    // Offers back the drawing of a session that ended unsaved.
    void offerRecovery();
    const Recovery& recovery() const { return recovery_; }

    // The click path the plane takes, for the benchmark and the tests.
    void addPoint(Point p);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void changed();                    // after every change of the editor
    void rebuildList();
    void updateTitle();
    bool maybeSave();                  // false: the teacher cancelled
    bool save();
    bool saveAs();
    void openDialog();
    void exportPoints();
    void print();
    void tryIt();
    void pickColour(bool dot, int paletteEntry);
    void writeRecovery();
    void error(const QString& text);
    int currentLine() const;           // the open line, or else the last

    Editor editor_;
    PlaneView* plane_ = nullptr;
    QListWidget* list_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* half_ = nullptr;
    QString path_;                     // the sheet file, or empty
    long savedRevision_ = 0;
    Recovery recovery_;
    bool keptRecovery_ = false;        // the recovery file is this window's
    QTimer recoveryTimer_;
};

}  // namespace maker
