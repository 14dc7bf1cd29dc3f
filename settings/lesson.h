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
    bool recording() const { return !folder.isEmpty(); }
};

// [lesson] folder and identity from the files, each key from the first file
// that sets it. A bad identity is reported through warn (default: a line
// on stderr) and read as ask.
Lesson readLesson(const Warn& warn = {});

}  // namespace settings
