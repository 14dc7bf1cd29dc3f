// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the commands take: a sheet file, or a built-in picture by its alias
// or name; and how they report a bad one.
#pragma once

#include <QString>
#include <optional>

#include "sheetfile/sheetfile.h"

namespace suite {

// A sheet to work on: read from a file, or one of the built-in pictures.
class Input {
public:
    static Input resolve(const QString& fileOrName, QString* error);
    explicit operator bool() const { return file_.has_value(); }
    const sheetfile::SheetFile& file() const { return *file_; }
    // The name messages give: the path as typed, or "krab.tochkograf.toml".
    const QString& name() const { return name_; }
    // One of the built-in pictures, named by its alias or its name.
    bool builtIn() const { return builtIn_; }

private:
    std::optional<sheetfile::SheetFile> file_;
    QString name_;
    bool builtIn_ = false;
};

// Writes the message on stderr, and into a message box as well when the
// program was started for the desktop.
void report(const QString& message, bool gui);

}  // namespace suite
