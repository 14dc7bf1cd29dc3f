// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the sheet file reader: whatever the bytes, reading
// ends in a sheet or in a message, and a sheet that was read writes back to
// a file that reads again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sheetfile/read.h"
#include "sheetfile/write.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    sheetfile::Error error;
    const auto sheet = sheetfile::parse(bytes, QStringLiteral("fuzz.tochkograf.toml"), &error);
    if (!sheet) {
        if (error.what.isEmpty()) std::abort();   // a failure must say why
        return 0;
    }
    const std::string text = sheetfile::write(sheet->sheet);
    const auto again = sheetfile::parse(text, QStringLiteral("again.tochkograf.toml"), &error);
    if (!again || sheetfile::write(again->sheet) != text) std::abort();
    return 0;
}
