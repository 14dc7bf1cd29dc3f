// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/runtime_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace engine {

#ifndef _WIN32
namespace {

// The folder, made where it is missing, if it is the user's alone. One
// that exists otherwise is someone else's, or was left open: it is never
// changed, only passed over.
bool privateFolder(const std::string& path) {
    const bool made = ::mkdir(path.c_str(), 0700) == 0;
    if (!made && errno != EEXIST) return false;
    // Ours, new: exactly 0700 whatever the umask took from it.
    if (made && ::chmod(path.c_str(), 0700) != 0) return false;
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

}  // namespace
#endif

void usePrivateRuntimeFolder() {
#ifndef _WIN32
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given) return;
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    const std::string folder = base + "/runtime-" + std::to_string(::geteuid());
    if (privateFolder(folder)) {
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        return;
    }
    // Taken: a new folder of our own, made 0700 by mkdtemp.
    std::string fresh = folder + "-XXXXXX";
    if (::mkdtemp(fresh.data()) && ::chmod(fresh.c_str(), 0700) == 0) ::setenv("XDG_RUNTIME_DIR", fresh.c_str(), 1);
#endif
}

}  // namespace engine
