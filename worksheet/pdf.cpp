// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/pdf.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "engine/answer_key.h"
#include "engine/fonts.h"
#include "engine/plane.h"
#include "worksheet/print_colours.h"
#include "worksheet/equation_list.h"
#include "worksheet/notes.h"
#include "worksheet/point_runs.h"
#include "worksheet/printed_russian.h"

namespace worksheet {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kPdfDpi = 1200;  // the PDF writer's device units per inch

// Margins that every printer can print within, in millimetres.
constexpr double kMarginSide = 12, kMarginTop = 12, kMarginBottom = 12;
constexpr double kTitleBand = 19;  // title, fields and task above the plane
constexpr double kListGap = 6;     // between the plane and the equations
constexpr double kColumnGap = 5;
// The square of a pupil's exercise book: the plane is drawn at it, so that
// the picture can be copied square for square.
constexpr double kNotebookSquare = 5;

// Millimetres in the device units of the page being drawn, whichever the
// device: the PDF writer's or a printer's resolution.
double mm(const QPainter& p, double millimetres) { return millimetres * p.device()->logicalDpiX() / 25.4; }

// The printable width in device units. Qt 6.8 counts a page's pixels down
// from whole points (A4 less 12 mm each side is 185.886 mm there), which
// leaves a plane 45 squares wide 0.11 mm short: the page layout's own
// millimetres then. Before, the device's width, as the worksheets have
// always been drawn (185.905 mm).
double printableWidth(const QPaintDevice& device) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device))
        return paged->pageLayout().paintRect(QPageLayout::Millimeter).width() * device.logicalDpiX() / 25.4;
#endif
    return device.width();
}

// The plane on a printable area `width` points wide, in points from the
// area's top-left corner: at the notebook's square where it fits, else
// as wide as the area, and centred.
PagePlane planeOn(const records::Sheet& sheet, double width) {
    const engine::PlaneGeometry& g = engine::planeGeometry(sheet.layout);
    const double perTwip = std::min(kNotebookSquare * kPointsPerMm / g.unit, width / (g.right - g.left));
    const double planeWidth = (g.right - g.left) * perTwip;
    return {QRectF((width - planeWidth) / 2, kTitleBand * kPointsPerMm, planeWidth, (g.bottom - g.top) * perTwip),
            perTwip};
}

// A caption's face from the engine's mapping, at a size for paper.
QFont paperFont(const records::Font& font, double points) {
    QFont f = engine::toQFont(font);
    f.setPointSizeF(points);
    return f;
}

// Light enough that a pupil's pencil line stands out from it, dark enough
// to count squares by.
const QColor kGrid(175, 175, 175);

// The plane and everything on it, in device units of the page.
class PlanePainter {
public:
    PlanePainter(QPainter& p, const records::Sheet& sheet, const Ink& ink)
        : p_(p), sheet_(sheet), g_(engine::planeGeometry(sheet.layout)), ink_(ink) {
        const double dotsPerPoint = p.device()->logicalDpiX() / 72.0;
        const PagePlane plane = planeOn(sheet, printableWidth(*p.device()) / dotsPerPoint);
        box_ = QRectF(plane.box.topLeft() * dotsPerPoint, plane.box.size() * dotsPerPoint);
        scale_ = plane.pointsPerTwip * dotsPerPoint;
    }

    QPointF at(double x, double y) const {
        return {box_.left() + (x - g_.left) * scale_, box_.top() + (y - g_.top) * scale_};
    }
    QPointF at(records::PlanePoint pt) const {
        const engine::TwipPointF t = engine::toTwips(sheet_.layout, pt);
        return at(t.x, t.y);
    }
    // A line `pixels` wide on the screen, as wide on paper as the plane is scaled.
    double width(int pixels) const { return pixels * records::kTwipsPerPixel * scale_; }

    // The window's plane, with the grid light and drawn first so that the
    // axes and ticks stay whole over it.
    void plane() {
        p_.fillRect(QRectF(at(g_.left, g_.top), at(g_.right, g_.bottom)), Qt::white);
        for (int y = g_.top; y <= g_.bottom; y += g_.unit) line(at(g_.left, y), at(g_.right, y), kGrid, 1);
        for (int x = g_.left; x <= g_.right; x += g_.unit) line(at(x, g_.top), at(x, g_.bottom), kGrid, 1);
        line(at(g_.originX, g_.top), at(g_.originX, g_.bottom), Qt::black, 3);
        line(at(g_.left, g_.originY), at(g_.right, g_.originY), Qt::black, 3);
        for (int x : g_.xTicks) line(at(x, g_.xTickTop), at(x, g_.xTickBottom), Qt::black, 3);
        for (int y : g_.yTicks) line(at(g_.yTickLeft, y), at(g_.yTickRight, y), Qt::black, 3);
    }

