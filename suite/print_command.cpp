// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tochkograf print FILE|NAME -o OUT.pdf: the two-page worksheet.
// tochkograf print --open FILE|NAME: the worksheet in the desktop's PDF
// viewer; a built-in picture's from the package, any other written first
// into the user's cache.
// tochkograf print FILE|NAME --printer [--printer-name NAME]: the worksheet
// on the default printer, or the one named, with no window.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QUrl>

#include "suite/commands.h"
#include "sheetfile/extension.h"
#include "suite/inputs.h"
#include "suite/printing.h"
#include "worksheet/pdf.h"

namespace suite {
namespace {

// PREFIX/bin/tochkograf and PREFIX/share/<package>/worksheets/<alias>.pdf.
QString installedWorksheet(const QString& alias) {
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral(EX_DATA_FROM_BIN "/worksheets/") + alias + QStringLiteral(".pdf")));
}

// Where a worksheet to show is written: the cache, named for the sheet and
// the kind of worksheet, so that a viewer still open on one is not
// overwritten by another.
QString cachedWorksheet(const QString& name, const Options& options) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/worksheets");
    QDir().mkpath(dir);
    const QLatin1String extension(sheetfile::kExtension);
    QString base = QFileInfo(name).fileName();
    if (base.endsWith(extension)) base.chop(extension.size());
    else base = QFileInfo(name).completeBaseName();
    if (options.points) base += QStringLiteral("-points");
    if (options.mono) base += QStringLiteral("-mono");
    return QDir(dir).filePath(base + QStringLiteral(".pdf"));
}

// Sets `printer` to the one asked for, or the default; false with the
// reason where there is none of that name, or no default.
bool choosePrinter(QPrinter& printer, const QString& asked, QString* error) {
    const QString name = asked.isEmpty() ? QPrinterInfo::defaultPrinterName() : asked;
    if (name.isEmpty()) {
        *error = QCoreApplication::translate("tochkograf",
                                             "print: there is no default printer; name one with --printer-name");
        return false;
    }
    if (QPrinterInfo::printerInfo(name).isNull()) {
        const QStringList known = QPrinterInfo::availablePrinterNames();
        *error = known.isEmpty()
                     ? QCoreApplication::translate("tochkograf", "print: there is no printer %1: no printer is set up")
                           .arg(name)
                     : QCoreApplication::translate("tochkograf", "print: there is no printer %1; the printers are %2")
                           .arg(name, known.join(QStringLiteral(", ")));
        return false;
    }
    printer.setPrinterName(name);
    return true;
}

}  // namespace

int printSheet(const QString& input, const Options& options, const Reporter& reporter) {
    const auto fail = [&](const QString& message, int code) {
        if (reporter) reporter(message);
        else report(message, options.guiErrors);
        return code;
    };
    if (options.printer && (!options.output.isEmpty() || options.open))
        return fail(QCoreApplication::translate("tochkograf",
                                                "print: --printer goes to the printer alone, without -o or --open"),
                    2);
    if (options.output.isEmpty() && !options.open && !options.printer)
        return fail(
            QCoreApplication::translate("tochkograf", "print: say where to write the worksheet with -o FILE.pdf"), 2);
    QString error;
    const Input in = Input::resolve(input, &error);
    if (!in) return fail(error, 2);
    if (options.printer) {
        QPrinter printer(QPrinter::HighResolution);
        if (!choosePrinter(printer, options.printerName, &error)) return fail(error, 2);
        preparePrinter(printer, in.file().sheet);
        if (!printWorksheet(in.file().sheet, printer, {options.mono, options.points}, &error)) return fail(error, 2);
        return 0;
    }
    QString path = options.output;
    bool installed = false;  // shipped with the package: shown as it is
    if (path.isEmpty()) {
        const QString alias = QString::fromLatin1(in.file().sheet.alias.c_str());
        installed = in.builtIn() && !options.mono && !options.points && QFileInfo(installedWorksheet(alias)).isFile();
        path = installed ? installedWorksheet(alias) : cachedWorksheet(in.name(), options);
    }
    if (!installed && !worksheet::writeWorksheet(in.file().sheet, path, {options.mono, options.points}, &error))
        return fail(error, 2);
    if (options.open && !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        // No program here shows a PDF (the menu entries' "Лист для печати"
        // on a bare machine): print it, as the chooser does.
        QString why;
        if (!askAndPrint(in.file().sheet, nullptr, &why) && !why.isEmpty()) return fail(why, 1);
    }
    return 0;
}

}  // namespace suite
