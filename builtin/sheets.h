// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures built into the programs. Each is a sheet file of sheets/,
// compiled in as a resource and read on first use, so that a program starts
// on its own with no file to lose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/exercise.h"
#include "sheetfile/sheetfile.h"

namespace builtin {

// One built-in picture, named by its Latin alias.
class Builtin {
public:
    constexpr explicit Builtin(const char* alias) : alias_(alias) {}
    const char* alias() const { return alias_; }
    // The sheet file as read, with the line of every row.
    const sheetfile::SheetFile& file() const;
    const records::Sheet& get() const { return file().sheet; }
    operator const records::Sheet&() const { return get(); }

private:
    const char* alias_;
};

// Every built-in picture, in the order of the programs.
const std::vector<const records::Sheet*>& all();

// The built-in picture of that alias or program name ("krab", "Краб"), or
// of a corrected edition ("dinozavr-fixed", "Динозавр (исправлено)"), or
// nullptr.
const sheetfile::SheetFile* find(std::string_view name);

// The corrected edition of the picture of that alias, or nullptr where the
// picture carries no mistakes. Its alias is "<alias>-fixed".
const sheetfile::SheetFile* edition(std::string_view alias);

// The alias of a picture's corrected edition, and back: the original's
// alias of an edition's, the alias itself of any other.
inline constexpr std::string_view kEditionSuffix = "-fixed";
inline std::string editionAlias(std::string_view original) {
    return std::string(original) + std::string(kEditionSuffix);
}
inline std::string_view originalAlias(std::string_view alias) {
    return alias.ends_with(kEditionSuffix) ? alias.substr(0, alias.size() - kEditionSuffix.size()) : alias;
}

}  // namespace builtin

// One constant per program (builtin::krab, ...) and the list of their aliases,
// generated from the build's list of programs.
#include "builtin/programs.h"
