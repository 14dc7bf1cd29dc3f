// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetfile/write.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cmath>
#include <cstdio>

#include "sheetfile/limits.h"
#include "sheetfile/sheetfile.h"
#include "sheetfile/within_limits.h"

namespace sheetfile {
namespace {

// A basic TOML string (named so that std::quoted, which argument-dependent
// lookup may find for a std::string, is never taken for it).
std::string tomlString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // char may be signed, and then a byte of a Cyrillic letter such as 0xD0 would be negative,
        // fall below 0x20 and be escaped as a control character.
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04X", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// Tries 1 to 17 significant digits and takes the first text that parses back to v: 8.25 fails as 8
// and 8.2 and is written with three digits. With few digits %g may choose an exponent, so 10 is
// written as 1e+01 while 12 stays 12. Seventeen digits restore any finite double, so the last
// return is left for a NaN, which equals nothing.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    // The shortest form that reads back to the same value.
    for (int digits = 1; digits <= 17; ++digits) {
        char shorter[32];
        std::snprintf(shorter, sizeof shorter, "%.*g", digits, v);
        if (std::strtod(shorter, nullptr) == v) return shorter;
    }
    return buf;
}

// A plane coordinate: a whole number, a decimal such as 15.5, or an exact
// fraction such as "-28/3" where a decimal would be rounded.
std::string coordinate(double v) {
    // The cast needs a value that fits long long; write() has had withinLimits judge the
    // coordinates before any reaches this line.
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    // The smallest denominator wins, so a fraction comes out in its lowest terms. For -28/3, d = 2
    // gives n = -19 and -9.5, which differs; d = 3 gives n = -28, and -28.0 / 3 is v again, so
    // "-28/3" is written.
    for (int d = 2; d <= 12; ++d) {
        const double n = std::round(v * d);
        // An exact comparison on purpose: with a tolerance, a value merely near a fraction would
        // read back as a different double.
        if (n / d != v) continue;
        // Halves and quarters end after at most two decimals, so 15.5 and 0.25 stay plain numbers.
        // The other denominators give a quoted fraction even where a decimal would end: 0.2 is
        // written as "1/5".
        if (d == 2 || d == 4) return number(v);
        return "\"" + std::to_string(static_cast<long long>(n)) + "/" + std::to_string(d) + "\"";
    }
    // No denominator up to 12 fits, so the value is kept by its shortest decimal.
    return number(v);
}

std::string pair(int a, int b) { return "[" + std::to_string(a) + ", " + std::to_string(b) + "]"; }
std::string pair(records::TwipPoint p) { return pair(p.x, p.y); }
std::string pair(records::TwipSize s) { return pair(s.width, s.height); }

// The padding to two digits keeps the length fixed: 0, 128, 255 gives "#0080FF", quotes included.
std::string colour(records::Rgb c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "\"#%02X%02X%02X\"", c.r, c.g, c.b);
    return buf;
}

// Decides whether a row may leave its font out. A new member of Font must be compared here and
// written in font(), or a font that differs only in it would be lost from the file.
bool sameFont(const records::Font& a, const records::Font& b) {
    return a.family == b.family && a.points == b.points && a.bold == b.bold && a.underline == b.underline;
}

std::string font(const records::Font& f) {
    std::string out = "{ ";
    if (f.family) out += "family = " + tomlString(*f.family) + ", ";
    if (f.points) out += "size = " + number(f.points) + ", ";
    if (f.bold) out += "bold = true, ";
    if (f.underline) out += "underline = true, ";
    // Each piece ends in ", ", so the last two characters are cut once there is more than the
    // opening "{ ". A font with nothing set keeps those two and closes as an empty table.
    if (out.size() > 2) out.resize(out.size() - 2);
    return out + " }";
}

const char* alignName(records::Align a) { return a == records::Align::Centre ? "centre" : "left"; }

// ", key = value" pieces of one row.
struct Row {
    // Empty until the first add, which is how add() knows to open the brace instead of writing a
    // comma.
    std::string text;
    // The value must already be TOML: text goes through tomlString first, and numbers and arrays
    // are passed as they stand. A row stays on one line, as TOML 1.0 asks of an inline table.
    Row& add(const char* key, const std::string& value) {
        text += text.empty() ? "{ " : ", ";
        text += key;
        text += " = ";
        text += value;
        return *this;
    }
    // Needs at least one add() before it, since the opening brace comes from the first.
    std::string done() const { return text + " }"; }
};

