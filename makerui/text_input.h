// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks for a title, a heading or a closing message no longer than a sheet
// file keeps: a keystroke or a paste past the limit is refused as it is
// typed, and the dialog says why.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace maker {

// The text entered, or nothing where the teacher cancelled.
std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label, const QString& text);

}  // namespace maker
