// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's notes on an answer key: where the sheet's check finds
// something a pupil will meet (an equation whose segment the program does
// not draw, a point that cannot be pressed, a segment no equation names),
// one sentence in Russian that says which equation and what the pupil sees.
// The sheet stays as it is; the teacher is warned.
#pragma once

#include <QStringList>

#include "records/exercise.h"

namespace worksheet {

// In the order of the steps. Needs a QGuiApplication (the check measures
// captions).
QStringList teacherNotes(const records::Sheet& sheet);

}  // namespace worksheet
