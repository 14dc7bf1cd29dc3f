// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/printable.h"

namespace classview {

// Walks the name one UTF-16 unit at a time, or two where they form a surrogate pair, and appends
// either the character itself or its escape, so an ESC becomes \x1b.
QString printable(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, name[i + 1]);
            if (QChar::category(code) == QChar::Other_Format) {
                out += QStringLiteral("\\u{%1}").arg(uint(code), 4, 16, QLatin1Char('0'));
            } else {
                out += c;
                out += name[i + 1];
            }
            ++i;
            continue;
        }
        // Line breaks and the tab are tested first because the range below 0x20 would take them as
        // well.
        const ushort u = c.unicode();
        if (u == '\n') out += QStringLiteral("\\n");
        else if (u == '\r') out += QStringLiteral("\\r");
        else if (u == '\t') out += QStringLiteral("\\t");
        else if (u < 0x20 || (u >= 0x7f && u < 0xa0)) out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else if (c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph || c.isSurrogate())
            out += QStringLiteral("\\u{%1}").arg(u, 4, 16, QLatin1Char('0'));
        else out += c;
    }
    return out;
}

}  // namespace classview
