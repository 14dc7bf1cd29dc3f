// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/report.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "engine/fonts.h"
#include "classview/picture.h"
#include "classview/printable.h"
#include "worksheet/pdf.h"

namespace classview {
namespace {

constexpr int kPdfDpi = 1200;

double mm(const QPainter& p, double millimetres) { return millimetres * p.device()->logicalDpiX() / 25.4; }

QFont paperFont(double points, bool bold = false) {
    QFont f = engine::toQFont({"Arial", points, bold});
    f.setPointSizeF(points);
    return f;
}

const char* whatPupilsDidInRussian(Mistake kind) {
    switch (kind) {
    case Mistake::Swapped: return "поменяли местами x и y";
    case Mistake::SignX: return "ошиблись в знаке x";
    case Mistake::SignY: return "ошиблись в знаке y";
    case Mistake::BothSigns: return "ошиблись в обоих знаках";
    case Mistake::OtherEnd: return "нажали другой конец отрезка";
    case Mistake::Neighbour: return "нажали соседнюю точку";
    case Mistake::OtherStep: return "нажали точку другого шага";
    case Mistake::Elsewhere: break;
    }
    return "нажали в другом месте";
}

const char* legendName(Mistake kind) {
    static const char* const names[kMistakeKinds] = {"поменяны x и y",     "знак x",       "знак y",
                                                     "оба знака",          "другой конец", "соседняя точка",
                                                     "точка другого шага", "прочее"};
    return names[int(kind)];
}

// A page's printable area, with a title at its top: the rest below it.
double title(QPainter& p, const QString& text, const QString& under) {
    const QFont big = paperFont(15, true), small = paperFont(10);
    p.setPen(Qt::black);
    p.setFont(big);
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

void tablePages(QPainter& p, QPagedPaintDevice& device, const std::vector<Row>& rows, QDate day) {
    const QString heading = QStringLiteral("Урок %1: класс").arg(day.toString(QStringLiteral("dd.MM.yyyy")));
    const QStringList columns{QStringLiteral("Ученик"),    QStringLiteral("Класс"),    QStringLiteral("Рисунок"),
                              QStringLiteral("Шаги"),      QStringLiteral("Ошибки"),   QStringLiteral("Минут"),
                              QStringLiteral("Состояние"), QStringLiteral("Компьютер")};
    const double widths[] = {0.25, 0.07, 0.14, 0.09, 0.08, 0.07, 0.14, 0.16};
    const double width = p.device()->width(), height = p.device()->height();
    const QFont f = paperFont(9.5), bold = paperFont(9.5, true);
    const double line = QFontMetricsF(f, p.device()).lineSpacing() * 1.35;
    std::size_t next = 0;
    bool first = true;
    do {
        if (!first) device.newPage();
        first = false;
        double y = title(p, heading, QStringLiteral("Учеников и рисунков: %1").arg(rows.size()));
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
        while (next < rows.size() && y + line <= height) {
            const Row& r = rows[next++];
            cells({r.pupil, r.pupilClass, r.picture, QStringLiteral("%1 из %2").arg(r.stepsDone).arg(r.steps),
                   QString::number(r.mistakes), QString::number(r.seconds / 60.0, 'f', 1).replace('.', ','),
                   russianState(r.state),
                   (r.doubtful ? QStringLiteral("⚠ ") : QString()) + r.writers.join(QStringLiteral(", "))},
                  f);
        }
    } while (next < rows.size());
}

void picturePage(QPainter& p, const PictureMistakes& picture) {
    const double width = p.device()->width(), height = p.device()->height();
    int presses = 0;
    for (const StepMistakes& s : picture.steps) presses += int(s.all.size());
    double y =
        title(p, QStringLiteral("Рисунок «%1»: ошибки класса").arg(QString::fromStdString(picture.sheetName)),
              QStringLiteral("Неверных нажатий: %1. Зелёный круг: точка, которую надо было нажать.").arg(presses));
    const QImage map = mistakesMap(picture);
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
        const QString name = QString::fromUtf8(legendName(k));
        const double w = mm(p, 4) + sm.horizontalAdvance(name) + mm(p, 4);
        if (x + w > width) x = 0, y += sm.lineSpacing() * 1.3;
        p.setPen(Qt::NoPen);
        p.setBrush(mistakeColour(k));
        p.drawEllipse(QPointF(x + mm(p, 1.5), y - sm.xHeight() / 2), mm(p, 1.2), mm(p, 1.2));
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        p.drawText(QPointF(x + mm(p, 4), y), name);
        x += w;
    }
    y += sm.lineSpacing() * 1.8;

    // A sentence a step, at the largest size down to 7 pt at which they fit.
    QStringList lines;
    for (const StepMistakes& s : picture.steps) lines << russianSummary(s);
    if (lines.isEmpty()) lines << QStringLiteral("Ошибок нет.");
    const QRectF area(0, y, width, height - y);
    for (double pt = 10.5; pt >= 6; pt -= 0.5) {
        const QFont f = paperFont(pt);
        const QFontMetricsF fm(f, p.device());
        double need = 0;
        for (const QString& l : lines)
            need += fm.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, l).height() + fm.lineSpacing() * 0.2;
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

QString russianState(Row::State state) {
    switch (state) {
    case Row::Working: return QStringLiteral("работает");
    case Row::Finished: return QStringLiteral("готово");
    case Row::Idle: return QStringLiteral("бездействует");
    case Row::Left: break;
    }
    return QStringLiteral("окно закрыто");
}

QString russianSummary(const StepMistakes& step) {
    std::vector<Mistake> kinds;
    for (Mistake k : kAllMistakes)
        if (step.pupilsWith[int(k)] > 0) kinds.push_back(k);
    std::stable_sort(kinds.begin(), kinds.end(),
                     [&](Mistake a, Mistake b) { return step.pupilsWith[int(a)] > step.pupilsWith[int(b)]; });
    QStringList parts;
    for (Mistake k : kinds)
        parts << QStringLiteral("%1 из %2 %3")
                     .arg(step.pupilsWith[int(k)])
                     .arg(step.pupils)
                     .arg(QString::fromUtf8(whatPupilsDidInRussian(k)));
    const QString all = parts.join(QStringLiteral("; "));
    return step.step == 0 ? QStringLiteral("До начала: %1").arg(all)
                          : QStringLiteral("Шаг %1: %2").arg(step.step).arg(all);
}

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
        if (error) *error = QStringLiteral("%1: cannot be written").arg(printable(path));
        return false;
    }
    bool drawn;
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(worksheet::pageLayout());
        writer.setTitle(QStringLiteral("Урок %1").arg(day.toString(QStringLiteral("dd.MM.yyyy"))));
        writer.setCreator(QStringLiteral("Tochkograf"));
        drawn = drawReport(rows, pictures, day, writer);
    }
    if (!drawn || !file.commit()) {
        if (error) *error = QStringLiteral("%1: cannot be written").arg(printable(path));
        return false;
    }
    return true;
}

}  // namespace classview
