// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The contact sheet of the built icons: one row an icon, every size of it
// side by side and its SVG, on a light and on a dark panel.
//   ex_icon_sheet OUT.png HICOLOR_DIR LABEL=ICON_NAME...
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <vector>

namespace {

// These serve as the column order and as the directory names looked up in main; the largest, 256,
// reappears there as a literal for the row height.
const int kSizes[] = {16, 22, 24, 32, 48, 128, 256};
constexpr int kSvgShown = 64;
constexpr int kGap = 12;
constexpr int kLabelWidth = 110;
constexpr int kHeader = 28;
const QColor kLight(242, 242, 242);
const QColor kDark(43, 45, 48);

// One panel's width: every size and the SVG, with gaps.
int panelWidth() {
    // The sizes add up to 526 and their gaps to 84, so a panel is 12 + 526 + 84 + 64 + 12 = 698
    // pixels wide. Both loops in main step x by the same s + kGap and must change together with
    // this sum.
    int w = kGap;
    for (int s : kSizes) w += s + kGap;
    return w + kSvgShown + kGap;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUT.png HICOLOR_DIR LABEL=ICON_NAME...\n", argv[0]);
        return 2;
    }
    // Qt picks its platform plugin while the application object is constructed, so the default
    // must be in the environment before that; a value the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[2]);
    const int rowHeight = 256 + kGap;
    const int rows = argc - 3;
    QImage sheet(kLabelWidth + 2 * panelWidth(), kHeader + rows * rowHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    p.setFont(font);

    for (int panel = 0; panel < 2; ++panel) {
        const int left = kLabelWidth + panel * panelWidth();
        p.fillRect(left, 0, panelWidth(), sheet.height(), panel ? kDark : kLight);
        p.setPen(panel ? Qt::white : Qt::black);
        int x = left + kGap;
        for (int s : kSizes) {
            p.drawText(QRect(x - kGap / 2, 0, s + kGap, kHeader), Qt::AlignCenter, QString::number(s));
            x += s + kGap;
        }
        p.drawText(QRect(x - kGap / 2, 0, kSvgShown + kGap, kHeader), Qt::AlignCenter, QStringLiteral("SVG"));
    }

    int failed = 0;
    for (int row = 0; row < rows; ++row) {
        const QString arg = QString::fromLocal8Bit(argv[3 + row]);
        const QString label = arg.section(QLatin1Char('='), 0, 0);
        // Everything after the first '=' is the name: "a=b=c" gives label "a" and name "b=c".
        const QString name = arg.section(QLatin1Char('='), 1);
        const int top = kHeader + row * rowHeight;
        // The header loop ends on the dark panel's white pen, which would not show on the white
        // label column.
        p.setPen(Qt::black);
        p.drawText(QRect(kGap, top, kLabelWidth - kGap, 256), Qt::AlignLeft | Qt::AlignVCenter, label);
        for (int panel = 0; panel < 2; ++panel) {
            int x = kLabelWidth + panel * panelWidth() + kGap;
            for (int s : kSizes) {
                const QString file = QStringLiteral("%1/%2x%2/apps/%3.png").arg(dir).arg(s).arg(name);
                const QImage icon(file);
                // An unreadable file gives a null image of size 0 by 0, so this one test catches
                // an absent icon as well as one of the wrong size. The loop goes on, to report
                // further failures in the same run.
                if (icon.size() != QSize(s, s)) {
                    std::fprintf(stderr, "%s: no %d-pixel icon %s\n", argv[0], s, qPrintable(file));
                    ++failed;
                }
                // Centred in the row's 256 pixels: a 16-pixel icon starts 120 below top.
                p.drawImage(x, top + (256 - s) / 2, icon);
                x += s + kGap;
            }
            QSvgRenderer svg(QStringLiteral("%1/scalable/apps/%2.svg").arg(dir, name));
            if (!svg.isValid()) {
                std::fprintf(stderr, "%s: no SVG icon %s\n", argv[0], qPrintable(name));
                ++failed;
            }
            svg.render(&p, QRectF(x, top + (256 - kSvgShown) / 2, kSvgShown, kSvgShown));
        }
    }
    p.end();
    // One failed icon is enough to leave OUT.png unwritten.
    if (failed) return 1;
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
