// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/make_sheet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/fonts.h"
#include "engine/plane.h"
#include "maker/step_equations.h"
#include "maker/picture_limits.h"
#include "maker/sheet_captions.h"
#include "notation/caption.h"
#include "sheetfile/utf8_text.h"
#include "sheetfile/within_limits.h"

namespace maker {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("maker", text); }

// The geometry of the nine sheets: equations 360 twips apart in columns right
// of the plane, each step's button beside the last equation of the step
// before; the Start and Clear buttons above the first column.
constexpr int kFirstRow = 720;
constexpr int kRowPitch = 360;
constexpr int kButtonGap = 105;  // between a column's widest caption and its buttons
constexpr int kColumnGap = 240;
constexpr int kMargin = 240;        // right of the last column, below the plane
constexpr int kBottomMargin = 660;  // below the last row
constexpr int kClearOffset = 1560;  // the Clear button right of the Start button
const records::Font kHeadingFont{"MS Sans Serif", 9.75, true, true};

int firstColumn(records::Layout layout) { return layout == records::Layout::A ? 8280 : 10200; }

int widthFor(const QString& text, const records::Font& font) {
    const int px = QFontMetrics(engine::toQFont(font)).horizontalAdvance(text) + 4;
    return px * records::kTwipsPerPixel;
}

// One row of a column: a heading or an equation.
struct Row {
    int step;
    const Equation* equation;  // nullptr for the heading of the step
};

// Why the rows do not fit one window, from the first column that does not
// (`fit` columns before it, `before` equations in them): the heading that no
// column could hold, or else how many columns fit and the first equation
// that does not.
QString notFitting(const Picture& picture, const std::vector<Step>& all, int x0, std::size_t fit, int before,
                   int perColumn, const Row& first, const Row& widest, int width) {
    const int most = kMaxClient.width - x0 - kButtonGap - records::kStepButtonSize.width - kMargin;
    if (!widest.equation && width > most) {
        const Equation& under = all[widest.step].reveals.front();
        QString heading = QString::fromStdString(sheetfile::shown(all[widest.step].heading));
        if (heading.size() > 40) {
            const qsizetype keep = heading[38].isHighSurrogate() ? 38 : 39;
            heading = heading.left(keep) + QChar(0x2026);
        }
        // All at once, so that a "%" in the heading stays as it is.
        return tr("the heading \"%1\" of line %2 of the picture is %3 px wide; a column of one window holds %4 px")
            .arg(heading, QString::number(under.line + 1), QString::number(width / records::kTwipsPerPixel),
                 QString::number(most / records::kTwipsPerPixel));
    }
    const Equation& from = first.equation ? *first.equation : all[first.step].reveals.front();
    return tr("the %1 equations do not fit one window: it holds %2 columns of %3 rows; equation %4 (\"%5\", line %6 of "
              "the picture) and those after it do not fit")
        .arg(equations(picture).size())
        .arg(fit)
        .arg(perColumn)
        .arg(before + 1)
        .arg(QString::fromStdString(from.caption))
        .arg(from.line + 1);
}

}  // namespace

