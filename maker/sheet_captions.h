// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a made sheet says where the teacher has said nothing: its buttons'
// captions, its title and its closing message. Data of the sheet, Russian
// as the nine's are, whatever the locale of the maker that made it.
#pragma once

namespace maker {

inline constexpr const char* kStartCaption = "Начать";
inline constexpr const char* kClearCaption = "Очистить";
inline constexpr const char* kStepCaption = "Шаг ";  // and the step's number
inline constexpr const char* kClosing = "Рисунок готов!";
// The title of a picture that has neither a title nor a file.
inline constexpr const char* kUntitled = "Рисунок";
// After the program's name of a corrected edition.
inline constexpr const char* kCorrectedSuffix = " (исправлено)";

}  // namespace maker
