// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The equation list's scroll bar copies its groove and paints its slider in
// bands: what it shows must be what the style paints in one go, in every
// state and on either format of image a window paints into, and the groove
// must really be painted once, not at every move of the bar.
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStandardPaths>
#include <QStyleOptionSlider>
#include <QTest>

#include "makerui/maker_window.h"
#include "makerui/scroll_bar_style.h"

namespace {

// Counts the grooves the style is asked to paint.
class CountingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    mutable int grooves = 0;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (control == CC_ScrollBar && option->subControls & SC_ScrollBarGroove) ++grooves;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

// The option QScrollBar's paintEvent makes, with a state added.
QStyleOptionSlider optionOf(const QScrollBar& bar, QStyle::SubControl active, bool sunken) {
    QStyleOptionSlider o;
    o.initFrom(&bar);
    o.subControls = QStyle::SC_All;
    o.orientation = bar.orientation();
    if (o.orientation == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = bar.minimum();
    o.maximum = bar.maximum();
    o.sliderPosition = o.sliderValue = bar.value();
    o.singleStep = bar.singleStep();
    o.pageStep = bar.pageStep();
    o.upsideDown = bar.invertedAppearance();
    o.activeSubControls = active;
    if (sunken) o.state |= QStyle::State_Sunken;
    return o;
}

// The bar painted by the style into an image larger than it, at an offset,
// as a window's image holds it among the other widgets.
QImage painted(const QStyle& style, const QStyleOptionSlider& o, const QScrollBar& bar, QImage::Format format) {
    QImage image(o.rect.size() + QSize(40, 50), format);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setClipRect(QRect(QPoint(31, 17), o.rect.size()));
    p.translate(31, 17);
    style.drawComplexControl(QStyle::CC_ScrollBar, &o, &p, &bar);
    return image;
}

}  // namespace

class ScrollBarStyleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The maker's window as the screen shows it, its list full and
    // scrolled, the same with the application's own painting of the bar.
    void theMakersWindowLooksTheSame() {
        maker::MakerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 120; ++i) w.addPoint(maker::Point::whole(i % 20 - 10, 10 - i / 20));
        QScrollBar* bar = w.equationList()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->value() > 0);
        QVERIFY(qobject_cast<maker::ScrollBarStyle*>(bar->style()));
        const auto shown = [&] {
            bar->repaint();
            return w.screen()->grabWindow(w.winId()).toImage();
        };
        const QImage copied = shown();
        QVERIFY(copied.rect().contains(bar->mapTo(&w, bar->rect().bottomRight())));
        bar->setStyle(nullptr);
        QVERIFY(shown() == copied);
        w.editor().replace({});
    }

    void paintsWhatTheStylePaints() {
        QScopedPointer<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
        QScopedPointer<maker::ScrollBarStyle> copying(maker::makeScrollBarStyle(nullptr));
        QVERIFY(copying);
        QScrollBar bar;
        for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
            for (const auto orientation : {Qt::Vertical, Qt::Horizontal})
                // Shorter than a band, a little longer, and as a full list's.
                for (const int length : {40, 97, 333, 748})
                    for (const auto& [maximum, value] :
                         {std::pair{0, 0}, {10, 7}, {3000, 0}, {3000, 1234}, {3000, 3000}})
                        for (const auto active : {QStyle::SC_None, QStyle::SC_ScrollBarSlider,
                                                  QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubPage})
                            for (const bool sunken : {false, true}) {
                                bar.setOrientation(orientation);
                                bar.resize(orientation == Qt::Vertical ? QSize(16, length) : QSize(length, 16));
                                bar.setRange(0, maximum);
                                bar.setPageStep(720);
                                bar.setValue(value);
                                const QStyleOptionSlider o = optionOf(bar, active, sunken);
                                const QImage want = painted(*plain, o, bar, format);
                                QVERIFY2(painted(*copying, o, bar, format) == want,
                                         qPrintable(QStringLiteral("length %1, value %2 of %3, format %4")
                                                        .arg(length)
                                                        .arg(value)
                                                        .arg(maximum)
                                                        .arg(format)));
                            }
    }

    void theBarAsTheListShowsIt() {
        QScrollBar copying(Qt::Vertical), plain(Qt::Vertical);
        auto* style = maker::makeScrollBarStyle(&copying);
        copying.setStyle(style);
        for (QScrollBar* bar : {&copying, &plain}) {
            bar->resize(16, 700);
            bar->setRange(0, 100);
            bar->setPageStep(40);
        }
        const auto same = [&](const char* when) {
            const QImage a = copying.grab().toImage(), b = plain.grab().toImage();
            QVERIFY2(a == b, when);
        };
        same("at first");
        for (QScrollBar* bar : {&copying, &plain}) bar->setValue(100);
        same("at its end");
        for (QScrollBar* bar : {&copying, &plain}) bar->setRange(0, 3600);
        same("with a longer list");
        for (QScrollBar* bar : {&copying, &plain}) bar->resize(16, 500);
        same("shorter");
        QPalette dark = plain.palette();
        dark.setColor(QPalette::Button, QColor(40, 40, 60));
        dark.setColor(QPalette::Window, QColor(20, 20, 30));
        for (QScrollBar* bar : {&copying, &plain}) bar->setPalette(dark);
        same("in another palette");
        for (QScrollBar* bar : {&copying, &plain}) bar->setEnabled(false);
        same("disabled");
    }

    void theGrooveIsPaintedOnceForEveryMove() {
        auto* counting = new CountingStyle(QStyleFactory::create(QStringLiteral("fusion")));
        maker::ScrollBarStyle style(counting);
        QScrollBar bar(Qt::Vertical);
        bar.resize(16, 700);
        bar.setPageStep(40);
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        for (int n = 1; n <= 200; ++n) {
            bar.setRange(0, n);
            bar.setValue(n);
            QPainter p(&image);
            const QStyleOptionSlider o = optionOf(bar, QStyle::SC_None, false);
            style.drawComplexControl(QStyle::CC_ScrollBar, &o, &p, &bar);
        }
        QCOMPARE(counting->grooves, 1);
    }

    void noneForAnotherStyle() {
        QApplication::setStyle(QStringLiteral("windows"));
        QVERIFY(!maker::makeScrollBarStyle(nullptr));
        QApplication::setStyle(QStringLiteral("fusion"));
        QVERIFY(maker::makeScrollBarStyle(qApp));
    }
};

QTEST_MAIN(ScrollBarStyleTest)
#include "scroll_bar_style_test.moc"
