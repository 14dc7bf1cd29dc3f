// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of a session that is not saved yet, kept in a file of its own
// so that the next start can offer it back after a crash or a kill. Each
// running maker has its own file and holds a lock beside it while the file
// exists: a maker started meanwhile offers only the files whose makers no
// longer run, and never touches another's. The file is an ordinary sheet,
// written as every sheet is (a temporary file renamed over the old one), so
// a crash while it is written leaves the last one.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "maker/picture.h"

class QLockFile;

namespace maker {

// The recovery file of a session that no longer runs, locked for as long as
// this lives, so that two makers starting together do not both offer it.
class LeftDrawing {
public:
    LeftDrawing(QString path, std::unique_ptr<QLockFile> lock);
    LeftDrawing(LeftDrawing&&) noexcept;
    LeftDrawing& operator=(LeftDrawing&&) noexcept;
    ~LeftDrawing();

    const QString& path() const { return path_; }
    // The drawing, or nothing with the reader's message naming the file.
    std::optional<Picture> read(QString* error) const;
    // Given up: the file goes.
    void remove();

private:
    friend class Recovery;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

class Recovery {
public:
    // The user's own data folder, made if it is missing.
    static QString defaultFolder();

    // A file of this session's own in `folder`; nothing is written yet.
    explicit Recovery(QString folder = defaultFolder());
    ~Recovery();
    Recovery(const Recovery&) = delete;
    Recovery& operator=(const Recovery&) = delete;

    const QString& path() const { return path_; }

    // Keeps the picture; false with the reason, and the last kept one stays.
    // A picture of no lines is nothing to offer: the file goes. `file` is
    // the sheet the picture was opened from or saved as, if any: an
    // untitled picture comes back titled with its name ("Домик"), as the
    // saved sheet is; one with no file comes back untitled.
    bool keep(const Picture& picture, QString* error, const QString& file = {});
    // The drawing was saved or given up: nothing to offer next time.
    void discard();

    // The files of sessions that ended unsaved and whose makers no longer
    // run, newest first.
    std::vector<LeftDrawing> leftBehind() const;
    // Makes a left file this session's own, so that the drawing restored
    // from it stays kept until this session keeps it anew. False where it
    // cannot be moved: it then stays where it is.
    bool adopt(LeftDrawing& left);

private:
    bool lock(QString* error);

    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;  // held while path_ may exist
};

}  // namespace maker
