// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the guide's table of pictures says about each sheet, read from the
// sheet itself so that the table never disagrees with the programs.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "records/exercise.h"

namespace guide {

struct PictureFacts {
    QString program;  // "Краб"
    QString alias;    // "krab"
    char layout = 'A';
    int steps = 0;              // the Start button and every step button
    int equations = 0;          // labels the steps reveal
    int width = 0, height = 0;  // the window's client area, in pixels
    QStringList forms;          // "y = kx + b", "x = a", ... in a fixed order
    int fractional = 0;         // lines whose k or b is no whole number
};

// The form of one caption: "y = b", "y = kx", "y = kx + b", "x = a" or
// "(x; y)"; empty where the caption names none of them.
QString equationForm(std::string_view caption);

PictureFacts pictureFacts(const records::Sheet& sheet);

// The rows of the guide's table, one Markdown line per sheet, language-free,
// each form kept on one line by no-break spaces; `icons` is the folder the
// rows' icons are read from ("img").
QStringList pictureRows(const QString& icons);

}  // namespace guide
