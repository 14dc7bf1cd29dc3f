// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of the worksheet tool: which files it writes, and how it
// fails.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts the tool as a separate process with different arguments and checks its exit code, its
// error text and the files it leaves. Each test uses fresh temporary directories, so none depends
// on another or on their order.
class WorksheetToolTest : public QObject {
    Q_OBJECT

    static int run(const QStringList& args, QString* err = nullptr) {
        QProcess p;
        p.start(QStringLiteral(WORKSHEET_TOOL), args);
        if (!p.waitForFinished(120000)) return -1;
        if (err) *err = QString::fromUtf8(p.readAllStandardError());
        // A crash is reported as -1, like a timeout, so it cannot pass for one of the tool's own
        // exit codes.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

private slots:
    void writesTheAliasesAskedFor() {
        QTemporaryDir dir;
        const QString out = dir.filePath("nested/worksheets");  // made as needed
        QCOMPARE(run({out, "delfin", "krab"}), 0);
        // Comparing the whole sorted list also shows that no sheet was written unasked.
        QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), QStringList({"delfin.pdf", "krab.pdf"}));
        QFile f(QDir(out).filePath("krab.pdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
    }

    void everySheetWithoutAliases() {
        QTemporaryDir dir;
        QCOMPARE(run({dir.path()}), 0);
        // The 9 is the number of built-in sheets and must change with it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 9);
    }

    void failsOnAnUnknownAlias() {
        QTemporaryDir dir;
        QString err;
        QCOMPARE(run({dir.path(), "krab", "kraken"}, &err), 1);
        QVERIFY2(err.contains("kraken"), qPrintable(err));
        // The known alias before the unknown one is still written, although the run ends with 1.
        QVERIFY(QFile::exists(dir.filePath("krab.pdf")));
    }

    void failsWithoutAFolder() {
        QString err;
        QCOMPARE(run({}, &err), 2);
        QVERIFY(err.contains("usage"));
        QTemporaryDir dir;
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(run({dir.filePath("file/sub")}, &err), 1);  // a file stands in the way
    }
};

QTEST_GUILESS_MAIN(WorksheetToolTest)
#include "worksheet_tool_test.moc"
