// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the printable worksheet of each program: OUTDIR/<alias>.pdf.
//
//   make-worksheets OUTDIR [ALIAS...]     every sheet when no alias is given
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "engine/fonts.h"
#include "worksheet/pdf.h"
#include "builtin/sheets.h"

int main(int argc, char** argv) {
    // Fonts and the PDF writer need no display: builds run headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    engine::useSheetFaces();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: make-worksheets OUTDIR [ALIAS...]\n");
        return 2;
    }
    QDir out(args.front());
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make-worksheets: cannot create %s\n", qPrintable(args.front()));
        return 1;
    }
    const bool every = args.size() == 1;
    QStringList wanted = args.mid(1);  // what is left names no program
    int status = 0;
    for (const records::Sheet* sheet : builtin::all()) {
        const QString alias = QString::fromLatin1(sheet->alias);
        if (!wanted.removeAll(alias) && !every) continue;
        const QString path = out.filePath(alias + QStringLiteral(".pdf"));
        QString error;
        if (!worksheet::writeWorksheet(*sheet, path, &error)) {
            std::fprintf(stderr, "make-worksheets: %s\n", qPrintable(error));
            status = 1;
        }
    }
    for (const QString& alias : wanted) {
        std::fprintf(stderr, "make-worksheets: no program with the alias %s\n", qPrintable(alias));
        status = 1;
    }
    return status;
}
