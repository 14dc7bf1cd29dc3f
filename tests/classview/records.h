// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small writer of record files for the class view's tests and benchmarks:
// statements laid out as a pupil's program writes them, one file an attempt
// in FOLDER/YYYY-MM-DD/, so that the reader is tested against the format
// rather than against itself.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <optional>

#include "lesson/vocabulary.h"

namespace fixture {

// An empty `cls` changes what gets written: statements then carry no team, and the actor's account
// is the bare login.
struct Pupil {
    QString name;
    QString cls;
    QString computer = QStringLiteral("pc01");
    QString login = QStringLiteral("pupil");
};

struct Point {
    double x, y;
};

// Either end may be unset; `equation()` then leaves that key out of the JSON rather than writing a
// null.
struct Eq {
    QString text;
    std::optional<Point> from, to;
};

inline QJsonObject xy(Point p) { return {{"x", p.x}, {"y", p.y}}; }

// Holds a path, not an open file: `append()` opens and closes the file for each line, so attempts
// can be moved, kept in a vector and written to in turn while a reader looks at the same folder.
// The registration made at construction ties an attempt's lines together.
class Attempt {
public:
    // Makes the day's folder but no file; that appears with the first write. The day is taken from
    // `start`, so a later statement stamped past midnight still goes into the same file.
    Attempt(const QString& folder, const QDateTime& start, const Pupil& pupil, const QString& sheet = "krab",
            const QString& sheetName = QStringLiteral("Краб"), int steps = 24, const QString& layout = "A")
        : pupil_(pupil), sheet_(sheet), sheetName_(sheetName), steps_(steps), layout_(layout),
          registration_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        const QString day = start.date().toString("yyyy-MM-dd");
        QDir(folder).mkpath(day);
        // Shared by all attempts in the process, so two by one pupil in the same second still get
        // different names: 1000, then 1001.
        static int serial = 0;
        // The first `arg` call fills %1 to %4 together, the next two %5 and %6. The hash is cut to
        // 32 bits and padded to eight hex digits, so 1a2b becomes 0001a2b's full-width form,
        // 00001a2b.
        path_ = QDir(folder).filePath(QStringLiteral("%1/%2_%3_%4_%5_%6.jsonl")
                                          .arg(day, pupil.computer, pupil.login, start.toString("HHmmss"))
                                          .arg(1000 + serial++)
                                          .arg(QString::number(quint32(qHash(registration_)), 16).rightJustified(8, '0')));
    }

    const QString& path() const { return path_; }

    // Each returns the line it appended (without its end).
    QByteArray launched(const QDateTime& at) { return append(statement(lesson::kLaunched, at, {})); }
    QByteArray revealed(const QDateTime& at, int step, const Eq& eq) {
        return append(statement(lesson::kRevealed, at, {{"extensions", QJsonObject{{lesson::ext::kStep, step},
                                                                                   {lesson::ext::kEquation, equation(eq)}}}}));
    }
    QByteArray cleared(const QDateTime& at) { return append(statement(lesson::kCleared, at, {})); }
    // A press; for a press on a target, its name and what it drew.
    QByteArray answered(const QDateTime& at, const char* press, Point point, int step, const std::optional<Eq>& eq,
                        std::optional<int> targetStep = {}, const QJsonObject& drawing = {}) {
        // The pixel is worked out from the point at 13 pixels a unit around (260, 220), with y
        // turned over because pixels count downwards: (7, 4) gives (351, 168). Fractions are
        // dropped.
        QJsonObject x{{lesson::ext::kPress, press},
                      {lesson::ext::kPoint, xy(point)},
                      {lesson::ext::kPixel, QJsonObject{{"x", int(260 + point.x * 13)}, {"y", int(220 - point.y * 13)}}},
                      {lesson::ext::kStep, step}};
        if (eq) x.insert(lesson::ext::kEquation, equation(*eq));
        // Compares the text, not the pointers. For other kinds of press the target's name, step
        // and drawing are left out, even if the caller passed them.
        const bool onTarget = !strcmp(press, lesson::press::kTarget) || !strcmp(press, lesson::press::kAhead) ||
                              !strcmp(press, lesson::press::kBehind) || !strcmp(press, lesson::press::kOffChain);
        if (onTarget) {
            // With no `targetStep` the name is Label0 and the target step's key is absent.
            x.insert(lesson::ext::kTarget, QStringLiteral("Label%1").arg(targetStep.value_or(0)));
            if (targetStep) x.insert(lesson::ext::kTargetStep, *targetStep);
            // An empty drawing becomes a black fill with no items, so a press on a target has a
            // drawing to read.
            x.insert(lesson::ext::kDrawing, drawing.isEmpty() ? QJsonObject{{"fill", "#000000"}, {"items", QJsonArray()}} : drawing);
        }
        // Success is narrower than `onTarget`: a press ahead, behind or off the chain names its
        // target yet counts as unsuccessful.
        return append(statement(lesson::kAnswered, at,
                                {{"success", !strcmp(press, lesson::press::kTarget)}, {"extensions", x}}));
    }
    // The duration is a constant, not measured from the start; the same goes for `terminated()`.
    QByteArray completed(const QDateTime& at) {
        return append(statement(lesson::kCompleted, at, {{"success", true}, {"duration", "PT5M0S"}}));
    }
    QByteArray terminated(const QDateTime& at) {
        return append(statement(lesson::kTerminated, at, {{"duration", "PT6M0S"}}));
    }

