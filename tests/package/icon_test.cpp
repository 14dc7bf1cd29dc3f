// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The icons: the whole picture on a transparent ground, centred and filling
// its square at every size; at menu sizes still enough strokes that stand out
// from a light and from a dark panel; in the picture's own colours; each
// program's its own; and the SVG the same drawing as the pixels.
#include <QSvgRenderer>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "icons/icon.h"
#include "builtin/sheets.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 128, 256};
const QColor kLightPanel(242, 242, 242);
const QColor kDarkPanel(43, 45, 48);

// Every picture the suite installs an icon of: the programs', then its own.
struct Named {
    QString name;
    icons::IconArt picture;
    const records::Sheet* sheet;  // nullptr for the suite's own
};
const std::vector<Named>& pictures() {
    static const std::vector<Named> all = [] {
        std::vector<Named> v;
        for (const records::Sheet* s : builtin::all())
            v.push_back({QString::fromLatin1(s->alias), icons::pictureOf(*s), s});
        for (const QString& name : icons::ownPictureNames()) v.push_back({name, *icons::ownPicture(name), nullptr});
        return v;
    }();
    return all;
}

// The colour most of the picture's segments are drawn in.
QColor outlineColour(const records::Sheet& sheet) {
    std::map<std::tuple<int, int, int>, int> count;
    for (const records::Target& t : sheet.targets)
        for (const records::Item& i : t.drawing.items)
            if (i.kind == records::Item::Segment) ++count[{i.colour.r, i.colour.g, i.colour.b}];
    const auto top = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const auto [r, g, b] = top->first;
    return QColor(r, g, b);
}

int luma(QRgb p) { return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000; }

// The icon as a panel of that colour shows it.
QImage onPanel(const QImage& icon, const QColor& panel) {
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(panel);
    QPainter(&shown).drawImage(0, 0, icon);
    return shown;
}

// Pixels that stand out from the panel by at least a third of the scale.
int standingOut(const QImage& icon, const QColor& panel) {
    const QImage shown = onPanel(icon, panel);
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (std::abs(luma(shown.pixel(x, y)) - luma(panel.rgb())) >= 85) ++n;
    return n;
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
    void menuSize_data();
    void menuSize();
    void eachProgramItsOwn();
    void svg_data();
    void svg();
};

void IconTest::picture_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    for (int i = 0; i < static_cast<int>(pictures().size()); ++i)
        for (int size : kSizes) QTest::addRow("%s@%d", qPrintable(pictures()[i].name), size) << i << size;
}

void IconTest::picture() {
    QFETCH(int, index);
    QFETCH(int, size);
    const Named& named = pictures()[index];
    const QImage icon = icons::renderIcon(named.picture, size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));

    int left = size, right = -1, top = size, bottom = -1;
    bool outline = false;
    const QColor want = named.sheet ? outlineColour(*named.sheet) : QColor();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = icon.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            // Antialiasing blends the strokes' edges; their cores keep close
            // to the colour.
            if (want.isValid() && qAlpha(p) == 255 &&
                std::abs(qRed(p) - want.red()) + std::abs(qGreen(p) - want.green()) +
                        std::abs(qBlue(p) - want.blue()) <=
                    96)
                outline = true;
        }
    QVERIFY2(right >= 0, "the icon is blank");
    // No tile: a transparent edge all round, so nothing is cut off either.
    QVERIFY2(left > 0 && top > 0 && right < size - 1 && bottom < size - 1,
             qPrintable(QString("drawn %1..%2 x %3..%4").arg(left).arg(right).arg(top).arg(bottom)));
    // The picture fills the square along its longer side, and sits centred.
    const int span = std::max(right - left, bottom - top) + 1;
    QVERIFY2(span >= size * 3 / 4, qPrintable(QString("spans %1 of %2").arg(span).arg(size)));
    const int slack = std::max(1, size / 32);
    QVERIFY(std::abs(left - (size - 1 - right)) <= slack);
    QVERIFY(std::abs(top - (size - 1 - bottom)) <= slack);
    if (want.isValid()) QVERIFY2(outline, "the outline's colour does not show");
}

// At the sizes of a menu and a panel the picture must not fade into a faint
// scribble nor vanish on a dark panel: a fair share of its pixels stands out
// from either.
void IconTest::menuSize_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    for (int i = 0; i < static_cast<int>(pictures().size()); ++i)
        for (int size : {16, 22}) QTest::addRow("%s@%d", qPrintable(pictures()[i].name), size) << i << size;
}

void IconTest::menuSize() {
    QFETCH(int, index);
    QFETCH(int, size);
    const QImage icon = icons::renderIcon(pictures()[index].picture, size);
    const int least = size * size / 10;
    for (const QColor& panel : {kLightPanel, kDarkPanel}) {
        const int n = standingOut(icon, panel);
        QVERIFY2(n >= least,
                 qPrintable(QString("%1 pixels stand out from %2, fewer than %3").arg(n).arg(panel.name()).arg(least)));
    }
}

void IconTest::eachProgramItsOwn() {
    const auto& all = pictures();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            QVERIFY2(icons::renderIcon(all[i].picture, 16) != icons::renderIcon(all[j].picture, 16),
                     qPrintable(QString("%1 and %2").arg(all[i].name, all[j].name)));
}

void IconTest::svg_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(pictures().size()); ++i) QTest::newRow(qPrintable(pictures()[i].name)) << i;
}

// The SVG parses, and drawn at its own size it gives the PNG's drawing: the
// same marks, the same halos, the same transparent ground.
void IconTest::svg() {
    QFETCH(int, index);
    const Named& named = pictures()[index];
    const QByteArray text = icons::renderSvg(named.picture, named.name);
    QSvgRenderer renderer(text);
    QVERIFY(renderer.isValid());
    const QSize size = renderer.defaultSize();
    QVERIFY(!size.isEmpty());
    QCOMPARE(size.width(), size.height());
    QVERIFY(text.contains("<title>" + named.name.toUtf8() + "</title>"));

    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        renderer.render(&p);
    }
    drawn = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage png = icons::renderIcon(named.picture, size.width());
    QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(drawn.pixel(size.width() - 1, size.height() - 1)), 0);
    long opaque = 0, differ = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = png.pixel(x, y);
            if (qAlpha(a) > 128) ++opaque;
            if (std::abs(qAlpha(a) - qAlpha(b)) > 64 || std::abs(luma(a) - luma(b)) > 64) ++differ;
        }
    QVERIFY2(opaque > size.width() * size.height() / 20, "the SVG draws next to nothing");
    // Both draw with antialiasing, the one by the renderer's curves: a few
    // edge pixels may fall apart, nothing more.
    QVERIFY2(differ * 100 <= opaque, qPrintable(QString("%1 of %2 pixels differ").arg(differ).arg(opaque)));
}

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
