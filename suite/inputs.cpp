// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suite/inputs.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

#include "sheetfile/read.h"
#include "builtin/sheets.h"

namespace suite {

// Turns a word of the command line into a sheet, and prints the commands' errors. An existing file
// wins over a built-in picture of the same name; a word that is neither goes to load(), whose
// error becomes the message. On failure the sheet stays empty, so callers must test the Input
// before calling file().
Input Input::resolve(const QString& fileOrName, QString* error) {
    Input in;
    // A built-in picture, unless a file of that name is at hand.
    if (!QFileInfo::exists(fileOrName)) {
        if (const sheetfile::SheetFile* builtin = builtin::find(fileOrName.toStdString())) {
            in.file_ = *builtin;
            in.name_ = QString::fromStdString(builtin->name);
            in.builtIn_ = true;
            return in;
        }
    }
    sheetfile::Error e;
    in.file_ = sheetfile::load(fileOrName, &e);
    if (!in.file_) {
        if (error) *error = e.text();
        return in;
    }
    in.name_ = fileOrName;
    return in;
}

void report(const QString& message, bool gui) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // A message box needs a full QApplication; without one, stderr has to do.
    if (gui && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QStringLiteral("Tochkograf"), message);
}

}  // namespace suite
