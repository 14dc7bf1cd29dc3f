// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of a session that is not saved yet, kept in a file of its own
// so that the next start can offer it back after a crash or a kill. The file
// is an ordinary sheet, written as every sheet is (a temporary file renamed
// over the old one), so a crash while it is written leaves the last one.
#pragma once

#include <QString>
#include <optional>

#include "maker/picture.h"

namespace maker {

class Recovery {
public:
    // The user's own data folder, made if it is missing.
    static QString defaultPath();

    explicit Recovery(QString path = defaultPath()) : path_(std::move(path)) {}
    const QString& path() const { return path_; }

    // Keeps the picture; false with the reason, and the last kept one stays.
    bool keep(const Picture& picture, QString* error) const;
    // The picture a session left behind, or nothing when there is none or
    // it cannot be read.
    std::optional<Picture> pending() const;
    // The drawing was saved or given up: nothing to offer next time.
    void discard() const;

private:
    QString path_;
};

}  // namespace maker
