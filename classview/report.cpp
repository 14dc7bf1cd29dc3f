// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/report.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "engine/fonts.h"
#include "classview/pupil_picture.h"
#include "classview/printable.h"
#include "worksheet/pdf.h"
#include "worksheet/printed_russian.h"

namespace classview {
namespace {

constexpr int kPdfDpi = 1200;

// Goes by the device's own dots per inch, so that lengths hold at whatever resolution it has: at
// kPdfDpi, 5 mm is 5 * 1200 / 25.4, about 236 dots.
double mm(const QPainter& p, double millimetres) { return millimetres * p.device()->logicalDpiX() / 25.4; }

QFont paperFont(double points, bool bold = false) {
    QFont f = engine::toQFont({"Arial", points, bold});
    f.setPointSizeF(points);
    return f;
}

// The page's Russian, whatever the locale.
const worksheet::PrintedRussian& russian() {
    static const worksheet::PrintedRussian ru({QStringLiteral("classview")});
    return ru;
}

QString dayOf(QDate day) { return worksheet::PrintedRussian::locale().toString(day, QLocale::ShortFormat); }

// A page's printable area, with a title at its top: the rest below it.
double title(QPainter& p, const QString& text, const QString& under) {
    const QFont big = paperFont(15, true), small = paperFont(10);
    p.setPen(Qt::black);
    p.setFont(big);
    // drawText() at a point takes the baseline, so y starts one ascent down, which puts the top of
    // the line at the top of the page. Fonts are measured against the device, since its dots per
    // inch are not the screen's.
    double y = QFontMetricsF(big, p.device()).ascent();
    p.drawText(QPointF(0, y), text);
    y += QFontMetricsF(big, p.device()).descent();
    if (!under.isEmpty()) {
        p.setFont(small);
        y += QFontMetricsF(small, p.device()).lineSpacing();
        p.drawText(QPointF(0, y), under);
    }
    return y + mm(p, 5);
}

// Begins on the page the painter already has open and asks for a new one only between its own
// pages. It leaves the last one open, so whoever draws next calls newPage() first.
void tablePages(QPainter& p, QPagedPaintDevice& device, const std::vector<Row>& rows, QDate day) {
    const worksheet::PrintedRussian& ru = russian();
    const QLocale number = worksheet::PrintedRussian::locale();
    const QString heading = ru.translate("classview", "Lesson %1: class").arg(dayOf(day));
    const QStringList columns{ru.translate("classview", "Pupil"),    ru.translate("classview", "Class"),
                              ru.translate("classview", "Picture"),  ru.translate("classview", "Steps"),
                              ru.translate("classview", "Mistakes"), ru.translate("classview", "Minutes"),
                              ru.translate("classview", "State"),    ru.translate("classview", "Computer")};
    // Shares of the page's width, one a column in the order of `columns`; together they make 1.
    // cells() takes them by position, so a column added above needs its share here, and the others
    // must give way.
    const double widths[] = {0.25, 0.07, 0.14, 0.09, 0.08, 0.07, 0.14, 0.16};
    const double width = p.device()->width(), height = p.device()->height();
    const QFont f = paperFont(9.5), bold = paperFont(9.5, true);
    const double line = QFontMetricsF(f, p.device()).lineSpacing() * 1.35;
    std::size_t next = 0;
    bool first = true;
    // The test stands at the end so that an empty list still gives one page with the title and the
    // column names.
    do {
        if (!first) device.newPage();
        first = false;
        double y = title(p, heading, ru.translate("classview", "Pupils and pictures: %1").arg(rows.size()));
        auto cells = [&](const QStringList& texts, const QFont& font) {
            p.setFont(font);
            double x = 0;
            for (int c = 0; c < texts.size(); ++c) {
                const QRectF r(x, y, widths[c] * width - mm(p, 1), line);
                p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                           QFontMetricsF(font, p.device()).elidedText(texts[c], Qt::ElideRight, r.width()));
                x += widths[c] * width;
            }
            y += line;
            p.setPen(QPen(QColor(170, 170, 170), mm(p, 0.2)));
            p.drawLine(QPointF(0, y), QPointF(width, y));
            p.setPen(Qt::black);
        };
        cells(columns, bold);
        // A row is begun only when its whole line fits above the page's foot. `next` outlives the
        // page, so the following page goes on with the row that did not fit.
        while (next < rows.size() && y + line <= height) {
            const Row& r = rows[next++];
            cells({r.pupil, r.pupilClass, r.picture,
                   ru.translate("classview", "%1 of %2").arg(r.stepsDone).arg(r.steps), number.toString(r.mistakes),
                   number.toString(r.seconds / 60.0, 'f', 1), ClassTable::stateText(r.state, &ru),
                   (r.doubtful ? QStringLiteral("⚠ ") : QString()) + r.writers.join(QStringLiteral(", "))},
                  f);
        }
    } while (next < rows.size());
}

void picturePage(QPainter& p, const PictureMistakes& picture) {
    const double width = p.device()->width(), height = p.device()->height();
    int presses = 0;
    for (const StepMistakes& s : picture.steps) presses += int(s.all.size());
    const worksheet::PrintedRussian& ru = russian();
    double y = title(
        p,
        ru.translate("classview", "Picture “%1”: the class's mistakes").arg(QString::fromStdString(picture.sheetName)),
        ru.translate("classview", "Wrong presses: %1. Green circle: the point to press.").arg(presses));
    const QImage map = mistakesMap(picture);
    // The map's height at full width, but at most half the page, to leave room for the legend and
    // the sentences. The product comes first, as a double: for a map of 800 by 600, 600 / 800
    // alone would be an integer 0.
    const double mapHeight = std::min(height * 0.5, width * map.height() / map.width());
    paintFitted(p, map, QRectF(0, y, width, mapHeight));
    y += mapHeight + mm(p, 3);

    // The legend, a coloured dot and a name a kind.
    const QFont small = paperFont(9);
    const QFontMetricsF sm(small, p.device());
    p.setFont(small);
    double x = 0;
    y += sm.ascent();
    for (Mistake k : kAllMistakes) {
        const QString name = mistakeName(k, &ru);
        const double w = mm(p, 4) + sm.horizontalAdvance(name) + mm(p, 4);
        if (x + w > width) x = 0, y += sm.lineSpacing() * 1.3;
        p.setPen(Qt::NoPen);
        p.setBrush(mistakeColour(k));
        // y is the text's baseline, so the dot's centre is raised by half the height of an x to
        // sit level with the small letters.
        p.drawEllipse(QPointF(x + mm(p, 1.5), y - sm.xHeight() / 2), mm(p, 1.2), mm(p, 1.2));
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        p.drawText(QPointF(x + mm(p, 4), y), name);
        x += w;
    }
    y += sm.lineSpacing() * 1.8;

    // A sentence a step, at the largest size down to 7 pt at which they fit.
    QStringList lines;
    for (const StepMistakes& s : picture.steps) lines << summary(s, &ru);
    if (lines.isEmpty()) lines << ru.translate("classview", "No mistakes.");
    const QRectF area(0, y, width, height - y);
    // Ten sizes, 10.5 down to 6 in halves, which a double holds exactly, so the last pass has pt
    // at 6 itself. Each pass measures the lines with the width and wrapping they are later drawn
    // with; otherwise the sum would not tell whether they fit.
    for (double pt = 10.5; pt >= 6; pt -= 0.5) {
        const QFont f = paperFont(pt);
        const QFontMetricsF fm(f, p.device());
        double need = 0;
        for (const QString& l : lines)
            need += fm.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, l).height() + fm.lineSpacing() * 0.2;
        // At 6 the test no longer skips: the lines are drawn even if they need too much room, and
        // the loop below stops at the first one that would pass the page's foot.
        if (need > area.height() && pt > 6) continue;
        p.setFont(f);
        double top = y;
        for (const QString& l : lines) {
            const QRectF r = fm.boundingRect(QRectF(0, top, width, 1e9), Qt::TextWordWrap, l);
            if (top + r.height() > height) break;
            p.drawText(QRectF(0, top, width, r.height()), Qt::TextWordWrap, l);
            top += r.height() + fm.lineSpacing() * 0.2;
        }
        break;
    }
}

}  // namespace

