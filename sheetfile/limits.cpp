// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetfile/limits.h"

#include <QCoreApplication>
#include <cmath>

#include "sheetfile/utf8_text.h"

namespace sheetfile {

// Messages are translated under the context "sheetfile", written out at each
// call so that lupdate files them there.

std::optional<QString> fileFault(std::size_t bytes) {
    if (bytes <= kMaxFileBytes) return std::nullopt;
    return QCoreApplication::translate("sheetfile", "is larger than %1 bytes").arg(kMaxFileBytes);
}

std::optional<QString> textFault(std::string_view utf8) {
    if (!textFits(utf8)) return QCoreApplication::translate("sheetfile", "is longer than %1 bytes").arg(kMaxTextBytes);
    // A file read is UTF-8 throughout (the guard sees to it); records made
    // in code may hold any bytes, and a file of them would not read.
    if (!isUtf8(utf8)) return QCoreApplication::translate("sheetfile", "is no UTF-8 text");
    return std::nullopt;
}

std::optional<QString> nameFault(std::string_view utf8, std::size_t controls) {
    if (auto fault = textFault(utf8)) return fault;
    if (utf8.empty()) return QCoreApplication::translate("sheetfile", "must not be empty");
    if (controls > kMaxControls)
        return QCoreApplication::translate("sheetfile", "the sheet has more than %1 controls").arg(kMaxControls);
    return std::nullopt;
}

std::optional<QString> entriesFault(std::size_t count, std::size_t most) {
    if (count <= most) return std::nullopt;
    return QCoreApplication::translate("sheetfile", "has more than %1 entries").arg(most);
}

std::optional<QString> wholeFault(long long value, Whole range) {
    if (value >= range.low && value <= range.high) return std::nullopt;
    return QCoreApplication::translate("sheetfile", "must be between %1 and %2").arg(range.low).arg(range.high);
}

std::optional<QString> numberFault(double value, Number range) {
    if (std::isfinite(value) && value >= range.low && value <= range.high) return std::nullopt;
    return QCoreApplication::translate("sheetfile", "must be between %1 and %2").arg(range.low).arg(range.high);
}

}  // namespace sheetfile
