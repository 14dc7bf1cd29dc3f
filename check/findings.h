// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the parts of the check share: the findings gathered with the sheet
// row of their control, and how places are written in the texts.
#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <string>
#include <vector>

#include "check/check.h"
#include "records/units.h"

namespace engine {
class Session;
}

namespace check {

// How a text names a control: as what a press is on, or as its subject.
enum class As { PressedOn, Named };

// The findings of one sheet as they are found, in the language check() was
// given.

class Findings {
public:
    Findings(const records::Sheet& sheet, const QTranslator* language);

    void add(const std::string& control, const QString& text) { push(control, false, text); }
    void note(const std::string& control, const QString& text) { push(control, true, text); }

    // Sorted by the row of each control, in the order added within a row.
    std::vector<Finding> take();

    // A text in the findings' language, as QCoreApplication::translate.
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr) const;

    // A finding's text, translated, with each %N replaced by the N-th
    // argument in one pass. Neither language need use every argument: the
    // English names the controls, as the sheet file does, while the Russian
    // names what a teacher sees on the window, the step's button and the
    // equation, or the point, given after the English arguments. The text
    // is marked with QT_TRANSLATE_NOOP("check", ...).
    QString say(const char* text, const QStringList& args) const;

    // What a teacher sees of a control: the point of a target, the equation
    // of an equation label, the caption of a button; the name of any other
    // (Russian declines it: accusative for PressedOn, nominative for Named).
    QString seen(const std::string& control, As as = As::Named) const;

private:
    void push(const std::string& control, bool note, const QString& text);

    // What seen() names a control by: its target, the step whose button it
    // is, or its equation label; the first the sheet lists of a name.
    struct Seen {
        const records::Target* target = nullptr;
        const records::Step* step = nullptr;
        const records::EquationLabel* equation = nullptr;
    };

    const records::Sheet& sheet_;
    const QTranslator* language_;
    std::map<std::string, int, std::less<>> rows_;
    std::map<std::string, Seen, std::less<>> seen_;
    std::vector<std::pair<int, Finding>> all_;
};

// A control name, a caption: the sheet's UTF-8.
inline QString q(const char* s) { return QString::fromUtf8(s ? s : ""); }
inline QString q(const std::string& s) { return QString::fromStdString(s); }

// A plane point as "(-26/3, 15.5)": exact where it is a small fraction.
QString where(records::PlanePoint p);

// The button of the step that reveals the equation label, as "«Шаг 2»".
QString stepOf(const records::Sheet& sheet, const std::string& label);

// The parts that need the engine's rules share one session of the sheet.
void checkEquations(const engine::Session& session, Findings& out);
void checkTargets(const engine::Session& session, Findings& out);
void checkLayout(const engine::Session& session, Findings& out);
void checkChain(const records::Sheet& sheet, Findings& out);

}  // namespace check
