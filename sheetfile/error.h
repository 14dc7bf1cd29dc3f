// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What is wrong with a sheet file, or with records that would make one: the
// file, the line and the field at fault, as one message.
#pragma once

#include <QString>

namespace sheetfile {

struct Error {
    QString file;
    int line = 0;   // 0 where the file as a whole is at fault
    QString field;  // such as "steps[3].reveals[1].caption"
    QString what;
    // "FILE:LINE: FIELD: WHAT", the line and field left out where unknown.
    QString text() const;
};

}  // namespace sheetfile
