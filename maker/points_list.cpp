// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/points_list.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cctype>

#include "maker/make_sheet.h"
#include "notation/caption.h"
#include "sheetfile/utf8_text.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"

namespace maker {
namespace {

// Reads a points list into a Picture and writes one back. readPoints walks the text line by line,
// handing each to layoutLine or pointsLine, which reads its numbers through coordinate. These
// helpers throw Bad, and readPoints catches it and adds the list's name and the line number, so no
// Bad leaves readPoints. loadPoints and savePoints wrap the same reading and writing for files.
QString tr(const char* text) { return QCoreApplication::translate("maker", text); }

// Carries a complaint up from the helpers, which know the field but not the line.
struct Bad {
    QString field;
    QString what;
};

// The result is a view into the caller's text. The casts matter because bytes of Russian letters
// can be negative as char, which isspace does not allow.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A coordinate in half units: "-3", "−3", "6,5", "6.5", "+0,50".
int coordinate(std::string_view s, const QString& field) {
    s = trim(s);
    // Kept before the sign and digits are eaten, so a message quotes the whole number.
    const QString text = QString::fromStdString(sheetfile::shown(s));
    bool negative = false;
    if (s.starts_with("\xE2\x88\x92")) negative = true, s.remove_prefix(3);
    else if (s.starts_with("-")) negative = true, s.remove_prefix(1);
    else if (s.starts_with("+")) s.remove_prefix(1);
    // Takes the leading run of digits off s, which may be empty.
    auto digits = [&] {
        std::size_t n = 0;
        while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
        const std::string_view d = s.substr(0, n);
        s.remove_prefix(n);
        return d;
    };
    const std::string_view whole = digits();
    std::string_view decimals;
    bool separator = false;
    if (!s.empty() && (s.front() == ',' || s.front() == '.')) s.remove_prefix(1), separator = true, decimals = digits();
    // Digits are needed on both sides of a separator, so "6," and ",5" are refused, as is anything
    // left over. Six whole digits give at most 1999999 half units, well within an int.
    if (whole.empty() || whole.size() > 6 || (separator && decimals.empty()) || !s.empty())
        throw Bad{field, tr("\"%1\" is no number").arg(text)};
    while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
    // Trailing zeros are gone by now: "50" has become "5", and "0" is empty and counts as whole.
    if (!decimals.empty() && decimals != "5") throw Bad{field, tr("%1 is no whole or half unit").arg(text)};
    int v = 0;
    for (char c : whole) v = v * 10 + (c - '0');
    // The sign goes on last, so the half moves away from zero: "-6,5" gives 6, then 13, then -13.
    v = 2 * v + (decimals.empty() ? 0 : 1);
    return negative ? -v : v;
}

// Nothing means the line is not about a layout and may still be a heading or points; a wrong
// letter throws.
std::optional<records::Layout> layoutLine(std::string_view s) {
    if (!s.starts_with("layout")) return std::nullopt;
    s = trim(s.substr(6));
    if (s == "A") return records::Layout::A;
    if (s == "B") return records::Layout::B;
    if (s == "C") return records::Layout::C;
    throw Bad{QStringLiteral("layout"), tr("must be A, B or C")};
}

// The count in total runs across all lines of the list, so the limit is on the whole picture.
std::vector<Point> pointsLine(std::string_view s, std::size_t& total) {
    std::vector<Point> out;
    for (int n = 1;; ++n) {
        const QString field = tr("point %1").arg(n);
        s = trim(s);
        if (s.empty() || s.front() != '(') throw Bad{field, tr("must be written (x; y)")};
        const auto close = s.find(')');
        if (close == std::string_view::npos) throw Bad{field, tr("has no closing bracket")};
        const std::string_view inside = s.substr(1, close - 1);
        const auto semi = inside.find(';');
        if (semi == std::string_view::npos) throw Bad{field, tr("must be written (x; y), with a semicolon")};
        // Braces evaluate left to right, so a bad x is reported before a bad y.
        const Point p{coordinate(inside.substr(0, semi), field), coordinate(inside.substr(semi + 1), field)};
        // Only neighbours are compared; a line may come back to an earlier point, as a closed
        // outline does.
        if (!out.empty() && out.back() == p) throw Bad{field, tr("repeats the point before it")};
        if (++total > kMaxPoints) throw Bad{field, tr("the list has more than %1 points").arg(kMaxPoints)};
        out.push_back(p);
        s = trim(s.substr(close + 1));
        if (s.empty()) return out;
        if (s.front() != ',') throw Bad{field, tr("must be followed by a comma or the end of the line")};
        // Another point must follow the comma, so a line ending in one fails at the next point's
        // number.
        s.remove_prefix(1);
    }
}

}  // namespace

std::optional<Picture> readPoints(std::string_view text, const QString& name, sheetfile::Error* error) {
    int lineNo = 0;
    // Reads lineNo when called, so it must be set first; 0 stands for the list as a whole.
    auto fail = [&](const QString& field, const QString& what) {
        if (error) *error = sheetfile::Error{name, lineNo, field, what};
        return std::nullopt;
    };
    if (text.size() > kMaxPointsBytes) return fail({}, tr("is larger than %1 bytes").arg(kMaxPointsBytes));
    // The mark must go before the first line is looked at, or a title's "#" would not be seen at
    // its start.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (const int bad = sheetfile::notUtf8Line(text)) {
        lineNo = bad;
        return fail({}, tr("is no UTF-8 text"));
    }

