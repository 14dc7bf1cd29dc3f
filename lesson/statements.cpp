// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/statements.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <cstdlib>
#include <cstring>

#include "lesson/vocabulary.h"

namespace lesson {
namespace {

// Ids are compared by content, so the pointer need not be the vocabulary's own constant. An id
// missing from kVerbDisplays still gives a usable verb, only without display names.
QJsonObject verb(const char* id) {
    for (const VerbDisplay& v : kVerbDisplays)
        if (std::strcmp(v.id, id) == 0)
            return {{"id", QLatin1String(v.id)},
                    {"display", QJsonObject{{"ru-RU", QString::fromUtf8(v.ru)}, {"en-US", QLatin1String(v.en)}}}};
    return {{"id", QLatin1String(id)}};
}

QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QJsonObject xy(double x, double y) { return {{"x", x}, {"y", y}}; }
QJsonObject xy(records::PlanePoint p) { return xy(p.x, p.y); }

// Each channel is padded to two digits, so 255, 5, 0 gives "#ff0500"; unpadded, the digits could
// not be told apart by channel.
QString hex(records::Rgb c) {
    return QStringLiteral("#%1%2%3")
        .arg(c.r, 2, 16, QLatin1Char('0'))
        .arg(c.g, 2, 16, QLatin1Char('0'))
        .arg(c.b, 2, 16, QLatin1Char('0'));
}

// An end that is not set leaves its key out altogether, rather than writing null or a zero point.
QJsonObject equationJson(const Equation& e) {
    QJsonObject o{{"text", QString::fromStdString(e.text)}};
    if (e.from) o.insert("from", xy(*e.from));
    if (e.to) o.insert("to", xy(*e.to));
    return o;
}

// Items keep their drawing order. Whatever is not a Segment is written as a dot: centred on `a`,
// with its radius, while `b` is ignored.
QJsonObject drawingJson(const records::Drawing& d) {
    QJsonArray items;
    for (const records::Item& item : d.items) {
        if (item.kind == records::Item::Segment)
            items.append(QJsonObject{{"from", xy(item.a)}, {"to", xy(item.b)}, {"colour", hex(item.colour)}});
        else items.append(QJsonObject{{"dot", xy(item.a)}, {"radius", item.radius}, {"colour", hex(item.colour)}});
    }
    return {{"fill", hex(d.fill)}, {"items", items}};
}

const char* layoutName(records::Layout l) {
    switch (l) {
    case records::Layout::A: return "A";
    case records::Layout::B: return "B";
    case records::Layout::C: return "C";
    }
    // Reached only by a value outside the enumeration.
    return "A";
}

}  // namespace

QString timestamp(qint64 ms) {
    // Always the local offset, "+00:00" too, never "Z".
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms);
    const int offset = local.offsetFromUtc();
    // The sign is written apart, so hours and minutes come from the absolute offset in seconds:
    // -12600 gives 210 minutes, then "-03:30".
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char(offset < 0 ? '-' : '+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Hours are the largest unit and are not folded into days; a negative length counts as zero.
// 3605040 ms splits into 1 hour, 0 minutes and 5040 ms, giving "PT1H5.04S".
QString duration(qint64 ms) {
    if (ms < 0) ms = 0;
    const qint64 hours = ms / 3600000, minutes = ms / 60000 % 60, millis = ms % 60000;
    QString out = QStringLiteral("PT");
    if (hours) out += QString::number(hours) + QLatin1Char('H');
    if (minutes) out += QString::number(minutes) + QLatin1Char('M');
    // A bare "PT" is not a valid duration, so zero becomes "PT0S", while a whole minute stays
    // "PT1M".
    if (millis || (!hours && !minutes)) {
        QString s = QString::number(millis / 1000);
        if (millis % 1000) {
            // The padding keeps the place value: 40 ms is "040", then "04" once trimmed; without
            // it, it would read as 0.4 s. The trimming stops because the remainder is not zero
            // here.
            QString frac = QStringLiteral("%1").arg(millis % 1000, 3, 10, QLatin1Char('0'));
            while (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
            s += QLatin1Char('.') + frac;
        }
        out += s + QLatin1Char('S');
    }
    return out;
}

// What all statements of the attempt share is built once here; line() adds the rest. The
// registration is drawn before the context that carries it.
Statements::Statements(const Pupil& pupil, const Picture& picture, const QString& computer, const QString& login)
    : registration_(uuid()) {
    actor_ = {{"objectType", "Agent"},
              {"name", pupil.name},
              {"account", QJsonObject{{"homePage", QLatin1String(kHomePage)}, {"name", pupil.account}}}};
    object_ = {{"objectType", "Activity"},
               {"id", QLatin1String(kSheetPrefix) + picture.id},
               {"definition", QJsonObject{{"name", QJsonObject{{"ru-RU", picture.name}}},
                                          {"extensions", QJsonObject{{ext::kSheetHash, picture.hash}}}}}};
    context_ = {{"registration", registration_}, {"platform", QStringLiteral("Tochkograf " EX_VERSION)}};
    if (!pupil.group.isEmpty()) context_.insert("team", QJsonObject{{"objectType", "Group"}, {"name", pupil.group}});
    context_.insert("extensions", QJsonObject{{ext::kComputer, computer},
                                              {ext::kAccount, login},
                                              {ext::kLayout, QLatin1String(layoutName(picture.layout))},
                                              {ext::kSteps, picture.steps}});
}

// Each call draws a new id, so building the same event twice gives two different statements. To
// send one again, keep the bytes returned here.
QByteArray Statements::line(const char* verbId, qint64 at, const char* source,
                            const std::optional<QJsonObject>& result) const {
    QJsonObject s{
        {"id", uuid()}, {"actor", actor_}, {"verb", verb(verbId)}, {"object", object_}, {"timestamp", timestamp(at)}};
    if (result) s.insert("result", *result);
    // A copy, so that one statement's source does not carry over into the next.
    QJsonObject context = context_;
    if (source) {
        // toObject() returns a copy too, so the changed extensions have to be put back into the
        // context.
        QJsonObject extensions = context.value("extensions").toObject();
        extensions.insert(ext::kSource, QLatin1String(source));
        context.insert("extensions", extensions);
    }
    s.insert("context", context);
    // Compact JSON escapes line breaks inside strings, so the "\n" added here is the only one and
    // a reader can split the record by lines.
    return QJsonDocument(s).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray Statements::launched(qint64 at) const { return line(kLaunched, at, nullptr, std::nullopt); }

QByteArray Statements::revealed(qint64 at, const char* source, int step,
                                const std::optional<Equation>& equation) const {
    QJsonObject extensions{{ext::kStep, step}};
    if (equation) extensions.insert(ext::kEquation, equationJson(*equation));
    return line(kRevealed, at, source, QJsonObject{{"extensions", extensions}});
}

QByteArray Statements::cleared(qint64 at, const char* source) const { return line(kCleared, at, source, std::nullopt); }

// `press` must not be null, since it is compared as a string below.
QByteArray Statements::answered(qint64 at, const char* source, const Press& p) const {
    QJsonObject extensions{{ext::kPress, QLatin1String(p.press)},
                           {ext::kPoint, xy(p.point)},
                           {ext::kPixel, xy(p.pixel.x(), p.pixel.y())},
                           {ext::kStep, p.step}};
    // The equation is left out both when the pointer is null and when the optional it points to is
    // empty.
    if (p.equation && *p.equation) extensions.insert(ext::kEquation, equationJson(**p.equation));
    if (p.target) extensions.insert(ext::kTarget, *p.target);
    // Tested for presence, not value, so a step of 0 would be written as well.
    if (p.targetStep) extensions.insert(ext::kTargetStep, *p.targetStep);
    if (p.drawing) extensions.insert(ext::kDrawing, drawingJson(*p.drawing));
    // Success is derived from the press word: "target" alone gives true, and "ahead" or "behind"
    // count as false although they hit a target.
    const bool success = std::strcmp(p.press, press::kTarget) == 0;
    return line(kAnswered, at, source, QJsonObject{{"success", success}, {"extensions", extensions}});
}

QByteArray Statements::completed(qint64 at, qint64 durationMs) const {
    return line(kCompleted, at, nullptr, QJsonObject{{"success", true}, {"duration", duration(durationMs)}});
}

// Unlike completed(), the result holds no "success" key, so an attempt that was closed is recorded
// neither as passed nor as failed.
QByteArray Statements::terminated(qint64 at, qint64 durationMs) const {
    return line(kTerminated, at, nullptr, QJsonObject{{"duration", duration(durationMs)}});
}

}  // namespace lesson
