// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fitting a window to its screen: the geometry alone, as a table.
#include <QTest>
#include <cmath>

#include "engine/fit.h"

Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {

using engine::fitWindow;
using engine::WindowFit;

const QMargins kNone;
const QMargins kTitled(1, 20, 1, 1);  // left, top, right, bottom
constexpr int kBar = 14;

}  // namespace

class FitTest : public QObject {
    Q_OBJECT
private slots:
    void scale_data();
    void scale();
    void fit_data() {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<std::optional<QPoint>>("at");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<std::optional<QPoint>>("placed");
        QTest::addColumn<bool>("scroll");

        const std::optional<QPoint> free;
        const QRect xga(0, 0, 1024, 768), laptop(0, 0, 1366, 768);

        // Where the framed window fits, nothing changes.
        QTest::newRow("fits, placed by hand")
            << QSize(1088, 520) << kTitled << std::optional(QPoint(4, 243)) << QRect(0, 0, 1152, 800)
            << QSize(1088, 520) << std::optional(QPoint(4, 243)) << false;
        QTest::newRow("fits to the last pixel") << QSize(1022, 747) << kTitled << std::optional(QPoint(1, 20)) << xga
                                                << QSize(1022, 747) << std::optional(QPoint(1, 20)) << false;
        QTest::newRow("fits, placed by the window system")
            << QSize(903, 692) << kTitled << free << xga << QSize(903, 692) << free << false;
        QTest::newRow("fits below a panel")
            << QSize(903, 692) << kTitled << free << QRect(0, 32, 1366, 736) << QSize(903, 692) << free << false;

        // A window that fits the area but not at its place moves just enough.
        QTest::newRow("one pixel too low") << QSize(1088, 520) << kTitled << std::optional(QPoint(4, 248)) << laptop
                                           << QSize(1088, 520) << std::optional(QPoint(4, 247)) << false;
        QTest::newRow("over a bottom panel")
            << QSize(1088, 520) << kTitled << std::optional(QPoint(4, 243)) << QRect(0, 0, 1366, 728)
            << QSize(1088, 520) << std::optional(QPoint(4, 207)) << false;
        QTest::newRow("frame off the top left") << QSize(972, 668) << kTitled << std::optional(QPoint(0, 10)) << xga
                                                << QSize(972, 668) << std::optional(QPoint(1, 20)) << false;
        QTest::newRow("under a top panel")
            << QSize(993, 664) << kTitled << std::optional(QPoint(4, 28)) << QRect(0, 32, 1024, 736) << QSize(993, 664)
            << std::optional(QPoint(4, 52)) << false;
        QTest::newRow("off the right, on a second screen")
            << QSize(972, 668) << kNone << std::optional(QPoint(1500, 0)) << QRect(1024, 0, 1366, 768)
            << QSize(972, 668) << std::optional(QPoint(1418, 0)) << false;

        // Too wide: as wide as the area holds, as high as the content and
        // the horizontal bar; no vertical bar.
        QTest::newRow("too wide, placed by the window system")
            << QSize(1088, 540) << kTitled << free << xga << QSize(1022, 554) << free << true;
        QTest::newRow("too wide, and moved up for its bar")
            << QSize(1088, 520) << kTitled << std::optional(QPoint(4, 243)) << xga << QSize(1022, 534)
            << std::optional(QPoint(1, 233)) << true;
        QTest::newRow("too wide by one pixel") << QSize(1025, 500) << kNone << std::optional(QPoint(0, 0)) << xga
                                               << QSize(1024, 514) << std::optional(QPoint(0, 0)) << true;
        // Too high, and the vertical bar leaves room enough, or not.
        QTest::newRow("too high") << QSize(900, 800) << kNone << free << xga << QSize(914, 768) << free << true;
        QTest::newRow("too high, the bar makes it too wide")
            << QSize(1020, 800) << kNone << free << xga << QSize(1024, 768) << free << true;
        QTest::newRow("the horizontal bar makes it too high")
            << QSize(1088, 760) << kNone << free << xga << QSize(1024, 768) << free << true;
        QTest::newRow("too wide and too high") << QSize(1088, 900) << kTitled << std::optional(QPoint(60, 100)) << xga
                                               << QSize(1022, 747) << std::optional(QPoint(1, 20)) << true;
        // A screen smaller than the frame itself: a window of one pixel.
        QTest::newRow("smaller than the frame")
            << QSize(972, 668) << kTitled << std::optional(QPoint(4, 28)) << QRect(0, 0, 10, 10) << QSize(8, 1)
            << std::optional(QPoint(1, 20)) << true;
    }
    void fit() {
        QFETCH(QSize, content);
        QFETCH(QMargins, frame);
        QFETCH(std::optional<QPoint>, at);
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(std::optional<QPoint>, placed);
        QFETCH(bool, scroll);

        const WindowFit fit = fitWindow(content, frame, at, available, kBar);
        QCOMPARE(fit.size, size);
        QCOMPARE(fit.at.has_value(), placed.has_value());
        if (placed) QCOMPARE(*fit.at, *placed);
        QCOMPARE(fit.scroll, scroll);
        // Whatever was moved lies inside the area, frame and all, where the
        // area can hold the frame.
        if (fit.at && available.width() > frame.left() + frame.right() &&
            available.height() > frame.top() + frame.bottom())
            QVERIFY(available.contains(QRect(*fit.at, fit.size).marginsAdded(frame)));
    }
};

void FitTest::scale_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<double>("scale");
    // Краб on a projector's 2560x1600: the height decides.
    QTest::newRow("twice and more") << QSize(972, 668) << kNone << QRect(0, 0, 2560, 1600) << 2.39;
    // The frame does not grow with the window.
    QTest::newRow("a frame's room kept") << QSize(972, 668) << kTitled << QRect(0, 0, 2560, 1600) << 2.36;
    QTest::newRow("the width decides") << QSize(1088, 520) << kNone << QRect(0, 0, 2560, 1600) << 2.35;
    // Below 1 where the window is larger than the screen.
    QTest::newRow("smaller than the screen") << QSize(1088, 520) << kNone << QRect(0, 0, 1024, 768) << 0.94;
    // Exactly twice would leave no pixel for the toolkit's rounding.
    QTest::newRow("not to the last pixel") << QSize(500, 300) << kNone << QRect(0, 0, 1000, 600) << 1.99;
    QTest::newRow("at most the largest") << QSize(100, 100) << kNone << QRect(0, 0, 2560, 1600) << 3.0;
    QTest::newRow("a panel's room kept") << QSize(972, 668) << kNone << QRect(0, 40, 1366, 728) << 1.08;
}

void FitTest::scale() {
    QFETCH(QSize, content);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(double, scale);
    const double f = engine::fitScale(content, frame, available, 3);
    QCOMPARE(f, scale);
    // The window at that scale, framed, lies inside the area.
    QVERIFY(std::lround(content.width() * f) + frame.left() + frame.right() <= available.width());
    QVERIFY(std::lround(content.height() * f) + frame.top() + frame.bottom() <= available.height());
}

QTEST_GUILESS_MAIN(FitTest)
#include "fit_test.moc"
