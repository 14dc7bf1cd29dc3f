// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether there is a screen to open a window on. Help, errors and the
// commands that write files need none; without one the programs run Qt
// offscreen rather than fail before they can say what is wrong.
#pragma once

namespace suite {

// A display, or a platform the caller chose for Qt.
bool hasDisplay();

// Qt offscreen unless the caller chose a platform: for a run without a
// display, or for a command that draws nothing on the screen.
void useOffscreenPlatform();

}  // namespace suite