// The font is written even where it is a usual one, while size and face appear only where they
// differ from the big button's. A reader has to assume the same two constants for a missing key.
std::string button(const records::Button& b) {
    Row r;
    r.add("name", tomlString(b.name)).add("caption", tomlString(b.caption)).add("at", pair(b.at));
    r.add("font", font(b.font));
    if (b.cancel) r.add("cancel", "true");
    if (b.size != records::kBigButtonSize) r.add("size", pair(b.size));
    if (b.face != records::kBigButtonFace) r.add("face", colour(b.face));
    return r.done();
}

// Keeps the items in their order. The fill is not part of this array; the callers write it as a
// key of its own beside "draw".
std::string drawing(const records::Drawing& d) {
    std::string items = "[";
    for (const records::Item& item : d.items) {
        // A length above 1 means an item already follows the bracket, so the first gets no comma
        // and an empty drawing gives "[]".
        if (items.size() > 1) items += ", ";
        Row r;
        if (item.kind == records::Item::Segment) {
            r.add("segment", "[" + coordinate(item.a.x) + ", " + coordinate(item.a.y) + ", " + coordinate(item.b.x) +
                                 ", " + coordinate(item.b.y) + "]");
        } else {
            r.add("dot", "[" + coordinate(item.a.x) + ", " + coordinate(item.a.y) + "]");
            r.add("radius", std::to_string(item.radius));
        }
        r.add("colour", colour(item.colour));
        items += r.done();
    }
    return items + "]";
}

// There is no default label, so a compiler can warn about a kind added without a name; the return
// after the switch serves values outside the enumeration.
const char* kindName(records::StaticLabel::Kind k) {
    switch (k) {
    case records::StaticLabel::Heading: return "heading";
    case records::StaticLabel::AxisNumber: return "axis";
    case records::StaticLabel::Inert: return "inert";
    }
    return "inert";
}

const char* layoutName(records::Layout l) {
    switch (l) {
    case records::Layout::A: return "A";
    case records::Layout::B: return "B";
    case records::Layout::C: return "C";
    }
    return "A";
}

}  // namespace

