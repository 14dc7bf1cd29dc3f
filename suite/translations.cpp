// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suite/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace suite {
namespace {

// A line of --help that Qt 6.8's own Russian lacks: the suite's translation
// gives it, after Qt's own.
[[maybe_unused]] const char* const kQtHelpAll =
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help, including generic Qt options.");

}  // namespace

// Every room that speaks to the user builds its messages into :/i18n as
// <room>_<language>.qm; load each room's translation for the locale. Qt's
// own texts (the file and print dialogs, --help's own lines) follow in the
// language the suite's texts came in, and only then: an English suite keeps
// English dialogs rather than a mixture.
void loadTranslations(QCoreApplication& app) {
    QStringList rooms;
    // Picked by hand: a name filter compiles a regular expression, which
    // costs a start-up more than the listing.
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files)) {
        if (!file.endsWith(QLatin1String(".qm"))) continue;
        const QString room = file.section(QLatin1Char('_'), 0, 0);
        if (!rooms.contains(room)) rooms << room;
    }
    QString language;
    for (const QString& room : rooms) {
        auto* t = new QTranslator(&app);
        if (t->load(QLocale(), room, QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(t);
            if (language.isEmpty()) language = t->language();
        } else {
            delete t;
        }
    }
    if (language.isEmpty()) return;
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else delete qt;
}

}  // namespace suite
