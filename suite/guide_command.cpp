// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tochkograf guide: the teachers' guide, in the desktop's PDF viewer.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

#include "suite/commands.h"
#include "suite/inputs.h"

namespace suite {

int openGuide(const Options& options) {
    // Russian for a Russian desktop, the English version elsewhere.
    const QString name =
        QLocale().language() == QLocale::Russian ? QStringLiteral("guide.pdf") : QStringLiteral("guide.en.pdf");
    // Installed with the programs: PREFIX/bin and PREFIX/share/<package>/guide.
    const QString path =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" EX_DATA_FROM_BIN "/guide/") + name);
    if (!QFileInfo(path).isFile()) {
        report(QCoreApplication::translate("tochkograf", "The teachers' guide is not installed: %1").arg(path),
               options.guiErrors);
        return 2;
    }
    if (!options.display) {
        report(QCoreApplication::translate("tochkograf", "There is no display to show the guide on"), false);
        return 2;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        report(QCoreApplication::translate("tochkograf", "No program to show %1").arg(path), options.guiErrors);
        return 1;
    }
    return 0;
}

}  // namespace suite
