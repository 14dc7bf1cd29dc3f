#include "pdf.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "answer.h"
#include "engine/fonts.h"
#include "engine/plane.h"
#include "lines.h"

namespace worksheets {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr int kDpi = 1200;                      // the writer's device units per inch
constexpr double kDotsPerPoint = kDpi / 72.0;

// Margins that every printer can print within, in millimetres.
constexpr double kMarginSide = 12, kMarginTop = 12, kMarginBottom = 12;
constexpr double kTitleBand = 12;               // above the plane
constexpr double kListGap = 6;                  // between the plane and the equations
constexpr double kColumnGap = 5;

double mm(double millimetres) { return millimetres * kPointsPerMm * kDotsPerPoint; }

QColor qcolor(ex::Rgb c) { return QColor(c.r, c.g, c.b); }

// A caption's face from the engine's mapping, at a size for paper.
QFont paperFont(const ex::Font& font, double points) {
    QFont f = ex::toQFont(font);
    f.setPointSizeF(points);
    return f;
}

// The plane and everything on it, in device units of the page: twips are
// scaled so that the white box spans the printable width.
class PlanePainter {
public:
    PlanePainter(QPainter& p, const ex::Sheet& sheet, double top)
        : p_(p), sheet_(sheet), g_(ex::planeGeometry(sheet.layout)), top_(top),
          scale_(p.device()->width() / double(g_.right - g_.left)) {}

    QPointF at(double x, double y) const { return {(x - g_.left) * scale_, top_ + (y - g_.top) * scale_}; }
    QPointF at(ex::PlanePoint pt) const {
        const ex::TwipPointF t = ex::toTwips(sheet_.layout, pt);
        return at(t.x, t.y);
    }
    // A line `pixels` wide on the screen, as wide on paper as the plane is scaled.
    double width(int pixels) const { return pixels * ex::kTwipsPerPixel * scale_; }

    // The same steps as the window's plane: white box, axes, grid, ticks.
    void plane() {
        p_.fillRect(QRectF(at(g_.left, g_.top), at(g_.right, g_.bottom)), Qt::white);
        line(at(g_.originX, g_.top), at(g_.originX, g_.bottom), ex::kBlack, 3);
        line(at(g_.left, g_.originY), at(g_.right, g_.originY), ex::kBlack, 3);
        for (int y = g_.top; y <= g_.bottom; y += g_.unit)
            line(at(g_.left, y), at(g_.right, y), ex::kBlack, 1);
        for (int x = g_.left; x <= g_.right; x += g_.unit)
            line(at(x, g_.top), at(x, g_.bottom), ex::kBlack, 1);
        for (int x : g_.xTicks) line(at(x, g_.xTickTop), at(x, g_.xTickBottom), ex::kBlack, 3);
        for (int y : g_.yTicks) line(at(g_.yTickLeft, y), at(g_.yTickRight, y), ex::kBlack, 3);
    }

    // Axis numbers and the headings that stand on the plane, in black, each
    // clipped to its label as in the window; the lowest first.
    void labels() {
        p_.setPen(Qt::black);
        for (auto it = sheet_.labels.rbegin(); it != sheet_.labels.rend(); ++it) {
            const ex::StaticLabel& l = *it;
            if (!l.caption || !*l.caption) continue;
            if (l.kind == ex::StaticLabel::Heading && !onPlane(sheet_, l)) continue;
            const QRectF r(at(l.at.x, l.at.y), at(l.at.x + l.size.width, l.at.y + l.size.height));
            QFont f = ex::toQFont(l.font);
            f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * ex::kTwipsPerPixel * scale_))));
            p_.save();
            p_.setClipRect(r);
            p_.setFont(f);
            const int align = Qt::AlignTop | Qt::TextSingleLine |
                              (l.align == ex::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
            p_.drawText(r, align, QString::fromUtf8(l.caption));
            p_.restore();
        }
    }

    // A target's or a step's drawing: solid fill, then each item in order.
    void drawing(const ex::Drawing& d) {
        for (const ex::Item& item : d.items) {
            if (item.kind == ex::Item::Segment) {
                line(at(item.a), at(item.b), item.colour, 3);
            } else {
                p_.setPen(QPen(qcolor(item.colour), width(3)));
                p_.setBrush(qcolor(d.fill));
                const double r = item.radius * scale_;
                p_.drawEllipse(at(item.a), r, r);
                p_.setBrush(Qt::NoBrush);
            }
        }
    }

    double bottom() const { return top_ + (g_.bottom - g_.top) * scale_; }

