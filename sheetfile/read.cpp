// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetfile/read.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <toml++/toml.h>

#include "sheetfile/utf8_text.h"
#include "sheetfile/limits.h"

namespace sheetfile {
namespace {

// Messages are translated under the context "sheetfile", written out at each
// call so that lupdate files them there.

// Thrown inside the reader only; parse() turns it into the one Error.
struct Bad {
    // The texts are copies, not views: the parsed table and the Fields over it are gone by the
    // time parse() handles the exception. The file's name is not carried here, as parse() adds it.
    int line;
    std::string field;
    QString what;
};

int lineOf(const toml::node& n, int fallback) {
    const int line = static_cast<int>(n.source().begin.line);
    return line > 0 ? line : fallback;
}

// One table of the file and the path of fields that leads to it, such as
// "steps[3].reveals[1]", for messages.
class Fields {
public:
    // Only a reference to the table is kept, so the parsed root must outlive every Fields made
    // from it; parse() holds it until the reader is done.
    Fields(const toml::table& table, int line) : table_(table), line_(lineOf(table, line)) {}

    int line() const { return line_; }
    // The path is put together only for a message: reading stays cheap.
    std::string path() const {
        // Goes up through the parents and builds the text on the way back. For entry 0 of
        // "reveals" in entry 2 of "steps", the parent gives "steps[3].reveals" and the index adds
        // "[1]". The root has no parent and gives an empty path, which field() leaves out together
        // with its dot.
        if (!parent_) return {};
        std::string out = parent_->field(key_);
        if (index_) out += "[" + std::to_string(*index_ + 1) + "]";
        return out;
    }
    std::string field(std::string_view key) const {
        const std::string p = path();
        return p.empty() ? std::string(key) : p + "." + std::string(key);
    }
    // Never returns, so code after a failed check may use the checked pointer without an else
    // branch. Without a node to point at, as for a missing field, the message gives the line of
    // the table itself.
    [[noreturn]] void fail(std::string_view key, const QString& what, const toml::node* at = nullptr) const {
        throw Bad{at ? lineOf(*at, line_) : line_, field(key), what};
    }

    // Every key of the table is one of `known`.
    void only(std::initializer_list<std::string_view> known) const {
        // An optional field that is misspelt would otherwise count as absent and quietly take its
        // default. The table keeps its keys sorted, so with several unknown ones the first by name
        // is reported, not the first in the file.
        for (const auto& [key, value] : table_) {
            bool found = false;
            for (std::string_view k : known) found = found || key.str() == k;
            if (!found) fail(key.str(), QCoreApplication::translate("sheetfile", "unknown field"), &value);
        }
    }

    // Null means the field is absent, which is how optional fields are told apart; need() turns
    // the same null into a message.
    const toml::node* find(std::string_view key) const { return table_.get(key); }
    const toml::node& need(std::string_view key) const {
        const toml::node* n = find(key);
        if (!n) fail(key, QCoreApplication::translate("sheetfile", "missing"));
        return *n;
    }

    std::string text(std::string_view key) const { return textOf(key, need(key)); }
    // The node is passed apart from the key so that list entries, which have no key of their own,
    // can use the same checks; the key then serves the message alone. The length limit applies to
    // the whole text, before the cut at the NUL.
    std::string textOf(std::string_view key, const toml::node& n) const {
        const auto* s = n.as_string();
        if (!s) fail(key, QCoreApplication::translate("sheetfile", "must be a text in quotes"), &n);
        if (const auto fault = textFault(s->get())) fail(key, *fault, &n);
        // A text ends at its first NUL ("\u0000"): no name or caption holds one.
        const std::string& text = s->get();
        // Without a NUL, find() gives npos and the whole text is returned. A text that begins with
        // one becomes empty, which is why name() looks for emptiness only after this.
        return text.substr(0, text.find('\0'));
    }

    long long integer(std::string_view key, Whole range) const { return integerOf(key, need(key), range); }
    // A number written with a decimal point, such as 3.0, is not an integer node and is refused.
    // The range check is also what lets callers narrow the result to int: the widest range they
    // narrow from ends at 115200 either way.
    long long integerOf(std::string_view key, const toml::node& n, Whole range) const {
        const auto* i = n.as_integer();
        if (!i) fail(key, QCoreApplication::translate("sheetfile", "must be a whole number"), &n);
        if (const auto fault = wholeFault(i->get(), range)) fail(key, *fault, &n);
        return i->get();
    }

