// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows a program's start-up is measured against, each of the
// program's own client size.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "records/exercise.h"

namespace bench {

// A bare window that only fills its background.
class BareWindow : public QWidget {
public:
    explicit BareWindow(const records::Sheet& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
};

// The floor: the sheet's start-up picture drawn the cheapest way. The plane
// image and the start-up captions are painted in one paintEvent; the Start
// and Clear buttons are its only children.
class FloorWindow : public QWidget {
public:
    explicit FloorWindow(const records::Sheet& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Caption {
        QRect rect;
        int flags;
        QFont font;
        QString text;
    };
    QImage plane_;
    std::vector<Caption> captions_;
};

}  // namespace bench
