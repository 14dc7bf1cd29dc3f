// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws an icon, of a program by its alias or one of the suite's own, at
// several sizes and as SVG:
//   ex_icon NAME SIZE|svg FILE [SIZE|svg FILE ...]
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstring>

#include "icons/icon.h"
#include "builtin/sheets.h"

int main(int argc, char** argv) {
    // The program name, NAME and whole SIZE/FILE pairs make argc even, and at least 4 with one
    // pair.
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s NAME SIZE|svg FILE [SIZE|svg FILE ...]\n", argv[0]);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    icons::IconArt picture;
    // The suite's own pictures are asked first, so one of them wins over a sheet whose alias is
    // the same.
    if (const icons::IconArt* own = icons::ownPicture(name)) picture = *own;
    else {
        const records::Sheet* sheet = nullptr;
        for (const records::Sheet* s : builtin::all())
            if (s->alias == argv[1]) sheet = s;
        if (!sheet) {
            std::fprintf(stderr, "%s: no sheet or picture named %s\n", argv[0], argv[1]);
            return 2;
        }
        picture = icons::pictureOf(*sheet);
    }
    for (int i = 2; i < argc; i += 2) {
        const QString file = QString::fromLocal8Bit(argv[i + 1]);
        bool written;
        if (std::strcmp(argv[i], "svg") == 0) {
            QFile out(file);
            // An empty SVG counts as a failure, and the flush brings out an error that buffering
            // would otherwise hide until the file closes.
            written = out.open(QIODevice::WriteOnly) && out.write(icons::renderSvg(picture, name)) > 0 && out.flush();
        } else {
            bool number = false;
            const int size = QString::fromLatin1(argv[i]).toInt(&number);
            // Text that is not wholly a number, such as "48px", is refused here too; 16 and 1024
            // are both allowed. Pairs are handled in order, so files written for earlier pairs
            // stay when a later one stops the run.
            if (!number || size < 16 || size > 1024) {
                std::fprintf(stderr, "%s: size %s out of range\n", argv[0], argv[i]);
                return 2;
            }
            written = icons::renderIcon(picture, size).save(file, "PNG");
        }
        if (!written) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
