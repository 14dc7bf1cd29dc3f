// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetfile/utf8_text.h"

namespace sheetfile {
namespace {

// The code point of the UTF-8 sequence at s[i], its length in `length`;
// nothing where it is no valid UTF-8 (overlong, a surrogate, beyond U+10FFFF).
std::optional<char32_t> decode(std::string_view s, std::size_t i, std::size_t* length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    std::size_t n = 0;
    char32_t c = 0;
    if (b >= 0xC2 && b <= 0xDF) n = 2, c = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, c = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, c = b & 0x07;
    else return std::nullopt;
    if (i + n > s.size()) return std::nullopt;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    *length = n;
    return c;
}

void escape(char32_t c, std::string& out) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const int digits = c <= 0xFFFF ? 4 : 8;
    out += '\\';
    out += digits == 4 ? 'u' : 'U';
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
}

bool matters(char c) {
    return static_cast<unsigned char>(c) >= 0x80 || c == '\n' || c == '"' || c == '\'' || c == '\\' || c == '#';
}

}  // namespace

int notUtf8Line(std::string_view s) {
    int line = 1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n') ++line;
        if (static_cast<unsigned char>(s[i]) < 0x80) continue;
        std::size_t length = 0;
        if (!decode(s, i, &length)) return line;
        i += length - 1;
    }
    return 0;
}

std::string shown(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) escape(static_cast<unsigned char>(c), out);
        else out += c;
    }
    return out;
}

bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) < 0x80) continue;
        std::size_t length = 0;
        if (!decode(s, i, &length)) return false;
        i += length - 1;
    }
    return true;
}

std::optional<std::string> asciiText(std::string_view s, int* badLine) {
    // Where the parser would be, for a text that is valid TOML: outside
    // quotes, in a comment, or in one of the four kinds of quoted text.
    enum State { Bare, Comment, Basic, Literal, MultiBasic, MultiLiteral };
    State state = Bare;
    int line = 1;
    std::string out;
    out.reserve(s.size());
    const auto at = [&](std::size_t i, std::string_view text) { return s.substr(i).starts_with(text); };
    const auto fail = [&] {
        if (badLine) *badLine = line;
        return std::nullopt;
    };

    for (std::size_t i = 0; i < s.size(); ++i) {
        // Most of a file is plain text that every state copies as it is: copy
        // it in one go, up to the next character that matters to some state.
        std::size_t plain = i;
        while (plain < s.size() && !matters(s[plain])) ++plain;
        if (plain > i) {
            out.append(s.substr(i, plain - i));
            i = plain;
            if (i >= s.size()) break;
        }
        const char c = s[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            std::size_t length = 0;
            const auto code = decode(s, i, &length);
            if (!code) return fail();
            const bool quoted = state != Bare && state != Comment;
            if (quoted) escape(*code, out);
            else out += '?';
            i += length - 1;
            continue;
        }
        if (c == '\n') ++line;
        switch (state) {
        case Bare:
            if (c == '#') state = Comment;
            else if (at(i, "\"\"\"")) state = MultiBasic, out += "\"\"", i += 2;
            else if (at(i, "'''")) {
                // A literal text becomes the same basic text, where an escape
                // can stand for a character.
                state = MultiLiteral, out += "\"\"\"", i += 2;
                continue;
            } else if (c == '"') state = Basic;
            else if (c == '\'') {
                state = Literal, out += '"';
                continue;
            }
            break;
        case Comment:
            if (c == '\n') state = Bare;
            break;
        case Basic:
        case MultiBasic:
            if (c == '\\') {
                // An escape of a character beyond ASCII is no escape TOML
                // knows; written out, it would read as a valid "\\u...".
                if (i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80) return fail();
                out += c;
                if (i + 1 < s.size() && s[i + 1] != '\n') out += s[++i];
                continue;
            }
            if (state == Basic && (c == '"' || c == '\n')) state = Bare;
            if (state == MultiBasic && at(i, "\"\"\"")) {
                // Up to two quotes before the closing three belong to the text.
                std::size_t n = 3;
                while (n < 5 && i + n < s.size() && s[i + n] == '"') ++n;
                out.append(n, '"');
                i += n - 1;
                state = Bare;
                continue;
            }
            break;
        case Literal:
            if (c == '\'' || c == '\n') {
                state = Bare;
                out += c == '\'' ? '"' : c;
            } else if (c == '"' || c == '\\') {
                out += '\\', out += c;
            } else {
                out += c;
            }
            continue;
        case MultiLiteral:
            if (at(i, "'''")) {
                std::size_t n = 3;
                while (n < 5 && i + n < s.size() && s[i + n] == '\'') ++n;
                out.append(n - 3, '\'');
                out += "\"\"\"";
                i += n - 1;
                state = Bare;
            } else if (c == '"' || c == '\\') {
                out += '\\', out += c;
            } else {
                out += c;
            }
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace sheetfile
