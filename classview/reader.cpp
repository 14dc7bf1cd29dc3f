// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>

#include "classview/limits.h"
#include "classview/plain_file.h"
#include "classview/printable.h"
#include "classview/statement.h"

namespace classview {

struct DayReader::File {
    QString name;
    QString path;
    std::size_t index = 0;  // of its record
    qint64 offset = 0;      // bytes taken: whole lines, and lines given up
    qint64 size = -1;       // the size at the last look
    QElapsedTimer grew;     // since the size last changed
    int lines = 0;
    bool dropping = false;  // inside a line longer than the limit
    bool overSize = false;  // past the size limit, counted
    bool refused = false;   // not a regular file, counted
    std::vector<QByteArray> ids;
};

namespace {

// The writer's reduction of a host or login name for a file's name.
std::string reduced(const std::string& name) {
    std::string out = name.substr(0, 64);
    for (char& c : out)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
            c = '-';
    return out;
}

}  // namespace

DayReader::DayReader(const QString& folder, QDate day) : folder_(folder), day_(day) {}
DayReader::~DayReader() = default;

QString DayReader::dayFolder() const { return QDir(folder_).filePath(day_.toString(QStringLiteral("yyyy-MM-dd"))); }

bool DayReader::refresh(bool settle, QString* error) {
    lastBytes_ = 0;
    const QString dir = dayFolder();
    if (!QFileInfo(dir).isDir()) return true;  // nobody has started that day
    if (!QFileInfo(dir).isReadable()) {
        if (error) *error = QStringLiteral("%1: cannot be read").arg(printable(QDir::toNativeSeparators(dir)));
        return false;
    }
    // New files. Once the day holds as many as it may, no more are looked
    // for: a folder stuffed with names costs nothing after that.
    if (!tooMany_) {
        QDirIterator it(dir, {QStringLiteral("*.jsonl")}, QDir::Files | QDir::System | QDir::NoSymLinks);
        int seen = 0;
        while (it.hasNext() && seen++ < 2 * kMaxFilesPerDay) {
            it.next();
            const QString name = it.fileName();
            if (byName_.contains(name) || tooLong_.contains(name)) continue;
            if (name.size() > kMaxNameChars) {
                if (tooLong_.size() < kMaxFilesPerDay) tooLong_.insert(name);
                ++skipped_;
                continue;
            }
            if (int(files_.size()) >= kMaxFilesPerDay) {
                tooMany_ = true;
                ++skipped_;
                break;
            }
            auto f = std::make_unique<File>();
            f->name = name;
            f->path = it.filePath();
            f->index = records_.size();
            Record r;
            r.attempt.file = (day_.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/') + name).toStdString();
            const QStringList parts = name.chopped(6).split(QLatin1Char('_'));
            if (parts.size() == 5) {
                r.fileHost = parts[0].toStdString();
                r.fileLogin = parts[1].toStdString();
            }
            records_.push_back(std::move(r));
            byName_.insert(name, files_.size());
            files_.push_back(std::move(f));
        }
    }
    for (auto& f : files_) readFile(*f, settle);
    return true;
}

void DayReader::readFile(File& f, bool settle) {
    if (f.refused) return;
    const FileState state = plainFileState(f.path);
    if (state.kind == FileState::Gone) return;  // gone or not reachable now: kept as read
    if (state.kind == FileState::Refused) {
        f.refused = true;
        skip(f, 0);
        return;
    }
    if (state.size != f.size) {
        f.size = state.size;
        f.grew.start();
    }
    if (f.size < f.offset) reset(f);  // cut short or replaced: read afresh
    const qint64 end = std::min<qint64>(f.size, qint64(kMaxFileBytes));
    if (end == f.offset) return;
    const PlainRange range = readPlainRange(f.path, f.offset, end);
    if (range.kind == FileState::Gone) return;
    if (range.kind == FileState::Refused) {
        f.refused = true;
        skip(f, 0);
        return;
    }
    const QByteArray& data = range.data;
    lastBytes_ += data.size();
    if (f.size > qint64(kMaxFileBytes) && !f.overSize) {
        f.overSize = true;
        skip(f, 0);
    }

    qsizetype pos = 0;
    for (qsizetype nl; (nl = data.indexOf('\n', pos)) >= 0; pos = nl + 1) {
        if (f.dropping) {
            f.dropping = false;  // the end of a line already counted
            continue;
        }
        take(f, QByteArray::fromRawData(data.constData() + pos, nl - pos));
    }
    f.offset += pos;
    const qsizetype rest = data.size() - pos;
    if (rest == 0) return;
    // A line without its end: too long to be one, cut at the size limit,
    // or cut for good (its writer has not added to it for a while).
    const bool atLimit = f.offset + rest >= qint64(kMaxFileBytes);
    const bool waited = settle || f.grew.elapsed() >= kCutWaitMs;
    if (f.dropping) {
        f.offset += rest;
    } else if (rest > qsizetype(kMaxLineBytes) || atLimit || waited) {
        skip(f, f.lines + 1);
        f.offset += rest;
        f.dropping = rest > qsizetype(kMaxLineBytes);
    }
}

void DayReader::take(File& f, const QByteArray& line) {
    if (++f.lines > kMaxLinesPerFile || line.size() > qsizetype(kMaxLineBytes)) {
        skip(f, f.lines);
        return;
    }
    std::optional<Statement> s = parseStatement(line);
    if (!s) {
        skip(f, f.lines);
        // A line cut by a killed writer, with the next writer's whole line
        // appended to it: the cut head is lost, the statement after it kept.
        // Statements begin with their first key: "actor" where the writer
        // sorts them (Qt's JSON does), else "id".
        for (const char* head : {"{\"actor\":", "{\"id\":"}) {
            const qsizetype start = line.lastIndexOf(head);
            if (start > 0 && (s = parseStatement(line.mid(start)))) break;
        }
        if (!s) return;
    }
    const QByteArray id = QByteArray::fromStdString(s->id);
    if (ids_.contains(id)) return;  // delivered twice: read once
    ids_.insert(id);
    f.ids.push_back(id);
    apply(records_[f.index], std::move(*s));
}

void DayReader::skip(File& f, int line) {
    ++skipped_;
    Record& r = records_[f.index];
    ++r.attempt.skipped;
    if (r.firstSkipped == 0) r.firstSkipped = line > 0 ? line : f.lines + 1;
}

void DayReader::apply(Record& r, Statement&& s) {
    lesson::Attempt& a = r.attempt;
    if (!r.read) {
        r.read = true;
        a.registration = s.registration;
        a.pupil = s.pupil;
        a.pupilClass = s.pupilClass;
        a.account = s.account;
        a.computer = s.computer;
        a.login = s.login;
        a.sheetId = s.sheetId;
        a.sheetName = s.sheetName;
        a.sheetHash = s.sheetHash;
        a.layout = s.layout;
        a.steps = s.steps;
        a.launched = s.at;
        a.last = s.at;
        if ((!r.fileHost.empty() && reduced(s.computer) != r.fileHost) ||
            (!r.fileLogin.empty() && reduced(s.login) != r.fileLogin))
            r.doubtful = true;
    } else if (s.computer != a.computer || s.login != a.login || s.account != a.account || s.pupil != a.pupil ||
               s.registration != a.registration || s.sheetId != a.sheetId) {
        r.doubtful = true;  // one file, two writers
    }
    a.last = std::max(a.last, s.at);
    switch (s.verb) {
    case Statement::Launched: a.launched = std::min(a.launched, s.at); break;
    case Statement::Terminated: a.terminated = s.at; break;
    case Statement::Completed:
        if (!a.completed) a.completed = s.at;
        a.events.push_back(std::move(s.event));
        break;
    default: a.events.push_back(std::move(s.event)); break;
    }
}

void DayReader::reset(File& f) {
    for (const QByteArray& id : f.ids) ids_.remove(id);
    f.ids.clear();
    f.offset = 0;
    f.lines = 0;
    f.dropping = false;
    Record& r = records_[f.index];
    Record fresh;
    fresh.attempt.file = r.attempt.file;
    fresh.fileHost = r.fileHost;
    fresh.fileLogin = r.fileLogin;
    r = std::move(fresh);
}

}  // namespace classview
