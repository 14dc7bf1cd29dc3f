// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/plain_file.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace classview {

#ifdef Q_OS_UNIX

// A named pipe could be put in the folder between a look and an open: the
// open itself must not block or follow a link, and what it opened is
// looked at again.
FileState plainFileState(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    if (!S_ISREG(st.st_mode)) return {FileState::Refused, 0};
    return {FileState::Plain, qint64(st.st_size)};
}

PlainRange readPlainRange(const QString& path, qint64 from, qint64 to) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {FileState::Refused, {}};
    }
    QByteArray data(to - from, Qt::Uninitialized);
    qint64 got = 0;
    while (got < data.size()) {
        const ssize_t n = ::pread(fd, data.data() + got, std::size_t(data.size() - got), off_t(from + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    data.truncate(got);
    return {FileState::Plain, data};
}

#else

// Elsewhere pipes live outside the file system: a look before the open is
// enough to refuse links and folders.
FileState plainFileState(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    if (info.isSymLink() || !info.isFile()) return {FileState::Refused, 0};
    return {FileState::Plain, info.size()};
}

PlainRange readPlainRange(const QString& path, qint64 from, qint64 to) {
    if (plainFileState(path).kind == FileState::Refused) return {FileState::Refused, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from)) return {};
    return {FileState::Plain, file.read(to - from)};
}

#endif

}  // namespace classview
