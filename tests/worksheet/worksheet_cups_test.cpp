// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing through a real CUPS scheduler, started here with every folder
// and its socket in a folder of the test's own: two raw queues send what
// they are given to listeners of this test, and the PDF that arrives is
// read back (its pages, its text, the 5 mm square). `tochkograf print
// --printer` on the default queue and on one named, and the chooser's
// worksheet button through the print dialog. Skips (77) without cupsd.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "builtin/sheets.h"
#include "suite/chooser.h"
#include "suite/printing.h"
#include "tests/worksheet/grid_measure.h"

namespace {

QString cupsd() {
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin", "/usr/local/sbin"});
}

// A printer's end of the wire: every connection is one job, whole when the
// scheduler's backend hangs up.
class Listener : public QObject {
public:
    QList<QByteArray> jobs;

    bool listen() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                auto* data = new QByteArray;
                connect(s, &QTcpSocket::readyRead, s, [s, data] { *data += s->readAll(); });
                connect(s, &QTcpSocket::disconnected, this, [this, s, data] {
                    *data += s->readAll();
                    jobs << *data;
                    delete data;
                    s->deleteLater();
                });
            }
        });
        return server_.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return server_.serverPort(); }

private:
    QTcpServer server_;
};

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class WorksheetCupsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/cups-XXXXXX")};  // short: the socket's path
    QProcess scheduler_;
    Listener first_, second_;  // the default queue "sheets", and "second"

    QString path(const QString& name) const { return dir_.filePath(name); }

    bool writeFile(const QString& name, const QString& text) {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) > 0;
    }

    // tochkograf with the scheduler as its CUPS server: its exit code.
    int tochkograf(const QStringList& args, QString* err = nullptr) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), path(QStringLiteral("cups.sock")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TOCHKOGRAF), args);
        if (!p.waitForFinished(60000)) return -1;
        if (err) *err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // The job that arrived, kept as a file to read back.
    QString arrived(Listener& l, const QString& name) {
        if (!QTest::qWaitFor([&] { return !l.jobs.isEmpty(); }, 20000)) return {};
        const QString file = path(name);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(l.jobs.takeFirst());
        return file;
    }

    // Two A4 pages, each with its title, the plane at 5 mm a square.
    void checkWorksheet(const QString& pdf, const records::Sheet& sheet, const QString& pupilText) {
        QVERIFY2(!pdf.isEmpty(), "no job arrived");
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(R"(\nPages:\s+2\n)")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts)")),
                 qPrintable(info));
        const QString program = QString::fromUtf8(sheet.program);
        const QString page1 = run("pdftotext", {"-f", "1", "-l", "1", pdf, "-"}).simplified();
        const QString page2 = run("pdftotext", {"-f", "2", "-l", "2", pdf, "-"}).simplified();
        QVERIFY2(page1.startsWith(program), qPrintable(page1.left(200)));
        QVERIFY2(page1.contains(pupilText), qPrintable(page1.left(400)));
        QVERIFY2(page2.startsWith(program + QStringLiteral(" — ответ")), qPrintable(page2.left(200)));
        for (int n : {1, 2})
            for (bool columns : {true, false}) {
                const grid::Measured m = grid::measure(pdf, n, sheet, columns, 5.0, n == 1);
                QVERIFY2(m.failure.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(n).arg(m.failure)));
                qInfo("page %d %s: square %.3f mm", n, columns ? "across" : "down", m.square);
            }
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(first_.listen() && second_.listen());
        const QString d = dir_.path();
        for (const char* sub : {"etc", "spool", "spool/tmp", "cache", "state", "log"}) QVERIFY(QDir(d).mkpath(sub));
        // The backends run as another user: they must reach the folders.
        QFile::setPermissions(d, QFile::permissions(d) | QFile::ExeOther | QFile::ReadOther | QFile::ExeGroup |
                                     QFile::ReadGroup);
        QVERIFY(writeFile("cups-files.conf",
                          QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                         "Printcap %1/etc/printcap\n")
                              .arg(d)));
        QVERIFY(writeFile("cupsd.conf", QStringLiteral("Listen %1/cups.sock\nLogLevel info\nBrowsing No\n"
                                                       "WebInterface No\nDefaultAuthType None\n"
                                                       "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                                                       "</Limit>\n</Policy>\n")
                                            .arg(d)));
        QVERIFY(writeFile("etc/printers.conf",
                          QStringLiteral("<DefaultPrinter sheets>\nDeviceURI socket://127.0.0.1:%1\nState Idle\n"
                                         "Accepting Yes\nShared No\n</DefaultPrinter>\n"
                                         "<Printer second>\nDeviceURI socket://127.0.0.1:%2\nState Idle\n"
                                         "Accepting Yes\nShared No\n</Printer>\n")
                              .arg(first_.port())
                              .arg(second_.port())));
        // The chooser's printing in this process asks this scheduler too;
        // libcups reads where it is when first asked, later.
        qputenv("CUPS_SERVER", path("cups.sock").toLocal8Bit());
        scheduler_.setProcessChannelMode(QProcess::MergedChannels);
        scheduler_.start(cupsd(), {"-f", "-c", path("cupsd.conf"), "-s", path("cups-files.conf")});
        QVERIFY2(scheduler_.waitForStarted(), qPrintable(scheduler_.errorString()));
        QVERIFY2(QTest::qWaitFor(
                     [&] { return QFile::exists(path("cups.sock")) || scheduler_.state() == QProcess::NotRunning; },
                     10000) &&
                     scheduler_.state() == QProcess::Running,
                 qPrintable(QString::fromUtf8(scheduler_.readAll())));
    }

    void cleanupTestCase() {
        // Only the scheduler this test started, by its own process.
        if (scheduler_.state() == QProcess::NotRunning) return;
        scheduler_.terminate();
        if (!scheduler_.waitForFinished(10000)) scheduler_.kill();
        scheduler_.waitForFinished(5000);
    }

    void defaultPrinter() {
        QString err;
        QCOMPARE(tochkograf({"print", "krab", "--printer"}, &err), 0);
        checkWorksheet(arrived(first_, "krab.pdf"), builtin::krab, QStringLiteral("Шаг 1:"));
        QCOMPARE(second_.jobs.size(), 0);
    }

    void namedPrinter() {
        QCOMPARE(tochkograf({"print", "--points", "sobaka", "--printer-name", "second"}), 0);
        checkWorksheet(arrived(second_, "sobaka.pdf"), builtin::sobaka, QStringLiteral("Точки рисунка по порядку"));
        QCOMPARE(first_.jobs.size(), 0);
    }

    void unknownPrinter() {
        QString err;
        QCOMPARE(tochkograf({"print", "krab", "--printer-name", "nowhere"}, &err), 2);
        QVERIFY2(err.contains("nowhere") && err.contains("sheets") && err.contains("second"), qPrintable(err));
        QCOMPARE(tochkograf({"print", "krab", "--printer", "-o", path("x.pdf")}, &err), 2);
        QVERIFY(!QFile::exists(path("x.pdf")));
    }

    // The chooser's worksheet button: the dialog left as it opens prints
    // on the default printer; no PDF viewer is needed for it.
    void chooserPrints() {
        suite::Chooser chooser(path("none"));
        QString printer;
        suite::setPrintDialog([&](QPrinter& p, QWidget*) {
            printer = p.printerName();
            return true;
        });
        QPushButton* button = nullptr;
        for (QPushButton* b : chooser.findChildren<QPushButton*>())
            if (b->text() == chooser.worksheetAction()->text()) button = b;
        QVERIFY(button);
        button->click();
        suite::setPrintDialog({});
        QCOMPARE(printer, QStringLiteral("sheets"));
        checkWorksheet(arrived(first_, "chooser.pdf"), builtin::krab, QStringLiteral("Шаг 1:"));
    }
};

int main(int argc, char** argv) {
    if (cupsd().isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        std::puts("SKIP: cupsd (Debian's cups) or poppler-utils is not installed");
        return 77;
    }
    QApplication app(argc, argv);
    WorksheetCupsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "worksheet_cups_test.moc"
