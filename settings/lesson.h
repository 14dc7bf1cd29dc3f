// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson's settings, from tochkograf.conf (group [lesson]): the class's
// folder that pupils' programs record into, and how a pupil is named. The
// same files as the display's scale, the user's before the system's. With
// no folder nothing is recorded, asked or written.
#pragma once

#include <QString>

#include "settings/cascade.h"

namespace settings {

struct Lesson {
    enum Identity {
        Ask,      // a dialog asks the pupil's name and class once a login session
        Account,  // the account's full name, for schools with an account per pupil
    };
    QString folder;  // empty: no lesson is recorded
    Identity identity = Ask;
    // A folder that was set but refused (not an absolute path), as set, and
    // the file that set it: nothing is recorded, and the pupil's window and
    // the class view say why.
    QString refused = {};
    QString refusedIn = {};
    bool recording() const { return !folder.isEmpty(); }
    // A folder is set, usable or refused: an exercise attaches the lesson's
    // recorder, which records or says why it cannot.
    bool folderSet() const { return recording() || !refused.isEmpty(); }
};

// [lesson] folder and identity from the files, each key from the first file
// that sets it. A folder that is no absolute path is refused, and a bad
// identity read as ask; either is reported through warn (default: a line
// on stderr).
Lesson readLesson(const Warn& warn = {});

}  // namespace settings
