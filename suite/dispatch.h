// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command `tochkograf`: its options, and which command its first word
// runs.
//
//   tochkograf                             the chooser: pick a picture
//   tochkograf FILE                        the exercise of a sheet file
//   tochkograf check FILE|NAME...          the findings of each sheet
//   tochkograf print FILE|NAME -o OUT.pdf  the two-page worksheet
//   tochkograf print --open FILE|NAME      the worksheet in the PDF viewer
//   tochkograf print FILE|NAME --printer   the worksheet on the default printer
//   tochkograf guide                       the teachers' guide
//   tochkograf make POINTS.txt -o SHEET    the sheet of a points list
//   tochkograf class [FOLDER]              the teacher's view of a lesson
//   tochkograf class FOLDER --csv OUT.csv  the class's table as CSV
//   tochkograf class FOLDER --report OUT.pdf  the table and the mistakes, to print
//
// Exit codes: 0, 1 when check prints a finding, 2 for bad input.
#pragma once

namespace suite {

// The whole program, from the application object to the exit code.
int runTochkograf(int argc, char** argv);

}  // namespace suite