    // Whole numbers are taken too, so a size may be written 8 or 8.25. TOML can also spell nan and
    // inf; numberFault() refuses both.
    double numberOf(std::string_view key, const toml::node& n, Number range) const {
        double v = 0;
        if (const auto* i = n.as_integer()) v = static_cast<double>(i->get());
        else if (const auto* f = n.as_floating_point()) v = f->get();
        else fail(key, QCoreApplication::translate("sheetfile", "must be a number"), &n);
        if (const auto fault = numberFault(v, range)) fail(key, *fault, &n);
        return v;
    }

    // Absent and false mean the same, but a value of another type, such as 1 or "true", is an
    // error rather than a guess.
    bool flag(std::string_view key) const {
        const toml::node* n = find(key);
        if (!n) return false;
        if (!n->is_boolean()) fail(key, QCoreApplication::translate("sheetfile", "must be true or false"), n);
        return n->as_boolean()->get();
    }

    // The count is checked here, before callers reserve room for the entries. The types of the
    // entries are not: a TOML list may mix them, so each caller checks every entry as it reads it.
    const toml::array& array(std::string_view key, std::size_t most) const {
        const toml::node& n = need(key);
        const auto* a = n.as_array();
        if (!a) fail(key, QCoreApplication::translate("sheetfile", "must be a list in [ ]"), &n);
        if (const auto fault = entriesFault(a->size(), most)) fail(key, *fault, &n);
        return *a;
    }

    Fields table(std::string_view key) const { return tableOf(key, std::nullopt, need(key)); }
    // The table `key`, or entry `index` of the list `key`.
    Fields tableOf(std::string_view key, std::optional<std::size_t> index, const toml::node& n) const {
        // The child points back to this object for its path, so the parent must stay alive, and in
        // place, while the child is used. The key is kept as a view too and needs storage that
        // lasts as long, such as a literal.
        const auto* t = n.as_table();
        // When the node is no table, this object's own table fills the reference. That child is
        // never returned; it exists just long enough to give its line and path to the message
        // below.
        Fields child(t ? *t : table_, lineOf(n, line_));
        child.parent_ = this;
        child.key_ = key;
        child.index_ = index;
        // Thrown directly because the child's own path names the entry, such as "labels[3]";
        // fail() with the key would name only the list.
        if (!t)
            throw Bad{child.line_, child.path(), QCoreApplication::translate("sheetfile", "must be a table in { }")};
        return child;
    }

    // One of `names`, by position.
    int choice(std::string_view key, std::initializer_list<std::string_view> names) const {
        // The position is the result, so the order of the names is part of the meaning: some
        // callers cast it to an enum, others take 0 as the first of two choices and 1 as the
        // second. Names must match exactly, case included.
        const toml::node& n = need(key);
        const auto* text = n.as_string();
        int i = 0;
        for (std::string_view name : names) {
            if (text && text->get() == name) return i;
            ++i;
        }
        // Reached for an unknown name and for a value that is no text alike. The message is made
        // from the list that was searched, so the two cannot disagree.
        QStringList all;
        for (std::string_view name : names) all << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        fail(key, QCoreApplication::translate("sheetfile", "must be one of %1").arg(all.join(QStringLiteral(", "))),
             &n);
    }

    // [a, b], each a whole number in the range.
    std::pair<int, int> pair(std::string_view key, Whole range) const {
        // The size is checked first, since get(0) and get(1) are dereferenced below without a look
        // at null.
        const toml::node& n = need(key);
        const auto* a = n.as_array();
        if (!a || a->size() != 2)
            fail(key, QCoreApplication::translate("sheetfile", "must be a pair of whole numbers [a, b]"), &n);
        return {static_cast<int>(integerOf(key, *a->get(0), range)),
                static_cast<int>(integerOf(key, *a->get(1), range))};
    }
    // Either coordinate may be negative here, while size() takes its pair from zero up.
    records::TwipPoint point(std::string_view key) const {
        const auto [x, y] = pair(key, kPosition);
        return {x, y};
    }
    records::TwipSize size(std::string_view key) const {
        const auto [w, h] = pair(key, kExtent);
        return {w, h};
    }

