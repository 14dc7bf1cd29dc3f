// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetfile/within_limits.h"

#include <QCoreApplication>
#include <initializer_list>
#include <string>
#include <string_view>

#include "sheetfile/limits.h"

namespace sheetfile {
namespace {

// Thrown inside the walk only, at the first fault.
struct Fault {
    // The path a reader would name, with entries counted from 1, such as "steps[2].reveals[1].at".
    std::string field;
    // The limit alone, without the field's name, so that the caller can join the two as it likes.
    QString what;
};

// Index 0 becomes 1 in the text: indexed("labels", 0) gives "labels[1]".
std::string indexed(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i + 1) + "]"; }
// A key at the top level has no table before it, so an empty table must not leave a leading dot;
// with "steps[2]" and "at" the path is "steps[2].at".
std::string member(const std::string& table, const char* key) { return table.empty() ? key : table + "." + key; }

// Walks the records in the order the reader reads their rows, so that the
// first fault is the one a reader of the written file would meet first.
class Walk {
public:
    // The order of the calls matters twice: it decides which of several faults is reported, and it
    // gives each named control its number. start takes 1, clear 2, the first label 3, and so on
    // through each step's button and its reveals to the targets. Moving a block changes the
    // numbers passed to nameFault.
    void sheet(const records::Sheet& s) {
        text("program", s.program);
        text("alias", s.alias);
        text("title", s.title);
        text("form", s.form);
        text("caption", s.caption);
        // Width and height share one array in the file, so both are reported as "client" and the
        // width is judged first.
        whole("client", s.client.width, kClientSide);
        whole("client", s.client.height, kClientSide);
        point("position", s.clientPosition);
        button("start", s.start);
        button("clear", s.clear);
        // The closing control has no name and so takes no number from controls_.
        if (s.closing) {
            text("closing.caption", s.closing->caption);
            point("closing.at", s.closing->at);
            size("closing.size", s.closing->size);
            font("closing.font", s.closing->font);
        }

        // The count is judged before the entries, so a list that is too long is reported as the
        // list, and its entries are not walked at all.
        entries("labels", s.labels.size(), kMaxControls);
        for (std::size_t i = 0; i < s.labels.size(); ++i) {
            const records::StaticLabel& l = s.labels[i];
            const std::string at = indexed("labels", i);
            name(member(at, "name"), l.name);
            text(member(at, "caption"), l.caption);
            point(member(at, "at"), l.at);
            size(member(at, "size"), l.size);
            font(member(at, "font"), l.font);
        }

        entries("steps", s.steps.size(), kMaxSteps);
        // A step is finished, reveals included, before the next one starts; the control numbers
        // depend on that.
        for (std::size_t i = 0; i < s.steps.size(); ++i) step(indexed("steps", i), s.steps[i]);

        entries("targets", s.targets.size(), kMaxControls);
        for (std::size_t i = 0; i < s.targets.size(); ++i) {
            const records::Target& t = s.targets[i];
            const std::string at = indexed("targets", i);
            name(member(at, "name"), t.name);
            point(member(at, "square"), t.square);
            drawing(at, t.drawing);
            if (t.caption) text(member(at, "caption"), *t.caption);
        }

        entries("order", s.order.size(), kMaxOrder);
        // These repeat names of controls already counted, so they go through text() and not
        // name(), which would count them again.
        for (std::size_t i = 0; i < s.order.size(); ++i) text(indexed("order", i), s.order[i]);
    }

private:
    // An empty optional means the value is within its limit. Anything else leaves the whole walk
    // by the throw, so no later check can replace the first fault.
    static void check(const std::string& field, const std::optional<QString>& fault) {
        if (fault) throw Fault{field, *fault};
    }
    // A reader ends a text at its first NUL, so a text that holds one would
    // not read back as written.
    static void noNul(const std::string& field, const std::string& value) {
        // find looks through the string's full length, so it also sees a NUL in the middle, where
        // a C string function would stop.
        if (value.find('\0') != std::string::npos)
            throw Fault{field, QCoreApplication::translate(
                                   "sheetfile", "holds the character U+0000, which a sheet file cannot keep")};
    }
    // The text limit comes first: a value that breaks it and also holds a NUL is told with
    // textFault's message.
    void text(const std::string& field, const std::string& value) {
        check(field, textFault(value));
        noNul(field, value);
    }
    void name(const std::string& field, const std::string& value) {
        // The number is raised before it is passed, so the first name is control 1. It must be
        // raised once for each control, whatever its name is.
        check(field, nameFault(value, ++controls_));
        noNul(field, value);
    }
    static void entries(const std::string& field, std::size_t count, std::size_t most) {
        check(field, entriesFault(count, most));
    }
    static void whole(const std::string& field, long long value, Whole range) {
        check(field, wholeFault(value, range));
    }
    // Both halves carry the same field name, x first, since the file keeps them in one array.
    static void point(const std::string& field, records::TwipPoint p) {
        whole(field, p.x, kPosition);
        whole(field, p.y, kPosition);
    }
    static void size(const std::string& field, records::TwipSize s) {
        whole(field, s.width, kExtent);
        whole(field, s.height, kExtent);
    }
    // The writer leaves out a family of none and a size of 0.
    void font(const std::string& field, const records::Font& f) {
        if (f.family) text(member(field, "family"), *f.family);
        // A size of 0 stands for "not set" and skips the range, which would otherwise be asked
        // about a value that is never written.
        if (f.points != 0) check(member(field, "size"), numberFault(f.points, kFontSize));
    }