    // Appends raw bytes, as a writer cut in the middle or a forger would.
    void raw(const QByteArray& bytes) {
        // Closed on return, so the bytes are there for a reader at once. If the file can't be
        // opened, nothing is written. Bytes without a newline at the end join up with the next
        // statement's line.
        QFile f(path_);
        if (f.open(QIODevice::ReadWrite | QIODevice::Append)) f.write(bytes);
    }
    QByteArray append(const QJsonObject& statement) {
        // Compact JSON has no line breaks of its own and escapes those inside strings, which keeps
        // one statement to one line.
        const QByteArray line = QJsonDocument(statement).toJson(QJsonDocument::Compact);
        raw(line + '\n');
        return line;
    }

    // The envelope shared by all verbs: a new id each time, the attempt's own registration. An
    // empty `result`, as from `launched()`, leaves the key out.
    QJsonObject statement(const char* verb, const QDateTime& at, const QJsonObject& result) const {
        const QString account = layoutAccount();
        QJsonObject context{{"registration", registration_},
                            {"platform", "Tochkograf 1.0"},
                            {"extensions", QJsonObject{{lesson::ext::kComputer, pupil_.computer},
                                                       {lesson::ext::kAccount, pupil_.login},
                                                       {lesson::ext::kLayout, layout_},
                                                       {lesson::ext::kSteps, steps_},
                                                       {lesson::ext::kSource, "press"}}}};
        if (!pupil_.cls.isEmpty()) context.insert("team", QJsonObject{{"objectType", "Group"}, {"name", pupil_.cls}});
        QJsonObject s{
            {"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
            {"actor", QJsonObject{{"objectType", "Agent"},
                                  {"name", pupil_.name},
                                  {"account", QJsonObject{{"homePage", lesson::kHomePage}, {"name", account}}}}},
            {"verb", QJsonObject{{"id", verb}, {"display", QJsonObject{{"en-US", "did"}}}}},
            {"object", QJsonObject{{"objectType", "Activity"},
                                   {"id", QString(lesson::kSheetPrefix) + sheet_},
                                   {"definition", QJsonObject{{"name", QJsonObject{{"ru-RU", sheetName_}}},
                                                              {"extensions", QJsonObject{{lesson::ext::kSheetHash,
                                                                                          QString(64, 'a')}}}}}}},
            {"timestamp", at.toString(Qt::ISODateWithMs)},
            {"context", context}};
        if (!result.isEmpty()) s.insert("result", result);
        return s;
    }

private:
    // With a class the account is class and name, as in 7б/Аня, while the context's extension
    // still holds the login.
    QString layoutAccount() const { return pupil_.cls.isEmpty() ? pupil_.login : pupil_.cls + '/' + pupil_.name; }
    static QJsonObject equation(const Eq& eq) {
        QJsonObject o{{"text", eq.text}};
        if (eq.from) o.insert("from", xy(*eq.from));
        if (eq.to) o.insert("to", xy(*eq.to));
        return o;
    }

    Pupil pupil_;
    QString sheet_, sheetName_;
    int steps_;
    QString layout_;
    QString registration_;
    QString path_;
};

}  // namespace fixture
