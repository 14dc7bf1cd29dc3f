// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tochkograf check FILE|NAME...: one line a finding, FILE:LINE: what, where.
#include <QCoreApplication>
#include <cstdio>

#include "check/check.h"
#include "suite/commands.h"
#include "suite/inputs.h"

namespace suite {

// Checks the sheet of each input and prints one line for each finding; an input that does not
// resolve is reported and the rest are still checked. Notes are printed but leave the exit code
// alone.
int checkSheets(const QStringList& inputs) {
    bool bad = false;
    bool found = false;
    for (const QString& input : inputs) {
        QString error;
        const Input in = Input::resolve(input, &error);
        if (!in) {
            report(error, false);
            bad = true;
            continue;
        }
        for (const check::Finding& f : check::check(in.file().sheet)) {
            const QString where = QStringLiteral("%1:%2: ").arg(in.name()).arg(in.file().lineOf(f.control));
            const QString note = f.note ? QCoreApplication::translate("tochkograf", "note: ") : QString();
            std::printf("%s\n", qPrintable(where + note + f.text));
            found = found || !f.note;
        }
    }
    std::fflush(stdout);
    // An unresolved input outranks findings: one bad name among sheets with findings gives 2,
    // findings alone 1, only notes 0.
    return bad ? 2 : found ? 1 : 0;
}

}  // namespace suite
