// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of a lesson's records, shared by what writes them (a pupil's
// program) and what reads them (the class view). A record file holds one
// statement of the Experience API (xAPI 1.0.3) a line, as JSON.
#pragma once

namespace lesson {

// The suite's fixed IRI: the home page of every pupil's account.
inline constexpr char kHomePage[] = "https://tochkograf.invalid/";

// Statements of the standard's own verbs, and the suite's own for a step.
inline constexpr char kLaunched[] = "http://adlnet.gov/expapi/verbs/launched";
inline constexpr char kAnswered[] = "http://adlnet.gov/expapi/verbs/answered";
inline constexpr char kCompleted[] = "http://adlnet.gov/expapi/verbs/completed";
inline constexpr char kTerminated[] = "http://adlnet.gov/expapi/verbs/terminated";
inline constexpr char kRevealed[] = "urn:tochkograf:verb:revealed";
inline constexpr char kCleared[] = "urn:tochkograf:verb:cleared";

// The verbs' display names: data of the records in both languages, the same
// whatever the locale of the computer that wrote them.
struct VerbDisplay {
    const char* id;
    const char* ru;
    const char* en;
};
inline constexpr VerbDisplay kVerbDisplays[] = {
    {kLaunched, "начал", "launched"},   {kRevealed, "открыл шаг", "revealed"}, {kCleared, "очистил", "cleared"},
    {kAnswered, "ответил", "answered"}, {kCompleted, "завершил", "completed"}, {kTerminated, "закрыл", "terminated"},
};

// A picture: urn:tochkograf:sheet:<alias or file name>.
inline constexpr char kSheetPrefix[] = "urn:tochkograf:sheet:";

// Keys of extensions (all IRIs, as the standard asks).
namespace ext {
// object.definition.extensions
inline constexpr char kSheetHash[] = "urn:tochkograf:ext:sheet-hash";  // SHA-256, hex
// context.extensions
inline constexpr char kComputer[] = "urn:tochkograf:ext:computer";  // host name
inline constexpr char kAccount[] = "urn:tochkograf:ext:account";    // login that wrote it
inline constexpr char kLayout[] = "urn:tochkograf:ext:layout";      // "A", "B" or "C"
inline constexpr char kSteps[] = "urn:tochkograf:ext:steps";        // steps of the picture
inline constexpr char kSource[] = "urn:tochkograf:ext:source";      // "button", "press", "escape"
// result.extensions
inline constexpr char kPress[] = "urn:tochkograf:ext:press";             // a Press word below
inline constexpr char kPoint[] = "urn:tochkograf:ext:point";             // {"x","y"} plane units
inline constexpr char kPixel[] = "urn:tochkograf:ext:pixel";             // {"x","y"} window pixels
inline constexpr char kStep[] = "urn:tochkograf:ext:step";               // step last revealed, 1-based; 0 none
inline constexpr char kEquation[] = "urn:tochkograf:ext:equation";       // {"text","from","to"}
inline constexpr char kTarget[] = "urn:tochkograf:ext:target";           // control name
inline constexpr char kTargetStep[] = "urn:tochkograf:ext:target-step";  // the step whose equation ends there
inline constexpr char kDrawing[] = "urn:tochkograf:ext:drawing";         // what the target drew
}  // namespace ext

// What a press was, the value of ext::kPress.
namespace press {
inline constexpr char kTarget[] = "target";              // the revealed step's target: success
inline constexpr char kAhead[] = "ahead";                // a target of a later step
inline constexpr char kBehind[] = "behind";              // a target of an earlier step
inline constexpr char kOffChain[] = "target-off-chain";  // a target no step's equation ends at
inline constexpr char kMisplaced[] = "misplaced";        // the message
inline constexpr char kGrid[] = "grid";                  // on a black pixel of the grid: swallowed
inline constexpr char kMarker[] = "marker";              // drew the marker dot
inline constexpr char kLabel[] = "label";                // a label that does nothing took it
}  // namespace press

}  // namespace lesson
