// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Child processes of a benchmark run.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Spawned {
    bool ok = false;     // the child signalled and ended with status 0
    double seconds = 0;  // from the spawn to its first byte on stdout
    long peakKiB = 0;    // its peak resident memory
};

// Starts `argv` with its standard output on a pipe and times the whole
// process from just before the spawn to the first byte it writes there.
Spawned timeFirstByte(const std::vector<std::string>& argv);

// Starts `argv` with this process's standard streams and waits for it;
// returns its exit status, or -1 when it did not exit normally.
int runToEnd(const std::vector<std::string>& argv);

// The folder that holds the running executable.
std::string ownFolder();

}  // namespace bench
