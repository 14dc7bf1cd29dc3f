// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One line of a record file read into what the class view needs of it. A
// line that is not a complete statement of the known shape reads as none.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <optional>
#include <string>

#include "lesson/attempt.h"

namespace classview {

struct Statement {
    enum Verb { Launched, Revealed, Cleared, Answered, Completed, Terminated };
    Verb verb = Launched;
    std::string id;
    QDateTime at;
    // Who claims it and who wrote it.
    std::string pupil, pupilClass, account, computer, login;
    std::string registration;
    // The picture.
    std::string sheetId, sheetName, sheetHash;
    records::Layout layout = records::Layout::A;
    int steps = 0;
    // Revealed, cleared, answered and completed: the event as the attempt keeps it.
    lesson::Event event;
};

std::optional<Statement> parseStatement(const QByteArray& line);

}  // namespace classview
