// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's messages in the user's language, where a translation is
// built in (Russian; English otherwise).
#pragma once

class QCoreApplication;

namespace suite {

void loadTranslations(QCoreApplication& app);

}  // namespace suite
