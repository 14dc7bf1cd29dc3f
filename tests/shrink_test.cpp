// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window shown smaller than its sheet's pixels, for a screen that holds
// it only so (fit below 1): every grid line, axis and tick of the plane stays
// in the picture, and a press on the picture does what a press at scale 1 on
// the drawing's pixel it shows does: the same target, the same control, the
// same message, and nothing where the picture shows a black line.
#include <QBackingStore>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>
#include <optional>
#include <vector>

#include "builtin/sheets.h"
#include "engine/plane.h"
#include "engine/window.h"

Q_DECLARE_METATYPE(const records::Sheet*)

using namespace records;

using namespace engine;

namespace {

QRect pixels(const TwipRect& r) { return QRect(pixelOf(r.left), pixelOf(r.top), pixelOf(r.width), pixelOf(r.height)); }

// The picture pixel a drawing pixel lands in, and back: the drawing pixels
// that land in a picture pixel, along one axis.
int landsIn(int pixel, int percent) { return pixel * percent / 100; }
std::vector<int> landing(int picture, int percent, int size) {
    std::vector<int> out;
    for (int i = 0; i < size; ++i)
        if (landsIn(i, percent) == picture) out.push_back(i);
    return out;
}

struct Shown {
    Shown(const Sheet& sheet, int percent) : window(std::make_unique<ExerciseWindow>(sheet)), percent(percent) {
        window->setMessageHandler([this](QWidget*, const QString&, const QString&) { ++messages; });
        window->shrink(percent);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    }
    const Session& session() const { return window->session(); }
    const QImage& drawing() const { return session().canvas().image(); }
    // What the window system shows of the window.
    QImage onScreen() const {
        QCoreApplication::processEvents();
        QPaintDevice* device = window->backingStore()->paintDevice();
        if (device->devType() != QInternal::Image) return {};
        return static_cast<QImage*>(device)
            ->convertToFormat(QImage::Format_RGB32)
            .copy(QRect(QPoint(), window->size()));
    }
    void press(QPoint picture) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, picture); }

    std::unique_ptr<ExerciseWindow> window;
    int percent;
    int messages = 0;
};

// Picture pixels where the bare plane shows: every drawing pixel landing in
// them inside the white box, and no button, caption or the marker box over
// them; for presses, no label at all.
class BarePicture {
public:
    enum Labels { Captions, All };
    BarePicture(const Shown& s, Labels labels) : size_(s.window->size()) {
        mask_.assign(static_cast<std::size_t>(size_.width() * size_.height()), false);
        const PlaneGeometry& g = planeGeometry(s.session().sheet().layout);
        const int p = s.percent;
        mark(QRect(QPoint(landsIn(pixelOf(g.left), p) + 1, landsIn(pixelOf(g.top), p) + 1),
                   QPoint(landsIn(pixelOf(g.right), p) - 1, landsIn(pixelOf(g.bottom), p) - 1)),
             true);
        auto off = [&](QRect drawing) {
            mark(QRect(QPoint(landsIn(drawing.left(), p), landsIn(drawing.top(), p)),
                       QPoint(landsIn(drawing.right(), p), landsIn(drawing.bottom(), p)))
                     .adjusted(-1, -1, 1, 1),
                 false);
        };
        for (const QWidget* child : s.window->findChildren<QWidget*>())
            if (child->isVisible()) mark(child->geometry().adjusted(-1, -1, 1, 1), false);
        const Session& session = s.session();
        for (int i = 0; i < static_cast<int>(session.controls().size()); ++i)
            if (session.controls()[i].isLabel() && session.shown(i) &&
                (labels == All || !session.controls()[i].caption.empty()))
                off(pixels(session.controls()[i].rect));
        off(pixels(kMarkerBox));
    }
    bool contains(QPoint p) const {
        return QRect(QPoint(), size_).contains(p) && mask_[static_cast<std::size_t>(p.y() * size_.width() + p.x())];
    }

private:
    void mark(const QRect& r, bool on) {
        const QRect in = r & QRect(QPoint(), size_);
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x) mask_[static_cast<std::size_t>(y * size_.width() + x)] = on;
    }
    QSize size_;
    std::vector<bool> mask_;
};

// Black runs along a line of pixels.
int blackRuns(const QImage& image, QPoint from, QPoint step, int count) {
    int runs = 0;
    bool in = false;
    for (int i = 0; i < count; ++i) {
        const bool black = image.pixel(from + i * step) == qRgb(0, 0, 0);
        runs += black && !in;
        in = black;
    }
    return runs;
}

// The same presses at scale 1, on a bare session: where a shown button
// lies it takes the press, elsewhere the session does.
class AtScaleOne {
public:
    explicit AtScaleOne(const Sheet& sheet) : s_(sheet) {}
    const Session& session() const { return s_; }
    int messages = 0;
    void press(QPoint logical) {
        int button = -1;
        for (int i = static_cast<int>(s_.controls().size()) - 1; i >= 0; --i)
            if (s_.controls()[i].isButton() && s_.shown(i) && pixels(s_.controls()[i].rect).contains(logical))
                button = i;  // the earliest in the order lies on top
        const Effect e = button >= 0 ? s_.click(button) : s_.press({twipsOf(logical.x()), twipsOf(logical.y())});
        messages += e.message;
    }

private:
    Session s_;
};

}  // namespace

