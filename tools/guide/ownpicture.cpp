// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/guide/ownpicture.h"

#include <QApplication>
#include <QFont>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <vector>

#include "suite/chooser.h"
#include "maker/make_sheet.h"
#include "makerui/planeview.h"
#include "makerui/maker_window.h"
#include "sheetfile/extension.h"
#include "sheetfile/write.h"

namespace guide {
namespace {

struct FishLine {
    const char* heading;
    int colour;                               // palette entry
    int radius;                               // twips
    std::vector<std::pair<int, int>> points;  // whole units
};

// Small enough for plane C and for a list that shows every equation.
const std::vector<FishLine>& fish() {
    static const std::vector<FishLine> lines{
        {"Туловище", 1, 60, {{-6, 0}, {-3, 3}, {2, 3}, {5, 0}, {2, -3}, {-3, -3}, {-6, 0}}},
        {"Хвост", 3, 60, {{5, 0}, {8, 3}, {8, -3}, {5, 0}}},
        {"Глаз", 4, 90, {{-3, 1}}},
    };
    return lines;
}

void mouse(QWidget* w, QEvent::Type type, QPoint px) {
    const QPointF at(px.x() + 0.5, px.y() + 0.5);
    QMouseEvent e(type, at, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(w, &e);
}

// The interface as a Russian desktop shows it, while the object lives.
class Russian {
public:
    Russian() {
        for (const char* room : {"maker", "makerui", "suite"}) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(QLocale(QLocale::Russian), QLatin1String(room), QStringLiteral("_"),
                        QStringLiteral(":/i18n")) &&
                QCoreApplication::installTranslator(t.get()))
                installed_.push_back(std::move(t));
        }
    }
    ~Russian() {
        for (const auto& t : installed_) QCoreApplication::removeTranslator(t.get());
    }
    Russian(const Russian&) = delete;
    Russian& operator=(const Russian&) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace

void drawFish(maker::MakerWindow& window) {
    window.editor().setLayout(records::Layout::C);
    maker::PlaneView* plane = window.plane();
    for (const FishLine& line : fish()) {
        const records::Rgb c = records::palette(line.colour);
        window.editor().style = {c, c, line.radius};
        for (const auto& [x, y] : line.points) {
            const QPoint px = plane->pixelOf(maker::Point::whole(x, y));
            mouse(plane, QEvent::MouseButtonPress, px);
            mouse(plane, QEvent::MouseButtonRelease, px);
        }
        const int last = static_cast<int>(window.editor().picture().lines.size()) - 1;
        window.editor().setHeading(last, line.heading);
        // The double click that ends the line shows the list anew, heading and all.
        const auto [x, y] = line.points.back();
        const QPoint end = plane->pixelOf(maker::Point::whole(x, y));
        mouse(plane, QEvent::MouseButtonDblClick, end);
        mouse(plane, QEvent::MouseButtonRelease, end);
    }
    QApplication::processEvents();
}

// The windows' own font, whatever fonts the building machine has beside
// the ones the build needs: the figures come out the same everywhere.
struct KnownFont {
    const QFont before = QApplication::font();
    KnownFont() { QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9)); }
    ~KnownFont() { QApplication::setFont(before); }
};

QImage makerWithFish() {
    const Russian russian;
    const KnownFont font;
    maker::MakerWindow window;
    window.show();
    QApplication::processEvents();
    drawFish(window);
    window.adjustSize();
    QApplication::processEvents();
    return window.grab().toImage();
}

QImage chooserWithFish() {
    const Russian russian;
    const KnownFont font;
    QTemporaryDir home;
    if (!home.isValid()) return {};
    const QString folder = home.filePath(QStringLiteral("Tochkograf"));
    {
        maker::MakerWindow window;
        drawFish(window);
        window.editor().setTitle("Рыбка");
        QString why;
        const auto made = maker::makeSheet(window.editor().picture(), &why);
        if (!made || !QDir().mkpath(folder) ||
            !sheetfile::save(*made, folder + QStringLiteral("/Рыбка") + QLatin1String(sheetfile::kExtension), &why))
            return {};
    }
    // The pictures the chooser carries, not a theme of the machine that builds.
    const QStringList themes = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({});
    suite::Chooser chooser(folder);
    QIcon::setThemeSearchPaths(themes);
    // The folder as the teacher finds it, not the temporary one of this build.
    const QString shown = QDir::toNativeSeparators(folder);
    for (QLabel* label : chooser.findChildren<QLabel*>())
        if (label->text().contains(shown))
            label->setText(label->text().replace(shown, QStringLiteral("~/Документы/Tochkograf")));
    chooser.list()->setCurrentRow(chooser.list()->count() - 1);
    chooser.show();
    QApplication::processEvents();
    return chooser.grab().toImage();
}

}  // namespace guide
