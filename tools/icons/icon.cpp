#include "icon.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/plane.h"

namespace icons {
namespace {

// The outline's width in pixels of the icon, and the white round it.
constexpr double kOutlinePixels = 1.5;
constexpr double kMarginShare = 0.06;   // of the picture's longer side, each way
constexpr int kEnginePen = 3;

// Draws the picture as a pupil who ran every step and clicked every target
// would see it, and returns the pixels it touched.
QRect drawPicture(ex::Canvas& canvas, const ex::Sheet& sheet, int pen) {
    canvas.setPenWidth(pen);
    canvas.takeDirty();
    QRect touched;
    auto draw = [&](const ex::Drawing& d) {
        canvas.setFillSolid(true);
        canvas.setFillColour(d.fill);
        for (const ex::Item& item : d.items) {
            const ex::TwipPointF a = ex::toTwips(sheet.layout, item.a);
            if (item.kind == ex::Item::Segment) {
                const ex::TwipPointF b = ex::toTwips(sheet.layout, item.b);
                canvas.line(a.x, a.y, b.x, b.y, item.colour);
            } else {
                canvas.circle(a.x, a.y, item.radius, item.colour);
            }
        }
        touched |= canvas.takeDirty();
    };
    for (const ex::Step& s : sheet.steps)
        if (s.drawing) draw(*s.drawing);
    for (const ex::Target& t : sheet.targets) draw(t.drawing);
    return touched;
}

// A square round the picture's centre, `margin` pixels clear of it.
QRect squareAround(const QRect& box, int margin) {
    const int side = std::max(box.width(), box.height()) + 2 * margin;
    const QPoint c = box.center();
    return QRect(c.x() - side / 2, c.y() - side / 2, side, side);
}

}  // namespace

QImage renderIcon(const ex::Sheet& sheet, int size) {
    // The picture at the engine's own pen fixes the frame; the pen for this
    // size follows from how far the frame shrinks.
    ex::Canvas probe(sheet.client, ex::kWhite);
    const QRect box = drawPicture(probe, sheet, kEnginePen);
    const int longer = std::max(box.width(), box.height());
    const int frame = static_cast<int>(std::lround(longer * (1 + 2 * kMarginShare)));
    const int pen = std::max(kEnginePen, static_cast<int>(std::lround(kOutlinePixels * frame / size)));
    const int margin = std::max(static_cast<int>(std::lround(longer * kMarginShare)), pen);

    ex::Canvas canvas(sheet.client, ex::kWhite);
    drawPicture(canvas, sheet, pen);
    const QRect square = squareAround(box, margin);

    // The square may reach past the client area; what lies outside is white.
    QImage crop(square.size(), QImage::Format_RGB32);
    crop.fill(Qt::white);
    QPainter(&crop).drawImage(QPoint(0, 0), canvas.image(), square);
    return crop.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace icons