class ShrinkTest : public QObject {
    Q_OBJECT
private slots:
    void linesKept_data() { rows(); }
    void linesKept();
    void pressesReachWhatIsShown_data() { rows(); }
    void pressesReachWhatIsShown();
    void pressOnShownLineDoesNothing_data() { rows(); }
    void pressOnShownLineDoesNothing();
    void partialRepaintsMatchFullRepaint_data() { rows(); }
    void partialRepaintsMatchFullRepaint();

private:
    // 94 and 93: what Dazerer and the wider windows take on a 1024x768 screen.
    void rows() {
        QTest::addColumn<const Sheet*>("sheet");
        QTest::addColumn<int>("percent");
        for (const Sheet* s : builtin::all())
            for (int percent : {94, 93, 62})
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2%").arg(s->alias.c_str()).arg(percent)))
                    << s << percent;
    }
};

// The window is the sheet's size at that factor, and every black pixel of
// the bare plane shows black: along a row and a column between grid lines
// the picture crosses as many lines as the plane has.
void ShrinkTest::linesKept() {
    QFETCH(const Sheet*, sheet);
    QFETCH(int, percent);
    Shown s(*sheet, percent);
    const QSize client(pixelOf(sheet->client.width), pixelOf(sheet->client.height));
    QVERIFY(s.window->width() <= (client.width() * percent + 99) / 100);
    QVERIFY(s.window->height() <= (client.height() * percent + 99) / 100);
    QVERIFY(s.window->width() >= client.width() * percent / 100);
    QVERIFY(s.window->height() >= client.height() * percent / 100);

    const QImage picture = s.onScreen();
    QCOMPARE(picture.size(), s.window->size());
    const BarePicture bare(s, BarePicture::Captions);
    const QImage& drawing = s.drawing();
    int black = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) {
            const QPoint at(landsIn(x, percent), landsIn(y, percent));
            if (!bare.contains(at) || drawing.pixel(x, y) != qRgb(0, 0, 0)) continue;
            ++black;
            if (picture.pixel(at) != qRgb(0, 0, 0))
                QFAIL(qPrintable(
                    QStringLiteral("black drawing pixel %1,%2 lost at %3,%4").arg(x).arg(y).arg(at.x()).arg(at.y())));
        }
    QVERIFY(black > 1000);

    const PlaneGeometry& g = planeGeometry(sheet->layout);
    const int columns = (g.right - g.left) / g.unit + 1;
    const int rows = (g.bottom - g.top) / g.unit + 1;
    const int left = pixelOf(g.left), top = pixelOf(g.top), right = pixelOf(g.right), bottom = pixelOf(g.bottom);
    // A row and a column half-way between two grid lines, with no caption
    // or button across the plane.
    auto clear = [&](QRect line) {
        for (const QWidget* child : s.window->findChildren<QWidget*>())
            if (child->isVisible() &&
                child->geometry()
                    .adjusted(-2, -2, 2, 2)
                    .intersects(QRect(QPoint(landsIn(line.left(), percent), landsIn(line.top(), percent)),
                                      QPoint(landsIn(line.right(), percent), landsIn(line.bottom(), percent)))))
                return false;
        const auto& controls = s.session().controls();
        for (int i = 0; i < static_cast<int>(controls.size()); ++i)
            if (controls[i].isLabel() && s.session().shown(i) && !controls[i].caption.empty() &&
                pixels(controls[i].rect).adjusted(-2, -2, 2, 2).intersects(line))
                return false;
        return true;
    };
    std::optional<int> row, column;
    for (int k = 0; k + 1 < rows && !row; ++k) {
        const int y = pixelOf(g.top + k * g.unit + g.unit / 2);
        if (clear(QRect(QPoint(left, y), QPoint(right, y)))) row = y;
    }
    for (int k = 0; k + 1 < columns && !column; ++k) {
        const int x = pixelOf(g.left + k * g.unit + g.unit / 2);
        if (clear(QRect(QPoint(x, top), QPoint(x, bottom)))) column = x;
    }
    QVERIFY(row && column);
    QCOMPARE(blackRuns(drawing, {left, *row}, {1, 0}, right - left + 1), columns);
    QCOMPARE(blackRuns(drawing, {*column, top}, {0, 1}, bottom - top + 1), rows);
    const int pleft = landsIn(left, percent), ptop = landsIn(top, percent);
    QCOMPARE(blackRuns(picture, {pleft, landsIn(*row, percent)}, {1, 0}, landsIn(right, percent) - pleft + 1), columns);
    QCOMPARE(blackRuns(picture, {landsIn(*column, percent), ptop}, {0, 1}, landsIn(bottom, percent) - ptop + 1), rows);
}

