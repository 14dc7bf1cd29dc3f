// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/picture_limits.h"

#include <QCoreApplication>

#include "maker/step_equations.h"
#include "maker/make_sheet.h"
#include "notation/caption.h"
#include "sheetfile/limits.h"

namespace maker {
namespace {

// Checks a picture against the limits of a sheet file and words the first one it breaks. Texts
// come first, then the steps, then the drawing each press makes, so a picture with several
// troubles names them one at a time as they are mended. The steps and drawings are derived from
// the picture on each call, and nothing is kept between calls.
QString tr(const char* text) { return QCoreApplication::translate("maker", text); }

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString pointName(Point p) { return q(notation::bookPoint(p.plane()).value_or("")); }

// The start of a long text, enough to find it by.
QString opening(std::string_view text) {
    // Cut after decoding, so the count is in QString units and a Russian letter's two bytes are
    // not split.
    const QString all = q(text);
    return all.size() > 20 ? all.left(20) + QStringLiteral("…") : all;
}

}  // namespace

QString textTooLong() {
    return tr("A sheet keeps at most %1 bytes of such a text, a letter of the Russian alphabet taking two: shorten it.")
        .arg(sheetfile::kMaxTextBytes);
}

std::optional<QString> beyondLimits(const Picture& picture) {
    const std::size_t most = sheetfile::kMaxTextBytes;
    if (!sheetfile::textFits(picture.title))
        return tr("the title is %1 bytes long in UTF-8, more than the %2 a sheet keeps: shorten it")
            .arg(picture.title.size())
            .arg(most);
    for (const Line& line : picture.lines)
        if (!sheetfile::textFits(line.heading))
            return tr("the heading \"%1\" is %2 bytes long in UTF-8, more than the %3 a sheet keeps: shorten it")
                .arg(opening(line.heading))
                .arg(line.heading.size())
                .arg(most);
    if (!sheetfile::textFits(picture.closing))
        return tr("the closing message is %1 bytes long in UTF-8, more than the %2 a sheet keeps: shorten it")
            .arg(picture.closing.size())
            .arg(most);

    // Judged on the steps as built, not on perStep alone; the message counts steps from 1.
    const std::vector<Step> all = steps(picture);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].reveals.size() > sheetfile::kMaxRevealsPerStep)
            return tr("step %1 reveals %2 equations, more than the %3 one step may: set fewer equations per step")
                .arg(i + 1)
                .arg(all[i].reveals.size())
                .arg(sheetfile::kMaxRevealsPerStep);

    // A press can draw segments from several lines meeting at one point, so the sum is taken per
    // point over the whole picture; no single line would show it.
    for (const PointDrawing& d : pointDrawings(picture)) {
        // The point's dot is one item more.
        if (d.segments.size() + 1 > sheetfile::kMaxItemsPerDrawing)
            return tr("a press on the point %1 would draw %2 different segments and its dot, more than the %3 "
                      "items one press may draw: end some of those segments at another point")
                .arg(pointName(d.at))
                .arg(d.segments.size())
                .arg(sheetfile::kMaxItemsPerDrawing);
        // Both ends of the range are allowed. The radius is that of the dot as drawn, taken from
        // the line where its point first appears.
        if (d.style.radius < sheetfile::kRadius.low || d.style.radius > sheetfile::kRadius.high)
            return tr("the dot on the point %1 has a radius of %2 twips, and a sheet takes %3 to %4: choose another "
                      "radius")
                .arg(pointName(d.at))
                .arg(d.style.radius)
                .arg(sheetfile::kRadius.low)
                .arg(sheetfile::kRadius.high);
    }
    return std::nullopt;
}

}  // namespace maker
