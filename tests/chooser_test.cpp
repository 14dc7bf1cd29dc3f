// SPDX-FileCopyrightText: The Tochkograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The chooser of `tochkograf`: what it lists, what Enter and Esc do, a
// broken file in the user's folder, and the worksheet it shows.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "suite/chooser.h"
#include "suite/commands.h"
#include "suite/folder.h"
#include "suite/printing.h"
#include "builtin/sheets.h"
#include "settings/access.h"
#include "settings/display_scale.h"
#include "icons/icon.h"

using suite::Chooser;

namespace {

QStringList names(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// The nine in the order of the programs, each with mistakes followed by its
// corrected edition.
QStringList builtinNames() {
    return {"Краб",
            "Динозавр",
            "Динозавр (corrected)",
            "Redezoz",
            "Redezoz (corrected)",
            "Вельмор",
            "Вельмор (corrected)",
            "Dazerer",
            "Dazerer (corrected)",
            "Ruzivazu",
            "Собака",
            "Собака (corrected)",
            "Дельфин",
            "Дельфин (corrected)",
            "Поросенок"};
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray builtinText(const char* alias) {
    QFile f(QStringLiteral(":/sheets/%1.tochkograf.toml").arg(QLatin1String(alias)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Stands for the desktop's PDF viewer: what it was asked to show.
class Viewer : public QObject {
    Q_OBJECT
public:
    QList<QUrl> shown;
public slots:
    void show(const QUrl& url) { shown << url; }
};

QPushButton* buttonOf(const Chooser& c, const QString& text) {
    for (QPushButton* b : c.findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

}  // namespace

class ChooserTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString folder_;

    // The window shown and active, with the list to type into.
    void show(Chooser& c) {
        c.show();
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
    }

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        QCOMPARE(int(builtin::all().size()), 9);  // and the sheets' resource registered
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
        // Files sort by the locale's rules; the cases assume English ones.
        QLocale::setDefault(QLocale(QLocale::English));
        // No theme of this machine: the chooser's own pictures must do.
        QIcon::setThemeSearchPaths({});
        folder_ = suite::userSheetFolder();
        QVERIFY(folder_.startsWith(home_.path()));
    }

    void init() { QDir(folder_).removeRecursively(); }

    void lists_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no folder yet") << QStringList() << QStringList();
        // Only sheet files, sorted by name whatever the case; a folder of
        // that name is no file to open.
        QTest::newRow("sheets and others") << QStringList{"zebra.tochkograf.toml",
                                                          "Ёжик.tochkograf.toml",
                                                          "alpha.tochkograf.toml",
                                                          "notes.txt",
                                                          "plain.toml",
                                                          "dir.tochkograf.toml/"}
                                           << QStringList{"alpha", "zebra", "Ёжик"};
    }
    void lists() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, shown);
        for (const QString& f : files) {
            QVERIFY(QDir().mkpath(folder_));
            if (f.endsWith(QLatin1Char('/'))) QVERIFY(QDir(folder_).mkdir(f.chopped(1)));
            else write(QDir(folder_).filePath(f), builtinText("krab"));
        }
        Chooser c(folder_);
        QCOMPARE(names(c.list()), builtinNames() + shown);
        for (int i = 0; i < builtinNames().size(); ++i)
            QVERIFY2(!c.list()->item(i)->icon().isNull(), qPrintable(c.list()->item(i)->text()));
        QCOMPARE(c.list()->currentRow(), 0);
        // No picture maker stands beside this test program.
        QVERIFY(!c.newPictureButton()->isEnabled());
    }

    // A sheet of one's own wears its own picture, drawn as the nine's are,
    // and a new one once the file changes; a file that does not read, the
    // plain file icon.
    void ownSheetsWearTheirPictures() {
        QVERIFY(QDir().mkpath(folder_));
        const QString mine = QDir(folder_).filePath(QStringLiteral("mine.tochkograf.toml"));
        const QString broken = QDir(folder_).filePath(QStringLiteral("broken.tochkograf.toml"));
        write(mine, builtinText("krab"));
        write(broken, "not a sheet\n");
        const auto iconOf = [](const Chooser& c, const QString& name) {
            for (int i = 0; i < c.list()->count(); ++i)
                if (c.list()->item(i)->text() == name) return c.list()->item(i)->icon().pixmap(128).toImage();
            return QImage();
        };
        const auto drawn = [](const char* alias) {
            return icons::renderIcon(icons::pictureOf(builtin::find(alias)->sheet), 128)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        {
            Chooser c(folder_);
            QCOMPARE(iconOf(c, QStringLiteral("mine")).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     drawn("krab"));
            const QImage plain = iconOf(c, QStringLiteral("broken"));
            QVERIFY(!plain.isNull());
            QVERIFY(plain.convertToFormat(QImage::Format_ARGB32_Premultiplied) != drawn("krab"));
        }
        // Another picture in the same file, a second later: drawn anew.
        write(mine, builtinText("sobaka"));
        QFile f(mine);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        Chooser again(folder_);
        QCOMPARE(iconOf(again, QStringLiteral("mine")).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 drawn("sobaka"));
    }

    // Keys from the first picture, then Enter: the sheet that would open.
    void enterOpens_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("opened");
        QTest::newRow("first") << QList<int>{} << QStringLiteral("krab.tochkograf.toml");
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << QStringLiteral("dinozavr.tochkograf.toml");
        QTest::newRow("right, left") << QList<int>{Qt::Key_Right, Qt::Key_Left}
                                     << QStringLiteral("krab.tochkograf.toml");
        QTest::newRow("corrected edition")
            << QList<int>{Qt::Key_Right, Qt::Key_Right} << QStringLiteral("dinozavr-fixed.tochkograf.toml");
        QTest::newRow("last picture") << QList<int>{Qt::Key_End} << QStringLiteral("porosenok.tochkograf.toml");
        QTest::newRow("own file") << QList<int>{Qt::Key_End} << QStringLiteral("mine");
    }
    void enterOpens() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, opened);
        QString mine;
        if (opened == QLatin1String("mine")) {
            QVERIFY(QDir().mkpath(folder_));
            mine = QDir(folder_).filePath(QStringLiteral("mine.tochkograf.toml"));
            write(mine, builtinText("sobaka"));
            opened = QStringLiteral("mine.tochkograf.toml");
        }
        Chooser c(folder_);
        QStringList errors;
        c.setErrorHandler([&](QWidget*, const QString& m) { errors << m; });
        show(c);
        for (int key : keys) QTest::keyClick(c.list(), Qt::Key(key));
        QTest::keyClick(c.list(), Qt::Key_Return);
        QCOMPARE(errors, QStringList());
        QCOMPARE(c.result(), int(QDialog::Accepted));
        QVERIFY(!c.isVisible());
        QVERIFY(c.chosen());
        QCOMPARE(QString::fromStdString(c.chosen()->name), opened);
        if (!mine.isEmpty()) QCOMPARE(QLatin1String(c.chosen()->sheet.alias), QLatin1String("sobaka"));
    }

