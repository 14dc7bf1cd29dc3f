// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class view's pictures for the documentation, made from a lesson of
// the fixture on a real display:
//   class_screenshots OUT_DIR
// writes OUT_DIR/class-view.png (the table and a pupil's picture) and
// OUT_DIR/mistakes-map.png (the class's mistakes of a step).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "builtin/sheets.h"
#include "classview/class_window.h"
#include "suite/translations.h"
#include "fixtures/class_lesson.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    suite::loadTranslations(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: class_screenshots OUT_DIR\n");
        return 2;
    }
    QTemporaryDir dir;
    const QDate today = QDate::currentDate();
    fixtures::LessonOptions o;
    o.pupils = 15;
    o.seed = 7;
    o.mistakesIn = 3;
    fixtures::writeLesson(dir.path(), today, builtin::find("krab")->sheet, o);

    classview::ClassWindow w(dir.path(), today);
    w.resize(1240, 640);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return 1;
    // The folder is read off the window's thread: wait for the class.
    for (int i = 0; i < 200 && w.proxy()->rowCount() < o.pupils; ++i) QTest::qWait(50);
    if (w.proxy()->rowCount() < o.pupils) return 1;
    w.tableView()->resizeColumnsToContents();
    for (int i = 0; i < w.proxy()->rowCount(); ++i)
        if (w.proxy()->index(i, classview::ClassTable::Pupil).data().toString() == QStringLiteral("Соколов Артём"))
            w.tableView()->selectRow(i);
    QTest::qWait(300);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!w.grab().save(out.filePath("class-view.png"))) return 1;

    auto* tabs = w.findChild<QTabWidget*>();
    tabs->setCurrentIndex(1);
    // The step most of the class got wrong.
    auto* steps = w.findChildren<QComboBox*>().at(1);
    if (steps->count() > 1) steps->setCurrentIndex(1);
    int most = 0;
    for (int i = 1; i < steps->count(); ++i) {
        steps->setCurrentIndex(i);
        const int n = w.summaries().count(';');
        if (n > most) most = n, o.seed = quint32(i);
    }
    steps->setCurrentIndex(most > 0 ? int(o.seed) : 0);
    QTest::qWait(300);
    return w.grab().save(out.filePath("mistakes-map.png")) ? 0 : 1;
}
