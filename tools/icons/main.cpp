// Draws a program's icon at several sizes:
//   ex_icon ALIAS SIZE FILE.png [SIZE FILE.png ...]
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "icon.h"
#include "sheets/sheets.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s ALIAS SIZE FILE.png [SIZE FILE.png ...]\n", argv[0]);
        return 2;
    }
    const ex::Sheet* sheet = nullptr;
    for (const ex::Sheet* s : sheets::all())
        if (std::strcmp(s->alias, argv[1]) == 0) sheet = s;
    if (!sheet) {
        std::fprintf(stderr, "%s: no sheet with the alias %s\n", argv[0], argv[1]);
        return 2;
    }
    for (int i = 2; i < argc; i += 2) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "%s: size %s out of range\n", argv[0], argv[i]);
            return 2;
        }
        if (!icons::renderIcon(*sheet, size).save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
