// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suite/printing.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace suite {
namespace {

// Prepares a printer for a sheet, lets a replaceable dialog adjust it, then draws the worksheet on
// it as the dialog left it. The dialog sits in one slot shared by the whole process, so replacing
// it changes later askAndPrint calls.
bool qtPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("tochkograf", "Print the worksheet"));
    // Two pages, each a part of its own: no range to pick.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

PrintDialog& dialogInUse() {
    static PrintDialog dialog = &qtPrintDialog;
    return dialog;
}

}  // namespace

void preparePrinter(QPrinter& printer, const records::Sheet& sheet) {
    printer.setPageLayout(worksheet::pageLayout());
    printer.setDocName(QString::fromUtf8(sheet.program));
    printer.setCreator(QStringLiteral("tochkograf"));
}

bool printWorksheet(const records::Sheet& sheet, QPrinter& printer, const worksheet::Options& options, QString* error) {
    if (worksheet::drawWorksheet(sheet, printer, options)) return true;
    if (error) {
        // A printer set to PDF output writes to a file, so the message names that file.
        const QString where =
            printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
        *error = QCoreApplication::translate("tochkograf", "The worksheet was not printed on %1").arg(where);
    }
    return false;
}

// Calling an empty std::function throws, so the slot is never left empty.
void setPrintDialog(PrintDialog dialog) { dialogInUse() = dialog ? std::move(dialog) : PrintDialog(&qtPrintDialog); }

bool askAndPrint(const records::Sheet& sheet, QWidget* parent, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    // Must come before the dialog, or it would overwrite the user's page choice.
    preparePrinter(printer, sheet);
    // Leaves error untouched: printSheet tells a cancel from a failure by its text being empty.
    if (!dialogInUse()(printer, parent)) return false;
    return printWorksheet(sheet, printer, {}, error);
}

}  // namespace suite
