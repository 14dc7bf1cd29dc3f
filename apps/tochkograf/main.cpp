// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tochkograf: opens, checks, prints and makes sheet files, shows the guide
// and the class's lesson, and the chooser of pictures.
#include "engine/runtime_folder.h"
#include "suite/dispatch.h"

int main(int argc, char** argv) {
    engine::usePrivateRuntimeFolder();
    return suite::runTochkograf(argc, argv);
}
