// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's own folder of sheet files: the chooser lists it and the picture
// maker saves there unless told otherwise. One place decides where it is.
#pragma once

#include <QString>

namespace suite {

// Documents/Tochkograf: a folder the teacher sees in the file manager and
// can copy to a stick, not one hidden in the home folder. It may not exist
// yet; whoever saves there makes it.
QString userSheetFolder();

}  // namespace suite
