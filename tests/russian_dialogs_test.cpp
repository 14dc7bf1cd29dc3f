// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Under a Russian locale the file dialogs the suite opens speak Russian: Qt's
// own translation is loaded beside the suite's. Qt's own dialogs, not the
// desktop's, so that the test sees Qt's texts.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include "builtin/sheets.h"
#include "classview/class_window.h"
#include "fixtures/class_lesson.h"
#include "maker/sheet_captions.h"
#include "makerui/maker_window.h"
#include "sheetfile/extension.h"
#include "suite/chooser.h"
#include "suite/translations.h"

namespace {

// Every text a dialog shows: labels, buttons, choices and column headings.
QStringList shownTexts(QWidget* dialog) {
    QStringList out;
    for (auto* l : dialog->findChildren<QLabel*>())
        if (l->isVisibleTo(dialog)) out << l->text();
    for (auto* b : dialog->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(dialog)) out << b->text() << b->toolTip();
    for (auto* c : dialog->findChildren<QComboBox*>())
        if (c->isVisibleTo(dialog))
            for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    for (auto* h : dialog->findChildren<QHeaderView*>())
        if (h->isVisibleTo(dialog) && h->model())
            for (int i = 0; i < h->count(); ++i) out << h->model()->headerData(i, h->orientation()).toString();
    return out;
}

// Every text a window holds, shown now or on another tab: those of
// shownTexts, and its tabs, its rich texts, its date fields and its tables'
// cells.
QStringList everyText(QWidget* window) {
    QStringList out{window->windowTitle()};
    for (auto* l : window->findChildren<QLabel*>()) out << l->text() << l->toolTip();
    for (auto* b : window->findChildren<QAbstractButton*>()) out << b->text() << b->toolTip();
    for (auto* c : window->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    for (auto* t : window->findChildren<QTabBar*>())
        for (int i = 0; i < t->count(); ++i) out << t->tabText(i) << t->tabToolTip(i);
    for (auto* e : window->findChildren<QTextEdit*>()) out << e->toPlainText();
    for (auto* d : window->findChildren<QDateEdit*>()) out << d->text();
    for (auto* v : window->findChildren<QTableView*>()) {
        const QAbstractItemModel* m = v->model();
        for (int c = 0; c < m->columnCount(); ++c) out << m->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                out << m->index(r, c).data().toString() << m->index(r, c).data(Qt::ToolTipRole).toString();
    }
    return out;
}

// The Cyrillic words of `texts` once the data they quote are taken out.
QStringList cyrillicLeft(const QStringList& texts, const QStringList& data) {
    QString all = texts.join(QLatin1Char('\n'));
    for (const QString& d : data) all.remove(d);
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]+"));
    QStringList found;
    for (auto m = cyrillic.globalMatch(all); m.hasNext();) found << m.next().captured();
    return found;
}

// The pictures' names, data wherever they are shown.
QStringList pictureNames() {
    QStringList names;
    for (const records::Sheet* sheet : builtin::all()) names << QString::fromUtf8(sheet->program);
    return names;
}

// Runs `f` under `locale` with the suite's translations for it, and leaves
// the C locale and no translators behind.
template<typename F> auto underLocale(const QLocale& locale, F f) {
    QLocale::setDefault(locale);
    suite::loadTranslations(*qApp);
    const auto result = f();
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale::c());
    return result;
}

const QLocale kRussian(QLocale::Russian, QLocale::Russia);

// The English words among them, once file patterns and paths are gone.
QStringList englishWords(const QStringList& texts) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*[^)]*\\)|\\S*/\\S*"));
    static const QRegularExpression word(QStringLiteral("\\b[A-Za-z]{3,}\\b"));
    QStringList words;
    for (QString t : texts) {
        t.remove(pattern);
        for (auto m = word.globalMatch(t); m.hasNext();) words << m.next().captured();
    }
    words.removeDuplicates();
    return words;
}

}  // namespace

class RussianDialogsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QStringList wordsOf(QFileDialog::AcceptMode mode) {
        QFileDialog dialog(
            nullptr, QStringLiteral("Рисунок"), dir_.path(),
            QCoreApplication::translate("suite::Chooser", "Pictures (*%1)").arg(QLatin1String(sheetfile::kExtension)));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        dialog.show();
        return englishWords(shownTexts(&dialog));
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void fileDialogs_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("open") << int(QFileDialog::AcceptOpen);
        QTest::newRow("save") << int(QFileDialog::AcceptSave);
    }
    void fileDialogs() {
        QFETCH(int, mode);
        // English before, so that the check can see English at all.
        QLocale::setDefault(QLocale::c());
        QVERIFY(!wordsOf(QFileDialog::AcceptMode(mode)).isEmpty());

        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        suite::loadTranslations(*qApp);
        const QStringList left = wordsOf(QFileDialog::AcceptMode(mode));
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    // The chooser speaks the locale's language: under C no Cyrillic is left
    // once the pictures' names (data) are taken out; under Russian some is.
    void chooserFollowsTheLocale() {
        auto cyrillicOfChooser = [&] {
            suite::Chooser chooser(dir_.path());
            chooser.show();
            QStringList texts = shownTexts(&chooser);
            texts << chooser.windowTitle();
            return cyrillicLeft(texts, pictureNames());
        };
        const QStringList english = underLocale(QLocale::c(), cyrillicOfChooser);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char(' '))));
        QVERIFY(!underLocale(kRussian, cyrillicOfChooser).isEmpty());
    }

    // The class window over a lesson with mistakes, a pupil chosen: under C
    // only the records' own texts (names, classes, pictures, computers) are
    // Cyrillic; under Russian its own texts are too.
    void classWindowFollowsTheLocale() {
        QTemporaryDir lesson;
        const QDate day(2026, 12, 31);
        fixtures::LessonOptions o;
        o.pupils = 4;
        o.mistakesIn = 2;
        fixtures::writeLesson(lesson.path(), day, builtin::find("krab")->sheet, o);
        auto cyrillicOfWindow = [&] {
            classview::ClassWindow w(lesson.path(), day);
            w.show();
            if (!QTest::qWaitFor([&] { return w.proxy()->rowCount() == o.pupils; }, 10000)) return QStringList{"?"};
            w.tableView()->selectRow(0);
            QStringList data = pictureNames();
            for (const classview::Row& r : w.table().rows()) data << r.pupil << r.pupilClass << r.picture << r.writers;
            return cyrillicLeft(everyText(&w), data);
        };
        const QStringList english = underLocale(QLocale::c(), cyrillicOfWindow);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char(' '))));
        const QStringList russian = underLocale(kRussian, cyrillicOfWindow);
        // Its tabs, headings, states and the mistakes' sentences among them.
        for (const char* word : {"Ученик", "Состояние", "Шаг"})
            QVERIFY2(russian.contains(QString::fromUtf8(word)), qPrintable(russian.join(QLatin1Char(' '))));
    }

    // The maker's title names the program in the locale's language; an
    // untitled picture's name is the sheet's data.
    void makerTitleFollowsTheLocale() {
        auto cyrillicOfTitle = [&] {
            QGuiApplication::setApplicationDisplayName(maker::MakerWindow::programName());
            maker::MakerWindow w(dir_.filePath(QStringLiteral("recovery")));
            w.show();
            const QString title = w.windowTitle();
            QGuiApplication::setApplicationDisplayName(QString());
            return std::pair(title, cyrillicLeft({title}, {QString::fromUtf8(maker::kUntitled)}));
        };
        const auto english = underLocale(QLocale::c(), cyrillicOfTitle);
        QVERIFY2(english.second.isEmpty(), qPrintable(english.first));
        QVERIFY2(english.first.endsWith(QStringLiteral(" — Picture maker")), qPrintable(english.first));
        const QString russian = underLocale(kRussian, cyrillicOfTitle).first;
        QVERIFY2(russian.endsWith(QStringLiteral(" — Конструктор рисунков")), qPrintable(russian));
    }
};

QTEST_MAIN(RussianDialogsTest)
#include "russian_dialogs_test.moc"
