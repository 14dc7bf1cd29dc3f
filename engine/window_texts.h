// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What an exercise window says to a screen reader. The nine's windows are
// Russian, their captions and their message ("Точка указана неправильно")
// fixed by their sheets whatever the locale, so the window is read out in
// the language it shows: these texts are part of the window, not of the
// program around it, and stay Russian as the captions they quote do.
#pragma once

namespace engine::window_texts {

inline constexpr const char* kPlane = "Координатная плоскость";
inline constexpr const char* kCursorAt = "Курсор в точке %1: %2";  // the point, what lies there
inline constexpr const char* kButton = "кнопка «%1»";
inline constexpr const char* kLabel = "надпись «%1»";
inline constexpr const char* kGridLine = "линия сетки";
inline constexpr const char* kBlank = "пусто";
inline constexpr const char* kDrawn = "нарисовано";
inline constexpr const char* kStepDone = "шаг выполнен";
inline constexpr const char* kRevealed = "открыто: ";  // before the captions a step reveals
inline constexpr const char* kCleared = "рисунок стёрт";
inline constexpr const char* kSegmentDrawn = "отрезок нарисован";
inline constexpr const char* kMarkerPlaced = "поставлена метка";
inline constexpr const char* kNothing = "ничего не произошло";

}  // namespace engine::window_texts
