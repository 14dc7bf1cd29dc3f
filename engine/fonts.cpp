// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <cmath>
#ifdef Q_OS_LINUX
#include <cstring>
#include <fontconfig/fontconfig.h>
#endif

namespace engine {
namespace {

// The faces may come with the programs, in fonts/ beside them, for a system
// that has none of its own (Windows has no Liberation fonts): a face of
// other widths would overflow the labels and change what check finds. They
// are added once, before the first font is asked for in an application.
void addOwnFaces() {
    if (!QCoreApplication::instance()) return;
    static const bool added = [] {
        const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(dir.filePath(file));
        return true;
    }();
    (void)added;
}

const char* faceFor(const std::string& family) {
    // The sheets' sans faces have Liberation Sans's metrics; DejaVu Sans,
    // what fontconfig would pick for "MS Sans Serif" and "System", is much
    // wider and overflows the labels.
    if (family == "Times New Roman") return "Liberation Serif";
    return "Liberation Sans";
}

// The size of the window's default font, and of a font that names no size.
constexpr double kDefaultPoints = 8.25;

int pixelsFor(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace

void useSheetFaces() {
#ifdef Q_OS_LINUX
    static bool done = false;
    if (done || QCoreApplication::instance()) return;
    done = true;
    // Debian 12's fonts-liberation, which browsers and Wine pull in, holds
    // the older faces (1.07) of the same names, and Qt takes its bold serif
    // over fonts-liberation2's. They leave this process's list of fonts
    // before Qt reads it; the system's configuration stays as it is. Debian
    // 13's fonts-liberation holds the faces of 2.1 in the same folder: a face
    // there of version 2 or later stays.
    FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
    if (!fonts) return;
    static const char kOlderFaces[] = "/usr/share/fonts/truetype/liberation/";
    constexpr int kVersion2 = 2 << 16;  // fontconfig's versions are 16.16 fixed point
    int kept = 0;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int version = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            std::strncmp(reinterpret_cast<const char*>(file), kOlderFaces, sizeof kOlderFaces - 1) == 0 &&
            FcPatternGetInteger(fonts->fonts[i], FC_FONTVERSION, 0, &version) == FcResultMatch && version < kVersion2)
            FcPatternDestroy(fonts->fonts[i]);
        else fonts->fonts[kept++] = fonts->fonts[i];
    }
    fonts->nfont = kept;
#endif
}

QFont toQFont(const records::Font& font) {
    if (!font.family) return defaultQFont();
    addOwnFaces();
    QFont f(QString::fromLatin1(faceFor(*font.family)));
    f.setPixelSize(pixelsFor(font.points > 0 ? font.points : kDefaultPoints));
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

QFont defaultQFont() {
    addOwnFaces();
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelsFor(kDefaultPoints));
    return f;
}

void paintCaption(QPainter& painter, const QRect& label, const records::Font& font, records::Align align,
                  const QString& text) {
    painter.save();
    painter.setClipRect(label);
    painter.setFont(toQFont(font));
    const int flags =
        Qt::AlignTop | Qt::TextSingleLine | (align == records::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    painter.drawText(label, flags, text);
    painter.restore();
}

}  // namespace engine