    records::Rgb colour(std::string_view key) const {
        const toml::node& n = need(key);
        // textOf() is used instead of text() so that the node is at hand for the line of the
        // message.
        const std::string s = textOf(key, n);
        // Exactly seven bytes, a # and six hex digits. The digits are checked one by one because
        // stoul() alone would let blanks, a sign or a 0x prefix through, stop quietly at a wrong
        // character, or throw an exception that parse() does not catch.
        bool ok = s.size() == 7 && s[0] == '#';
        // The cast matters: isxdigit() is undefined for negative values, which bytes beyond ASCII
        // would be where char is signed.
        for (std::size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i]));
        if (!ok) fail(key, QCoreApplication::translate("sheetfile", "must be a colour written #RRGGBB"), &n);
        const unsigned v = static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
        // Each cast keeps the low eight bits. For "#FF8000" the shifts give 0xFF, then 0xFF80,
        // which is cut to 0x80, then 0x00 from the lowest byte.
        return {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    }

    // A plane coordinate: a number, or a fraction in quotes such as "-28/3".
    double coordinateOf(std::string_view key, const toml::node& n) const {
        // Anything that is not a text goes to numberOf(), which accepts both kinds of number and
        // gives the message for all other types.
        if (!n.is_string()) return numberOf(key, n, kPlaneUnits);
        // For "-28/3" the slash is at 3, num becomes -28 and den 3; 28 is within 100 * 3, and the
        // result is about -9.33. "301/3" is refused, as 301 is more than 300. A text without a
        // slash, such as "5", is refused as well: plain numbers go without quotes.
        const std::string s = textOf(key, n);
        long long num = 0, den = 0;
        const char* end = s.data() + s.size();
        const auto slash = s.find('/');
        bool ok = slash != std::string::npos;
        // from_chars() skips no blanks, takes no plus sign and stops at the first character it
        // cannot use. Comparing where it stopped with the slash therefore refuses "28 /3" and
        // "2.5/3".
        if (ok) {
            const auto [p, e] = std::from_chars(s.data(), s.data() + slash, num);
            ok = e == std::errc() && p == s.data() + slash;
        }
        // Runs only when a slash was found, so that slash + 1 is a real position. An empty part
        // after it is an error of from_chars(). Zero and negative denominators are refused; a
        // minus sign belongs before the numerator.
        if (ok) {
            const auto [p, e] = std::from_chars(s.data() + slash + 1, end, den);
            ok = e == std::errc() && p == end && den > 0 && den <= 1000 &&
                 std::llabs(num) <= static_cast<long long>(kPlaneUnits.high) * den;
        }
        if (!ok)
            fail(key,
                 QCoreApplication::translate("sheetfile",
                                             "must be a number or a fraction such as \"-28/3\" between %1 and %2")
                     .arg(kPlaneUnits.low)
                     .arg(kPlaneUnits.high),
                 &n);
        return static_cast<double>(num) / static_cast<double>(den);
    }

private:
    const toml::table& table_;
    int line_;
    const Fields* parent_ = nullptr;  // where this table lies, for messages
    // Both are set by tableOf() and stay empty for the root. The index counts from 0; path() shows
    // it from 1.
    std::string_view key_;
    std::optional<std::size_t> index_;
};

// For list entries that are no tables and so have no Fields of their own; the form is the same as
// in path().
std::string indexed(std::string_view name, std::size_t i) {
    return std::string(name) + "[" + std::to_string(i + 1) + "]";
}

// One reader serves one file, as the count of controls runs through all its lists. The methods
// that read a whole table first name the fields it may have, then take them in order; the first
// fault leaves through an exception, so none of them returns a half-read record.
class Reader {
public:
    explicit Reader(SheetFile& out) : out_(out) {}

