// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/typed_paths.h"

namespace settings {
namespace {

// True where `value` holds a backslash that is none of QSettings' \\ and \".
bool typedAsShown(QByteArrayView value) {
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') continue;
        if (i + 1 == value.size() || (value[i + 1] != '\\' && value[i + 1] != '"')) return true;
        ++i;
    }
    return false;
}

// Where the value of a "key=value" line ends: at a ";" outside quotes.
qsizetype valueEnd(QByteArrayView line, qsizetype from) {
    bool quoted = false;
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == ';' && !quoted) return i;
    }
    return line.size();
}

// The line with its value's backslashes doubled where `keys` names it in
// `section`, in any case, and its value was typed; otherwise the line as it is.
QByteArray escapedLine(QByteArrayView line, const QByteArray& section, const QStringList& keys) {
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) return line.toByteArray();
    const QString key = QString::fromUtf8(section + '/' + line.first(equals).trimmed().toByteArray());
    // As Qt for Windows reads "[Lesson]" and "Folder" (Qt for Linux reads
    // neither, so escaping them there changes nothing it reads).
    if (!keys.contains(key, Qt::CaseInsensitive)) return line.toByteArray();
    const qsizetype end = valueEnd(line, equals + 1);
    const QByteArrayView value = line.sliced(equals + 1, end - equals - 1);
    if (!typedAsShown(value)) return line.toByteArray();
    QByteArray out = line.first(equals + 1).toByteArray();
    for (const char c : value) out += c == '\\' ? QByteArrayView("\\\\") : QByteArrayView(&c, 1);
    return out + line.sliced(end).toByteArray();
}

}  // namespace

const QStringList& pathKeys() {
    static const QStringList keys{QStringLiteral("lesson/folder")};
    return keys;
}

QByteArray escapeTypedPaths(const QByteArray& ini, const QStringList& keys) {
    QByteArray out;
    out.reserve(ini.size());
    QByteArray section;
    // Notepad's byte-order mark, which Qt passes over, is no part of a line.
    const QByteArrayView bom("\xef\xbb\xbf");
    const qsizetype start = ini.startsWith(bom) ? bom.size() : 0;
    out += ini.first(start);
    for (qsizetype at = start; at < ini.size();) {
        const qsizetype newline = ini.indexOf('\n', at);
        const qsizetype next = newline < 0 ? ini.size() : newline + 1;
        // The line without its end ("\n" or "\r\n"), which stays as it was.
        QByteArrayView line = QByteArrayView(ini).sliced(at, next - at);
        qsizetype ending = 0;
        while (ending < line.size() &&
               (line[line.size() - 1 - ending] == '\n' || line[line.size() - 1 - ending] == '\r'))
            ++ending;
        line.chop(ending);
        const QByteArray trimmed = line.trimmed().toByteArray();
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            out += line;
        } else {
            out += escapedLine(line, section, keys);
        }
        out += QByteArrayView(ini).sliced(next - ending, ending);
        at = next;
    }
    return out;
}

}  // namespace settings
