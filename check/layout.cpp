// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window: a client area that fits the screens of the classroom, every
// control inside it, every caption inside its label.
#include <QFontMetrics>
#include <cstring>

#include "engine/fonts.h"
#include "engine/session.h"
#include "check/findings.h"

namespace check {
namespace {

// A label sized to its caption when the sheet was laid out keeps that size:
// the faces that stand in here measure a pixel or two otherwise.
bool fitted(const ex::Sheet& sheet, const std::string& name) {
    for (const ex::StaticLabel& l : sheet.labels)
        if (name == l.name) return l.fitsCaption;
    return false;
}

bool inside(const ex::TwipRect& r, ex::TwipSize client) {
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= client.width && r.top + r.height <= client.height;
}

}  // namespace

void checkLayout(const ex::Session& session, Findings& out) {
    const ex::Sheet& sheet = session.sheet();
    const int width = ex::pixelOf(sheet.client.width), height = ex::pixelOf(sheet.client.height);
    if (width > ex::kMaxClientWidth || height > ex::kMaxClientHeight)
        out.add("window", out.translate("check", "the client area of %1 x %2 px is larger than the %3 x %4 px a 1366 x 768 screen holds")
                              .arg(width).arg(height).arg(ex::kMaxClientWidth).arg(ex::kMaxClientHeight));
    else if (width > ex::kSmallClientWidth)
        out.note("window", out.translate("check", "the client area of %1 x %2 px is larger than the %3 x %4 px a 1024 x 768 screen holds")
                               .arg(width).arg(height).arg(ex::kSmallClientWidth).arg(ex::kMaxClientHeight));

    for (const ex::Control& c : session.controls()) {
        if (!inside(c.rect, sheet.client))
            out.add(c.name, out.translate("check", "%1 at %2, %3 twips, %4 x %5, lies off the client area of %6 x %7 twips")
                                .arg(q(c.name))
                                .arg(c.rect.left).arg(c.rect.top).arg(c.rect.width).arg(c.rect.height)
                                .arg(sheet.client.width).arg(sheet.client.height));
        if (c.caption.empty() || fitted(sheet, c.name)) continue;
        const QString caption = q(c.caption);
        const int needs = QFontMetrics(ex::toQFont(c.font)).horizontalAdvance(caption);
        const int has = ex::pixelOf(c.rect.width);
        if (needs > has)
            out.add(c.name, out.say(QT_TRANSLATE_NOOP("check", "caption \"%1\" of %2 is %3 px wide, its control %4 px"),
                                {caption, q(c.name), QString::number(needs), QString::number(has), out.seen(c.name)}));
    }
    if (sheet.closing && !inside(ex::closingRect(*sheet.closing), sheet.client))
        out.add("closing", out.translate("check", "the closing message lies off the client area of %1 x %2 twips")
                               .arg(sheet.client.width).arg(sheet.client.height));
}

}  // namespace check
