// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker/recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <string_view>

#include "maker/fromsheet.h"
#include "maker/make_sheet.h"
#include "maker/points_list.h"
#include "sheetfile/extension.h"
#include "sheetfile/read.h"
#include "sheetfile/write.h"

namespace maker {
namespace {

// The files are recovery-<name>.tochkograf.toml; earlier versions kept one
// recovery.tochkograf.toml, which the same pattern finds.
const QString kPrefix = QStringLiteral("recovery");

// A drawing no sheet can hold (one too big for one window) is kept as a
// points list beside where its sheet would be: its points, lines and
// headings come back, if not its colours.
const QString kPointsSuffix = QStringLiteral(".txt");

QString pointsPathOf(const QString& sheetPath) { return sheetPath + kPointsSuffix; }

// The session's sheet path for either of its files; the lock goes by it.
QString sheetPathOf(const QString& path) {
    return path.endsWith(kPointsSuffix) ? path.chopped(kPointsSuffix.size()) : path;
}

std::unique_ptr<QLockFile> lockFor(const QString& path) {
    auto lock = std::make_unique<QLockFile>(sheetPathOf(path) + QStringLiteral(".lock"));
    // Stale only when its process is gone: a maker may run for days.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

LeftDrawing::LeftDrawing(QString path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}
LeftDrawing::LeftDrawing(LeftDrawing&&) noexcept = default;
LeftDrawing& LeftDrawing::operator=(LeftDrawing&&) noexcept = default;
LeftDrawing::~LeftDrawing() = default;

std::optional<Picture> LeftDrawing::read(QString* error) const {
    sheetfile::Error e;
    if (path_.endsWith(kPointsSuffix)) {
        // Read as it was written: a list with no title is an untitled
        // picture, not one named for the recovery file.
        std::optional<Picture> picture;
        if (const auto bytes = sheetfile::readFile(path_, kMaxPointsBytes, &e))
            picture = readPoints(std::string_view(bytes->constData(), bytes->size()), path_, &e);
        if (!picture && error) *error = e.text();
        return picture;
    }
    const auto file = sheetfile::load(path_, &e);
    if (!file) {
        if (error) *error = e.text();
        return std::nullopt;
    }
    Picture picture = pictureOf(file->sheet);
    if (file->sheet.title.empty()) picture.title.clear();
    return picture;
}

void LeftDrawing::remove() {
    QFile::remove(path_);
    lock_.reset();
}

QString Recovery::defaultFolder() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

Recovery::Recovery(QString folder) : folder_(std::move(folder)) {
    // A name no other session has, running or left behind.
    do {
        path_ = folder_ + QLatin1Char('/') + kPrefix + QLatin1Char('-') +
                QString::number(QRandomGenerator::system()->generate(), 16) + QLatin1String(sheetfile::kExtension);
    } while (QFile::exists(path_) || QFile::exists(pointsPathOf(path_)) ||
             QFile::exists(path_ + QStringLiteral(".lock")));
}

Recovery::~Recovery() = default;

bool Recovery::lock(QString* error) {
    if (lock_) return true;
    auto lock = lockFor(path_);
    if (!lock->tryLock(0)) {
        if (error) {
            *error = lock->error() == QLockFile::PermissionError
                         ? QCoreApplication::translate("maker", "cannot write in the folder %1")
                               .arg(QDir::toNativeSeparators(folder_))
                         : QCoreApplication::translate("maker", "cannot make the lock file %1")
                               .arg(QDir::toNativeSeparators(lock->fileName()));
        }
        return false;
    }
    lock_ = std::move(lock);
    return true;
}

bool Recovery::keep(const Picture& picture, QString* error, const QString& file) {
    if (picture.lines.empty()) {
        discard();
        return true;
    }
    // The lock first: another maker that sees the file sees it held.
    if (!lock(error)) return false;
    // Titled as its saved sheet is: an untitled picture of a file takes the
    // file's name. With no file it stays untitled, to take the name of the
    // file it is saved as after it comes back.
    Picture kept = picture;
    if (kept.title.empty() && !file.isEmpty()) kept.title = titleFor(picture, file);
    QString refused;
    if (auto made = makeSheet(kept, &refused)) {
        // The sheet's own title, which no window of it shows, says so.
        if (kept.title.empty()) made->title.clear();
        if (!sheetfile::save(*made, path_, error)) return false;
        QFile::remove(pointsPathOf(path_));
        return true;
    }
    // A list with no title line is untitled.
    if (!savePoints(kept, pointsPathOf(path_), error)) return false;
    QFile::remove(path_);
    return true;
}

void Recovery::discard() {
    QFile::remove(path_);
    QFile::remove(pointsPathOf(path_));
    lock_.reset();
}

std::vector<LeftDrawing> Recovery::leftBehind() const {
    std::vector<LeftDrawing> left;
    // recovery*.tochkograf.toml and its points list, in any case, as a name
    // filter would find them: picked by hand, since a filter compiles a
    // regular expression, which costs the maker's start more than the listing.
    const QString sheet = QLatin1String(sheetfile::kExtension);
    const auto isDrawing = [&](const QString& name) {
        for (const QString& end : {sheet, sheet + kPointsSuffix})
            if (name.size() >= kPrefix.size() + end.size() && name.startsWith(kPrefix, Qt::CaseInsensitive) &&
                name.endsWith(end, Qt::CaseInsensitive))
                return true;
        return false;
    };
    const QFileInfoList files = QDir(folder_).entryInfoList(QDir::Files, QDir::Time);
    for (const QFileInfo& f : files) {
        if (!isDrawing(f.fileName()) || sheetPathOf(f.fileName()) == QFileInfo(path_).fileName()) continue;
        const QString path = f.filePath();
        auto lock = lockFor(path);
        if (!lock->tryLock(0)) {
            // Held: its maker still runs. Where no lock can be made at all
            // (a home mounted read-only), a file with none is still offered.
            if (lock->error() != QLockFile::PermissionError || QFile::exists(lock->fileName())) continue;
        }
        left.emplace_back(path, std::move(lock));
    }
    return left;
}

bool Recovery::adopt(LeftDrawing& left) {
    if (!lock(nullptr)) return false;
    const QString own = left.path_.endsWith(kPointsSuffix) ? pointsPathOf(path_) : path_;
    QFile::remove(path_);
    QFile::remove(pointsPathOf(path_));
    if (!QFile::rename(left.path_, own)) return false;
    left.lock_.reset();
    return true;
}

}  // namespace maker
