// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Points lists, the "picture by coordinates" of the teachers' books: one
// line of the picture per line of text, its points "(−3; 6), (3; 6)".
//
//   # Кот                    a comment; on the first line it names the picture
//   layout A                 optional, the first line that says anything
//   == Глаз                  a heading over the lines that follow
//   (-3; 6), (3; 6), (5; 6,5)
//   (2; 6)                   one point: a dot
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "maker/picture.h"
#include "sheetfile/read.h"

namespace maker {

// The most a points list may hold; far above a picture that fits a window.
inline constexpr std::size_t kMaxPointsBytes = 256 * 1024;
inline constexpr std::size_t kMaxPoints = 2000;

// The style a line of one point takes in a points list: an eye.
inline constexpr Style kEyeStyle{records::palette(12), records::palette(12), 90};

// Reads the text of a points list named `name` in messages. Nothing, with
// the line and the field in `error`, for a malformed point, a point outside
// every plane (or the one named), a point repeating the one before it, or a
// list with no points.
std::optional<Picture> readPoints(std::string_view text, const QString& name, sheetfile::Error* error);
// A list without a title takes the file's name.
std::optional<Picture> loadPoints(const QString& path, sheetfile::Error* error);

// The list in book form, which readPoints reads back to the same lines.
std::string writePoints(const Picture& picture);
bool savePoints(const Picture& picture, const QString& path, QString* error);

}  // namespace maker