    // An original whose equations carry mistakes says so, and that its
    // edition stands beside it; the others say nothing.
    void originalsWithMistakesMarked() {
        Chooser c(folder_);
        for (int i = 0; i < c.list()->count(); ++i) {
            const QListWidgetItem* item = c.list()->item(i);
            const bool edition = item->text().endsWith(QLatin1String("(corrected)"));
            const bool next = i + 1 < c.list()->count() &&
                              c.list()->item(i + 1)->text() == item->text() + QLatin1String(" (corrected)");
            QVERIFY2(item->toolTip().contains(QLatin1String("corrected edition")) == (edition || next),
                     qPrintable(item->text() + QLatin1String(": ") + item->toolTip()));
        }
    }

    void escCloses() {
        Chooser c(folder_);
        show(c);
        QTest::keyClick(c.list(), Qt::Key_Right);
        QTest::keyClick(c.list(), Qt::Key_Escape);
        QVERIFY(!c.isVisible());
        QCOMPARE(c.result(), int(QDialog::Rejected));
        QVERIFY(!c.chosen());
    }

    // A broken file shows in the list like any other; opening it names the
    // file and its fault, and the chooser stays for another pick.
    void brokenFile() {
        QVERIFY(QDir().mkpath(folder_));
        const QString broken = QDir(folder_).filePath(QStringLiteral("broken.tochkograf.toml"));
        write(broken, "format = 1\n[window\ncaption = \"Half");
        Chooser c(folder_);
        QStringList errors;
        c.setErrorHandler([&](QWidget*, const QString& m) { errors << m; });
        show(c);
        QCOMPARE(c.list()->item(builtinNames().size())->text(), QStringLiteral("broken"));
        QTest::keyClick(c.list(), Qt::Key_End);
        QTest::keyClick(c.list(), Qt::Key_Return);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(broken + QLatin1Char(':')), qPrintable(errors[0]));
        QVERIFY(c.isVisible());
        QVERIFY(!c.chosen());

