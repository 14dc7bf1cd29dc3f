// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/spool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

namespace lesson {
namespace {

// Our own files, yet anyone may write to the class's folder: bounded. An
// attempt's file is far smaller, and its lines far shorter.
constexpr qint64 kMaxRead = 16 * 1024 * 1024;
constexpr qsizetype kMaxLine = 64 * 1024;

QString reduced(const QString& text) {
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9.-]"));
    QString out = text;
    out.replace(other, QStringLiteral("-"));
    out = out.left(64);
    return out.isEmpty() ? QStringLiteral("-") : out;
}

// The id of a complete line holding a statement, or an empty string.
QString idOf(const QByteArray& line) {
    const QJsonDocument doc = QJsonDocument::fromJson(line);
    return doc.isObject() ? doc.object().value(QLatin1String("id")).toString() : QString();
}

struct Line {
    QString id;
    QByteArray text;  // with its "\n"
};

// The complete statements of a file: a cut last line, or a line that is
// no statement, is left out.
std::vector<Line> statementsOf(const QByteArray& bytes) {
    std::vector<Line> out;
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', from);
        if (end < 0) break;
        const QByteArray text = bytes.mid(from, end - from + 1);
        from = end + 1;
        const QString id = text.size() <= kMaxLine ? idOf(text) : QString();
        if (!id.isEmpty()) out.push_back({id, text});
    }
    return out;
}

// To its end: a share may answer a read with less than there is, and what
// is missed would be appended twice.
QByteArray readBounded(QFile& f) {
    QByteArray all;
    while (all.size() < kMaxRead) {
        const QByteArray chunk = f.read(std::min<qint64>(1 << 20, kMaxRead - all.size()));
        if (chunk.isEmpty()) break;
        all += chunk;
    }
    return all;
}

}  // namespace

QString spoolDir() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("tochkograf/spool"));
}

QString dayOf(const QDateTime& start) { return start.toString(QStringLiteral("yyyy-MM-dd")); }

QString recordName(const QString& host, const QString& login, const QDateTime& start, qint64 pid) {
    const quint32 random = QRandomGenerator::system()->generate();
    return QStringLiteral("%1_%2_%3_%4_%5.jsonl")
        .arg(reduced(host), reduced(login), start.toString(QStringLiteral("HHmmss")))
        .arg(pid)
        .arg(random, 8, 16, QLatin1Char('0'));
}

bool folderExists(const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); }

bool openRecord(QFile& file, const QString& folder, const QString& day, const QString& name) {
    if (!folderExists(folder)) return false;
    const QDir dir(folder);
    if (!dir.exists(day) && !dir.mkdir(day) && !dir.exists(day)) return false;
    file.setFileName(dir.filePath(day + QLatin1Char('/') + name));
    return file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
}

bool deliver(const QString& spoolFile, const QString& folder, const QString& day, const QString& name) {
    QFile spool(spoolFile);
    if (!spool.open(QIODevice::ReadOnly)) return false;
    const std::vector<Line> lines = statementsOf(readBounded(spool));
    spool.close();

    QFile target;
    if (!openRecord(target, folder, day, name)) return false;
    if (!target.seek(0)) return false;
    const QByteArray there = readBounded(target);
    QSet<QString> have;
    for (const Line& l : statementsOf(there)) have.insert(l.id);
    QByteArray missing;
    // A line cut by a write that failed stays a line of its own, skipped.
    if (!there.isEmpty() && !there.endsWith('\n')) missing += '\n';
    for (const Line& l : lines)
        if (!have.contains(l.id)) missing += l.text;
    if (missing.isEmpty()) return true;
    const bool written = target.write(missing) == missing.size();
    return written && target.flush();
}

QString lockOf(const QString& spoolFile) { return spoolFile + QStringLiteral(".lock"); }

int deliverEnded(const QString& folder) {
    if (!folderExists(folder)) return 0;
    int whole = 0;
    const QDir spool(spoolDir());
    for (const QString& day : spool.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QDir dayDir(spool.filePath(day));
        for (const QString& name : dayDir.entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name)) {
            const QString path = dayDir.filePath(name);
            QLockFile lock(lockOf(path));
            // A live writer holds it; a dead one's lock is stale and taken over.
            if (!lock.tryLock(0)) continue;
            if (deliver(path, folder, day, name)) {
                QFile::remove(path);
                ++whole;
            }
        }
        spool.rmdir(day);  // an emptied day's folder; fails while it holds files
    }
    return whole;
}

}  // namespace lesson
