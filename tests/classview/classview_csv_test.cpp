// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV's fields against names written to make a spreadsheet compute:
// whichever separator a spreadsheet splits the file on, no cell it makes
// begins as a formula, and the name stays readable.
#include <QRegularExpression>
#include <QTest>

#include "classview/csv.h"

// Puts one awkward name into the pupil, class and picture of a row, turns the row into CSV and
// checks the result twice. First the text must match the expected field exactly, apostrophes and
// quoting included. Then the body is cut at every separator a spreadsheet might use, and no piece
// may open with a formula sign.
class CsvTest : public QObject {
    Q_OBJECT
private slots:
    void noCellIsAFormula_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");  // the name's field as the file has it
        QTest::newRow("plain") << "Иванов Пётр"
                               << "Иванов Пётр";
        QTest::newRow("leading") << "=1+2"
                                 << "'=1+2";
        QTest::newRow("leading at") << "@SUM(A1)"
                                    << "'@SUM(A1)";
        // The tab that opens the field gets an apostrophe of its own, and the sign after it gets a
        // second one, because a tab also starts a new cell.
        QTest::newRow("leading tab") << "\t=1"
                                     << "'\t'=1";
        QTest::newRow("after a comma") << "Ivanov,=1+1"
                                       << "Ivanov,'=1+1";
        QTest::newRow("after a tab") << "Petrov\t=2+2"
                                     << "Petrov\t'=2+2";
        QTest::newRow("after a comma and spaces") << "Ivanov,  +1"
                                                  << "Ivanov,  '+1";
        // Quotes inside a quoted field are doubled, and the apostrophe goes after them, right
        // before the sign. Put before the quotes, it would leave the sign first once they are read
        // away.
        QTest::newRow("after a comma and a quote") << "Ivanov,\"=1\""
                                                   << "\"Ivanov,\"\"'=1\"\"\"";
        QTest::newRow("after our separator") << "Ли;-1"
                                             << "\"Ли;'-1\"";
        QTest::newRow("after a line break") << "Ли\n@A1"
                                            << "\"Ли\n'@A1\"";
        QTest::newRow("several") << "a,=1\t-2,@3"
                                 << "a,'=1\t'-2,'@3";
        QTest::newRow("a hyphen inside a name") << "Петров-Водкин"
                                                << "Петров-Водкин";
    }
    void noCellIsAFormula() {
        QFETCH(QString, name);
        QFETCH(QString, written);
        classview::Row row;
        row.pupil = name;
        row.pupilClass = name;
        row.picture = name;
        const QString csv = QString::fromUtf8(classview::csvOf({row}));
        // The heading ends at the first CRLF, and the 2 skips those two characters.
        const QString body = csv.mid(csv.indexOf(QStringLiteral("\r\n")) + 2);
        QVERIFY2(body.startsWith(written + ';' + written + ';' + written + ';'), qPrintable(body));
        static const QRegularExpression separators(QStringLiteral("[;,\t\r\n]"));
        // The cut ignores quoting on purpose: "Ли;'-1" in quotes falls into two cells, the second
        // starting with the apostrophe. Blanks and quotes are then dropped, as they may not shield
        // a sign.
        for (const QString& cell : body.split(separators)) {
            const QString start = cell.trimmed().remove(QLatin1Char('"'));
            QVERIFY2(start.isEmpty() || !QStringLiteral("=+-@").contains(start.front()), qPrintable(cell));
        }
    }
};

// Only strings are handled, so no GUI application is needed.
QTEST_GUILESS_MAIN(CsvTest)
#include "classview_csv_test.moc"
