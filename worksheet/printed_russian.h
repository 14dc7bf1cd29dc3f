// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Printed pages (the worksheets, the class's report) are for a Russian class
// and carry the pictures' Russian captions, so they are Russian whatever
// language the windows speak. Their texts are English sources, as every
// other text, with the Russian in their room's .ts; a PrintedRussian
// translates them through the Russian compiled into the program
// (":/i18n/<room>_ru.qm", as qt_add_translations builds it), never through
// the translators the program installed for its locale.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace worksheet {

class PrintedRussian {
public:
    // The Russian of these rooms ("worksheet", "check", ...), the first room
    // that translates a text winning.
    explicit PrintedRussian(const QStringList& rooms);

    // As QCoreApplication::translate, in Russian; the source where no room
    // translates it. Named so that lupdate finds the texts:
    // russian.translate("context", "English text").
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1) const;

    // The same Russian as a translator, for a room that translates through
    // one it is given (check::check). Never installed.
    const QTranslator* translator() const { return &rooms_; }

    // Numbers and dates as a Russian page writes them.
    static QLocale locale() { return QLocale(QLocale::Russian, QLocale::Russia); }

private:
    class Rooms : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char* disambiguation, int n) const override;
        bool isEmpty() const override { return each.empty(); }
        std::vector<std::unique_ptr<QTranslator>> each;
    };
    Rooms rooms_;
};

// The worksheets' Russian: their own texts and the check's findings.
const PrintedRussian& worksheetRussian();

}  // namespace worksheet
