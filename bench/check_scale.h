// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the check's cost grows with a sheet's size: a sheet of 2,000 targets
// against one of 500, in the same window.
#pragma once

namespace bench {

bool checkScale(int runs);

}  // namespace bench