    Picture picture;
    picture.title.clear();
    std::string heading;
    std::size_t total = 0;
    bool said = false;  // a line other than a comment came
    try {
        while (!text.empty()) {
            ++lineNo;
            const auto end = text.find('\n');
            // Trimming also drops the carriage return of a Windows line ending.
            std::string_view line = trim(text.substr(0, end));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            // A comment on the very first line names the picture.
            if (lineNo == 1 && line.starts_with("#")) picture.title = trim(line.substr(1));
            if (line.empty() || line.front() == '#') continue;
            if (!said) {
                // Set before the test, so a heading or points coming first also use up the one
                // chance for a layout.
                said = true;
                if (auto layout = layoutLine(line)) {
                    picture.layout = layout;
                    continue;
                }
            }
            if (line.starts_with("==")) {
                // Waits for the next line of points, across blank lines and comments; another
                // heading before then replaces it.
                heading = trim(line.substr(2));
                if (heading.empty()) throw Bad{tr("heading"), tr("has no text")};
                continue;
            }
            if (line.starts_with("layout")) throw Bad{QStringLiteral("layout"), tr("may only stand first")};
            Line l{pointsLine(line, total), {}, std::move(heading)};
            // A moved-from string has no promised value, so it is emptied to keep the heading off
            // the next line.
            heading.clear();
            if (l.points.size() == 1) l.style = kEyeStyle;
            for (std::size_t i = 0; i < l.points.size(); ++i) {
                const Point p = l.points[i];
                const QString field = tr("point %1").arg(i + 1);
                if (!p.isWhole()) picture.halfUnits = true;
                if (picture.layout && !holds(*picture.layout, p))
                    throw Bad{field, tr("%1 lies outside plane %2")
                                         .arg(QString::fromStdString(notation::bookPoint(p.plane()).value_or("")),
                                              QLatin1String(layoutName(*picture.layout)))};
                // B contains the other two grids, so this one test covers every layout.
                if (!holds(records::Layout::B, p))
                    throw Bad{field, tr("%1 lies outside every plane")
                                         .arg(QString::fromStdString(notation::bookPoint(p.plane()).value_or("")))};
            }
            picture.lines.push_back(std::move(l));
        }
    } catch (const Bad& bad) {
        return fail(bad.field, bad.what);
    }
    // An empty list is no single line's trouble.
    lineNo = 0;
    if (picture.lines.empty()) return fail({}, tr("holds no points"));
    return picture;
}

std::optional<Picture> loadPoints(const QString& path, sheetfile::Error* error) {
    const std::optional<QByteArray> bytes = sheetfile::readFile(path, kMaxPointsBytes, error);
    if (!bytes) return std::nullopt;
    auto picture = readPoints(std::string_view(bytes->constData(), bytes->size()), path, error);
    if (picture) picture->title = titleFor(*picture, path);
    return picture;
}

// Writes the title, layout, headings and points only. Styles, rings, the closing text and the
// equations per step are left out, so reading back gives defaults, with kEyeStyle for lines of one
// point.
std::string writePoints(const Picture& picture) {
    // An untitled picture writes no title: read back, it takes the list's name.
    std::string out = picture.title.empty() ? std::string() : "# " + picture.title + "\n";
    if (picture.layout) out += std::string("layout ") + layoutName(*picture.layout) + "\n";
    for (const Line& line : picture.lines) {
        // Skipped before its heading is written, which would otherwise pass to the next line when
        // read back.
        if (line.points.empty()) continue;
        if (!line.heading.empty()) out += "== " + line.heading + "\n";
        for (std::size_t i = 0; i < line.points.size(); ++i)
            out += (i ? ", " : "") + notation::bookPoint(line.points[i].plane()).value_or("");
        out += "\n";
    }
    return out;
}

bool savePoints(const Picture& picture, const QString& path, QString* error) {
    return sheetfile::saveText(writePoints(picture), path, error);
}

}  // namespace maker
