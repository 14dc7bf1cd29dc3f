// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runtime folder of a program started where the environment names
// none (root at a console, su, a desktop started without a login manager).
// Qt then warns on every start and falls back to a folder under the
// system's temporary folder named by the user's name; the pupil's name,
// which the suite keeps in the runtime folder, would follow it there.
#pragma once

namespace engine {

// Where XDG_RUNTIME_DIR is unset or empty, sets it, quietly, to a private
// folder of the user's: TMPDIR (else /tmp) /runtime-UID, made with mode
// 0700 and taken only where it is a folder, not a link, owned by the user
// with exactly that mode; else a fresh one beside it. Call first in main,
// before anything of Qt asks for it. Nothing on Windows, which has none.
void usePrivateRuntimeFolder();

}  // namespace engine