private:
    void line(QPointF a, QPointF b, ex::Rgb colour, int pixels) {
        p_.setPen(QPen(qcolor(colour), width(pixels), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.drawLine(a, b);
    }

    QPainter& p_;
    const ex::Sheet& sheet_;
    const ex::PlaneGeometry& g_;
    double top_;
    double scale_;
};

void title(QPainter& p, const QString& text, bool nameField) {
    const QFont f = paperFont({"Arial", 16, true}, 16);
    p.setFont(f);
    p.setPen(Qt::black);
    const double baseline = QFontMetricsF(f, p.device()).ascent();
    p.drawText(QPointF(0, baseline), text);
    if (nameField) {
        const QFont small = paperFont({"Arial", 11, false}, 11);
        p.setFont(small);
        const QString label = QStringLiteral("Имя: ");
        const double right = p.device()->width();
        const double lineLeft = right - mm(60);
        const QFontMetricsF fm(small, p.device());
        p.drawText(QPointF(lineLeft - fm.horizontalAdvance(label), baseline), label);
        p.setPen(QPen(Qt::black, mm(0.3)));
        p.drawLine(QPointF(lineLeft, baseline), QPointF(right, baseline));
    }
}

// The equations in columns under the plane: the largest size at which every
// step's lines fit together in one column, the columns then balanced.
void equationList(QPainter& p, const std::vector<SheetLine>& lines, const QRectF& area) {
    if (lines.empty()) return;
    std::vector<std::pair<std::size_t, std::size_t>> groups;   // [first, end) of each step
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (groups.empty() || lines[i].step != lines[groups.back().first].step)
            groups.push_back({i, i + 1});
        else
            groups.back().second = i + 1;
    const int lastStep = lines.back().step;
    const QString widestPrefix = QStringLiteral("Шаг %1: ").arg(lastStep < 10 ? 8 : 88);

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
        const int maxCols = int((area.width() + mm(kColumnGap)) / (widest + mm(kColumnGap)));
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
    return a4Page().adjusted(kMarginSide * kPointsPerMm, kMarginTop * kPointsPerMm,
                             -kMarginSide * kPointsPerMm, -kMarginBottom * kPointsPerMm);
}

PagePlane pagePlane(const ex::Sheet& sheet) {
    const ex::PlaneGeometry& g = ex::planeGeometry(sheet.layout);
    const QRectF area = printableArea();
    const double perTwip = area.width() / (g.right - g.left);
    return {QRectF(area.left(), area.top() + kTitleBand * kPointsPerMm, area.width(),
                   (g.bottom - g.top) * perTwip),
            perTwip};
}

bool writeWorksheet(const ex::Sheet& sheet, const QString& path, QString* error) {
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginSide, kMarginTop, kMarginSide, kMarginBottom),
                                     QPageLayout::Millimeter));
    const QString program = QString::fromUtf8(sheet.program);
    writer.setTitle(program);
    writer.setCreator(QStringLiteral("worksheets"));

    QPainter p;
    if (!p.begin(&writer)) {
        if (error) *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const double planeTop = mm(kTitleBand);

    // The pupil's sheet: the empty plane and the equations.
    title(p, program, true);
    {
        PlanePainter plane(p, sheet, planeTop);
        plane.plane();
        plane.labels();
        const double top = plane.bottom() + mm(kListGap);
        equationList(p, pupilLines(sheet), QRectF(0, top, writer.width(), writer.height() - top));
    }

    // The answer key: the picture as the program shows it once every target
    // that a press can reach has been pressed, in the order of the steps.
    writer.newPage();
    title(p, program + QStringLiteral(" — ответ"), false);
    {
        PlanePainter plane(p, sheet, planeTop);
        plane.plane();
        for (const Stroke& s : answerKey(sheet)) plane.drawing(*s.drawing);
        plane.labels();   // labels lie above the drawing
    }
    if (!p.end()) {
        if (error) *error = QStringLiteral("cannot finish %1").arg(path);
        return false;
    }
    return true;
}

}  // namespace worksheets
