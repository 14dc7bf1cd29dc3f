// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Who is at the computer: the pupil a record claims, and the computer and
// login that wrote it.
#pragma once

#include <QString>
#include <optional>

#include "settings/lesson.h"

namespace lesson {

// Names longer than this are cut: the class view reads no longer ones.
inline constexpr int kMaxName = 200;

struct Pupil {
    QString name;     // "Иванов Пётр"
    QString group;    // the class, "7б"; empty for identity = account
    QString account;  // actor.account.name: "7б/Иванов Пётр", or the login
};

// The computer's host name and the login of the account running the program.
QString computer();
QString login();

// The account's full name: its passwd comment before the first comma, or
// the login where that is empty.
Pupil fromAccount();
Pupil fromAccount(const QString& comment, const QString& login);

// A pupil as the dialog names them.
Pupil named(const QString& name, const QString& group);

// The pupil remembered for this login session, and remembering, never for
// good: a new logon asks again. On Linux in $XDG_RUNTIME_DIR/tochkograf/
// pupil.conf (gone at logout; remembered.cpp), on Windows in a volatile key
// of the user's registry (gone at logoff; remembered_windows.cpp).
std::optional<Pupil> remembered();
void remember(const Pupil& pupil);

// The pupil for the lesson's identity: for ask the one remembered, or else
// the one the dialog names (then remembered); nothing where the pupil
// cancels the dialog: the exercise then runs unrecorded, and the next
// exercise asks again.
std::optional<Pupil> identify(settings::Lesson::Identity identity);

// The dialog alone: "Фамилия и имя", "Класс"; OK only with a name.
std::optional<Pupil> ask();

}  // namespace lesson
