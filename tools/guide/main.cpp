// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the teachers' guide.
//
//   make-guide figures OUTDIR        the screenshots and icons the guide shows
//   make-guide render LANG CONTENTS SOURCE.md FOLDER PDF HTML
//                                    the guide as FOLDER/PDF and FOLDER/HTML,
//                                    with the images of FOLDER; CONTENTS is the
//                                    contents page's heading
//   make-guide rows FILE.md...       fills the pictures' table of the sources
//                                    in place from the sheets
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>

#include "engine/fonts.h"
#include "engine/runtime_folder.h"
#include "icons/icon.h"
#include "tools/guide/ownpicture.h"
#include "tools/guide/picture_table.h"
#include "tools/guide/render.h"
#include "builtin/sheets.h"
#include "tools/guide/shots.h"

namespace {

constexpr int kIconSize = 48;
constexpr int kPartwaySteps = 24;  // about half of the crab, as in the README

int fail(const QString& what) {
    std::fprintf(stderr, "make-guide: %s\n", qPrintable(what));
    return 1;
}

int figures(const QString& folder) {
    QDir out(folder);
    if (!out.mkpath(QStringLiteral("."))) return fail(QStringLiteral("cannot create %1").arg(folder));
    const records::Sheet& krab = builtin::krab;
    const std::vector<std::pair<QString, std::function<QImage()>>> shots{
        {QStringLiteral("krab-start.png"), [&] { return guide::windowAfter(krab, 0); }},
        {QStringLiteral("krab-first-step.png"), [&] { return guide::windowAfter(krab, 1); }},
        {QStringLiteral("krab-partway.png"), [&] { return guide::windowAfter(krab, kPartwaySteps); }},
        {QStringLiteral("krab-done.png"), [&] { return guide::windowAfter(krab, 1000); }},
        {QStringLiteral("krab-message.png"), [&] { return guide::misplacedPress(krab); }},
        {QStringLiteral("maker.png"), [] { return guide::makerWithFish(); }},
        {QStringLiteral("chooser.png"), [] { return guide::chooserWithFish(); }},
    };
    int status = 0;
    auto save = [&](const QImage& image, const QString& name) {
        if (image.isNull() || !image.save(out.filePath(name)))
            status = fail(QStringLiteral("cannot make %1").arg(name));
    };
    for (const auto& [name, make] : shots) save(make(), name);
    for (const records::Sheet* s : builtin::all())
        save(icons::renderIcon(icons::pictureOf(*s), kIconSize),
             QStringLiteral("icon-%1.png").arg(QLatin1String(s->alias)));
    return status;
}

int rows(const QStringList& files) {
    int status = 0;
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            status = fail(QStringLiteral("cannot read %1").arg(path));
            continue;
        }
        const QString before = QString::fromUtf8(f.readAll());
        f.close();
        const QString after = guide::withPictureRows(before, QStringLiteral("img"), true);
        if (after == before) continue;
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(after.toUtf8()) < 0)
            status = fail(QStringLiteral("cannot write %1").arg(path));
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Screenshots and PDFs need no display: builds run headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    engine::usePrivateRuntimeFolder();
    engine::useSheetFaces();
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == QLatin1String("figures") && args.size() == 2) return figures(args[1]);
    if (command == QLatin1String("rows") && args.size() >= 2) return rows(args.mid(1));
    if (command == QLatin1String("render") && args.size() == 7) {
        const guide::RenderRequest r{args[3], args[2], args[1], args[4], args[5], args[6]};
        QStringList errors;
        if (guide::renderGuide(r, &errors)) return 0;
        for (const QString& e : errors) fail(e);
        return 1;
    }
    std::fprintf(stderr, "usage: make-guide figures OUTDIR\n"
                         "       make-guide render LANG CONTENTS SOURCE.md FOLDER PDF HTML\n"
                         "       make-guide rows FILE.md...\n");
    return 2;
}
