// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/statement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>

#include "classview/reader_limits.h"
#include "lesson/vocabulary.h"

namespace classview {
namespace {

// The values of `keys` in `o`, Undefined where missing, found in one walk
// over it: a statement has some forty fields to look up, and a lookup by
// name costs a search among keys as long as an IRI. The first of a key's
// occurrences counts, as for QJsonObject::value().
template<std::size_t N>
std::array<QJsonValue, N> fields(const QJsonObject& o, const std::array<QLatin1String, N>& keys) {
    std::array<QJsonValue, N> out;
    // A default QJsonValue is null, which a statement may really hold. Undefined keeps a missing
    // key apart from an explicit null, and the readers below treat the two differently.
    out.fill(QJsonValue(QJsonValue::Undefined));
    std::array<bool, N> found{};
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        const QString key = it.key();
        for (std::size_t i = 0; i < N; ++i)
            if (!found[i] && key == keys[i]) {
                found[i] = true;
                out[i] = it.value();
                break;
            }
    }
    return out;
}

// Each reader returns false where the value is missing or not of its shape,
// and the statement is then refused whole: a half-read statement would show
// the teacher something no pupil did.

bool text(const QJsonValue& v, std::string* out, bool required = true) {
    // `required` speaks only for a missing value: one that is present but no string is refused
    // either way. A missing optional value leaves *out as it was, so the field keeps its default.
    if (v.isUndefined()) return !required;
    if (!v.isString()) return false;
    const QString s = v.toString();
    if (s.size() > kMaxNameChars) return false;
    // Most names are ASCII, whose UTF-8 is their characters: copied without
    // the conversion's buffer.
    out->resize(std::size_t(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        // The first character beyond ASCII drops what was copied and converts the whole string.
        // 200 Cyrillic letters pass the limit above, which counts UTF-16 units, and take 400 bytes
        // here.
        if (c >= 0x80) {
            *out = s.toStdString();
            break;
        }
        (*out)[std::size_t(i)] = char(c);
    }
    return true;
}

bool number(const QJsonValue& v, double limit, double* out) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    // NaN compares false with everything, so the limit alone would let it through.
    if (!std::isfinite(d) || std::fabs(d) > limit) return false;
    *out = d;
    return true;
}

// The wider bound only gives number() a limit that refuses nothing in range; the exact range is
// tested here. With 0 to 100000, -3 passes number() and fails d < low, and 2.5 fails the floor
// test. The cast comes last, since a double outside int's range has no defined conversion.
bool whole(const QJsonValue& v, int low, int high, int* out) {
    double d = 0;
    if (!number(v, std::max(std::fabs(double(low)), std::fabs(double(high))), &d)) return false;
    if (d != std::floor(d) || d < low || d > high) return false;
    *out = static_cast<int>(d);
    return true;
}

bool planePoint(const QJsonValue& v, records::PlanePoint* out) {
    if (!v.isObject()) return false;
    const QJsonObject o = v.toObject();
    return number(o.value(QLatin1String("x")), kMaxPlaneUnits, &out->x) &&
           number(o.value(QLatin1String("y")), kMaxPlaneUnits, &out->y);
}

bool pixel(const QJsonValue& v, QPoint* out) {
    if (!v.isObject()) return false;
    const QJsonObject o = v.toObject();
    int x = 0, y = 0;
    if (!whole(o.value(QLatin1String("x")), -kMaxPixels, kMaxPixels, &x) ||
        !whole(o.value(QLatin1String("y")), -kMaxPixels, kMaxPixels, &y))
        return false;
    *out = QPoint(x, y);
    return true;
}

bool colour(const QJsonValue& v, records::Rgb* out) {
    if (!v.isString()) return false;
    const QString s = v.toString();
    if (s.size() != 7 || s[0] != QLatin1Char('#')) return false;
    bool ok = false;
    // "#1e90ff" reads as 0x1e90ff; the shifts below bring each byte to the bottom and the
    // narrowing keeps just that one: 30, 144, 255.
    const uint rgb = QStringView(s).mid(1).toUInt(&ok, 16);
    if (!ok) return false;
    *out = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    return true;
}

bool equation(const QJsonValue& v, lesson::Equation* out) {
    if (!v.isObject()) return false;
    const QJsonObject o = v.toObject();
    const QJsonValue text = o.value(QLatin1String("text"));
    if (!text.isString()) return false;
    // Unlike a name in text(), an overlong equation is cut to the limit, not refused.
    out->text = text.toString().left(kMaxNameChars).toStdString();
    for (auto [key, point] : {std::pair{"from", &out->from}, std::pair{"to", &out->to}}) {
        const QJsonValue p = o.value(QLatin1String(key));
        if (p.isUndefined()) continue;
        records::PlanePoint pt;
        if (!planePoint(p, &pt)) return false;
        *point = pt;
    }
    return true;
}

bool drawing(const QJsonValue& v, records::Drawing* out) {
    if (!v.isObject()) return false;
    const QJsonObject o = v.toObject();
    if (!colour(o.value(QLatin1String("fill")), &out->fill)) return false;
    const QJsonValue items = o.value(QLatin1String("items"));
    if (!items.isArray()) return false;
    // Items are appended in the order of the array, so *out should come in empty; how many there
    // are is bounded by the length of the line alone.
    for (const QJsonValue& iv : items.toArray()) {
        if (!iv.isObject()) return false;
        using L = QLatin1String;
        const auto [colourValue, dot, radius, from, to] =
            fields<5>(iv.toObject(), {L("colour"), L("dot"), L("radius"), L("from"), L("to")});
        records::Item item;
        if (!colour(colourValue, &item.colour)) return false;
        // The presence of "dot" decides the kind. With it the radius is needed too, as whole()
        // refuses a missing value, and "from" and "to" are not looked at; without it both ends are
        // needed.
        if (!dot.isUndefined()) {
            item.kind = records::Item::Dot;
            if (!planePoint(dot, &item.a) || !whole(radius, 0, kMaxRadiusTwips, &item.radius)) return false;
        } else {
            item.kind = records::Item::Segment;
            if (!planePoint(from, &item.a) || !planePoint(to, &item.b)) return false;
        }
        out->items.push_back(item);
    }
    return true;
}

bool verbOf(const QString& iri, Statement::Verb* out) {
    static const std::pair<const char*, Statement::Verb> verbs[] = {
        {lesson::kLaunched, Statement::Launched},   {lesson::kRevealed, Statement::Revealed},
        {lesson::kCleared, Statement::Cleared},     {lesson::kAnswered, Statement::Answered},
        {lesson::kCompleted, Statement::Completed}, {lesson::kTerminated, Statement::Terminated}};
    for (const auto& [name, verb] : verbs)
        if (iri == QLatin1String(name)) {
            *out = verb;
            return true;
        }
    return false;
}

bool pressWord(const std::string& w) {
    for (const char* p :
         {lesson::press::kTarget, lesson::press::kAhead, lesson::press::kBehind, lesson::press::kOffChain,
          lesson::press::kMisplaced, lesson::press::kGrid, lesson::press::kMarker, lesson::press::kLabel})
        if (w == p) return true;
    return false;
}

// Depends on s->verb, which must be set by now: step and equation are read for any verb, the press
// and what follows for an answer only.
bool result(const QJsonObject& r, Statement* s) {
    using L = QLatin1String;
    // The names are bound by position, so they must stand in the order of the keys passed to
    // fields().
    const auto [extensions, success] = fields<2>(r, {L("extensions"), L("success")});
    const auto [step, eq, press, point, pixelAt, target, targetStep, d] =
        fields<8>(extensions.toObject(), {L(lesson::ext::kStep), L(lesson::ext::kEquation), L(lesson::ext::kPress),
                                          L(lesson::ext::kPoint), L(lesson::ext::kPixel), L(lesson::ext::kTarget),
                                          L(lesson::ext::kTargetStep), L(lesson::ext::kDrawing)});
    lesson::Event& e = s->event;
    if (!step.isUndefined() && !whole(step, 0, kMaxSteps, &e.step)) return false;
    if (!eq.isUndefined()) {
        lesson::Equation equ;
        if (!equation(eq, &equ)) return false;
        e.equation = equ;
    }
    // The range above lets step 0 through for other verbs; a reveal has to name a step from 1 on.
    if (s->verb == Statement::Revealed) return e.step >= 1;
    if (s->verb != Statement::Answered) return true;
    if (!text(press, &e.press) || !pressWord(e.press)) return false;
    if (!success.isBool()) return false;
    e.success = success.toBool();
    if (!planePoint(point, &e.point) || !pixel(pixelAt, &e.pixel)) return false;
    // Target, its step and the drawing may each be missing. Each is read into a local first, so
    // the event gets it whole or not at all.
    if (!target.isUndefined()) {
        std::string t;
        if (!text(target, &t)) return false;
        e.target = t;
    }
    if (!targetStep.isUndefined()) {
        int ts = 0;
        if (!whole(targetStep, 1, kMaxSteps, &ts)) return false;
        e.targetStep = ts;
    }
    if (!d.isUndefined()) {
        records::Drawing dr;
        if (!drawing(d, &dr)) return false;
        e.drawing = std::move(dr);
    }
    return true;
}

}  // namespace

