// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A worksheet on the system's printers (through CUPS on Linux): Qt's print
// dialog where a window asks, the printer named or the default one where
// `tochkograf print --printer` asks. The pages are those of the PDF.
#pragma once

#include <QString>
#include <functional>

#include "records/exercise.h"
#include "worksheet/pdf.h"

class QPrinter;
class QWidget;

namespace suite {

// Sets a printer to the worksheet's page, and names the job after the
// picture.
void preparePrinter(QPrinter& printer, const records::Sheet& sheet);

// Prints the two pages on `printer` as it is set; false with a reason.
bool printWorksheet(const records::Sheet& sheet, QPrinter& printer, const worksheet::Options& options, QString* error);

// Asks where and how to print: Qt's print dialog over `parent`, true to
// print. Tests put their own here; an empty one brings Qt's back.
using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
void setPrintDialog(PrintDialog dialog);

// The dialog, then the worksheet printed as it was set: false when the
// teacher cancelled (error left empty) or printing failed (error says why).
bool askAndPrint(const records::Sheet& sheet, QWidget* parent, QString* error);

}  // namespace suite
