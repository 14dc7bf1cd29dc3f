// tochkograf print FILE|NAME -o OUT.pdf: the two-page worksheet.
#include <QCoreApplication>

#include "commands.h"
#include "inputs.h"
#include "pdf.h"

namespace tochkograf {

// Resolves the input to a sheet and writes its worksheet to options.output. Each failure, from a
// missing output name to a failed write, is reported and returns 2.
int printSheet(const QString& input, const Options& options) {
    if (options.output.isEmpty()) {
        report(QCoreApplication::translate("tochkograf", "print: say where to write the worksheet with -o FILE.pdf"),
               options.guiErrors);
        return 2;
    }
    // Shared by both steps below; whichever fails leaves its message here.
    QString error;
    const Input in = Input::resolve(input, &error);
    if (!in) {
        report(error, options.guiErrors);
        return 2;
    }
    if (!worksheets::writeWorksheet(in.file().sheet, options.output, &error)) {
        report(error, options.guiErrors);
        return 2;
    }
    return 0;
}

}  // namespace tochkograf
