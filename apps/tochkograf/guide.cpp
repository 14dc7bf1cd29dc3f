// tochkograf guide: the teachers' guide, in the desktop's PDF viewer.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "commands.h"
#include "inputs.h"

namespace tochkograf {

// Looks for the guide relative to the program's own folder and hands it to the desktop to show. A
// missing guide or display returns 2, a desktop that cannot open it 1.
int openGuide(const Options& options) {
    // Installed beside the programs: PREFIX/bin/tochkograf and
    // PREFIX/share/<package>/guide/guide.pdf.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("../share/" EX_SUITE_PACKAGE "/guide/guide.pdf"));
    if (!QFileInfo(path).isFile()) {
        report(QCoreApplication::translate("tochkograf", "The teachers' guide is not installed: %1")
                   .arg(QDir::cleanPath(path)),
               options.guiErrors);
        return 2;
    }
    if (!options.display) {
        // False in place of options.guiErrors, since this branch runs only when there is no
        // display.
        report(QCoreApplication::translate("tochkograf", "There is no display to show the guide on"), false);
        return 2;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(path)))) {
        report(QCoreApplication::translate("tochkograf", "No program to show %1").arg(QDir::cleanPath(path)),
               options.guiErrors);
        return 1;
    }
    // Zero means the desktop took the request, not that the guide was seen.
    return 0;
}

}  // namespace tochkograf
