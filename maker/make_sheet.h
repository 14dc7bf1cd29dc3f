// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet a picture makes: the window of the nine sheets' kind with the
// equations and step buttons in columns, the headings, the axis numbers,
// a target on every point with what a press there draws, and the order of
// controls. Text is measured, so a QGuiApplication must exist.
#pragma once

#include <QString>
#include <optional>

#include "maker/picture.h"
#include "records/exercise.h"

namespace maker {

// The largest client area a sheet gets: a 1366 x 768 screen with a frame
// and a panel.
inline constexpr records::TwipSize kMaxClient{records::kMaxClientWidth * records::kTwipsPerPixel,
                                              records::kMaxClientHeight* records::kTwipsPerPixel};

// Nothing, with the reason in `error`, for a picture with no points, with a
// point outside its layout, with more equations than the window holds, or
// beyond a limit of sheet files (maker/picture_limits.h): a sheet made is always
// one the writer takes and a reader reads back.
// An untitled picture takes the name of `file`, the sheet file it is saved
// as or the list it was read from ("Домик"), and kUntitled with no file.
std::optional<records::Sheet> makeSheet(const Picture& picture, QString* error, const QString& file = {});

// The title a picture's sheet gets: its own, or else its file's name without
// the extension ("Домик" for Домик.tochkograf.toml or Домик.txt).
std::string titleFor(const Picture& picture, const QString& file);

// What each target of a made sheet draws: the point's own segments, those
// whose other end a pupil reached before, each the last time it comes, then
// the point's dot. Points in the order they first appear; a point's dot
// takes the style of that line.
struct PointDrawing {
    Point at;
    Style style;
    std::vector<std::pair<Point, Point>> segments;
    std::vector<records::Rgb> colours;  // of each segment
};
std::vector<PointDrawing> pointDrawings(const Picture& picture);

}  // namespace maker
