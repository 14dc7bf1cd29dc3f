// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the answer key's colours reach paper: as the program draws them, or,
// for a black-and-white printer, in black with a line style for each colour
// of segment and a legend that names the colour the program draws.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "engine/answer_key.h"

namespace worksheet {

class Ink {
public:
    // The segment colours of the key, most used first, get solid, dashed,
    // dotted, dash-dotted and dash-dot-dotted lines, then round again.
    Ink(const std::vector<engine::Stroke>& key, bool mono);

    bool mono() const { return mono_; }
    QColor colour(records::Rgb c) const;
    Qt::PenStyle style(records::Rgb c) const;
    // A dot's fill: black where the program fills with any colour but white.
    QColor fill(records::Rgb c) const;

    struct Entry {
        Qt::PenStyle style;
        QString name;  // "red", in Russian
    };
    const std::vector<Entry>& legend() const { return legend_; }

private:
    bool mono_;
    std::vector<records::Rgb> colours_;  // in the order of the legend
    std::vector<Entry> legend_;
};

// The Russian name of the nearest of the colours a sheet names.
QString colourName(records::Rgb c);

}  // namespace worksheet