    // Axis numbers and the headings that stand on the plane, in black, each
    // clipped to its label as in the window; the lowest first.
    void labels() {
        p_.setPen(Qt::black);
        for (auto it = sheet_.labels.rbegin(); it != sheet_.labels.rend(); ++it) {
            const records::StaticLabel& l = *it;
            if (l.caption.empty()) continue;
            if (l.kind == records::StaticLabel::Heading && !onPlane(sheet_, l)) continue;
            const QRectF r(at(l.at.x, l.at.y), at(l.at.x + l.size.width, l.at.y + l.size.height));
            QFont f = engine::toQFont(l.font);
            f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * records::kTwipsPerPixel * scale_))));
            p_.save();
            p_.setClipRect(r);
            p_.setFont(f);
            const int align = Qt::AlignTop | Qt::TextSingleLine |
                              (l.align == records::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
            p_.drawText(r, align, QString::fromUtf8(l.caption));
            p_.restore();
        }
    }

    // A target's or a step's drawing: solid fill, then each item in order.
    void drawing(const records::Drawing& d) {
        for (const records::Item& item : d.items) {
            if (item.kind == records::Item::Segment) {
                line(at(item.a), at(item.b), ink_.colour(item.colour), 3, ink_.style(item.colour));
            } else {
                p_.setPen(QPen(ink_.colour(item.colour), width(3)));
                p_.setBrush(ink_.fill(d.fill));
                const double r = item.radius * scale_;
                p_.drawEllipse(at(item.a), r, r);
                p_.setBrush(Qt::NoBrush);
            }
        }
    }

    double bottom() const { return box_.bottom(); }

    // Under a plane too wide for the notebook's square, the square it was
    // drawn at, lest a pupil copy it at 5 mm; the bottom of plane and note.
    double scaleNote() {
        const double square = g_.unit * scale_ / mm(p_, 1);
        if (square > kNotebookSquare - 0.05) return bottom();
        const QFont f = paperFont({"Arial", 10, false}, 10);
        const QFontMetricsF fm(f, p_.device());
        p_.setFont(f);
        p_.setPen(Qt::black);
        const double baseline = bottom() + mm(p_, 1.5) + fm.ascent();
        p_.drawText(
            QPointF(box_.left(), baseline),
            worksheetRussian()
                .translate("worksheet", "Square %1 mm: the plane does not fit the page at the exercise book's scale")
                .arg(PrintedRussian::locale().toString(square, 'f', 1)));
        return baseline + fm.descent();
    }

private:
    void line(QPointF a, QPointF b, const QColor& colour, int pixels, Qt::PenStyle style = Qt::SolidLine) {
        p_.setPen(QPen(colour, width(pixels), style, Qt::RoundCap, Qt::RoundJoin));
        p_.drawLine(a, b);
    }

    QPainter& p_;
    const records::Sheet& sheet_;
    const engine::PlaneGeometry& g_;
    const Ink& ink_;
    QRectF box_;    // the white box
    double scale_;  // device units a twip
};

