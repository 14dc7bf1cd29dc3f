// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guard.h"

namespace sheetfile {

int unsafeLetterLine(std::string_view s) {
    enum State { Bare, Comment, Basic, Literal, MultiBasic, MultiLiteral };
    State state = Bare;
    int line = 1;
    // The last character outside quotes that was no blank. A quote opens a
    // text only where a value or a key begins; after anything else the
    // parser is in the middle of a bad word and reads on as bare.
    char last = '\n';
    const auto opens = [&] { return last == '\n' || last == '=' || last == '[' || last == ',' ||
                                    last == '{' || last == '.'; };
    const auto at = [&](std::size_t i, const char* text) { return s.substr(i).starts_with(text); };
    const auto beyondAscii = [&](std::size_t i) { return i < s.size() && static_cast<unsigned char>(s[i]) >= 0x80; };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') ++line;
        switch (state) {
        case Bare:
            if (beyondAscii(i)) return line;
            if (c == '#') {
                state = Comment;
            } else if ((c == '"' || c == '\'') && opens()) {
                if (at(i, "\"\"\"")) state = MultiBasic, i += 2;
                else if (at(i, "'''")) state = MultiLiteral, i += 2;
                else state = c == '"' ? Basic : Literal;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                last = c;
            }
            break;
        case Comment:
            if (c == '\n') state = Bare, last = '\n';
            break;
        case Basic:
            if (c == '\\') {
                if (beyondAscii(i + 1)) return line;
                ++i;   // the escaped character, a quote or a backslash among them
            } else if (c == '"' || c == '\n') {
                state = Bare;   // an unclosed text ends at the line, as for the parser
                last = c;
            }
            break;
        case Literal:
            if (c == '\'' || c == '\n') state = Bare, last = c;
            break;
        case MultiBasic:
            if (c == '\\') {
                // A backslash before blanks ends the line and skips the blanks
                // and line breaks after it, up to the next character.
                std::size_t j = i + 1;
                while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r' || s[j] == '\n')) {
                    if (s[j] == '\n') ++line;
                    ++j;
                }
                if (beyondAscii(j)) return line;
                i = (j == i + 1) ? i + 1 : j - 1;
            } else if (at(i, "\"\"\"")) {
                state = Bare, last = '"', i += 2;
            }
            break;
        case MultiLiteral:
            if (at(i, "'''")) state = Bare, last = '\'', i += 2;
            break;
        }
    }
    return 0;
}

}  // namespace sheetfile
