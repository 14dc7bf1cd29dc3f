// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons/icon.h"

#include <QPainter>
#include <QStringList>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "engine/plane.h"

namespace icons {
namespace {

// The size the SVG is laid out at, and drawn with the pens of; a desktop
// scales it from there.
constexpr int kSvgSize = 128;

QColor qcolor(records::Rgb c) { return QColor(c.r, c.g, c.b); }

// How an icon of `size` pixels draws: the strokes' width, the halo round
// each stroke (each way) and the clear edge of the square, in its pixels.
// A line of the window's three pixels would shrink to a hair at menu sizes;
// at 16 pixels these are just over one wide, since any wider a picture of
// many segments runs together into a blob.
struct Style {
    double stroke, halo, pad;
};
Style styleFor(int size) {
    Style s;
    s.stroke = 0.9 + size / 64.0;
    s.halo = 0.8 + size / 256.0;
    s.pad = s.stroke / 2 + s.halo + std::max(1.0, size * 0.03);
    return s;
}

// White round a dark stroke, near-black round a light one: either the stroke
// or its halo stands out from any panel.
QColor haloFor(const QColor& c) {
    const int luma = (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
    return luma < 150 ? QColor(255, 255, 255, 235) : QColor(24, 24, 24, 235);
}

const QColor kPaper(250, 251, 253);
const QColor kPaperEdge(52, 64, 84);
const QColor kGrid(150, 182, 222);
const QColor kAxis(40, 48, 64);
const QColor kOwnLine = qcolor(records::palette(12));
const QColor kOwnDot = qcolor(records::palette(9));

void include(QRectF& bounds, const QRectF& r) { bounds = bounds.isNull() ? r : bounds.united(r); }

// The suite's own pictures: a squared sheet of four by four cells (y down,
// the axes crossing at 1,3) with lines and dots on it. A new one is a row.
struct Own {
    const char* name;
    std::vector<std::pair<QPointF, QPointF>> lines;
    std::vector<QPointF> dots;
};
const std::vector<Own>& ownTable() {
    static const std::vector<Own> table = {
        // A rising line, y = x/2 + 1, with a point on it.
        {"tochkograf", {{{0.2, 2.4}, {3.8, 0.6}}}, {{3, 1}}},
        // A triangle drawn point by point.
        {"maker",
         {{{0.8, 3.2}, {2, 0.8}}, {{2, 0.8}, {3.2, 2.6}}, {{3.2, 2.6}, {0.8, 3.2}}},
         {{0.8, 3.2}, {2, 0.8}, {3.2, 2.6}}},
    };
    return table;
}

IconArt fromOwn(const Own& own) {
    IconArt p;
    p.paper = true;
    p.sheet = {QRectF(0, 0, 4, 4), 1, QPointF(1, 3)};
    p.bounds = p.sheet.rect;
    for (const auto& [a, b] : own.lines) p.marks.push_back({Mark::Segment, a, b, 0, kOwnLine, {}});
    for (const QPointF& c : own.dots) p.marks.push_back({Mark::Dot, c, c, 0.3, kAxis, kOwnDot});
    return p;
}

// What a drawing is made of, in the icon's pixels: the same calls go to a
// painter for the PNG files and to SVG text for the scalable icon. A colour
// with alpha 0 is no fill or no edge.
class Surface {
public:
    virtual ~Surface() = default;
    virtual void line(QPointF a, QPointF b, const QColor& colour, double width, bool round) = 0;
    virtual void disc(QPointF c, double r, const QColor& fill, const QColor& edge, double width) = 0;
    virtual void roundedRect(const QRectF& r, double radius, const QColor& fill, const QColor& edge, double width) = 0;
};

class PainterSurface : public Surface {
public:
    explicit PainterSurface(QPainter& p) : p_(p) {}
    void line(QPointF a, QPointF b, const QColor& colour, double width, bool round) override {
        p_.setPen(QPen(colour, width, Qt::SolidLine, round ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin));
        p_.drawLine(a, b);
    }
    void disc(QPointF c, double r, const QColor& fill, const QColor& edge, double width) override {
        set(fill, edge, width);
        p_.drawEllipse(c, r, r);
    }
    void roundedRect(const QRectF& r, double radius, const QColor& fill, const QColor& edge, double width) override {
        set(fill, edge, width);
        p_.drawRoundedRect(r, radius, radius);
    }

private:
    void set(const QColor& fill, const QColor& edge, double width) {
        p_.setBrush(fill.alpha() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p_.setPen(edge.alpha() ? QPen(edge, width) : QPen(Qt::NoPen));
    }
    QPainter& p_;
};

class SvgSurface : public Surface {
public:
    QString text;
    void line(QPointF a, QPointF b, const QColor& colour, double width, bool round) override {
        text += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5 stroke-linecap=\"%6\"/>\n")
                    .arg(n(a.x()), n(a.y()), n(b.x()), n(b.y()), paint(QStringLiteral("stroke"), colour, width),
                         round ? QStringLiteral("round") : QStringLiteral("butt"));
    }
    void disc(QPointF c, double r, const QColor& fill, const QColor& edge, double width) override {
        text += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4/>\n")
                    .arg(n(c.x()), n(c.y()), n(r), both(fill, edge, width));
    }
    void roundedRect(const QRectF& r, double radius, const QColor& fill, const QColor& edge, double width) override {
        text += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" %6/>\n")
                    .arg(n(r.x()), n(r.y()), n(r.width()), n(r.height()), n(radius), both(fill, edge, width));
    }

private:
    static QString n(double v) { return QString::number(v, 'f', 2).remove(QRegularExpression("\\.?0+$")); }
    static QString paint(const QString& what, const QColor& c, double width = 0) {
        QString s = QStringLiteral("%1=\"%2\"").arg(what, c.name(QColor::HexRgb));
        if (c.alpha() != 255) s += QStringLiteral(" %1-opacity=\"%2\"").arg(what, n(c.alphaF()));
        if (what == QLatin1String("stroke")) s += QStringLiteral(" stroke-width=\"%1\"").arg(n(width));
        return s;
    }
    static QString both(const QColor& fill, const QColor& edge, double width) {
        QString s = fill.alpha() ? paint(QStringLiteral("fill"), fill) : QStringLiteral("fill=\"none\"");
        if (edge.alpha()) s += QLatin1Char(' ') + paint(QStringLiteral("stroke"), edge, width);
        return s;
    }
};

// `t` maps the picture's units to the icon's pixels; the pens are in pixels.
// The grid and the axes run from edge to edge, clear of the round corners.
void drawPaper(Surface& out, const Paper& paper, const QTransform& t, const Style& style) {
    const QRectF r = paper.rect;
    const QRectF px = t.mapRect(r);
    const double round = 0.08 * std::max(px.width(), px.height());
    out.roundedRect(px, round, kPaper, Qt::transparent, 0);
    const double grid = std::max(0.6, style.stroke * 0.4);
    const double first_x = paper.origin.x() - paper.step * std::floor((paper.origin.x() - r.left()) / paper.step);
    for (double x = first_x; x < r.right(); x += paper.step)
        if (x > r.left()) out.line(t.map(QPointF(x, r.top())), t.map(QPointF(x, r.bottom())), kGrid, grid, false);
    const double first_y = paper.origin.y() - paper.step * std::floor((paper.origin.y() - r.top()) / paper.step);
    for (double y = first_y; y < r.bottom(); y += paper.step)
        if (y > r.top()) out.line(t.map(QPointF(r.left(), y)), t.map(QPointF(r.right(), y)), kGrid, grid, false);
    const double axis = std::max(1.0, style.stroke * 0.7);
    out.line(t.map(QPointF(paper.origin.x(), r.top())), t.map(QPointF(paper.origin.x(), r.bottom())), kAxis, axis,
             false);
    out.line(t.map(QPointF(r.left(), paper.origin.y())), t.map(QPointF(r.right(), paper.origin.y())), kAxis, axis,
             false);
    const double edge = std::max(1.0, style.stroke * 0.6);
    const double in = edge / 2;
    out.roundedRect(px.adjusted(in, in, -in, -in), round - in, Qt::transparent, kPaperEdge, edge);
}

void draw(Surface& out, const IconArt& picture, int size) {
    const Style style = styleFor(size);
    const QRectF b = picture.bounds;
    const double longer = std::max({b.width(), b.height(), 1e-9});
    const double scale = (size - 2 * style.pad) / longer;
    // Marks in the picture's units, pens in the icon's pixels.
    const QTransform t(scale, 0, 0, scale, size / 2.0 - b.center().x() * scale, size / 2.0 - b.center().y() * scale);
    if (picture.paper) drawPaper(out, picture.sheet, t, style);

    // A dot that would shrink inside its strokes is left out: at menu sizes
    // the end points of every segment would only thicken the outline.
    auto radius = [&](const Mark& m) { return m.radius * scale; };
    auto shown = [&](const Mark& m) { return m.kind == Mark::Segment || radius(m) > style.stroke * 0.75; };

    // Every halo first, so that none of them covers a stroke drawn earlier.
    for (const Mark& m : picture.marks) {
        if (!shown(m)) continue;
        const QColor halo = haloFor(m.colour);
        if (m.kind == Mark::Segment) out.line(t.map(m.a), t.map(m.b), halo, style.stroke + 2 * style.halo, true);
        else out.disc(t.map(m.a), radius(m) + style.stroke / 2 + style.halo, halo, Qt::transparent, 0);
    }
    for (const Mark& m : picture.marks) {
        if (!shown(m)) continue;
        if (m.kind == Mark::Segment) out.line(t.map(m.a), t.map(m.b), m.colour, style.stroke, true);
        else out.disc(t.map(m.a), radius(m), m.fill, m.colour, std::max(1.0, style.stroke * 0.7));
    }
}

}  // namespace

IconArt pictureOf(const records::Sheet& sheet) {
    IconArt p;
    auto at = [&](records::PlanePoint q) {
        const engine::TwipPointF t = engine::toTwips(sheet.layout, q);
        return QPointF(t.x / records::kTwipsPerPixel, t.y / records::kTwipsPerPixel);
    };
    auto add = [&](const records::Drawing& d) {
        for (const records::Item& item : d.items) {
            Mark m;
            m.a = at(item.a);
            m.colour = qcolor(item.colour);
            m.fill = qcolor(d.fill);
            if (item.kind == records::Item::Segment) {
                m.b = at(item.b);
                include(p.bounds, QRectF(m.a, m.b).normalized());
            } else {
                m.kind = Mark::Dot;
                m.b = m.a;
                m.radius = static_cast<double>(item.radius) / records::kTwipsPerPixel;
                include(p.bounds, QRectF(m.a.x() - m.radius, m.a.y() - m.radius, 2 * m.radius, 2 * m.radius));
            }
            p.marks.push_back(m);
        }
    };
    for (const records::Step& s : sheet.steps)
        if (s.drawing) add(*s.drawing);
    for (const records::Target& t : sheet.targets) add(t.drawing);
    return p;
}

const IconArt* ownPicture(const QString& name) {
    static const std::vector<IconArt> pictures = [] {
        std::vector<IconArt> v;
        for (const Own& own : ownTable()) v.push_back(fromOwn(own));
        return v;
    }();
    for (std::size_t i = 0; i < ownTable().size(); ++i)
        if (name == QLatin1String(ownTable()[i].name)) return &pictures[i];
    return nullptr;
}

QStringList ownPictureNames() {
    QStringList names;
    for (const Own& own : ownTable()) names << QString::fromLatin1(own.name);
    return names;
}

void paint(QPainter& painter, const IconArt& picture, int size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    PainterSurface out(painter);
    draw(out, picture, size);
    painter.restore();
}

QImage renderIcon(const IconArt& picture, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, picture, size);
    painter.end();
    // Straight alpha, as PNG stores it.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray renderSvg(const IconArt& picture, const QString& title) {
    SvgSurface out;
    draw(out, picture, kSvgSize);
    const QString escaped = title.toHtmlEscaped();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n<title>%2</title>\n%3</svg>\n")
        .arg(kSvgSize)
        .arg(escaped, out.text)
        .toUtf8();
}

}  // namespace icons