// The title at the left of the first row; on the pupil's page the fields
// for name, class and date at its right, the title shrinking to leave them
// room.
double title(QPainter& p, const QString& text, bool fields) {
    const double right = printableWidth(*p.device());
    const QFont small = paperFont({"Arial", 11, false}, 11);
    const QFontMetricsF sm(small, p.device());
    struct Field {
        QString label;
        double line;
    };
    const PrintedRussian& ru = worksheetRussian();
    const Field all[] = {{ru.translate("worksheet", "Name: "), mm(p, 58)},
                         {ru.translate("worksheet", "Class: "), mm(p, 16)},
                         {ru.translate("worksheet", "Date: "), mm(p, 26)}};
    double fieldsWidth = 0;
    if (fields)
        for (const Field& f : all) fieldsWidth += sm.horizontalAdvance(f.label) + f.line + mm(p, 4);

    QFont f = paperFont({"Arial", 16, true}, 16);
    for (double pt = 16; pt > 9; pt -= 0.5) {
        f.setPointSizeF(pt);
        if (QFontMetricsF(f, p.device()).horizontalAdvance(text) + mm(p, 4) <= right - fieldsWidth) break;
    }
    p.setFont(f);
    p.setPen(Qt::black);
    const double baseline = QFontMetricsF(paperFont({"Arial", 16, true}, 16), p.device()).ascent();
    p.drawText(QPointF(0, baseline), text);
    if (fields) {
        double x = right - fieldsWidth + mm(p, 4);
        p.setFont(small);
        for (const Field& field : all) {
            p.setPen(Qt::black);
            p.drawText(QPointF(x, baseline), field.label);
            x += sm.horizontalAdvance(field.label);
            p.setPen(QPen(Qt::black, mm(p, 0.3)));
            p.drawLine(QPointF(x, baseline), QPointF(x + field.line, baseline));
            x += field.line + mm(p, 4);
        }
    }
    return baseline;
}

// One line of plain text under the title: the task, or the mono legend.
void secondRow(QPainter& p, double titleBaseline, const QString& text) {
    const QFont f = paperFont({"Arial", 11, false}, 11);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(0, titleBaseline + QFontMetricsF(f, p.device()).lineSpacing() * 1.5), text);
}

// The mono key's legend: a short line in each style and the colour that the
// program draws it in.
void legend(QPainter& p, double titleBaseline, const Ink& ink) {
    const QFont f = paperFont({"Arial", 10, false}, 10);
    const QFontMetricsF fm(f, p.device());
    const double y = titleBaseline + fm.lineSpacing() * 1.6;
    p.setFont(f);
    p.setPen(Qt::black);
    QString lead = worksheetRussian().translate("worksheet", "In the program:");
    p.drawText(QPointF(0, y), lead);
    double x = fm.horizontalAdvance(lead) + mm(p, 3);
    for (const Ink::Entry& e : ink.legend()) {
        p.setPen(QPen(Qt::black, mm(p, 0.6), e.style, Qt::RoundCap));
        p.drawLine(QPointF(x, y - fm.xHeight() / 2), QPointF(x + mm(p, 12), y - fm.xHeight() / 2));
        x += mm(p, 14);
        p.setPen(Qt::black);
        const QString name = e.name + QStringLiteral(";");
        p.drawText(QPointF(x, y), name);
        x += fm.horizontalAdvance(name) + mm(p, 4);
    }
}

// Paragraphs wrapped at blanks, each after a mark in a gutter of its own
// ("1)", "•"): the height they take at `pt`, and drawn when asked.
double paragraphs(QPainter& p, const QStringList& texts, const QStringList& marks, const QRectF& area, double pt,
                  bool draw, bool bold = false) {
    const QFont f = paperFont({"Arial", pt, bold}, pt);
    const QFontMetricsF fm(f, p.device());
    double gutter = 0;
    for (const QString& m : marks) gutter = std::max(gutter, fm.horizontalAdvance(m + QStringLiteral("  ")));
    const QRectF column(area.left() + gutter, area.top(), area.width() - gutter, 1e9);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    p.setFont(f);
    p.setPen(Qt::black);
    // No break inside a point: "(−3;" and "6)" stay together.
    static const QRegularExpression point(QStringLiteral("\\(([^()\\s]+); "));
    double y = area.top();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString text = QString(texts[i]).replace(point, QStringLiteral("(\\1;\u00A0"));
        const QRectF r = fm.boundingRect(column.translated(0, y - area.top()), flags, text);
        if (draw) {
            if (i < marks.size()) p.drawText(QPointF(area.left(), y + fm.ascent()), marks[i]);
            p.drawText(QRectF(column.left(), y, column.width(), r.height()), flags, text);
        }
        y += r.height() + fm.lineSpacing() * 0.25;
    }
    return y - area.top();
}

// A heading in bold over paragraphs; the height it all takes.
double headed(QPainter& p, const QString& heading, const QStringList& texts, const QStringList& marks,
              const QRectF& area, double pt, bool draw) {
    const QFont h = paperFont({"Arial", pt, true}, pt);
    const double top = QFontMetricsF(h, p.device()).lineSpacing() * 1.3;
    if (draw) {
        p.setFont(h);
        p.setPen(Qt::black);
        p.drawText(QPointF(area.left(), area.top() + QFontMetricsF(h, p.device()).ascent()), heading);
    }
    return top + paragraphs(p, texts, marks, area.adjusted(0, top, 0, 0), pt, draw);
}

