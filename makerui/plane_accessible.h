// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plane as a screen reader sees it: one object named for what it is,
// its description the cursor's point and what lies there, and a text that
// holds what the last key did, so that its change is read out.
#pragma once

namespace maker {

// Lets Qt's accessibility find the plane's interface; once is enough.
void installPlaneAccessible();

}  // namespace maker