    void read(const toml::table& root) {
        const Fields f(root, 1);
        f.only({"format", "program", "alias", "title", "form", "caption", "client", "placement", "position",
                "background", "layout", "start", "clear", "closing", "labels", "steps", "targets", "order"});
        // The range is far wider than the formats that exist so that another number, such as 2,
        // passes here and gets the message below, which names both formats, rather than one about
        // a range.
        const long long format = f.integerOf("format", f.need("format"), Whole{0, 1LL << 40});
        if (format != kFormat)
            f.fail("format",
                   QCoreApplication::translate("sheetfile", "format %1 is not one this program reads (it reads %2)")
                       .arg(format)
                       .arg(kFormat),
                   f.find("format"));

        records::Sheet& s = out_.sheet;
        s.program = f.text("program");
        s.alias = f.text("alias");
        s.title = f.text("title");
        s.form = f.text("form");
        s.caption = f.text("caption");
        // Entered before any control is read. emplace() keeps the first entry for a key, so a
        // control that is itself called "window" cannot replace this line, on which
        // SheetFile::lineOf() falls back.
        out_.lines.emplace("window", lineOf(f.need("client"), 1));
        const auto [w, h] = f.pair("client", kClientSide);
        s.client = {w, h};
        s.placement =
            f.choice("placement", {"default", "manual"}) ? records::Placement::Manual : records::Placement::Default;
        s.clientPosition = f.point("position");
        s.background = f.colour("background");
        // The position becomes the enum value by a cast, so these names must stay in the order of
        // the enumerators. The kinds in label() rely on the same.
        s.layout = static_cast<records::Layout>(f.choice("layout", {"A", "B", "C"}));

        // Both buttons are required and take the first two places in the count of controls. The
        // closing message may be absent.
        s.start = button(f.table("start"));
        s.clear = button(f.table("clear"));
        if (f.find("closing")) s.closing = closing(f.table("closing"));

        // This limit holds for the one list; name() enforces the limit for all controls together
        // while the lists are read.
        const toml::array& labels = f.array("labels", kMaxControls);
        s.labels.reserve(labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i)
            s.labels.push_back(label(f.tableOf("labels", i, *labels.get(i))));
        const toml::array& steps = f.array("steps", kMaxSteps);
        s.steps.reserve(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) s.steps.push_back(step(f.tableOf("steps", i, *steps.get(i))));
        const toml::array& targets = f.array("targets", kMaxControls);
        s.targets.reserve(targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i)
            s.targets.push_back(target(f.tableOf("targets", i, *targets.get(i))));

        const toml::array& order = f.array("order", kMaxOrder);
        s.order.reserve(order.size());
        // The entries are plain texts, so the path for messages is made by hand: "order[1]" for
        // the first.
        for (std::size_t i = 0; i < order.size(); ++i) s.order.push_back(f.textOf(indexed("order", i), *order.get(i)));
    }

private:
    // An absent field gives nothing, while a field written as "" gives an empty text; callers can
    // tell the two apart. A field of the wrong type still fails.
    std::optional<std::string> optionalText(const Fields& f, std::string_view key) {
        if (!f.find(key)) return std::nullopt;
        return f.text(key);
    }

    // A control's name, and the line that messages about it give.
    std::string name(const Fields& f, std::string_view key) {
        std::string n = f.text(key);
        // The text is checked once more here, after the cut at a NUL, which is what catches a name
        // that became empty. The count goes up before the check, so the 2000th control passes and
        // the 2001st is refused.
        if (const auto fault = nameFault(n, ++controls_)) f.fail(key, *fault);
        // The line is that of the control's table, not of its name field. Where a name comes
        // twice, the line of the first is kept.
        out_.lines.emplace(n, f.line());
        return n;
    }

    records::Font font(const Fields& f, std::string_view key, const records::Font& fallback) {
        // The fallback applies only as a whole. A font table starts from a fresh Font, so a field
        // left out of it takes that record's own default and not the fallback's value.
        if (!f.find(key)) return fallback;
        const Fields t = f.table(key);
        t.only({"family", "size", "bold", "underline"});
        records::Font font;
        font.family = optionalText(t, "family");
        if (const toml::node* n = t.find("size")) font.points = t.numberOf("size", *n, kFontSize);
        font.bold = t.flag("bold");
        font.underline = t.flag("underline");
        return font;
    }

    records::Align align(const Fields& f, records::Align fallback) {
        if (!f.find("align")) return fallback;
        return f.choice("align", {"left", "centre"}) ? records::Align::Centre : records::Align::Left;
    }

    records::Button button(const Fields& f) {
        f.only({"name", "caption", "at", "font", "cancel", "size", "face"});
        // Values in braces are evaluated from left to right, so the name is counted first and, of
        // several faults, the first in this order is reported. The other records are built the
        // same way.
        records::Button b{name(f, "name"), f.text("caption"), f.point("at"), font(f, "font", records::kDefaultFont)};
        b.cancel = f.flag("cancel");
        if (f.find("size")) b.size = f.size("size");
        if (f.find("face")) b.face = f.colour("face");
        return b;
    }

    records::ClosingMessage closing(const Fields& f) {
        f.only({"caption", "at", "size", "font", "align"});
        // The closing message has no name and does not count as a control; its line goes under a
        // fixed key instead.
        out_.lines.emplace("closing", f.line());
        records::ClosingMessage m{f.text("caption"), f.point("at"), f.size("size")};
        m.font = font(f, "font", records::kEquationFont);
        m.align = align(f, records::Align::Centre);
        return m;
    }

