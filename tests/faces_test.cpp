// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the sheets are drawn in are fonts-liberation2's, the ones their
// captions were laid out in, even where Debian's older fonts-liberation is
// installed beside it (browsers and Wine pull it in), whose bold serif Qt
// would otherwise take.
#include <QApplication>
#include <QRawFont>
#include <QtEndian>
#include <QtTest>

#include "engine/fonts.h"

class FacesTest : public QObject {
    Q_OBJECT

private slots:
    void sheetFontsHaveTheNewerFaces_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("face");
        QTest::newRow("Arial") << "Arial" << false << "Liberation Sans";
        QTest::newRow("Arial bold") << "Arial" << true << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << false << "Liberation Serif";
        QTest::newRow("Times New Roman bold") << "Times New Roman" << true << "Liberation Serif";
        QTest::newRow("MS Sans Serif bold") << "MS Sans Serif" << true << "Liberation Sans";
    }
    void sheetFontsHaveTheNewerFaces() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(QString, face);
        const QRawFont raw = QRawFont::fromFont(engine::toQFont({family.toStdString(), 9.75, bold}));
        QCOMPARE(raw.familyName(), face);
        // The font's own revision, in the head table's 16.16 fontRevision.
        const QByteArray head = raw.fontTable("head");
        QVERIFY(head.size() >= 8);
        const double revision = qFromBigEndian<quint32>(head.constData() + 4) / 65536.0;
        QVERIFY2(revision >= 2.0, qPrintable(QStringLiteral("%1 is revision %2").arg(face).arg(revision)));
    }
};

int main(int argc, char** argv) {
    engine::useSheetFaces();
    QApplication app(argc, argv);
    FacesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "faces_test.moc"
