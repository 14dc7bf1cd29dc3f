// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise window as a screen reader sees it, through Qt's
// accessibility: the window with its shown buttons, each shown label's
// caption as text (the labels are painted, not widgets), the plane as one
// object whose description says where the cursor is and what lies there,
// and the result of each press announced as it happens.
#pragma once

#include <QString>
#include <QtGlobal>

namespace engine {

// Whether the announcements are the toolkit's own announcement events (Qt
// 6.8 and later), or, before, the changed text of a status bar that a screen
// reader speaks.
constexpr bool kAnnouncementEvents = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

class ExerciseWindow;
struct Outcome;

// Gives the window its accessible interface and adds the follower that
// announces what each event did. Costs nothing until a screen reader asks.
void makeAccessible(ExerciseWindow& window);

// What the announcement of an event says: "отрезок нарисован", the message,
// the equations a step revealed, or that nothing happened.
QString announcement(const ExerciseWindow& window, const Outcome& outcome, bool closingNewlyShown);

// The plane's accessible name and description.
QString planeName();
QString planeDescription(const ExerciseWindow& window);

// The last announcement the window made, empty before the first.
QString lastAnnouncement(const ExerciseWindow& window);

}  // namespace engine