// The points, one numbered line a run of the pen: the height they take at
// `pt` from the area's top, and drawn when asked.
double pointsList(QPainter& p, const std::vector<PointLine>& lines, const QRectF& area, double pt, bool draw) {
    QStringList texts, marks;
    for (const PointLine& l : lines) {
        texts << bookLine(l);
        marks << QStringLiteral("%1)").arg(marks.size() + 1);
    }
    return headed(p, worksheetRussian().translate("worksheet", "The picture's points in order (each row a new line)"),
                  texts, marks, area, pt, draw);
}

// The teacher's notes in a framed box from the area's top: its height.
double notesBox(QPainter& p, const QStringList& notes, const QRectF& area, double pt, bool draw) {
    const double pad = mm(p, 2.5);
    const QStringList marks(notes.size(), QStringLiteral("•"));
    const QRectF inner = area.adjusted(pad, pad, -pad, -pad);
    const double height =
        headed(p, worksheetRussian().translate("worksheet", "Notes for the teacher"), notes, marks, inner, pt, draw) +
        2 * pad;
    if (draw) {
        p.setPen(QPen(Qt::black, mm(p, 0.35)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(area.left(), area.top(), area.width(), height));
    }
    return height;
}

// Under the key: the points, then the notes if any, both at the largest
// size from 11 pt down to 7 pt at which they fit together.
void keyText(QPainter& p, const std::vector<PointLine>& points, const QStringList& notes, const QRectF& area) {
    auto height = [&](double pt, bool draw) {
        const double h = pointsList(p, points, area, pt, draw);
        if (notes.isEmpty()) return h;
        return h + mm(p, kListGap) + notesBox(p, notes, area.adjusted(0, h + mm(p, kListGap), 0, 0), pt, draw);
    };
    double pt = 11;
    while (pt > 7 && height(pt, false) > area.height()) pt -= 0.25;
    height(pt, true);
}

// The equations in columns under the plane: the largest size at which every
// step's lines fit together in one column, the columns then balanced.
void equationList(QPainter& p, const std::vector<SheetLine>& lines, const QRectF& area) {
    if (lines.empty()) return;
    std::vector<std::pair<std::size_t, std::size_t>> groups;  // [first, end) of each step
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (groups.empty() || lines[i].step != lines[groups.back().first].step) groups.push_back({i, i + 1});
        else groups.back().second = i + 1;
    const int lastStep = lines.back().step;
    const QString widestPrefix = worksheetRussian().translate("worksheet", "Step %1: ").arg(lastStep < 10 ? 8 : 88);

    // Columns needed at `rows` lines a column, or -1 if a step has more lines.
    auto columnsFor = [&](int rows) {
        int cols = 1, row = 0;
        for (const auto& [a, b] : groups) {
            const int n = int(b - a);
            if (n > rows) return -1;
            if (row + n > rows) ++cols, row = 0;
            row += n;
        }
        return cols;
    };

    for (double pt = 11; pt >= 5; pt -= 0.25) {
        double lineHeight = 0, widest = 0, indent = 0;
        for (const SheetLine& l : lines) {
            const QFontMetricsF fm(paperFont(l.font, pt), p.device());
            lineHeight = std::max(lineHeight, fm.lineSpacing() * 1.15);
            indent = std::max(indent, fm.horizontalAdvance(widestPrefix));
        }
        for (const SheetLine& l : lines) {
            const QFontMetricsF fm(paperFont(l.font, pt), p.device());
            const double w = fm.horizontalAdvance(QString::fromStdString(l.text));
            widest = std::max(widest, l.kind == SheetLine::Step ? w : indent + w);
        }
        const int rows = int(area.height() / lineHeight);
        const int maxCols = int((area.width() + mm(p, kColumnGap)) / (widest + mm(p, kColumnGap)));
        const int cols = columnsFor(rows);
        if (cols < 1 || cols > maxCols) continue;
        int balanced = rows;
        while (balanced > 1 && columnsFor(balanced - 1) == cols) --balanced;

        const double pitch = area.width() / cols;
        int col = 0, row = 0;
        for (const auto& [a, b] : groups) {
            if (row + int(b - a) > balanced) ++col, row = 0;
            for (std::size_t i = a; i < b; ++i, ++row) {
                const SheetLine& l = lines[i];
                const QFont f = paperFont(l.font, pt);
                p.setFont(f);
                p.setPen(Qt::black);
                const double x = area.left() + col * pitch + (l.kind == SheetLine::Step ? 0 : indent);
                const double y = area.top() + row * lineHeight + QFontMetricsF(f, p.device()).ascent();
                p.drawText(QPointF(x, y), QString::fromStdString(l.text));
            }
        }
        return;
    }
}

}  // namespace

