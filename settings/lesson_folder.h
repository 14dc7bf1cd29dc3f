// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's folder, tochkograf.conf [lesson] folder: where the pupils'
// programs record and what the teacher's class view reads by default. The
// same files as the display's scale, the user's before the system's.
#pragma once

#include <QString>

namespace settings {

// Empty where no file sets it: no lesson is recorded.
QString lessonFolder();

}  // namespace settings
