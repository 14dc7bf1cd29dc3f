// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours the maker offers first: eight that stay apart for pupils with
// the common colour-vision deficiencies (red-green of either kind, and
// blue-yellow), as the sixteen-colour palette's red and green do not.
#pragma once

#include <QtGlobal>

#include "records/colour.h"

namespace maker {

struct NamedColour {
    records::Rgb rgb;
    const char* name;  // translated in the context "maker::MakerWindow"
};

inline constexpr NamedColour kApartColours[] = {
    {{0, 0, 0}, QT_TRANSLATE_NOOP("maker::MakerWindow", "Black")},
    {{230, 159, 0}, QT_TRANSLATE_NOOP("maker::MakerWindow", "Orange")},
    {{86, 180, 233}, QT_TRANSLATE_NOOP("maker::MakerWindow", "Sky blue")},
    {{0, 158, 115}, QT_TRANSLATE_NOOP("maker::MakerWindow", "Bluish green")},
    {{240, 228, 66}, QT_TRANSLATE_NOOP("maker::MakerWindow", "Yellow")},
    {{0, 114, 178}, QT_TRANSLATE_NOOP("maker::MakerWindow", "Blue")},
    {{213, 94, 0}, QT_TRANSLATE_NOOP("maker::MakerWindow", "Vermilion")},
    {{204, 121, 167}, QT_TRANSLATE_NOOP("maker::MakerWindow", "Reddish purple")},
};

}  // namespace maker
