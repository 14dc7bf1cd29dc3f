// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/problems.h"

#include <QDir>
#include <QFile>

#include "lesson/spool.h"
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lesson {

namespace {

bool holds(const QByteArray& there, const QByteArray& line) {
    return there.startsWith(line) || there.contains('\n' + line);
}

}  // namespace

QString problemsFile(const QString& folder, const QString& day) {
    return QDir(folder).filePath(day + QStringLiteral(".problems"));
}

bool leaveProblem(const QString& folder, const QString& day, const QString& host, const QString& login) {
    if (!folderExists(folder)) return false;
    const QByteArray line = (reducedName(host) + QLatin1Char('\t') + reducedName(login) + QLatin1Char('\n')).toUtf8();
#ifdef Q_OS_UNIX
    struct stat up {};
    if (::stat(QFile::encodeName(folder).constData(), &up) != 0) return false;
    const mode_t mode = S_IRUSR | S_IWUSR | (up.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH));
    // O_NONBLOCK: a fifo planted under the name must not hold the thread.
    const int fd = ::open(QFile::encodeName(problemsFile(folder, day)).constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0) return false;
    struct stat st {};
    bool had = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // The umask narrowed the mode of a file made just now; one made by
        // another account is not ours to change.
        if (st.st_uid == ::geteuid()) ::fchmod(fd, mode);
        QFile file;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            had = holds(file.read(kMaxProblemsBytes), line);
            // O_APPEND: one write at the end, whoever else appends meanwhile.
            if (!had && st.st_size + line.size() <= kMaxProblemsBytes)
                had = ::write(fd, line.constData(), static_cast<size_t>(line.size())) == line.size();
        }
    }
    ::close(fd);
    return had;
#else
    QFile file(problemsFile(folder, day));
    if (!file.open(QIODevice::ReadWrite)) return false;
    if (holds(file.read(kMaxProblemsBytes), line)) return true;
    const qint64 size = file.size();
    return size + line.size() <= kMaxProblemsBytes && file.seek(size) && file.write(line) == line.size();
#endif
}

}  // namespace lesson