std::optional<Statement> parseStatement(const QByteArray& line) {
    if (line.size() > qsizetype(kMaxLineBytes)) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    using L = QLatin1String;
    const auto [id, verb, actorValue, objectValue, timestamp, contextValue, r] = fields<7>(
        doc.object(), {L("id"), L("verb"), L("actor"), L("object"), L("timestamp"), L("context"), L("result")});
    Statement s;
    if (!text(id, &s.id) || s.id.empty()) return std::nullopt;
    if (!verbOf(verb.toObject().value(L("id")).toString(), &s.verb)) return std::nullopt;

    // toObject() gives an empty object for a missing or wrongly typed value, so a broken level
    // needs no test of its own: its fields come out Undefined, and text() refuses those it
    // requires.
    const auto [name, account] = fields<2>(actorValue.toObject(), {L("name"), L("account")});
    if (!text(name, &s.pupil) || !text(account.toObject().value(L("name")), &s.account)) return std::nullopt;

    const auto [objectIdValue, definitionValue] = fields<2>(objectValue.toObject(), {L("id"), L("definition")});
    std::string objectId;
    // rfind() from position 0 can match only at the start. sizeof counts the closing zero of the
    // prefix, hence the - 1 below; this works only while the prefix is a char array and not a
    // pointer.
    if (!text(objectIdValue, &objectId) || objectId.rfind(lesson::kSheetPrefix, 0) != 0) return std::nullopt;
    s.sheetId = objectId.substr(sizeof lesson::kSheetPrefix - 1);
    const auto [sheetName, definitionExtensions] = fields<2>(definitionValue.toObject(), {L("name"), L("extensions")});
    if (!text(sheetName.toObject().value(L("ru-RU")), &s.sheetName, false) ||
        !text(definitionExtensions.toObject().value(L(lesson::ext::kSheetHash)), &s.sheetHash, false))
        return std::nullopt;
    if (s.sheetName.empty()) s.sheetName = s.sheetId;

    s.at = QDateTime::fromString(timestamp.toString(), Qt::ISODateWithMs);
    if (!s.at.isValid()) return std::nullopt;

    const auto [registration, team, contextExtensions] =
        fields<3>(contextValue.toObject(), {L("registration"), L("team"), L("extensions")});
    if (!text(registration, &s.registration) || !text(team.toObject().value(L("name")), &s.pupilClass, false))
        return std::nullopt;
    const auto [computer, login, layoutValue, steps] =
        fields<4>(contextExtensions.toObject(), {L(lesson::ext::kComputer), L(lesson::ext::kAccount),
                                                 L(lesson::ext::kLayout), L(lesson::ext::kSteps)});
    if (!text(computer, &s.computer) || !text(login, &s.login)) return std::nullopt;
    std::string layout;
    if (!text(layoutValue, &layout, false)) return std::nullopt;
    // A missing layout and "A" both keep the default, A; any text other than the three letters
    // refuses the statement.
    if (layout == "B") s.layout = records::Layout::B;
    else if (layout == "C") s.layout = records::Layout::C;
    else if (!layout.empty() && layout != "A") return std::nullopt;
    if (!steps.isUndefined() && !whole(steps, 0, kMaxSteps, &s.steps)) return std::nullopt;

    // A result that is present must be an object, and an answer cannot do without one. For other
    // verbs a missing one goes to result() as an empty object, in which no field is found.
    if (!r.isUndefined() && !r.isObject()) return std::nullopt;
    if (s.verb == Statement::Answered && !r.isObject()) return std::nullopt;
    if (!result(r.toObject(), &s)) return std::nullopt;

    // Indexed by verb, so the order must be that of Statement::Verb, and a new verb needs its
    // entry in the same place. Launched and Terminated have no kind of their own here and take
    // those of Revealed and Completed.
    static constexpr lesson::Event::Kind kinds[] = {lesson::Event::Revealed,  lesson::Event::Revealed,
                                                    lesson::Event::Cleared,   lesson::Event::Answered,
                                                    lesson::Event::Completed, lesson::Event::Completed};
    s.event.kind = kinds[s.verb];
    s.event.at = s.at;
    // result() returns before it reads `success` for anything but an answer, so a completion is
    // marked here; Terminated shares the kind, but its flag is left as constructed.
    if (s.verb == Statement::Completed) s.event.success = true;
    return s;
}

}  // namespace classview