QRectF a4Page() { return QRectF(0, 0, 210 * kPointsPerMm, 297 * kPointsPerMm); }

QRectF printableArea() {
    return a4Page().adjusted(kMarginSide * kPointsPerMm, kMarginTop * kPointsPerMm, -kMarginSide * kPointsPerMm,
                             -kMarginBottom * kPointsPerMm);
}

PagePlane pagePlane(const records::Sheet& sheet) {
    const QRectF area = printableArea();
    PagePlane plane = planeOn(sheet, area.width());
    plane.box.translate(area.topLeft());
    return plane;
}

QPageLayout pageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginSide, kMarginTop, kMarginSide, kMarginBottom), QPageLayout::Millimeter);
}

bool drawWorksheet(const records::Sheet& sheet, QPagedPaintDevice& device, const Options& options) {
    const std::vector<engine::Stroke> key = engine::answerKey(sheet);
    const std::vector<PointLine> points = pointLines(key);
    const Ink colours(key, false), ink(key, options.mono);
    const QString program = QString::fromUtf8(sheet.program);

    QPainter p;
    if (!p.begin(&device)) return false;
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF page(0, 0, printableWidth(device), device.height());

    // The pupil's sheet: the empty plane, and the equations or the points.
    const double baseline = title(p, program, true);
    secondRow(p, baseline,
              options.points
                  ? worksheetRussian().translate("worksheet", "Mark the points on the coordinate plane and join them "
                                                              "with segments in order.")
                  : worksheetRussian().translate("worksheet", "Plot every segment and point on the coordinate plane "
                                                              "by its equation, in order."));
    {
        PlanePainter plane(p, sheet, colours);
        plane.plane();
        plane.labels();
        const double top = plane.scaleNote() + mm(p, kListGap);
        const QRectF below(0, top, page.width(), page.height() - top);
        if (options.points) keyText(p, points, {}, below);
        else equationList(p, pupilLines(sheet), below);
    }

    // The answer key: the picture as the program shows it once every target
    // that a press can reach has been pressed, in the order of the steps;
    // under it the points and, where the pupil will meet a fault of the
    // sheet, the teacher's notes.
    if (!device.newPage()) return false;
    const double keyBaseline = title(
        p, worksheetRussian().translate("worksheet", "%1 — answer", "the answer key's title").arg(program), false);
    if (ink.mono()) legend(p, keyBaseline, ink);
    {
        PlanePainter plane(p, sheet, ink);
        plane.plane();
        for (const engine::Stroke& s : key) plane.drawing(*s.drawing);
        plane.labels();  // labels lie above the drawing
        const double top = plane.scaleNote() + mm(p, kListGap);
        const QStringList notes = options.points ? QStringList() : teacherNotes(sheet);
        keyText(p, points, notes, QRectF(0, top, page.width(), page.height() - top));
    }
    return p.end();
}

bool writeWorksheet(const records::Sheet& sheet, const QString& path, QString* error) {
    return writeWorksheet(sheet, path, Options{}, error);
}

bool writeWorksheet(const records::Sheet& sheet, const QString& path, const Options& options, QString* error) {
    // Written beside and renamed into place: a failure leaves no half a PDF.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // A message to the user, in the program's language, not printed.
        if (error) *error = QCoreApplication::translate("worksheet", "cannot write %1").arg(path);
        return false;
    }
    bool drawn;
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(pageLayout());
        writer.setTitle(QString::fromUtf8(sheet.program));
        writer.setCreator(QStringLiteral("worksheets"));
        drawn = drawWorksheet(sheet, writer, options);
    }
    if (!drawn || !file.commit()) {
        if (error) *error = QCoreApplication::translate("worksheet", "cannot finish %1").arg(path);
        return false;
    }
    return true;
}

}  // namespace worksheet
