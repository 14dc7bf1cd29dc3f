// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A text of a record, in UTF-8: a std::string that cannot be made from a
// null pointer. Records once pointed at their texts, and a null pointer
// meant "none"; a std::string made from one throws at run time, so such a
// record now fails to compile (an absent text is a std::optional<Text>).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace records {

class Text : public std::string {
public:
    using std::string::string;
    Text() = default;
    Text(const std::string& s) : std::string(s) {}
    Text(std::string&& s) : std::string(std::move(s)) {}
    Text(std::nullptr_t) = delete;
};

// Neither a text nor an absent one is made from a null pointer.
static_assert(!std::is_constructible_v<Text, std::nullptr_t>);
static_assert(!std::is_constructible_v<std::optional<Text>, std::nullptr_t>);

}  // namespace records