    records::StaticLabel label(const Fields& f) {
        f.only({"kind", "name", "caption", "at", "size", "font", "align", "fits"});
        const auto kind = static_cast<records::StaticLabel::Kind>(f.choice("kind", {"heading", "axis", "inert"}));
        records::StaticLabel l{kind, name(f, "name"), f.text("caption"), f.point("at"), f.size("size")};
        l.font = font(f, "font", records::kAxisNumberFont);
        l.align = align(f, records::Align::Centre);
        l.fitsCaption = f.flag("fits");
        return l;
    }

    records::EquationLabel equation(const Fields& f) {
        f.only({"name", "caption", "at", "width", "height", "align", "font"});
        // The width is required, while the height keeps the record's default when it is left out.
        // The cast to int cannot cut anything, as kExtent ends far below its limit.
        records::EquationLabel e{name(f, "name"), f.text("caption"), f.point("at"),
                                 static_cast<int>(f.integer("width", kExtent))};
        e.align = align(f, records::Align::Left);
        if (f.find("height")) e.height = static_cast<int>(f.integer("height", kExtent));
        e.font = font(f, "font", records::kEquationFont);
        return e;
    }

    records::Step step(const Fields& f) {
        f.only({"button", "caption", "at", "size", "reveals", "next", "fill", "draw"});
        // A step goes by the name of its button, and is counted before its reveals, each of which
        // counts as a control as well.
        records::Step s{name(f, "button"), f.text("caption"), f.point("at"), {}, std::nullopt};
        if (f.find("size")) s.size = f.size("size");
        // The list must be written even when a step reveals nothing; it may then be empty.
        const toml::array& reveals = f.array("reveals", kMaxRevealsPerStep);
        s.reveals.reserve(reveals.size());
        for (std::size_t i = 0; i < reveals.size(); ++i)
            s.reveals.push_back(equation(f.tableOf("reveals", i, *reveals.get(i))));
        s.next = optionalText(f, "next");
        // Either field announces a drawing, and drawing() then needs both. With "fill" alone in
        // the first step the message is about "steps[1].draw", so half a drawing is not dropped in
        // silence.
        if (f.find("fill") || f.find("draw")) s.drawing = drawing(f);
        return s;
    }

    records::Target target(const Fields& f) {
        f.only({"name", "square", "fill", "draw", "caption"});
        records::Target t{name(f, "name"), f.point("square"), drawing(f)};
        t.caption = optionalText(f, "caption");
        return t;
    }

    // The fields lie in the step or target itself, not in a table of their own. Unknown fields are
    // therefore checked by the callers, whose lists must name "fill" and "draw".
    records::Drawing drawing(const Fields& f) {
        records::Drawing d{f.colour("fill"), {}};
        const toml::array& items = f.array("draw", kMaxItemsPerDrawing);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Fields item = f.tableOf("draw", i, *items.get(i));
            d.items.push_back(this->item(item));
        }
        return d;
    }

    records::Item item(const Fields& f) {
        // The presence of "segment" decides the kind, and each kind has its own list of fields: a
        // radius in a segment is an unknown field. The four numbers are the two ends, x and y of
        // one and then of the other.
        if (f.find("segment")) {
            f.only({"segment", "colour"});
            const auto c = coordinates(f, "segment", 4);
            return records::segment({c[0], c[1]}, {c[2], c[3]}, f.colour("colour"));
        }
        f.only({"dot", "radius", "colour"});
        // An item with neither field ends here, with a message that offers both kinds instead of
        // only asking for a dot.
        if (!f.find("dot"))
            f.fail("segment", QCoreApplication::translate("sheetfile", "missing: an item is a segment or a dot"));
        const records::Rgb colour = f.colour("colour");
        const auto c = coordinates(f, "dot", 2);
        const int radius = static_cast<int>(f.integer("radius", kRadius));
        return records::dot({c[0], c[1]}, radius, colour);
    }

    std::vector<double> coordinates(const Fields& f, std::string_view key, std::size_t count) {
        // The count must match exactly, as item() indexes the result without a check of its own.
        const toml::node& n = f.need(key);
        const auto* a = n.as_array();
        if (!a || a->size() != count)
            f.fail(key, QCoreApplication::translate("sheetfile", "must be a list of %1 plane coordinates").arg(count),
                   &n);
        std::vector<double> out;
        for (std::size_t i = 0; i < count; ++i) out.push_back(f.coordinateOf(key, *a->get(i)));
        return out;
    }

