// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Under a Russian locale the file dialogs the suite opens speak Russian: Qt's
// own translation is loaded beside the suite's. Qt's own dialogs, not the
// desktop's, so that the test sees Qt's texts.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "builtin/sheets.h"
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
        auto cyrillicLeft = [&] {
            suite::Chooser chooser(dir_.path());
            chooser.show();
            QStringList texts = shownTexts(&chooser);
            texts << chooser.windowTitle();
            QString all = texts.join(QLatin1Char('\n'));
            for (const records::Sheet* sheet : builtin::all()) all.remove(QString::fromUtf8(sheet->program));
            static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]+"));
            QStringList found;
            for (auto m = cyrillic.globalMatch(all); m.hasNext();) found << m.next().captured();
            return found;
        };
        QLocale::setDefault(QLocale::c());
        suite::loadTranslations(*qApp);
        const QStringList english = cyrillicLeft();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char(' '))));

        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        suite::loadTranslations(*qApp);
        const QStringList russian = cyrillicLeft();
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
        QVERIFY(!russian.isEmpty());
    }
};

QTEST_MAIN(RussianDialogsTest)
#include "russian_dialogs_test.moc"
