// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the commands take: a sheet file, or a built-in picture by its alias
// or name; and how they report a bad one.
#pragma once

#include <QString>
#include <memory>

#include "sheetfile/sheetfile.h"

namespace suite {

// A sheet to work on: either read from a file and owned here, or one of the
// built-in pictures.
class Input {
public:
    static Input resolve(const QString& fileOrName, QString* error);
    explicit operator bool() const { return sheet_ != nullptr; }
    const sheetfile::SheetFile& file() const { return *sheet_; }
    // The name messages give: the path as typed, or "krab.tochkograf.toml".
    const QString& name() const { return name_; }

private:
    std::unique_ptr<sheetfile::SheetFile> owned_;
    const sheetfile::SheetFile* sheet_ = nullptr;
    QString name_;
};

// Writes the message on stderr, and into a message box as well when the
// program was started for the desktop.
void report(const QString& message, bool gui);

}  // namespace suite
