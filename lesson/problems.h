// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a pupil's program that may not write its record says so for the
// teacher: FOLDER/YYYY-MM-DD.problems, beside the day's folder, one line
// "<host>\t<login>\n" a computer and login a day (names as reducedName
// gives them). The first program to need it makes it with the class
// folder's permissions for group and others, so that any pupil the share
// lets in may append to it, whoever owns the day's folder.
#pragma once

#include <QString>

namespace lesson {

// The file stops taking lines at this size: anyone may write to it.
inline constexpr qint64 kMaxProblemsBytes = 64 * 1024;

QString problemsFile(const QString& folder, const QString& day);

// Appends this computer's and login's line unless the file has it; true
// where the file then has it. Never follows a link; blocks only as long as
// the share does.
bool leaveProblem(const QString& folder, const QString& day, const QString& host, const QString& login);

}  // namespace lesson
