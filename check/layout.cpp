// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window: a client area that fits the screens of the classroom, every
// control inside it, every caption inside its label.
#include <QFontMetrics>
#include <cstring>
#include <map>
#include <string_view>

#include "engine/fonts.h"
#include "engine/session.h"
#include "check/findings.h"

namespace check {
namespace {

// The labels sized to their captions when the sheet was laid out keep that
// size: the faces that stand in here measure a pixel or two otherwise. By
// name, the first label of a name deciding.
std::map<std::string_view, bool> fittedLabels(const records::Sheet& sheet) {
    std::map<std::string_view, bool> fitted;
    for (const records::StaticLabel& l : sheet.labels) fitted.emplace(l.name, l.fitsCaption);
    return fitted;
}

bool inside(const records::TwipRect& r, records::TwipSize client) {
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= client.width && r.top + r.height <= client.height;
}

}  // namespace

void checkLayout(const engine::Session& session, Findings& out) {
    const records::Sheet& sheet = session.sheet();
    const int width = records::pixelOf(sheet.client.width), height = records::pixelOf(sheet.client.height);
    if (width > records::kMaxClientWidth || height > records::kMaxClientHeight)
        out.add("window",
                out.translate("check",
                              "the client area of %1 x %2 px is larger than the %3 x %4 px a 1366 x 768 screen holds")
                    .arg(width)
                    .arg(height)
                    .arg(records::kMaxClientWidth)
                    .arg(records::kMaxClientHeight));
    else if (width > records::kSmallClientWidth)
        out.note("window",
                 out.translate("check",
                               "the client area of %1 x %2 px is larger than the %3 x %4 px a 1024 x 768 screen holds")
                     .arg(width)
                     .arg(height)
                     .arg(records::kSmallClientWidth)
                     .arg(records::kMaxClientHeight));

    const auto fitted = fittedLabels(sheet);
    for (const engine::Control& c : session.controls()) {
        if (!inside(c.rect, sheet.client))
            out.add(c.name,
                    out.translate("check", "%1 at %2, %3 twips, %4 x %5, lies off the client area of %6 x %7 twips")
                        .arg(q(c.name))
                        .arg(c.rect.left)
                        .arg(c.rect.top)
                        .arg(c.rect.width)
                        .arg(c.rect.height)
                        .arg(sheet.client.width)
                        .arg(sheet.client.height));
        if (c.caption.empty()) continue;
        if (const auto it = fitted.find(c.name); it != fitted.end() && it->second) continue;
        const QString caption = q(c.caption);
        const int needs = QFontMetrics(engine::toQFont(c.font)).horizontalAdvance(caption);
        const int has = records::pixelOf(c.rect.width);
        if (needs > has)
            out.add(c.name,
                    out.say(QT_TRANSLATE_NOOP("check", "caption \"%1\" of %2 is %3 px wide, its control %4 px"),
                            {caption, q(c.name), QString::number(needs), QString::number(has), out.seen(c.name)}));
    }
    if (sheet.closing && !inside(engine::closingRect(*sheet.closing), sheet.client))
        out.add("closing", out.translate("check", "the closing message lies off the client area of %1 x %2 twips")
                               .arg(sheet.client.width)
                               .arg(sheet.client.height));
}

}  // namespace check
