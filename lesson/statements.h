// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statements of one attempt, each a line of compact JSON in the form
// of the Experience API (xAPI 1.0.3): a new id, the pupil as the actor,
// the verb, the picture as the object, the result, the time, and the
// context that names the attempt, the computer and the login that wrote it.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "lesson/attempt.h"
#include "lesson/pupil.h"

namespace lesson {

// The picture an attempt is at.
struct Picture {
    QString id;    // after urn:tochkograf:sheet: an alias, or a sheet file's name
    QString name;  // the program's name, "Краб"
    QString hash;  // SHA-256 of the sheet file, hex
    records::Layout layout = records::Layout::A;
    int steps = 0;
};

// What an answered statement says of a press.
struct Press {
    const char* press = nullptr;  // a word of lesson::press
    records::PlanePoint point{};
    QPoint pixel;
    int step = 0;
    const std::optional<Equation>* equation = nullptr;  // the one last revealed
    std::optional<QString> target;
    std::optional<int> targetStep;
    const records::Drawing* drawing = nullptr;
};

class Statements {
public:
    // The attempt: a new registration; computer and login are the writer's.
    Statements(const Pupil& pupil, const Picture& picture, const QString& computer, const QString& login);

    const QString& registration() const { return registration_; }

    // One line each, ended by "\n"; `at` in milliseconds since the epoch,
    // `source` "button", "press" or "escape".
    QByteArray launched(qint64 at) const;
    QByteArray revealed(qint64 at, const char* source, int step, const std::optional<Equation>& equation) const;
    QByteArray cleared(qint64 at, const char* source) const;
    QByteArray answered(qint64 at, const char* source, const Press& press) const;
    QByteArray completed(qint64 at, qint64 durationMs) const;
    QByteArray terminated(qint64 at, qint64 durationMs) const;

private:
    QByteArray line(const char* verb, qint64 at, const char* source, const std::optional<QJsonObject>& result) const;

    QString registration_;
    QJsonObject actor_;
    QJsonObject object_;
    QJsonObject context_;
};

// Local time with its offset and milliseconds: 2026-12-31T10:15:00.123+03:00.
QString timestamp(qint64 msSinceEpoch);
// ISO 8601: PT5M12.3S.
QString duration(qint64 ms);

}  // namespace lesson
