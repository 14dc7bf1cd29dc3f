// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/printed_russian.h"

namespace worksheet {

// Loads a Russian translator for each room and looks texts up in them in the order given. A room
// whose file doesn't load is left out, so its texts fall through to later rooms and finally to the
// English source.
PrintedRussian::PrintedRussian(const QStringList& rooms) {
    for (const QString& room : rooms) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QStringLiteral(":/i18n/%1_ru.qm").arg(room))) rooms_.each.push_back(std::move(t));
    }
}

QString PrintedRussian::Rooms::translate(const char* context, const char* source, const char* disambiguation,
                                         int n) const {
    for (const auto& t : each) {
        const QString text = t->translate(context, source, disambiguation, n);
        // An empty result means this room lacks the text.
        if (!text.isEmpty()) return text;
    }
    return QString();
}

QString PrintedRussian::translate(const char* context, const char* source, const char* disambiguation, int n) const {
    QString text = rooms_.translate(context, source, disambiguation, n);
    if (text.isEmpty()) text = QString::fromUtf8(source);
    // QTranslator leaves %n in place, so the number is filled in here, for the fallback source
    // too.
    if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

const PrintedRussian& worksheetRussian() {
    static const PrintedRussian russian({QStringLiteral("worksheet"), QStringLiteral("check")});
    return russian;
}

}  // namespace worksheet
