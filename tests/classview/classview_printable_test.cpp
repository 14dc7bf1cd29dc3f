// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Names from the share as messages show them: whatever a file's name
// holds, what reaches a terminal is one line of visible characters.
#include <QTest>

#include "classview/printable.h"

// Runs classview::printable() over a table of names: escapes_data() gives each row a raw name and
// the text expected for it, and Qt Test calls escapes() once per row. Some rows must come back
// unchanged, the others with the offending characters spelled out as visible escapes.
class PrintableTest : public QObject {
    Q_OBJECT
private slots:
    void escapes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "pc01_ученик_101500_1_ab.jsonl"
                               << "pc01_ученик_101500_1_ab.jsonl";
        // The backslash itself is left alone, so a path stays readable.
        QTest::newRow("a path") << "C:\\уроки\\a b.jsonl"
                                << "C:\\уроки\\a b.jsonl";
        QTest::newRow("title set") << "\x1b]0;owned\x07.jsonl"
                                   << "\\x1b]0;owned\\x07.jsonl";
        QTest::newRow("screen cleared") << "\x1b[2J\x1b[H"
                                        << "\\x1b[2J\\x1b[H";
        QTest::newRow("a forged line") << "a\nclass: 0 skipped\r"
                                       << "a\\nclass: 0 skipped\\r";
        QTest::newRow("tab and DEL") << "a\tb\x7f"
                                     << "a\\tb\\x7f";
        // U+009B is the one-character form of ESC [. It is built from a QChar because a lone 0x9b
        // byte in a literal would be no valid UTF-8.
        QTest::newRow("C1 escape") << QString(QChar(0x9b)) + "2J"
                                   << "\\x9b2J";
        QTest::newRow("right-to-left override") << QString(QChar(0x202e)) + "lnosj.exe"
                                                << "\\u{202e}lnosj.exe";
        QTest::newRow("line separator") << QString(QChar(0x2028)) << "\\u{2028}";
        QTest::newRow("unpaired surrogate") << QString(QChar(0xd800)) + "x"
                                            << "\\u{d800}x";
        QTest::newRow("astral letter kept") << QString::fromUcs4(U"\U0001F600") << QString::fromUcs4(U"\U0001F600");
        // This code point takes two QChars, yet one escape is expected, so the pair has to be
        // judged as a whole.
        QTest::newRow("astral format") << QString::fromUcs4(U"\U000E0041") << "\\u{e0041}";
    }
    void escapes() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(classview::printable(name), shown);
    }
};

QTEST_GUILESS_MAIN(PrintableTest)
#include "classview_printable_test.moc"
