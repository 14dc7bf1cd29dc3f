// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "sheetfile/extension.h"
#include "sheetfile/read.h"
#include "builtin/sheets.h"

// The resource of the sheet files, registered here rather than by a static
// initializer, so that a sheet read during static initialisation finds it.
int qInitResources_sheets();

namespace builtin {

const sheetfile::SheetFile& Builtin::file() const {
    static std::mutex mutex;
    // A map never moves what it holds: the sheets stay where they were read.
    static std::map<std::string, std::optional<sheetfile::SheetFile>, std::less<>> read;
    const std::lock_guard lock(mutex);
    auto& slot = read[alias_];
    if (!slot) {
        static const int registered = qInitResources_sheets();
        Q_UNUSED(registered);
        const QString fileName = QLatin1String(alias_) + QLatin1String(sheetfile::kExtension);
        const QString path = QStringLiteral(":/sheets/") + fileName;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) qFatal("No built-in sheet %s", alias_);
        const QByteArray bytes = f.readAll();
        sheetfile::Error error;
        slot = sheetfile::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), fileName,
                                &error);
        if (!slot) qFatal("%s", qPrintable(error.text()));
    }
    return *slot;
}

const std::vector<const records::Sheet*>& all() {
    static const std::vector<const records::Sheet*> list = [] {
        std::vector<const records::Sheet*> out;
        for (const char* alias : kAliases) out.push_back(&Builtin(alias).get());
        return out;
    }();
    return list;
}

const sheetfile::SheetFile* edition(std::string_view alias) {
    // The names stay for the life of the program, as Builtin needs.
    static const std::map<std::string, std::string, std::less<>> names = [] {
        std::map<std::string, std::string, std::less<>> out;
        for (const char* a : kEditions) out.emplace(a, editionAlias(a));
        return out;
    }();
    const auto it = names.find(alias);
    return it == names.end() ? nullptr : &Builtin(it->second.c_str()).file();
}

const sheetfile::SheetFile* find(std::string_view name) {
    // By alias first, so that a program reads only its own sheet.
    for (const char* alias : kAliases)
        if (name == alias) return &Builtin(alias).file();
    for (const char* alias : kAliases) {
        const sheetfile::SheetFile& f = Builtin(alias).file();
        if (name == f.sheet.program) return &f;
    }
    for (const char* alias : kEditions) {
        const sheetfile::SheetFile* f = edition(alias);
        if (name == f->sheet.alias || name == f->sheet.program) return f;
    }
    return nullptr;
}

}  // namespace builtin
