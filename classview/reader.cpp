// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>

#include "classview/reader_limits.h"
#include "classview/plain_file.h"
#include "classview/printable.h"
#include "classview/statement.h"
#include "lesson/spool.h"
#include "lesson/vocabulary.h"

namespace classview {

struct DayReader::File {
    QString name;
    QString path;
    std::size_t index = 0;  // of its record
    qint64 offset = 0;      // bytes taken: whole lines, and lines given up
    qint64 size = -1;       // the size at the last look
    QElapsedTimer grew;     // since the size last changed
    int lines = 0;
    bool dropping = false;        // inside a line longer than the limit
    bool overSize = false;        // past the size limit, counted
    bool refused = false;         // not a regular file, counted
    std::vector<QByteArray> ids;  // those it owns
    // Who wrote it: the computer and login of its first statement, and
    // when it came to be (where the file system keeps that).
    bool hasWriter = false;
    std::string computer, login;
    QDateTime born;
};

// A statement read by a refresh, before it is known whose it is.
struct DayReader::Taken {
    std::size_t file;
    QByteArray id;
    Statement statement;
};

struct DayReader::Owner {
    std::size_t file;
    bool applied = false;  // in its file's attempt
};

bool implausible(const Record& r) {
    if (r.outsideDay) return true;
    if (!r.attempt.completed) return false;
    for (const lesson::Event& e : r.attempt.events)
        if (e.kind == lesson::Event::Answered && e.press == lesson::press::kTarget) return false;
    return true;
}

DayReader::DayReader(const QString& folder, QDate day) : folder_(folder), day_(day) {}
DayReader::~DayReader() = default;

QString DayReader::dayFolder() const { return QDir(folder_).filePath(day_.toString(QStringLiteral("yyyy-MM-dd"))); }

bool DayReader::refresh(bool settle, QString* error) {
    lastBytes_ = 0;
    const QString dir = dayFolder();
    // A link is refused here as for a record file: it would show another
    // folder's records (anyone's, the teacher's own) as the class's.
    if (QFileInfo(dir).isSymLink()) {
        if (error)
            *error = QCoreApplication::translate("classview", "%1: a link, not a folder of records")
                         .arg(printable(QDir::toNativeSeparators(dir)));
        return false;
    }
    if (!QFileInfo(dir).isDir()) return true;  // nobody has started that day
    if (!QFileInfo(dir).isReadable()) {
        if (error)
            *error = QCoreApplication::translate("classview", "%1: cannot be read")
                         .arg(printable(QDir::toNativeSeparators(dir)));
        return false;
    }
    // New files. The whole folder is listed each time, so that every file
    // left unread is counted, and counted once: what the listing finds past
    // the limits is what is skipped now.
    int unread = 0;
    QDirIterator it(dir, {QStringLiteral("*.jsonl")}, QDir::Files | QDir::System | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (byName_.contains(name)) continue;
        const QStringList parts = name.size() > kMaxNameChars ? QStringList() : name.chopped(6).split(QLatin1Char('_'));
        const QString writer = parts.size() == 5 ? parts[0] + QLatin1Char('_') + parts[1] : QString();
        const auto taken = perWriter_.constFind(writer);
        if (name.size() > kMaxNameChars || int(files_.size()) >= kMaxFilesPerDay ||
            (taken != perWriter_.cend() && *taken >= kMaxFilesPerWriter)) {
            ++unread;
            continue;
        }
        ++perWriter_[writer];
        auto f = std::make_unique<File>();
        f->name = name;
        f->path = it.filePath();
        f->born = it.fileInfo().birthTime();
        f->index = records_.size();
        Record r;
        r.attempt.file = (day_.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/') + name).toStdString();
        if (parts.size() == 5) {
            r.fileHost = parts[0].toStdString();
            r.fileLogin = parts[1].toStdString();
        }
        records_.push_back(std::move(r));
        byName_.insert(name, files_.size());
        files_.push_back(std::move(f));
    }
    unread_ = unread;
    std::deque<Taken> taken;
    for (auto& f : files_) readFile(*f, settle, taken);
    own(taken);
    return true;
}

void DayReader::readFile(File& f, bool settle, std::deque<Taken>& taken) {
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
        take(f, QByteArray::fromRawData(data.constData() + pos, nl - pos), taken);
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

void DayReader::take(File& f, const QByteArray& line, std::deque<Taken>& taken) {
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
    if (!f.hasWriter) {
        f.hasWriter = true;
        f.computer = s->computer;
        f.login = s->login;
    }
    QByteArray id = QByteArray::fromStdString(s->id);
    taken.push_back({f.index, std::move(id), std::move(*s)});
}

// Each id new in this refresh goes to the file that wrote it first, decided
// over every file at once so that the order the folder lists them in does
// not matter; an id read before stays with its file. The statements are
// then applied to the files that own them and counted as copies elsewhere.
void DayReader::own(std::deque<Taken>& taken) {
    for (const Taken& t : taken) {
        auto it = owners_.find(t.id);
        if (it == owners_.end()) owners_.insert(t.id, {t.file});
        else if (!it->applied && it->file != t.file && firstToWrite(*files_[t.file], *files_[it->file], t.statement))
            it->file = t.file;
    }
    for (Taken& t : taken) {
        Owner& o = owners_[t.id];
        Record& r = records_[t.file];
        if (o.file != t.file) {
            copied(r, t.statement);
        } else if (!o.applied) {  // else delivered twice to its file: read once
            o.applied = true;
            files_[t.file]->ids.push_back(t.id);
            apply(r, std::move(t.statement));
        }
    }
}

// Of two files holding one statement, the one whose own writer it names;
// then the older file (a copy of a file is younger than it); then by name,
// so that no listing order decides.
bool DayReader::firstToWrite(const File& a, const File& b, const Statement& s) const {
    const bool aWrote = a.computer == s.computer && a.login == s.login;
    const bool bWrote = b.computer == s.computer && b.login == s.login;
    if (aWrote != bWrote) return aWrote;
    if (a.born.isValid() && b.born.isValid() && a.born != b.born) return a.born < b.born;
    return a.name < b.name;
}

namespace {

// What an attempt takes from the first statement read of it.
void takeFirst(lesson::Attempt& a, const Statement& s) {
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
}

}  // namespace

void DayReader::copied(Record& r, const Statement& s) {
    ++r.copies;
    if (r.read) return;
    lesson::Attempt& a = r.attempt;
    if (r.copies == 1) {
        takeFirst(a, s);
    }
    a.launched = std::min(a.launched, s.at);
    a.last = std::max(a.last, s.at);
}

void DayReader::skip(File& f, int line) {
    ++skipped_;
    Record& r = records_[f.index];
    ++r.attempt.skipped;
    if (r.firstSkipped == 0) r.firstSkipped = line > 0 ? line : f.lines + 1;
}

void DayReader::apply(Record& r, Statement&& s) const {
    lesson::Attempt& a = r.attempt;
    // The date as its writer's clock gave it, at the offset it wrote.
    if (s.at.date() != day_) r.outsideDay = true;
    if (!r.read) {
        r.read = true;
        takeFirst(a, s);
        // The file's name holds the names as the writer shortened them.
        auto reduced = [](const std::string& name) {
            return lesson::reducedName(QString::fromStdString(name)).toStdString();
        };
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
    for (const QByteArray& id : f.ids) owners_.remove(id);
    f.ids.clear();
    f.hasWriter = false;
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