    SheetFile& out_;
    // Counts every name read through name(): the two buttons, labels, steps, reveals and targets.
    std::size_t controls_ = 0;
};

}  // namespace

QString Error::text() const {
    QString out = file;
    if (line > 0) out += QStringLiteral(":%1").arg(line);
    out += QStringLiteral(": ");
    if (!field.isEmpty()) out += field + QStringLiteral(": ");
    return out + what;
}

std::optional<SheetFile> parse(std::string_view bytes, const QString& name, Error* error) {
    // The caller may pass null when it wants no message. The lambda returns nullopt, so each
    // failure is reported and left in one statement.
    auto fail = [&](int line, const QString& field, const QString& what) {
        if (error) *error = Error{name, line, field, what};
        return std::nullopt;
    };
    // The size comes first, so that all the work after it, the scan for blanks included, has a
    // bounded input.
    if (const auto fault = fileFault(bytes.size())) return fail(0, {}, *fault);
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return fail(0, {}, QCoreApplication::translate("sheetfile", "is empty"));

    int badLine = 0;
    // Inside quotes a character beyond ASCII becomes an escape, which the parser turns back, so
    // length limits still count the original UTF-8. Elsewhere it becomes a question mark: harmless
    // in a comment, and no valid TOML outside one. Line breaks are kept, so the parser's line
    // numbers fit the original file; columns may shift.
    const std::optional<std::string> ascii = asciiText(bytes, &badLine);
    if (!ascii)
        return fail(
            badLine, {},
            QCoreApplication::translate(
                "sheetfile",
                "not a valid sheet file: bytes that are no UTF-8, or a backslash before a letter beyond ASCII"));

    SheetFile out;
    // The sheet keeps only the last part of the path, such as "krab.toml", while messages give the
    // name as it was passed in.
    out.name = QFileInfo(name).fileName().toStdString();
    try {
        const toml::table root = toml::parse(*ascii);
        // On an exception the sheet may be filled in part; every handler below returns nothing, so
        // that part never reaches the caller.
        Reader(out).read(root);
    } catch (const toml::parse_error& e) {
        return fail(
            static_cast<int>(e.source().begin.line), {},
            QCoreApplication::translate("sheetfile", "not a valid sheet file: %1")
                .arg(QString::fromUtf8(e.description().data(), static_cast<qsizetype>(e.description().size()))));
    } catch (const Bad& bad) {
        return fail(bad.line, QString::fromStdString(bad.field), bad.what);
    } catch (const std::bad_alloc&) {
        return fail(0, {}, QCoreApplication::translate("sheetfile", "is too large to read"));
    }
    return out;
}

std::optional<QByteArray> readFile(const QString& path, std::size_t most, Error* error) {
    auto fail = [&](const QString& what) {
        if (error) *error = Error{path, 0, {}, what};
        return std::nullopt;
    };
    const QFileInfo info(path);
    // Existence is asked first only to give the plainer message; isFile() would be false for a
    // missing path too. A directory or a device is turned away before it is opened.
    if (!info.exists()) return fail(QCoreApplication::translate("sheetfile", "no such file"));
    if (!info.isFile()) return fail(QCoreApplication::translate("sheetfile", "is not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("sheetfile", "cannot be read: %1").arg(file.errorString()));
    // Read one byte past the limit, so that a file that grows while it is
    // read is still caught, and never more.
    QByteArray bytes = file.read(static_cast<qint64>(most) + 1);
    // A failed read gives an empty array, just as an empty file does; only the error state tells
    // them apart.
    if (file.error() != QFileDevice::NoError)
        return fail(QCoreApplication::translate("sheetfile", "cannot be read: %1").arg(file.errorString()));
    return bytes;
}

std::optional<SheetFile> load(const QString& path, Error* error) {
    // A file over the limit is no failure yet: up to kMaxFileBytes + 1 bytes come back, and the
    // size check in parse() refuses them.
    const std::optional<QByteArray> bytes = readFile(path, kMaxFileBytes, error);
    if (!bytes) return std::nullopt;
    // The view borrows the array, which lives until parse() returns; the sheet holds its own
    // copies of all texts.
    return parse(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())), path, error);
}

}  // namespace sheetfile