    void button(const std::string& field, const records::Button& b) {
        name(member(field, "name"), b.name);
        text(member(field, "caption"), b.caption);
        point(member(field, "at"), b.at);
        font(member(field, "font"), b.font);
        size(member(field, "size"), b.size);
    }

    // The button takes one control number and each revealed label one more: a step with two
    // reveals that starts at number 15 uses 15, 16 and 17.
    void step(const std::string& field, const records::Step& s) {
        name(member(field, "button"), s.button);
        text(member(field, "caption"), s.caption);
        point(member(field, "at"), s.at);
        size(member(field, "size"), s.size);
        const std::string reveals = member(field, "reveals");
        entries(reveals, s.reveals.size(), kMaxRevealsPerStep);
        for (std::size_t i = 0; i < s.reveals.size(); ++i) {
            const records::EquationLabel& e = s.reveals[i];
            const std::string at = indexed(reveals, i);
            name(member(at, "name"), e.name);
            text(member(at, "caption"), e.caption);
            point(member(at, "at"), e.at);
            // Width and height are separate keys here, unlike the size pair elsewhere, so each is
            // reported under its own name. The height is judged even where it is the default that
            // the writer leaves out.
            whole(member(at, "width"), e.width, kExtent);
            whole(member(at, "height"), e.height, kExtent);
            font(member(at, "font"), e.font);
        }
        // A reference to a button and not a control of its own, so it is not counted.
        if (s.next) text(member(field, "next"), *s.next);
        // The step's own path is passed on, because the file keeps "draw" directly in the step's
        // row: a fault reads "steps[2].draw[1].segment", with no level for the drawing between.
        if (s.drawing) drawing(field, *s.drawing);
    }

    static void drawing(const std::string& field, const records::Drawing& d) {
        const std::string draw = member(field, "draw");
        entries(draw, d.items.size(), kMaxItemsPerDrawing);
        for (std::size_t i = 0; i < d.items.size(); ++i) {
            const records::Item& item = d.items[i];
            const std::string at = indexed(draw, i);
            // Anything that is not a segment is treated as a dot, which has one point and a
            // radius; drawing() in the writer splits the items the same way.
            if (item.kind == records::Item::Segment) {
                const std::string key = member(at, "segment");
                // One key for all four numbers, which the file keeps in one array: start x, start
                // y, end x, end y.
                for (double v : {item.a.x, item.a.y, item.b.x, item.b.y}) coordinate(key, v);
            } else {
                const std::string key = member(at, "dot");
                for (double v : {item.a.x, item.a.y}) coordinate(key, v);
                whole(member(at, "radius"), item.radius, kRadius);
            }
        }
    }
    // Plane units may be fractions such as -28/3, so they are judged as doubles, while twips go
    // through whole().
    static void coordinate(const std::string& field, double v) { check(field, numberFault(v, kPlaneUnits)); }

    // Starts at 0 for each Walk, so every call of withinLimits needs a fresh one.
    std::size_t controls_ = 0;  // counted as the reader counts them
};

}  // namespace

// A Fault never gets past this function; other exceptions, such as a failed allocation, do.
// `error` may be null and is left untouched on success.
bool withinLimits(const records::Sheet& sheet, Error* error) {
    try {
        Walk().sheet(sheet);
    } catch (const Fault& fault) {
        if (error) *error = Error{{}, 0, QString::fromStdString(fault.field), fault.what};
        return false;
    }
    return true;
}

}  // namespace sheetfile
