// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupils whose programs could not write their records into a day's
// folder, as the lines they left beside it give them.
#pragma once

#include <QDate>
#include <QStringList>

namespace classview {

// Anyone may write the file: no more are shown.
inline constexpr int kMaxProblemsShown = 100;

// "pc07 (ivanov)" for each distinct computer and login, in the file's
// order, escaped by printable; lines not in the writers' form are skipped.
QStringList refusedWriters(const QString& folder, QDate day);

}  // namespace classview
