// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "suite/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace suite {

// Every room that speaks to the user builds its messages into :/i18n as
// <room>_<language>.qm; load each room's translation for the locale.
void loadTranslations(QCoreApplication& app) {
    QStringList rooms;
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")})) {
        const QString room = file.section(QLatin1Char('_'), 0, 0);
        if (!rooms.contains(room)) rooms << room;
    }
    for (const QString& room : rooms) {
        auto* t = new QTranslator(&app);
        if (t->load(QLocale(), room, QStringLiteral("_"), QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(t);
        else
            delete t;
    }
}

}  // namespace suite
