// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/guide/picture_table.h"

#include <QSet>
#include <cmath>

#include "notation/equation.h"
#include "builtin/sheets.h"

namespace guide {
namespace {

// The forms from the easiest to the hardest, as the table lists them.
const QStringList& formOrder() {
    static const QStringList order{QStringLiteral("y = b"), QStringLiteral("y = kx"), QStringLiteral("y = kx + b"),
                                   QStringLiteral("x = a"), QStringLiteral("(x; y)")};
    return order;
}

// Relies on Rational holding its value in lowest terms: an unreduced 4/2 would count as a fraction
// here.
bool whole(notation::Rational v) { return v.den() == 1; }

char layoutLetter(records::Layout l) {
    switch (l) {
    case records::Layout::A: return 'A';
    case records::Layout::B: return 'B';
    case records::Layout::C: return 'C';
    }
    // Reached only by a value outside the three enumerators; without a default case, compilers can
    // warn when a new layout is not handled.
    return '?';
}

}  // namespace

// The strings returned must match those in formOrder() exactly: pictureFacts() looks them up
// there, and one that differs would drop out of the table.
QString equationForm(std::string_view caption) {
    const auto e = notation::parseEquation(caption);
    if (!e) return {};
    switch (e->kind) {
    case notation::Equation::Vertical: return QStringLiteral("x = a");
    case notation::Equation::Point: return QStringLiteral("(x; y)");
    case notation::Equation::Line: break;
    }
    // The slope is tested first, so "y = 0", with both numbers zero, counts as "y = b" and not as
    // "y = kx".
    if (e->slope == notation::Rational()) return QStringLiteral("y = b");
    return e->intercept == notation::Rational() ? QStringLiteral("y = kx") : QStringLiteral("y = kx + b");
}

PictureFacts pictureFacts(const records::Sheet& sheet) {
    PictureFacts f;
    f.program = QString::fromUtf8(sheet.program);
    f.alias = QString::fromLatin1(sheet.alias);
    f.layout = layoutLetter(sheet.layout);
    f.steps = static_cast<int>(sheet.steps.size());
    f.width = records::pixelOf(sheet.client.width);
    f.height = records::pixelOf(sheet.client.height);
    QSet<QString> used;
    for (const records::Step& step : sheet.steps)
        for (const records::EquationLabel& label : step.reveals) {
            // Counted before the caption is parsed, so a label that fits no form still adds to the
            // total.
            ++f.equations;
            const QString form = equationForm(label.caption);
            if (!form.isEmpty()) used.insert(form);
            // A line adds one at most, even when slope and intercept are both fractions.
            const auto e = notation::parseEquation(label.caption);
            if (e && e->kind == notation::Equation::Line && !(whole(e->slope) && whole(e->intercept))) ++f.fractional;
        }
    // The set has no order of its own; walking formOrder() lists each form once, easiest first,
    // whatever order the steps reveal them in.
    for (const QString& form : formOrder())
        if (used.contains(form)) f.forms << form;
    return f;
}

QStringList pictureRows(const QString& icons) {
    QStringList rows;
    for (const records::Sheet* sheet : builtin::all()) {
        // The first arg() fills %1 to %4 together; each later one fills the lowest marker left, so
        // the calls must follow the order of the columns.
        const PictureFacts f = pictureFacts(*sheet);
        // Qt's Markdown reader drops an image without its alternative text.
        rows << QStringLiteral("| ![%3](%1/icon-%2.png) | %3 | %4 | %5 | %6 | %7 × %8 | %9 | %10 |")
                    .arg(icons, f.alias, f.program, QChar::fromLatin1(f.layout))
                    .arg(f.steps)
                    .arg(f.equations)
                    .arg(f.width)
                    .arg(f.height)
                    .arg(QStringList(f.forms)
                             .replaceInStrings(QStringLiteral(" "), QStringLiteral("\u00a0"))
                             .join(QStringLiteral(", ")))
                    .arg(f.fractional);
    }
    return rows;
}

}  // namespace guide
