// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands of `tochkograf`, each given the arguments after its name.
#pragma once

#include <QApplication>
#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>

#include "engine/application_scale.h"

namespace suite {

struct Options {
    bool guiErrors = false;      // errors also in a message box (menu, file manager)
    QString output;              // print: the PDF to write
    bool display = true;         // there is a screen to open a window on
    bool mono = false;           // print: the key in black with line styles
    bool points = false;         // print: the points worksheet
    bool open = false;           // print: show the worksheet in the desktop's PDF viewer
    bool printer = false;        // print: on a printer, with no window
    QString printerName;         // print: that printer; empty, the default one
    engine::DisplayScale scale;  // the exercise's, from the settings
    bool keyboard = false;       // the exercise played with the keyboard, from the settings
    bool highContrast = false;   // the exercise's segments and dots drawn wider
    QString csv;                 // class: the table to write as CSV
    QString report;              // class: the table and the mistakes to write as PDF
    QDate date;                  // class: the day; invalid, today
};

// The window of the nine pictures and the user's own; the exercise picked
// runs as a program of its own, and the chooser comes back when it closes.
int openChooser(int argc, char** argv);
// app: the running application, which the exercise's scale may replace.
int openSheet(const QString& file, const Options& options, int argc, char** argv,
              std::unique_ptr<QApplication> app = {});
int checkSheets(const QStringList& inputs);
// Where a command's error goes; left empty, to report() as the options say.
using Reporter = std::function<void(const QString& message)>;
int printSheet(const QString& input, const Options& options, const Reporter& reporter = {});
int openGuide(const Options& options);
int makeFromPoints(const QString& points, const QString& output, bool guiErrors);
// The class's records of a day in FOLDER (empty: the configured one): the
// CSV or the report where asked, else the teacher's window.
int classView(const QString& folder, const Options& options);

}  // namespace suite
