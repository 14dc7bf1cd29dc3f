// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of a sheet: what in its records keeps a pupil from drawing the
// picture its equations describe, or the window from showing as laid out.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "records/exercise.h"

class QTranslator;

namespace check {

struct Finding {
    bool note = false;    // informs only; a sheet with notes alone passes
    std::string control;  // the control it is about, "window" for the window
    QString text;         // what, where: control names, plane units
};

// The findings of one sheet, in the order of the sheet's rows (window,
// buttons, labels, steps with their labels, targets, order of controls).
// Texts go through the "check" translation context: of the translators the
// program installed, or of `language` alone where one is given (a page
// printed in Russian whatever the program's language). Needs a
// QGuiApplication for the font metrics of the captions.
std::vector<Finding> check(const records::Sheet& sheet, const QTranslator* language = nullptr);

// The Russian texts, compiled into the library.
inline constexpr const char* kTranslation = ":/i18n/check_ru.qm";

}  // namespace check