// Presses at the middle of every shown control and inside its corners, one
// after another: each ends the window in the state that a press at scale 1
// ends in, at one of the drawing's pixels that the picture pixel shows (one
// landing there, of the colour shown).
void ShrinkTest::pressesReachWhatIsShown() {
    QFETCH(const Sheet*, sheet);
    QFETCH(int, percent);
    Shown s(*sheet, percent);
    std::optional<AtScaleOne> reference(std::in_place, *sheet);
    const auto& controls = s.session().controls();
    const QSize size = s.drawing().size();
    int targets = 0;
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        if (!s.session().shown(i)) continue;
        const QRect r = pixels(controls[i].rect);
        const QString name = QString::fromStdString(controls[i].name);
        for (QPoint q : {r.center(), r.topLeft() + QPoint(2, 2), r.bottomRight() - QPoint(2, 2)}) {
            const QPoint at(landsIn(q.x(), percent), landsIn(q.y(), percent));
            const QRgb shown = s.onScreen().pixel(at);
            std::vector<QPoint> candidates;
            for (int y : landing(at.y(), percent, size.height()))
                for (int x : landing(at.x(), percent, size.width()))
                    if (s.drawing().pixel(x, y) == shown) candidates.push_back({x, y});
            // Under a button or a caption the picture shows neither.
            if (candidates.empty())
                candidates.push_back(
                    {landing(at.x(), percent, size.width()).front(), landing(at.y(), percent, size.height()).front()});
            const QImage before = s.drawing();
            s.press(at);
            targets += controls[i].kind == Control::Target && s.drawing() != before;
            bool same = false;
            for (QPoint drawn : candidates) {
                AtScaleOne pressed = *reference;
                pressed.press(drawn);
                bool shownAlike = true;
                for (int c = 0; c < static_cast<int>(controls.size()); ++c)
                    shownAlike = shownAlike && s.session().shown(c) == pressed.session().shown(c);
                if (s.drawing() == pressed.session().canvas().image() && shownAlike && s.messages == pressed.messages) {
                    reference.emplace(pressed);
                    same = true;
                    break;
                }
            }
            QVERIFY2(same, qPrintable(QStringLiteral("press at %1,%2 on %3: not as a press at scale 1 on a "
                                                     "pixel of the drawing it shows")
                                          .arg(at.x())
                                          .arg(at.y())
                                          .arg(name)));
        }
    }
    QVERIFY(targets > 0);
}

// Every picture pixel along a row and a column of the bare plane: black
// swallows the press, white brings the message, and neither draws.
void ShrinkTest::pressOnShownLineDoesNothing() {
    QFETCH(const Sheet*, sheet);
    QFETCH(int, percent);
    Shown s(*sheet, percent);
    const QImage picture = s.onScreen();
    const BarePicture bare(s, BarePicture::All);
    const PlaneGeometry& g = planeGeometry(sheet->layout);
    const int row = landsIn(pixelOf(g.bottom - g.unit - g.unit / 2), percent);
    const int column = landsIn(pixelOf(g.left + g.unit + g.unit / 2), percent);
    QStringList wrong;
    int lines = 0;
    auto tryPixel = [&](QPoint at) {
        if (!bare.contains(at)) return;
        const bool black = picture.pixel(at) == qRgb(0, 0, 0);
        if (!black && picture.pixel(at) != qRgb(255, 255, 255)) return;
        const QImage before = s.drawing();
        const int messages = s.messages;
        s.press(at);
        const bool message = s.messages > messages;
        if (s.drawing() != before) wrong << QStringLiteral("%1,%2 drew").arg(at.x()).arg(at.y());
        else if (black && message)
            wrong << QStringLiteral("%1,%2 on a line brought the message").arg(at.x()).arg(at.y());
        else if (!black && !message) wrong << QStringLiteral("%1,%2 on white did nothing").arg(at.x()).arg(at.y());
        lines += black;
    };
    for (int x = 0; x < picture.width(); ++x) tryPixel({x, row});
    for (int y = 0; y < picture.height(); ++y) tryPixel({column, y});
    QVERIFY(lines > 40);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of the pixels tried: %2")
                                             .arg(wrong.size())
                                             .arg(wrong.mid(0, 8).join(QStringLiteral("; ")))));
}

// Presses repaint only the picture pixels they changed; the patches meet the
// rest without a seam, and the captions over them are the same.
void ShrinkTest::partialRepaintsMatchFullRepaint() {
    QFETCH(const Sheet*, sheet);
    QFETCH(int, percent);
    Shown s(*sheet, percent);
    int drawn = 0;
    for (const Control& c : s.session().controls())
        if (c.kind == Control::Target && drawn < 12) {
            s.press({landsIn(pixelOf(c.rect.left + 100), percent), landsIn(pixelOf(c.rect.top + 100), percent)});
            ++drawn;
        }
    s.press({landsIn(pixelOf(2300), percent), landsIn(pixelOf(2900), percent)});  // the marker dot
    QVERIFY(drawn > 0);
    const QImage patched = s.onScreen();
    s.window->repaint();
    QCOMPARE(patched, s.onScreen());
}

QTEST_MAIN(ShrinkTest)
#include "shrink_test.moc"
