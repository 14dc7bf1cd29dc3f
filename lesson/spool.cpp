// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/spool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <vector>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace lesson {
namespace {

// Our own files, yet anyone may write to the class's folder: bounded. An
// attempt's file is far smaller, and its lines far shorter.
constexpr qint64 kMaxRead = 16 * 1024 * 1024;
constexpr qsizetype kMaxLine = 64 * 1024;
// A folder's path as a message shows it, and the longest one taken.
constexpr qsizetype kMaxShownPath = 200;
constexpr qsizetype kMaxFolderBytes = 4000;

// The share's own permissions for group and others, as `parent` grants
// them, and its sticky and set-group bits: a folder one pupil makes is every
// pupil's.
bool makeDayFolder(const QString& parent, const QString& path) {
#ifdef Q_OS_UNIX
    struct stat up {};
    if (::stat(QFile::encodeName(parent).constData(), &up) != 0) return false;
    if (QFileInfo(path).isDir()) return true;
    const mode_t mode = S_IRWXU | (up.st_mode & (S_IRWXG | S_IRWXO | S_ISVTX | S_ISGID));
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), mode) != 0) return errno == EEXIST;
    // mkdir's mode passes through the umask; the share's does not.
    ::chmod(name.constData(), mode);
    return true;
#else
    return QDir().mkdir(path) || QFileInfo(path).isDir();
#endif
}

// A failure that waiting does not mend, unlike a share that went away.
bool refused(int error) {
#ifdef Q_OS_UNIX
    return error == EACCES || error == EPERM || error == EROFS;
#else
    Q_UNUSED(error);
    return false;
#endif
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

QString reducedName(const QString& name) {
    QString out;
    for (const char32_t c : name.toUcs4()) {
        if (out.size() == kMaxNamePart) break;
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
        out += plain ? QChar(static_cast<char16_t>(c)) : QLatin1Char('-');
    }
    return out.isEmpty() ? QStringLiteral("-") : out;
}

QString dayOf(const QDateTime& start) { return start.toString(QStringLiteral("yyyy-MM-dd")); }

QString recordName(const QString& host, const QString& login, const QDateTime& start, qint64 pid) {
    const quint32 random = QRandomGenerator::system()->generate();
    return QStringLiteral("%1_%2_%3_%4_%5.jsonl")
        .arg(reducedName(host), reducedName(login), start.toString(QStringLiteral("HHmmss")))
        .arg(pid)
        .arg(random, 8, 16, QLatin1Char('0'));
}

bool folderExists(const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); }

QString folderProblem(const QString& folder) {
    const QString shown =
        folder.left(kMaxShownPath) + (folder.size() > kMaxShownPath ? QStringLiteral("…") : QString());
    auto problem = [&](const char* why) { return QCoreApplication::translate("lesson", why).arg(shown); };
    if (folder.isEmpty()) return QCoreApplication::translate("lesson", "no class folder is set");
    if (QFile::encodeName(folder).size() > kMaxFolderBytes)
        return problem(QT_TRANSLATE_NOOP("lesson", "the class folder %1 is too long a path"));
    if (QDir::isRelativePath(folder))
        return problem(QT_TRANSLATE_NOOP("lesson", "the class folder %1 is not an absolute path"));
    const QFileInfo info(folder);
    if (!info.exists()) return problem(QT_TRANSLATE_NOOP("lesson", "the class folder %1 does not exist"));
    if (!info.isDir()) return problem(QT_TRANSLATE_NOOP("lesson", "the class folder %1 is not a folder"));
    return {};
}

bool openRecord(QFile& file, const QString& folder, const QString& day, const QString& name, QString* refusal) {
    if (!folderExists(folder)) return false;
    const QDir dir(folder);
    const QString dayPath = dir.filePath(day);
    auto refuse = [&](const char* why, const QString& path) {
        if (refusal) *refusal = QCoreApplication::translate("lesson", why).arg(QDir::toNativeSeparators(path));
        return false;
    };
    // A day folder that is a link would record into whatever it points at.
    if (QFileInfo(dayPath).isSymLink())
        return refuse(QT_TRANSLATE_NOOP("lesson", "the day folder %1 is a link: nothing is recorded there"), dayPath);
    if (!makeDayFolder(folder, dayPath)) {
        if (refused(errno))
            return refuse(QT_TRANSLATE_NOOP("lesson", "the class folder %1 cannot be written into"), folder);
        return false;
    }
    const QString path = dayPath + QLatin1Char('/') + name;
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ELOOP)
            return refuse(QT_TRANSLATE_NOOP("lesson", "the record %1 is a link: nothing is recorded there"), path);
        if (refused(errno))
            return refuse(QT_TRANSLATE_NOOP("lesson", "the day folder %1 cannot be written into"), dayPath);
        return false;
    }
    if (file.open(fd, QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
#else
    file.setFileName(path);
    return file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
#endif
}

bool deliver(const QString& spoolFile, const QString& folder, const QString& day, const QString& name,
             const QByteArray& more, QString* refusal, qint64 spoolBytes) {
    QFile spool(spoolFile);
    QByteArray mine = spool.open(QIODevice::ReadOnly) ? readBounded(spool) : QByteArray();
    spool.close();
    if (spoolBytes >= 0) mine.truncate(spoolBytes);
    // A cut last line of the spool is no statement; the lines after it are.
    if (!mine.isEmpty() && !mine.endsWith('\n')) mine += '\n';
    const std::vector<Line> lines = statementsOf(mine + more);

    QFile target;
    if (!openRecord(target, folder, day, name, refusal)) return false;
    if (!target.seek(0)) return false;
    const QByteArray there = readBounded(target);
    QSet<QString> have;
    for (const Line& l : statementsOf(there)) have.insert(l.id);
    QByteArray missing;
    if (!there.isEmpty() && !there.endsWith('\n')) {
        // A write that stopped short: a line cut inside stays a line of its
        // own, skipped; one short of its newline alone is that statement,
        // had by its id.
        const QString cut = idOf(there.mid(there.lastIndexOf('\n') + 1));
        if (!cut.isEmpty()) have.insert(cut);
        missing += '\n';
    }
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
        // Matched by hand: a name filter is a regular expression, whose
        // per-thread state, freed as this thread ends, crashes a Windows
        // program ending beside it.
        for (const QString& name : dayDir.entryList(QDir::Files, QDir::Name)) {
            if (!name.endsWith(QLatin1String(".jsonl"))) continue;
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
