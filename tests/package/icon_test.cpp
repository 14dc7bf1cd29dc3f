// The icons drawn from the sheets: square, the whole picture inside a white
// margin and centred in it, filling its frame, in the picture's own colours,
// and each program's its own.
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "icon.h"
#include "sheets/sheets.h"

namespace {

constexpr int kSizes[] = {48, 128, 256};

bool white(QRgb p) { return p == qRgb(255, 255, 255); }

// The colour most of the picture's segments are drawn in.
ex::Rgb outlineColour(const ex::Sheet& sheet) {
    std::map<std::tuple<int, int, int>, int> count;
    for (const ex::Target& t : sheet.targets)
        for (const ex::Item& i : t.drawing.items)
            if (i.kind == ex::Item::Segment) ++count[{i.colour.r, i.colour.g, i.colour.b}];
    const auto top = std::max_element(count.begin(), count.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    const auto [r, g, b] = top->first;
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
    void eachProgramItsOwn();
};

void IconTest::picture_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("size");
    const auto& all = sheets::all();
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        for (int size : kSizes)
            QTest::addRow("%s@%d", all[i]->alias, size) << i << size;
}

void IconTest::picture() {
    QFETCH(int, sheet);
    QFETCH(int, size);
    const ex::Sheet& s = *sheets::all()[sheet];
    const QImage icon = icons::renderIcon(s, size).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(icon.size(), QSize(size, size));

    int left = size, right = -1, top = size, bottom = -1;
    const ex::Rgb want = outlineColour(s);
    bool outline = false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = icon.pixel(x, y);
            if (white(p)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            // Scaling blends the outline with the white round it; its core
            // keeps close to the colour.
            if (std::abs(qRed(p) - want.r) + std::abs(qGreen(p) - want.g) +
                    std::abs(qBlue(p) - want.b) <= 96)
                outline = true;
        }
    QVERIFY2(right >= 0, "the icon is blank");
    // Nothing of the picture is cut off: a white margin all round.
    QVERIFY(left > 0 && top > 0 && right < size - 1 && bottom < size - 1);
    // The picture fills the frame along its longer side, and sits centred.
    const int span = std::max(right - left, bottom - top) + 1;
    QVERIFY2(span >= size * 3 / 4, qPrintable(QString("spans %1 of %2").arg(span).arg(size)));
    const int slack = std::max(2, size / 32);
    QVERIFY(std::abs(left - (size - 1 - right)) <= slack);
    QVERIFY(std::abs(top - (size - 1 - bottom)) <= slack);
    QVERIFY2(outline, "the outline's colour does not show");
}

void IconTest::eachProgramItsOwn() {
    const auto& all = sheets::all();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            QVERIFY2(icons::renderIcon(*all[i], 48) != icons::renderIcon(*all[j], 48),
                     qPrintable(QString("%1 and %2").arg(all[i]->alias, all[j]->alias)));
}

QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