bool drawReport(const std::vector<Row>& rows, const std::vector<PictureMistakes>& pictures, QDate day,
                QPagedPaintDevice& device) {
    QPainter p;
    if (!p.begin(&device)) return false;
    tablePages(p, device, rows, day);
    for (const PictureMistakes& picture : pictures) {
        device.newPage();
        picturePage(p, picture);
    }
    return p.end();
}

bool writeReport(const std::vector<Row>& rows, const std::vector<PictureMistakes>& pictures, QDate day,
                 const QString& path, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = QCoreApplication::translate("classview", "%1: cannot be written").arg(printable(path));
        return false;
    }
    // The writer holds a pointer to the file, so its block ends, and the writer with it, before
    // commit() closes and renames the file.
    bool drawn;
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(worksheet::pageLayout());
        writer.setTitle(russian().translate("classview", "Lesson %1").arg(dayOf(day)));
        writer.setCreator(QStringLiteral("Tochkograf"));
        drawn = drawReport(rows, pictures, day, writer);
    }
    // commit() is reached only after a complete drawing. Without it the temporary file is dropped
    // together with `file`, and a report already at `path` stays as it was.
    if (!drawn || !file.commit()) {
        if (error) *error = QCoreApplication::translate("classview", "%1: cannot be written").arg(printable(path));
        return false;
    }
    return true;
}

}  // namespace classview