// Checks the records, builds the whole text in memory, then checks its length. An empty result can
// only mean refusal, since even an empty sheet yields the header lines; save() relies on that.
std::string write(const records::Sheet& s, Error* error) {
    if (!withinLimits(s, error)) return {};
    std::string out;
    auto line = [&](const std::string& text) { out += text + "\n"; };
    // Writes a key of the root table. No [table] header is ever written, so every key down to
    // "order" belongs to the root.
    auto field = [&](const char* key, const std::string& value) { line(std::string(key) + " = " + value); };

    line("# A picture of Tochkograf. Positions and sizes are in twips (15 a pixel),");
    line("# points of the picture in plane units, colours as #RRGGBB.");
    field("format", std::to_string(kFormat));
    line("");
    field("program", tomlString(s.program));
    field("alias", tomlString(s.alias));
    field("title", tomlString(s.title));
    field("form", tomlString(s.form));
    field("caption", tomlString(s.caption));
    field("client", pair(s.client));
    field("placement", s.placement == records::Placement::Manual ? "\"manual\"" : "\"default\"");
    field("position", pair(s.clientPosition));
    field("background", colour(s.background));
    field("layout", std::string("\"") + layoutName(s.layout) + "\"");
    line("");
    field("start", button(s.start));
    field("clear", button(s.clear));
    if (s.closing) {
        Row r;
        r.add("caption", tomlString(s.closing->caption)).add("at", pair(s.closing->at));
        r.add("size", pair(s.closing->size));
        // What counts as the default differs by kind of control: kEquationFont and centred here,
        // kAxisNumberFont and centred for labels, kEquationFont and left for reveals. Changing one
        // of these changes what a missing key means in files already written.
        if (!sameFont(s.closing->font, records::kEquationFont)) r.add("font", font(s.closing->font));
        if (s.closing->align != records::Align::Centre)
            r.add("align", std::string("\"") + alignName(s.closing->align) + "\"");
        field("closing", r.done());
    }

    line("");
    line("labels = [");
    for (const records::StaticLabel& l : s.labels) {
        Row r;
        r.add("kind", std::string("\"") + kindName(l.kind) + "\"").add("name", tomlString(l.name));
        r.add("caption", tomlString(l.caption)).add("at", pair(l.at)).add("size", pair(l.size));
        if (!sameFont(l.font, records::kAxisNumberFont)) r.add("font", font(l.font));
        if (l.align != records::Align::Centre) r.add("align", std::string("\"") + alignName(l.align) + "\"");
        if (l.fitsCaption) r.add("fits", "true");
        // Every row ends in a comma, the last one too, which TOML allows in an array; a list
        // without rows is still a valid empty array.
        line("    " + r.done() + ",");
    }
    line("]");

    line("");
    line("steps = [");
    for (const records::Step& st : s.steps) {
        Row r;
        r.add("button", tomlString(st.button)).add("caption", tomlString(st.caption)).add("at", pair(st.at));
        if (st.size != records::kStepButtonSize) r.add("size", pair(st.size));
        std::string reveals = "[";
        for (const records::EquationLabel& e : st.reveals) {
            if (reveals.size() > 1) reveals += ", ";
            Row er;
            er.add("name", tomlString(e.name)).add("caption", tomlString(e.caption)).add("at", pair(e.at));
            er.add("width", std::to_string(e.width));
            if (e.height != records::kEquationHeight) er.add("height", std::to_string(e.height));
            if (e.align != records::Align::Left) er.add("align", std::string("\"") + alignName(e.align) + "\"");
            if (!sameFont(e.font, records::kEquationFont)) er.add("font", font(e.font));
            reveals += er.done();
        }
        // Written even when the step reveals nothing, as "reveals = []".
        r.add("reveals", reveals + "]");
        if (st.next) r.add("next", tomlString(*st.next));
        // Fill and draw go together: a step without a drawing has neither key, whereas a target
        // has both.
        if (st.drawing) r.add("fill", colour(st.drawing->fill)).add("draw", drawing(*st.drawing));
        line("    " + r.done() + ",");
    }
    line("]");

    line("");
    line("targets = [");
    for (const records::Target& t : s.targets) {
        Row r;
        r.add("name", tomlString(t.name)).add("square", pair(t.square));
        r.add("fill", colour(t.drawing.fill)).add("draw", drawing(t.drawing));
        if (t.caption) r.add("caption", tomlString(*t.caption));
        line("    " + r.done() + ",");
    }
    line("]");

    line("");
    line("# Every control, the uppermost first.");
    line("order = [");
    std::string row;
    for (const std::string& name : s.order) {
        const std::string item = tomlString(name) + ",";
        // Length is counted in bytes, without the joining space or the indent. A row of 88 takes
        // an item of 4 and becomes 93, or 97 with the indent; an item of 5 starts a new line. A
        // name too long for any row gets one to itself, because an empty row never breaks.
        if (!row.empty() && row.size() + item.size() > 92) {
            line("    " + row);
            row.clear();
        }
        row += row.empty() ? item : " " + item;
    }
    // The loop writes a row only when the next name does not fit, so the last names are still
    // waiting here. With no names there is nothing to write and no blank line.
    if (!row.empty()) line("    " + row);
    line("]");
    // Every field within its limit, and still more than a reader takes.
    if (const auto fault = fileFault(out.size())) {
        // The fault lies in the file as a whole, so the field stays empty, and save() then leaves
        // out the "field: " part.
        if (error) *error = Error{{}, 0, {}, *fault};
        return {};
    }
    return out;
}

bool saveText(std::string_view text, const QString& path, QString* error) {
    // The bytes go to a temporary file until commit(). On any path that does not commit, the
    // destructor drops it and the file at `path` is untouched.
    QSaveFile file(path);
    // Unbuffered: buffered, Qt 6.4's commit() reports success after a flush
    // the disk had no room for, and renames the cut file over the old one.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A short write is retried: the next one fails with the system's reason.
    for (std::size_t done = 0; ok && done < text.size();) {
        // May take fewer bytes than offered: of 10 it takes 6, `done` becomes 6 and the next turn
        // offers the remaining 4.
        const qint64 n = file.write(text.data() + done, static_cast<qint64>(text.size() - done));
        // 0 counts as failure along with -1, since a write that takes nothing would otherwise
        // repeat for ever.
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    // commit() runs only after every byte was accepted. An empty text skips the loop and is saved
    // as an empty file.
    if (ok && file.commit()) return true;
    if (error) *error = file.errorString();
    return false;
}

bool save(const records::Sheet& sheet, const QString& path, QString* error) {
    Error beyond;
    const std::string text = write(sheet, &beyond);
    QString why;
    // No text means write() refused and `beyond` holds the reason, so the disk is not touched.
    // Otherwise `why` is filled by saveText, and only on failure.
    if (text.empty()) why = beyond.field.isEmpty() ? beyond.what : beyond.field + QStringLiteral(": ") + beyond.what;
    else if (saveText(text, path, &why)) return true;
    // Both values go into one arg() call, which replaces the markers in a single pass; with two
    // calls in a row, a path containing "%2" would be taken for a marker.
    if (error) *error = QCoreApplication::translate("sheetfile", "Cannot save %1: %2").arg(path, why);
    return false;
}

}  // namespace sheetfile
