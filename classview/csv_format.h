// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV's fixed format, data rather than text to translate: a school's
// import depends on it, so it never changes with the locale. Its columns
// are Russian for the spreadsheets Russian schools use.
#pragma once

namespace classview::csv {

inline constexpr const char* kColumns[] = {"Ученик",    "Класс",          "Рисунок",        "Начало",
                                           "Конец",     "Минут",          "Шагов пройдено", "Шагов всего",
                                           "Ошибок",    "Поменяны x и y", "Знак x",         "Знак y",
                                           "Оба знака", "Другой конец",   "Соседняя точка", "Точка другого шага",
                                           "Прочее"};

// The start and end of a pupil's work, as the pupil's computer wrote them.
inline constexpr const char* kTimeFormat = "dd.MM.yyyy HH:mm:ss";

}  // namespace classview::csv
