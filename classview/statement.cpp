// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/statement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "classview/reader_limits.h"
#include "lesson/vocabulary.h"

namespace classview {
namespace {

// Each reader returns false where the value is missing or not of its shape,
// and the statement is then refused whole: a half-read statement would show
// the teacher something no pupil did.

bool text(const QJsonValue& v, std::string* out, bool required = true) {
    if (v.isUndefined()) return !required;
    if (!v.isString()) return false;
    const QString s = v.toString();
    if (s.size() > kMaxNameChars) return false;
    *out = s.toStdString();
    return true;
}

bool number(const QJsonValue& v, double limit, double* out) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::fabs(d) > limit) return false;
    *out = d;
    return true;
}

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
    const uint rgb = QStringView(s).mid(1).toUInt(&ok, 16);
    if (!ok) return false;
    *out = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    return true;
}

bool equation(const QJsonValue& v, lesson::Equation* out) {
    if (!v.isObject()) return false;
    const QJsonObject o = v.toObject();
    if (!o.value(QLatin1String("text")).isString()) return false;
    out->text = o.value(QLatin1String("text")).toString().left(kMaxNameChars).toStdString();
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
    for (const QJsonValue& iv : items.toArray()) {
        if (!iv.isObject()) return false;
        const QJsonObject i = iv.toObject();
        records::Item item;
        if (!colour(i.value(QLatin1String("colour")), &item.colour)) return false;
        if (i.contains(QLatin1String("dot"))) {
            item.kind = records::Item::Dot;
            if (!planePoint(i.value(QLatin1String("dot")), &item.a) ||
                !whole(i.value(QLatin1String("radius")), 0, kMaxRadiusTwips, &item.radius))
                return false;
        } else {
            item.kind = records::Item::Segment;
            if (!planePoint(i.value(QLatin1String("from")), &item.a) ||
                !planePoint(i.value(QLatin1String("to")), &item.b))
                return false;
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

bool result(const QJsonObject& r, Statement* s) {
    const QJsonObject x = r.value(QLatin1String("extensions")).toObject();
    lesson::Event& e = s->event;
    const QJsonValue step = x.value(QLatin1String(lesson::ext::kStep));
    if (!step.isUndefined() && !whole(step, 0, kMaxSteps, &e.step)) return false;
    const QJsonValue eq = x.value(QLatin1String(lesson::ext::kEquation));
    if (!eq.isUndefined()) {
        lesson::Equation equ;
        if (!equation(eq, &equ)) return false;
        e.equation = equ;
    }
    if (s->verb == Statement::Revealed) return e.step >= 1;
    if (s->verb != Statement::Answered) return true;
    if (!text(x.value(QLatin1String(lesson::ext::kPress)), &e.press) || !pressWord(e.press)) return false;
    const QJsonValue success = r.value(QLatin1String("success"));
    if (!success.isBool()) return false;
    e.success = success.toBool();
    if (!planePoint(x.value(QLatin1String(lesson::ext::kPoint)), &e.point) ||
        !pixel(x.value(QLatin1String(lesson::ext::kPixel)), &e.pixel))
        return false;
    const QJsonValue target = x.value(QLatin1String(lesson::ext::kTarget));
    if (!target.isUndefined()) {
        std::string t;
        if (!text(target, &t)) return false;
        e.target = t;
    }
    const QJsonValue targetStep = x.value(QLatin1String(lesson::ext::kTargetStep));
    if (!targetStep.isUndefined()) {
        int ts = 0;
        if (!whole(targetStep, 1, kMaxSteps, &ts)) return false;
        e.targetStep = ts;
    }
    const QJsonValue d = x.value(QLatin1String(lesson::ext::kDrawing));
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
    const QJsonObject o = doc.object();
    Statement s;
    if (!text(o.value(QLatin1String("id")), &s.id) || s.id.empty()) return std::nullopt;
    if (!verbOf(o.value(QLatin1String("verb")).toObject().value(QLatin1String("id")).toString(), &s.verb))
        return std::nullopt;

    const QJsonObject actor = o.value(QLatin1String("actor")).toObject();
    if (!text(actor.value(QLatin1String("name")), &s.pupil) ||
        !text(actor.value(QLatin1String("account")).toObject().value(QLatin1String("name")), &s.account))
        return std::nullopt;

    const QJsonObject object = o.value(QLatin1String("object")).toObject();
    std::string objectId;
    if (!text(object.value(QLatin1String("id")), &objectId) || objectId.rfind(lesson::kSheetPrefix, 0) != 0)
        return std::nullopt;
    s.sheetId = objectId.substr(sizeof lesson::kSheetPrefix - 1);
    const QJsonObject definition = object.value(QLatin1String("definition")).toObject();
    if (!text(definition.value(QLatin1String("name")).toObject().value(QLatin1String("ru-RU")), &s.sheetName, false) ||
        !text(definition.value(QLatin1String("extensions")).toObject().value(QLatin1String(lesson::ext::kSheetHash)),
              &s.sheetHash, false))
        return std::nullopt;
    if (s.sheetName.empty()) s.sheetName = s.sheetId;

    s.at = QDateTime::fromString(o.value(QLatin1String("timestamp")).toString(), Qt::ISODateWithMs);
    if (!s.at.isValid()) return std::nullopt;

    const QJsonObject context = o.value(QLatin1String("context")).toObject();
    if (!text(context.value(QLatin1String("registration")), &s.registration) ||
        !text(context.value(QLatin1String("team")).toObject().value(QLatin1String("name")), &s.pupilClass, false))
        return std::nullopt;
    const QJsonObject cx = context.value(QLatin1String("extensions")).toObject();
    if (!text(cx.value(QLatin1String(lesson::ext::kComputer)), &s.computer) ||
        !text(cx.value(QLatin1String(lesson::ext::kAccount)), &s.login))
        return std::nullopt;
    std::string layout;
    if (!text(cx.value(QLatin1String(lesson::ext::kLayout)), &layout, false)) return std::nullopt;
    if (layout == "B") s.layout = records::Layout::B;
    else if (layout == "C") s.layout = records::Layout::C;
    else if (!layout.empty() && layout != "A") return std::nullopt;
    const QJsonValue steps = cx.value(QLatin1String(lesson::ext::kSteps));
    if (!steps.isUndefined() && !whole(steps, 0, kMaxSteps, &s.steps)) return std::nullopt;

    const QJsonValue r = o.value(QLatin1String("result"));
    if (!r.isUndefined() && !r.isObject()) return std::nullopt;
    if (s.verb == Statement::Answered && !r.isObject()) return std::nullopt;
    if (!result(r.toObject(), &s)) return std::nullopt;

    static constexpr lesson::Event::Kind kinds[] = {lesson::Event::Revealed,  lesson::Event::Revealed,
                                                    lesson::Event::Cleared,   lesson::Event::Answered,
                                                    lesson::Event::Completed, lesson::Event::Completed};
    s.event.kind = kinds[s.verb];
    s.event.at = s.at;
    if (s.verb == Statement::Completed) s.event.success = true;
    return s;
}

}  // namespace classview
