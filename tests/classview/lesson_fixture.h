// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson as a class makes it, for the class view's tests, its pictures
// and its benchmark: pupils drawing a sheet's picture target by target,
// with now and then a mistake of each kind, some finished, some still at
// it. Deterministic for a seed.
#pragma once

#include <QRandomGenerator>
#include <cstdio>

#include "records/exercise.h"
#include "tests/classview/records.h"

namespace fixture {

inline QString hex(ex::Rgb c) { return QString::asprintf("#%02x%02x%02x", c.r, c.g, c.b); }

inline QJsonObject drawingJson(const ex::Drawing& d) {
    QJsonArray items;
    for (const ex::Item& i : d.items) {
        if (i.kind == ex::Item::Segment)
            items.append(QJsonObject{{"from", xy({i.a.x, i.a.y})}, {"to", xy({i.b.x, i.b.y})}, {"colour", hex(i.colour)}});
        else
            items.append(QJsonObject{{"dot", xy({i.a.x, i.a.y})}, {"radius", i.radius}, {"colour", hex(i.colour)}});
    }
    return {{"fill", hex(d.fill)}, {"items", items}};
}

// The chain a pupil follows: each target that draws a segment is a step
// from that segment's start to its end, the target's point.
struct Chain {
    struct Link {
        Eq eq;
        const ex::Target* target;
    };
    std::vector<Link> links;
};

inline Chain chainOf(const ex::Sheet& sheet) {
    Chain c;
    for (const ex::Target& t : sheet.targets)
        for (const ex::Item& i : t.drawing.items)
            if (i.kind == ex::Item::Segment) {
                const int step = int(c.links.size()) + 1;
                c.links.push_back({Eq{QStringLiteral("Шаг %1: (%2; %3)").arg(step).arg(i.b.x).arg(i.b.y),
                                      Point{i.a.x, i.a.y}, Point{i.b.x, i.b.y}},
                                   &t});
                break;
            }
    return c;
}

struct LessonOptions {
    int pupils = 12;
    int statements = 0;        // at most this many a pupil; 0: as far as each pupil gets
    quint32 seed = 1;
    int mistakesIn = 6;        // a mistake before about one press in this many
    int startMinute = 0;       // of 10:00 on the day
};

// Writes one attempt a pupil, into folder/YYYY-MM-DD; returns the attempts.
inline std::vector<Attempt> writeLesson(const QString& folder, QDate day, const ex::Sheet& sheet,
                                        const LessonOptions& o) {
    static const char* const names[] = {"Иванов Пётр", "Смирнова Анна", "Кузнецов Илья", "Попова Мария",
                                        "Васильев Егор", "Петрова Софья", "Соколов Артём", "Михайлова Ева",
                                        "Новиков Лев", "Фёдорова Алиса", "Морозов Марк", "Волкова Вера",
                                        "Алексеев Дима", "Лебедева Зоя", "Семёнов Глеб"};
    const Chain chain = chainOf(sheet);
    const int steps = int(chain.links.size());
    QRandomGenerator rng(o.seed);
    std::vector<Attempt> out;
    const QString alias = QString::fromStdString(sheet.alias);
    const QString name = QString::fromStdString(sheet.program);
    const QString layout = sheet.layout == ex::Layout::A ? "A" : sheet.layout == ex::Layout::B ? "B" : "C";
    for (int p = 0; p < o.pupils; ++p) {
        const int n = int(std::size(names));
        Pupil pupil{QString::fromUtf8(names[p % n]) + (p >= n ? QStringLiteral(" %1").arg(p / n + 1) : QString()),
                    p % 3 == 2 ? QStringLiteral("7а") : QStringLiteral("7б"), QStringLiteral("pc%1").arg(p + 1, 2, 10, QChar('0')),
                    QStringLiteral("pupil%1").arg(p + 1, 2, 10, QChar('0'))};
        QDateTime t(day, QTime(10, 0).addSecs(60 * o.startMinute + 7 * p), Qt::OffsetFromUTC, 3 * 3600);
        Attempt a(folder, t, pupil, alias, name, steps, layout);
        a.launched(t);
        int written = 1;
        auto room = [&] { return o.statements == 0 || written < o.statements; };
        // How far each pupil gets: the first ones finish.
        const int reach = o.statements ? steps : (p < o.pupils / 3 ? steps : int(rng.bounded(steps + 1)));
        for (int s = 0; s < reach && room(); ++s) {
            const Eq& eq = chain.links[std::size_t(s)].eq;
            t = t.addSecs(2);
            a.revealed(t, s + 1, eq);
            ++written;
            const Point to = *eq.to;
            if (o.mistakesIn > 0 && rng.bounded(o.mistakesIn) == 0 && room()) {
                const Point wrong[] = {{to.y, to.x}, {-to.x, to.y}, {to.x, -to.y}, {-to.x, -to.y}, *eq.from,
                                       {to.x + 1, to.y}, {to.x - 1, to.y + 1}, {0.4, 0.3}};
                const char* how[] = {lesson::press::kMisplaced, lesson::press::kGrid, lesson::press::kMisplaced};
                t = t.addSecs(3);
                a.answered(t, how[rng.bounded(3)], wrong[rng.bounded(int(std::size(wrong)))], s + 1, eq);
                ++written;
            }
            if (!room()) break;
            t = t.addSecs(4 + int(rng.bounded(6)));
            a.answered(t, lesson::press::kTarget, to, s + 1, eq, s + 1, drawingJson(chain.links[std::size_t(s)].target->drawing));
            ++written;
        }
        while (room() && o.statements) {   // fill up to the count asked
            t = t.addSecs(1);
            a.answered(t, lesson::press::kMisplaced, {1, 1}, steps, chain.links.back().eq);
            ++written;
        }
        if (reach == steps && !o.statements) {
            a.completed(t.addSecs(1));
            if (p % 2 == 0) a.terminated(t.addSecs(30));
        }
        out.push_back(std::move(a));
    }
    return out;
}

}  // namespace fixture