        // Removed meanwhile: an error too, not a crash.
        QVERIFY(QFile::remove(broken));
        QTest::keyClick(c.list(), Qt::Key_Return);
        QCOMPARE(errors.size(), 2);
        QVERIFY(c.isVisible());

        QTest::keyClick(c.list(), Qt::Key_Home);
        QTest::keyClick(c.list(), Qt::Key_Return);
        QCOMPARE(c.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(c.chosen()->name), QStringLiteral("krab.tochkograf.toml"));
    }

    // A picture saved while the chooser waits joins the list when the
    // chooser is active again, and the pick stays where it was.
    void savedMeanwhile() {
        Chooser c(folder_);
        show(c);
        QTest::keyClick(c.list(), Qt::Key_Right);
        QVERIFY(QDir().mkpath(folder_));
        write(QDir(folder_).filePath(QStringLiteral("new.tochkograf.toml")), builtinText("delfin"));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        show(c);
        QCOMPARE(names(c.list()), builtinNames() << QStringLiteral("new"));
        QCOMPARE(c.list()->currentRow(), 1);
    }

    // The worksheet of the picture selected goes through the print dialog to
    // the printer it was set to (here a PDF file, as "Print to file" sets
    // it), with no PDF viewer asked; a cancelled dialog prints nothing, and
    // a file that does not read gives its error and no dialog.
    void worksheet_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QByteArray>("own");   // the text of the user's one file, if any
        QTest::addColumn<bool>("accept");      // the teacher presses Print
        QTest::addColumn<QString>("program");  // the job's name; empty: an error
        QTest::newRow("first picture") << QList<int>{} << QByteArray() << true << QStringLiteral("Краб");
        QTest::newRow("another picture") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << QByteArray()
                                         << true << QStringLiteral("Redezoz");
        QTest::newRow("corrected edition") << QList<int>{Qt::Key_Right, Qt::Key_Right} << QByteArray() << true
                                           << QStringLiteral("Динозавр (исправлено)");
        QTest::newRow("own file") << QList<int>{Qt::Key_End} << builtinText("delfin") << true
                                  << QStringLiteral("Дельфин");
        QTest::newRow("cancelled") << QList<int>{} << QByteArray() << false << QStringLiteral("Краб");
        QTest::newRow("broken file") << QList<int>{Qt::Key_End} << QByteArray("format = 1\n[window\n") << true
                                     << QString();
    }
    void worksheet() {
        QFETCH(QList<int>, keys);
        QFETCH(QByteArray, own);
        QFETCH(bool, accept);
        QFETCH(QString, program);
        const QString mine = QDir(folder_).filePath(QStringLiteral("mine.tochkograf.toml"));
        if (!own.isEmpty()) {
            QVERIFY(QDir().mkpath(folder_));
            write(mine, own);
        }
        const QString out = home_.filePath(QStringLiteral("printed.pdf"));
        QFile::remove(out);
        QStringList asked;  // the job names the dialog was shown for
        QList<QPageLayout> layouts;
        suite::setPrintDialog([&](QPrinter& printer, QWidget*) {
            asked << printer.docName();
            layouts << printer.pageLayout();
            printer.setOutputFileName(out);
            return accept;
        });
        Viewer viewer;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "show");
        Chooser c(folder_);
        QStringList errors;
        c.setErrorHandler([&](QWidget*, const QString& m) { errors << m; });
        show(c);
        for (int key : keys) QTest::keyClick(c.list(), Qt::Key(key));
        QVERIFY(c.list()->actions().contains(c.worksheetAction()));
        QPushButton* button = buttonOf(c, c.worksheetAction()->text());
        QVERIFY(button && button->isEnabled());
        button->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        suite::setPrintDialog({});

        // The chooser stays open for the exercise.
        QVERIFY(c.isVisible());
        QVERIFY(!c.chosen());
        QCOMPARE(viewer.shown.size(), 0);
        if (program.isEmpty()) {
            QCOMPARE(asked.size(), 0);
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors[0].startsWith(mine + QLatin1Char(':')), qPrintable(errors[0]));
            return;
        }
        QCOMPARE(errors, QStringList());
        QCOMPARE(asked, QStringList{program});
        QCOMPARE(layouts[0].pageSize().id(), QPageSize::A4);
        QCOMPARE(layouts[0].orientation(), QPageLayout::Portrait);
        QFile f(out);
        QCOMPARE(f.exists(), accept);
        if (!accept) return;
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() > 10000);
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 2);
    }

    // With no picture selected there is no worksheet to show.
    void worksheetNeedsAPicture() {
        Chooser c(folder_);
        QVERIFY(c.worksheetAction()->isEnabled());
        c.list()->setCurrentItem(nullptr);
        QVERIFY(!c.worksheetAction()->isEnabled());
        QVERIFY(!buttonOf(c, c.worksheetAction()->text())->isEnabled());
    }

    // "Scale" writes the user's settings at once, and shows what they hold,
    // a factor of the file's own too.
    void scaleWritten() {
        const QString conf = settings::userFile();
        QVERIFY(conf.startsWith(home_.path()));
        QFile::remove(conf);
        {
            Chooser c(folder_);
            QComboBox* box = c.scaleBox();
            QCOMPARE(box->currentData().toString(), QStringLiteral("1"));
            const int two = box->findData(QStringLiteral("2"));
            QVERIFY(two >= 0);
            box->setCurrentIndex(two);
            emit box->activated(two);
            QCOMPARE(settings::readScale(), (settings::Scale{2, false}));
            const int fit = box->findData(QStringLiteral("fit"));
            QVERIFY(fit >= 0);
            QCOMPARE(box->itemText(fit), Chooser::tr("Fit the screen"));
            emit box->activated(fit);
            QCOMPARE(settings::readScale(), (settings::Scale{1, true}));
        }
        QVERIFY(settings::writeScale({1.75, false}));
        Chooser c(folder_);
        QCOMPARE(c.scaleBox()->currentData().toString(), QStringLiteral("1.75"));
        QFile::remove(conf);
    }

    // The access check boxes write [access] at once, each keeping the
    // other, and show what the file holds.
    void accessWritten() {
        const QString conf = settings::userFile();
        QFile::remove(conf);
        {
            Chooser c(folder_);
            QVERIFY(!c.keyboardBox()->isChecked());
            QVERIFY(!c.contrastBox()->isChecked());
            c.keyboardBox()->click();
            QCOMPARE(settings::readAccess(), (settings::Access{true, false}));
            c.contrastBox()->click();
            QCOMPARE(settings::readAccess(), (settings::Access{true, true}));
            c.keyboardBox()->click();
            QCOMPARE(settings::readAccess(), (settings::Access{false, true}));
        }
        QVERIFY(settings::writeAccess({true, false}));
        Chooser c(folder_);
        QVERIFY(c.keyboardBox()->isChecked());
        QVERIFY(!c.contrastBox()->isChecked());
        QFile::remove(conf);
    }

    // "Лист для печати" of a menu entry (print --open) where no program shows
    // a PDF, as on the offscreen platform: the worksheet goes to the print
    // dialog instead of ending in an error.
    void openWithoutAViewerPrints() {
        const QString out = home_.filePath(QStringLiteral("printed.pdf"));
        QStringList asked;
        suite::setPrintDialog([&](QPrinter& printer, QWidget*) {
            asked << printer.docName();
            printer.setOutputFileName(out);
            return true;
        });
        suite::Options options;
        options.open = true;
        QStringList errors;
        const int status = suite::printSheet(QStringLiteral("krab"), options, [&](const QString& m) { errors << m; });
        suite::setPrintDialog({});
        QCOMPARE(errors, QStringList());
        QCOMPARE(status, 0);
        QCOMPARE(asked, QStringList{QStringLiteral("Краб")});
        QFile printed(out);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QCOMPARE(printed.read(5), QByteArray("%PDF-"));
    }

    // The licence stands in the About text in every language.
    void aboutNamesLicence_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("Russian") << QStringLiteral("ru");
    }
    void aboutNamesLicence() {
        QFETCH(QString, language);
        QTranslator t;
        if (!language.isEmpty()) {
            QVERIFY(t.load(QLocale(language), QStringLiteral("suite"), QStringLiteral("_"), QStringLiteral(":/i18n")));
            QVERIFY(QCoreApplication::installTranslator(&t));
        }
        const QString text = suite::aboutText();
        QCoreApplication::removeTranslator(&t);
        QVERIFY2(text.contains(QLatin1String("GPL-3.0-or-later")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Copyright © The Tochkograf developers")), qPrintable(text));
        if (!language.isEmpty()) QVERIFY2(text.contains(QStringLiteral("Точкограф")), qPrintable(text));
    }
};

QTEST_MAIN(ChooserTest)
#include "chooser_test.moc"
