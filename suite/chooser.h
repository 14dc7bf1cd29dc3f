// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window `tochkograf` opens with no file: the nine pictures, the sheet
// files of the user's own folder, another file, a new picture, and the
// worksheet of the picture selected, printed, and the display's scale. Picking
// one closes the chooser with that sheet; the caller runs its exercise.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "sheetfile/sheetfile.h"

class QAction;
class QCheckBox;
class QIcon;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace suite {

class Chooser : public QDialog {
    Q_OBJECT

public:
    // Lists the built-in pictures, then the sheet files of `folder`.
    explicit Chooser(const QString& folder, QWidget* parent = nullptr);
    ~Chooser() override;

    QListWidget* list() const { return list_; }
    QPushButton* newPictureButton() const { return newPicture_; }
    // Prints the selected picture's worksheet through Qt's print dialog (a
    // printer, or a PDF file); in the list's context menu and a button.
    QAction* worksheetAction() const { return worksheet_; }

    // The sheet picked, once the chooser has closed on it.
    const std::optional<sheetfile::SheetFile>& chosen() const { return chosen_; }
    // The sheet picked is one of the built-in pictures.
    bool chosenBuiltIn() const { return chosenBuiltIn_; }
    // What opens the sheet picked: a built-in picture's alias, or its file.
    QString chosenInput() const { return chosenInput_; }

    // The display's scale of the settings ("Scale"): a change is written at
    // once and applies to the programs started afterwards.
    QComboBox* scaleBox() const { return scale_; }
    // The access of the settings: the exercises played with the keyboard,
    // and drawn in high contrast; each change is written at once.
    QCheckBox* keyboardBox() const { return keyboard_; }
    QCheckBox* contrastBox() const { return contrast_; }

    // Reads the list again: a picture saved meanwhile joins it.
    void reload();

    // Shows why a file would not open; the default is a message box over the
    // chooser. Tests may put a recorder here.
    using ErrorHandler = std::function<void(QWidget* parent, const QString& message)>;
    void setErrorHandler(ErrorHandler handler) { error_ = std::move(handler); }

    // The picture maker's program, beside this one.
    static QString makerProgram();

protected:
    void changeEvent(QEvent* event) override;

private:
    void open(QListWidgetItem* item);
    void openFile(const QString& path);
    void browse();
    void startMaker();
    void printWorksheet();
    void about();
    void scaleChosen(int index);
    void accessChosen();

    QString folder_;
    QListWidget* list_;
    QPushButton* newPicture_;
    QAction* worksheet_;
    QComboBox* scale_;
    QCheckBox* keyboard_;
    QCheckBox* contrast_;
    ErrorHandler error_;
    std::optional<sheetfile::SheetFile> chosen_;
    bool chosenBuiltIn_ = false;
    QString chosenInput_;
};

// A picture's icon, by its alias (or "tochkograf"): the installed one where
// there is one, else the copy built in for running from the build tree.
QIcon pictureIcon(const QString& name);

// The About box's text: what the program is, and its licence.
QString aboutText();

}  // namespace suite
