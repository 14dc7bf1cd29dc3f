// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How large a program shows its windows: Qt's global scale factor, which
// multiplies the screen's own. The toolkit reads it once, when the
// application object is made; QT_SCALE_FACTOR in the environment wins.
#pragma once

#include <QApplication>
#include <QSize>
#include <memory>

namespace engine {

struct DisplayScale {
    double factor = 1;  // where not fit
    bool fit = false;   // the largest factor at which the window fits its screen
};

inline constexpr double kMaxScale = 3;

// The application at that scale. For fit, the window of client size
// `fitting` (none: scale 1) is measured against the screen with `first`, or
// with an application made for it, which is then ended. argc must outlive
// the application. The toolkit's widgets scale down to no less than their
// own size: where fit finds a factor below 1, the application is made at 1
// and `below`, where given, receives that factor for the window to be
// shown at (else it receives 1).
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv, DisplayScale scale, QSize fitting = {},
                                              std::unique_ptr<QApplication> first = {}, double* below = nullptr);

// The factor that fit takes for a window of client size `content`, measured
// on the primary screen of the running application, frame included.
double measureFitScale(QSize content);

}  // namespace engine
