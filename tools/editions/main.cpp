// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the corrected edition of each built-in sheet that `tochkograf
// check` finds fault with: OUTDIR/<alias>-fixed.tochkograf.toml. The
// editions are kept in sheets/, and the test editions_current fails when
// they differ from what this writes from the originals.
//
//   make-editions OUTDIR
#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

#include "builtin/sheets.h"
#include "check/check.h"
#include "maker/edition.h"
#include "sheetfile/extension.h"
#include "sheetfile/write.h"
#include "engine/fonts.h"

int main(int argc, char** argv) {
    // Fonts need no display: builds run headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    engine::useSheetFaces();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: make-editions OUTDIR\n");
        return 2;
    }
    QDir out(args.front());
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make-editions: cannot create %s\n", qPrintable(args.front()));
        return 1;
    }
    int status = 0;
    for (const records::Sheet* sheet : builtin::all()) {
        const auto findings = check::check(*sheet);
        if (std::all_of(findings.begin(), findings.end(), [](const check::Finding& f) { return f.note; })) continue;
        QString error;
        const auto text = maker::correctedEditionFile(*sheet, &error);
        const QString path = out.filePath(QString::fromStdString(builtin::editionAlias(sheet->alias)) +
                                          QLatin1String(sheetfile::kExtension));
        if (!text || !sheetfile::saveText(*text, path, &error)) {
            std::fprintf(stderr, "make-editions: %s: %s\n", sheet->alias.c_str(), qPrintable(error));
            status = 1;
        }
    }
    return status;
}