std::vector<PointDrawing> pointDrawings(const Picture& picture) {
    std::vector<PointDrawing> out;
    const std::map<Point, int> first = firstReached(picture);  // the index of each point in `out`
    for (const Line& line : picture.lines)
        for (Point p : line.points)
            if (first.at(p) == static_cast<int>(out.size())) out.push_back({p, line.style, {}, {}});
    // A segment belongs to the end a pupil reaches later; steps() reveals
    // its equation with that end's press.
    for (const Line& line : picture.lines)
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
            const Point a = line.points[i], b = line.points[i + 1];
            PointDrawing& owner = out[first.at(drawingEnd(first, a, b))];
            owner.segments.push_back({a, b});
            owner.colours.push_back(line.style.segment);
        }
    // A segment drawn again later in the same press, from the same end,
    // paints the same pixels over whatever came between, in whatever
    // colour: the earlier one changes nothing and goes. A line back and
    // forth between two points stays two items, within what a press may
    // draw, however often the teacher clicked.
    for (PointDrawing& d : out) {
        std::set<std::pair<Point, Point>> later;
        std::size_t kept = d.segments.size();
        for (std::size_t i = d.segments.size(); i-- > 0;) {
            if (!later.insert(d.segments[i]).second) continue;
            --kept;
            d.segments[kept] = d.segments[i];
            d.colours[kept] = d.colours[i];
        }
        d.segments.erase(d.segments.begin(), d.segments.begin() + static_cast<std::ptrdiff_t>(kept));
        d.colours.erase(d.colours.begin(), d.colours.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    return out;
}

std::string titleFor(const Picture& picture, const QString& file) {
    if (!picture.title.empty()) return picture.title;
    const QString name = QFileInfo(file).fileName().section(QLatin1Char('.'), 0, 0);
    return name.isEmpty() ? std::string(kUntitled) : name.toStdString();
}

std::optional<records::Sheet> makeSheet(const Picture& picture, QString* error, const QString& file) {
    auto fail = [&](const QString& what) {
        if (error) *error = what;
        return std::nullopt;
    };
    bool any = false;
    for (const Line& l : picture.lines) any = any || !l.points.empty();
    if (!any) return fail(tr("the picture has no points"));
    const auto layout = layoutFor(picture);
    if (!layout) return fail(tr("a point lies outside every plane"));
    for (const Line& l : picture.lines)
        for (Point p : l.points)
            if (!holds(*layout, p))
                return fail(tr("the point %1 lies outside plane %2")
                                .arg(QString::fromStdString(notation::bookPoint(p.plane()).value_or("")),
                                     QLatin1String(layoutName(*layout))));
    if (const auto beyond = beyondLimits(picture)) return fail(*beyond);

    records::Sheet s{};
    const std::string title = titleFor(picture, file);
    s.program = title;
    s.alias = "risunok";
    s.title = title;
    s.form = "Form1";
    s.caption = title;
    s.placement = records::Placement::Default;
    s.clientPosition = {60, 420};
    s.background = records::kDefaultBackground;
    s.layout = *layout;

    const int x0 = firstColumn(*layout);
    s.start = {"Cmd1", kStartCaption, {x0, 120}, records::kStartFont, true};
    s.clear = {"Command1", kClearCaption, {x0 + kClearOffset, 120}, records::kClearFont};

    // Rows into columns: a step's heading stays with its first equation.
    const std::vector<Step> all = steps(picture);
    const int perColumn = (kMaxClient.height - kBottomMargin - records::kEquationHeight - kFirstRow) / kRowPitch + 1;
    std::vector<std::vector<Row>> columns(1);
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        const Step& step = all[i];
        for (std::size_t k = 0; k < step.reveals.size(); ++k) {
            const int need = (k == 0 && !step.heading.empty()) ? 2 : 1;
            if (static_cast<int>(columns.back().size()) + need > perColumn) columns.emplace_back();
            if (need == 2) columns.back().push_back({i, nullptr});
            columns.back().push_back({i, &step.reveals[k]});
        }
    }

    // Widths from the captions, then the columns left to right.
    std::vector<int> columnX, buttonX;
    int x = x0, before = 0;
    for (const auto& column : columns) {
        int width = records::kBigButtonSize.width;
        const Row* widest = &column.front();
        for (const Row& r : column) {
            const int w = r.equation ? widthFor(QString::fromStdString(r.equation->caption), records::kEquationFont)
                                     : widthFor(QString::fromStdString(all[r.step].heading), kHeadingFont);
            if (w > width) width = w, widest = &r;
        }
        // A column fits while its buttons and the margin end inside the window.
        if (x + width + kButtonGap + records::kStepButtonSize.width + kMargin > kMaxClient.width)
            return fail(
                notFitting(picture, all, x0, columnX.size(), before, perColumn, column.front(), *widest, width));
        for (const Row& r : column) before += r.equation != nullptr;
        columnX.push_back(x);
        buttonX.push_back(x + width + kButtonGap);
        x = buttonX.back() + records::kStepButtonSize.width + kColumnGap;
    }
    const int right = std::max(x - kColumnGap + kMargin, s.clear.at.x + records::kBigButtonSize.width + kMargin);

    // The records; names as in the nine sheets: Cmd1 the Start button, CmdN
    // the button of step N, LblN the N-th equation.
    s.steps.resize(all.size());
    int equationNo = 0, headingNo = 0, lastBottom = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            const Row& row = columns[c][r];
            const int y = kFirstRow + static_cast<int>(r) * kRowPitch;
            lastBottom = std::max(lastBottom, y + records::kEquationHeight);
            records::Step& step = s.steps[row.step];
            const int width = buttonX[c] - kButtonGap - columnX[c];
            if (!row.equation) {
                records::StaticLabel h{records::StaticLabel::Heading,
                                       "Head" + std::to_string(++headingNo),
                                       all[row.step].heading,
                                       {columnX[c], y},
                                       {width, records::kEquationHeight},
                                       kHeadingFont,
                                       records::Align::Left};
                s.labels.push_back(h);
                continue;
            }
            step.reveals.push_back(
                {"Lbl" + std::to_string(++equationNo), row.equation->caption, {columnX[c], y}, width});
            // The next step's button beside the step's last equation.
            const bool last = row.equation == &all[row.step].reveals.back();
            if (last && row.step + 1 < static_cast<int>(all.size())) s.steps[row.step + 1].at = {buttonX[c], y};
        }
    }
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
        records::Step& step = s.steps[i];
        if (i == 0) {
            step.button = s.start.name;
            step.caption = s.start.caption;
            step.at = s.start.at;
        } else {
            step.button = "Cmd" + std::to_string(i + 1);
            step.caption = kStepCaption + std::to_string(i + 1);
        }
        if (i + 1 < s.steps.size()) step.next = "Cmd" + std::to_string(i + 2);
    }

    for (const records::StaticLabel& l : engine::axisNumbers(*layout)) s.labels.push_back(l);

    int number = 0;
    for (const PointDrawing& d : pointDrawings(picture)) {
        const engine::TwipPointF t = engine::toTwips(*layout, d.at.plane());
        records::Target target{"Pt" + std::to_string(++number),
                               {static_cast<int>(std::lround(t.x)) - 100, static_cast<int>(std::lround(t.y)) - 100},
                               {d.style.dot, {}}};
        for (std::size_t i = 0; i < d.segments.size(); ++i)
            target.drawing.items.push_back(
                records::segment(d.segments[i].first.plane(), d.segments[i].second.plane(), d.colours[i]));
        const auto ring = picture.rings.find(d.at);
        target.drawing.items.push_back(
            records::dot(d.at.plane(), d.style.radius, ring != picture.rings.end() ? ring->second : d.style.dot));
        s.targets.push_back(std::move(target));
    }

    const engine::PlaneGeometry& plane = engine::planeGeometry(*layout);
    int bottom = std::max(plane.bottom + kMargin, lastBottom + kBottomMargin);
    if (!picture.closing.empty()) {
        s.closing = records::ClosingMessage{
            picture.closing, {plane.left, plane.bottom + 120}, {plane.right - plane.left, records::kEquationHeight}};
        bottom = std::max(bottom, plane.bottom + 120 + records::kEquationHeight + kMargin);
    }
    s.client = {right, bottom};

    // Targets uppermost, so that a press on a point beside an axis number
    // reaches the point.
    for (const records::Target& t : s.targets) s.order.push_back(t.name);
    for (const records::Step& st : s.steps)
        for (const records::EquationLabel& e : st.reveals) s.order.push_back(e.name);
    for (const records::StaticLabel& l : s.labels) s.order.push_back(l.name);
    for (std::size_t i = 1; i < s.steps.size(); ++i) s.order.push_back(s.steps[i].button);
    s.order.push_back(s.start.name);
    s.order.push_back(s.clear.name);
    // What the picture decides was checked above; this holds the rest to
    // what a reader takes, so that no sheet made is one the writer refuses.
    sheetfile::Error beyond;
    if (!sheetfile::withinLimits(s, &beyond))
        return fail(tr("the sheet would break a limit of sheet files, %1: %2").arg(beyond.field, beyond.what));
    return s;
}

}  // namespace maker
