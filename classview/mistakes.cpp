// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classview/mistakes.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#include "classview/reader.h"
#include "lesson/vocabulary.h"
#include "worksheet/printed_russian.h"

namespace classview {
namespace {

// Compares grid nodes rather than raw coordinates, so a press at (2.8, 4.1) is at an end point (3,
// 4). A missing end point matches nothing.
bool at(records::PlanePoint p, const std::optional<records::PlanePoint>& end) {
    return end && nodeOf(p) == nodeOf(*end);
}

// The nodes of the end points of the steps besides each step, found once a
// step: a press is looked up among them, and a class makes thousands.
class OtherEnds {
public:
    explicit OtherEnds(const Equations& equations) : equations_(equations) {}
    const std::vector<Node>& besides(int step) {
        // try_emplace puts an empty list in only for a step not seen before, and `added` tells
        // whether it must be filled. A std::map never moves its elements, so a returned reference
        // survives later calls for other steps.
        auto [it, added] = cache_.try_emplace(step);
        if (added) {
            std::vector<Node>& nodes = it->second;
            for (const auto& [s, e] : equations_) {
                if (s == step) continue;
                if (e.from) nodes.push_back(nodeOf(*e.from));
                if (e.to) nodes.push_back(nodeOf(*e.to));
            }
            // Node has equality but no order, so the sort needs its own; std::unique then drops
            // the repeats, which it finds only when they stand side by side.
            const auto before = [](Node a, Node b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
            std::sort(nodes.begin(), nodes.end(), before);
            nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        }
        return it->second;
    }

private:
    // A reference, not a copy: the equations must outlive this object, and must not change once a
    // step's list is cached, as the list is not built again.
    const Equations& equations_;
    std::map<int, std::vector<Node>> cache_;
};

// The order of the tests decides where several fit. With the target at (3, 2), a press at (2, 3)
// is both the swapped point and a diagonal neighbour, and counts as Swapped; with the target at
// (3, -3), a press at (-3, 3) is Swapped rather than BothSigns.
Mistake classifyAt(Node g, const std::optional<lesson::Equation>& equation, const std::vector<Node>& others) {
    if (equation && equation->to) {
        const Node t = nodeOf(*equation->to);
        // The conditions on t here and below keep out changes that give the target back: swapping
        // (3, 3), or changing the sign of x in (0, 3), moves nothing.
        if (t.x != t.y && g == Node{t.y, t.x}) return Mistake::Swapped;
        if (t.x != 0 && g == Node{-t.x, t.y}) return Mistake::SignX;
        if (t.y != 0 && g == Node{t.x, -t.y}) return Mistake::SignY;
        if (t.x != 0 && t.y != 0 && g == Node{-t.x, -t.y}) return Mistake::BothSigns;
        if (equation->from && g == nodeOf(*equation->from) && g != t) return Mistake::OtherEnd;
        // The larger of the two distances is 1 for the eight nodes around the target, diagonals
        // included, and 0 for the target itself.
        if (std::max(std::labs(g.x - t.x), std::labs(g.y - t.y)) == 1) return Mistake::Neighbour;
    }
    // Reached without a known target too, so a press made before any equation can still be
    // OtherStep or Elsewhere, but nothing else.
    if (std::find(others.begin(), others.end(), g) != others.end()) return Mistake::OtherStep;
    return Mistake::Elsewhere;
}

}  // namespace

// lround takes halves away from zero, 2.5 to 3 and -2.5 to -3, so points mirrored in an axis land
// on mirrored nodes, as the sign tests need.
Node nodeOf(records::PlanePoint p) { return {std::lround(p.x), std::lround(p.y)}; }

Mistake classify(records::PlanePoint press, const std::optional<lesson::Equation>& equation,
                 const std::vector<records::PlanePoint>& others) {
    std::vector<Node> nodes;
    for (const records::PlanePoint& o : others) nodes.push_back(nodeOf(o));
    return classifyAt(nodeOf(press), equation, nodes);
}

bool isMistake(const lesson::Event& e) {
    // Without an equation there is no point to compare with, so an answered press that missed the
    // target then counts as a mistake.
    if (e.kind != lesson::Event::Answered || e.press == lesson::press::kTarget) return false;
    // The right point, swallowed by a grid line or a label, or reaching
    // another step's target that lies over it: no mistake of the pupil's.
    // Anywhere else it is one, on a target too: the step's start point,
    // drawn already by the step before, draws nothing new when pressed
    // again, and is the commonest other end.
    return !at(e.point, e.equation ? e.equation->to : std::nullopt);
}

namespace {

// A null `account` takes the whole class. The first equation revealed for a step, in the order of
// the records, is kept; later ones for the same step are ignored.
Equations revealed(const std::vector<Record>& records, const std::string& sheetId, const std::string* account) {
    Equations out;
    for (const Record& r : records) {
        if (!r.read || implausible(r) || r.attempt.sheetId != sheetId || (account && r.attempt.account != *account))
            continue;
        for (const lesson::Event& e : r.attempt.events)
            if (e.kind == lesson::Event::Revealed && e.equation && !out.count(e.step)) out.emplace(e.step, *e.equation);
    }
    return out;
}

}  // namespace

Equations equationsOf(const std::vector<Record>& records, const std::string& sheetId) {
    return revealed(records, sheetId, nullptr);
}

Equations pupilEquations(const std::vector<Record>& records, const std::string& sheetId, const std::string& account) {
    return revealed(records, sheetId, &account);
}

// The target comes from the event's own equation; `equations` serves only to find the end points
// of other steps, so it should cover the picture the attempt belongs to.
std::array<int, kMistakeKinds> attemptMistakes(const lesson::Attempt& attempt, const Equations& equations) {
    std::array<int, kMistakeKinds> counts{};
    OtherEnds others(equations);
    for (const lesson::Event& e : attempt.events)
        if (isMistake(e)) ++counts[int(classifyAt(nodeOf(e.point), e.equation, others.besides(e.step)))];
    return counts;
}

// Works in two passes: the first finds the pictures, taking name and layout from the first
// readable record of each; the second goes through the records once per picture. A picture without
// mistakes is still returned, with no steps.
std::vector<PictureMistakes> classMistakes(const std::vector<Record>& records) {
    std::map<std::string, PictureMistakes> pictures;
    for (const Record& r : records)
        if (r.read && !pictures.count(r.attempt.sheetId)) {
            PictureMistakes& p = pictures[r.attempt.sheetId];
            p.sheetId = r.attempt.sheetId;
            p.sheetName = r.attempt.sheetName;
            p.layout = r.attempt.layout;
            p.equations = equationsOf(records, p.sheetId);
        }
    std::vector<PictureMistakes> out;
    for (auto& [id, picture] : pictures) {
        std::map<std::string, int> reached;  // pupil: the last step revealed
        std::map<int, StepMistakes> steps;
        std::map<int, std::array<std::set<std::string>, kMistakeKinds>> who;
        // The pointer is there because OtherEnds holds a reference and cannot be made empty, while
        // try_emplace below first makes an empty pair.
        std::map<std::string, std::pair<Equations, std::unique_ptr<OtherEnds>>> pupils;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const Record& r = records[i];
            if (!r.read || implausible(r) || r.attempt.sheetId != id) continue;
            // pupilEquations scans all the records, so it runs once per account and picture,
            // however many attempts the pupil made.
            auto [pupil, added] = pupils.try_emplace(r.attempt.account);
            if (added) {
                pupil->second.first = pupilEquations(records, id, r.attempt.account);
                // Refers to the equations stored beside it in the map's element, which stays at
                // its address as more pupils are added.
                pupil->second.second = std::make_unique<OtherEnds>(pupil->second.first);
            }
            OtherEnds& others = *pupil->second.second;
            // Starts at 0 for a new account, so a pupil who revealed nothing is still listed, and
            // the highest step over all of the pupil's attempts is kept.
            int& last = reached[r.attempt.account];
            for (const lesson::Event& e : r.attempt.events) {
                if (e.kind == lesson::Event::Revealed) last = std::max(last, e.step);
                if (!isMistake(e)) continue;
                const Mistake kind = classifyAt(nodeOf(e.point), e.equation, others.besides(e.step));
                StepMistakes& s = steps[e.step];
                s.step = e.step;
                // The step shows the first equation met among its mistakes, while a press keeps
                // the end point it was itself measured against, which may differ between pupils.
                if (!s.equation) s.equation = e.equation;
                ++s.presses[int(kind)];
                s.all.push_back({e.point, kind, e.equation ? e.equation->to : std::nullopt, i});
                // A set of accounts, so repeats count once: four swapped presses by one pupil add
                // 4 to `presses` but 1 to `pupilsWith`.
                who[e.step][int(kind)].insert(r.attempt.account);
            }
        }
        for (auto& [n, s] : steps) {
            // Reaching a step implies reaching those before it: a pupil whose last step is 5
            // counts for step 3 but not for step 6.
            for (const auto& [pupil, last] : reached) s.pupils += last >= n ? 1 : 0;
            for (int k = 0; k < kMistakeKinds; ++k) s.pupilsWith[k] = int(who[n][k].size());
            // Before Start nobody has reached a step: those who pressed count.
            s.pupils = std::max(s.pupils, *std::max_element(s.pupilsWith.begin(), s.pupilsWith.end()));
            picture.steps.push_back(std::move(s));
        }
        out.push_back(std::move(picture));
    }
    // The map ran in the order of the sheet ids; the order of names for people to read, under the
    // locale's rules, is made only here.
    std::sort(out.begin(), out.end(), [](const PictureMistakes& a, const PictureMistakes& b) {
        return QString::fromStdString(a.sheetName).localeAwareCompare(QString::fromStdString(b.sheetName)) < 0;
    });
    return out;
}

namespace {

// The words of the window (the translators installed for the locale) or of
// the printed page (its Russian, whatever the locale).
QString say(const char* source, const worksheet::PrintedRussian* paper) {
    // `source` is a variable here, so the translation tools cannot collect the text from this
    // call; callers mark their literals with QT_TRANSLATE_NOOP, in the same "classview" context.
    return paper ? paper->translate("classview", source) : QCoreApplication::translate("classview", source);
}

const char* nameOf(Mistake kind) {
    switch (kind) {
    case Mistake::Swapped: return QT_TRANSLATE_NOOP("classview", "x and y swapped");
    case Mistake::SignX: return QT_TRANSLATE_NOOP("classview", "sign of x");
    case Mistake::SignY: return QT_TRANSLATE_NOOP("classview", "sign of y");
    case Mistake::BothSigns: return QT_TRANSLATE_NOOP("classview", "both signs");
    case Mistake::OtherEnd: return QT_TRANSLATE_NOOP("classview", "other end");
    case Mistake::Neighbour: return QT_TRANSLATE_NOOP("classview", "next point");
    case Mistake::OtherStep: return QT_TRANSLATE_NOOP("classview", "point of another step");
    // Leaves the switch for the return below. With no default label, compilers can warn when a new
    // kind is added without its words.
    case Mistake::Elsewhere: break;
    }
    return QT_TRANSLATE_NOOP("classview", "elsewhere");
}

const char* whatPupilsDid(Mistake kind) {
    switch (kind) {
    case Mistake::Swapped: return QT_TRANSLATE_NOOP("classview", "swapped x and y");
    case Mistake::SignX: return QT_TRANSLATE_NOOP("classview", "got the sign of x wrong");
    case Mistake::SignY: return QT_TRANSLATE_NOOP("classview", "got the sign of y wrong");
    case Mistake::BothSigns: return QT_TRANSLATE_NOOP("classview", "got both signs wrong");
    case Mistake::OtherEnd: return QT_TRANSLATE_NOOP("classview", "pressed the segment's other end");
    case Mistake::Neighbour: return QT_TRANSLATE_NOOP("classview", "pressed a point next to the right one");
    case Mistake::OtherStep: return QT_TRANSLATE_NOOP("classview", "pressed a point of another step");
    case Mistake::Elsewhere: break;
    }
    return QT_TRANSLATE_NOOP("classview", "pressed elsewhere");
}

}  // namespace

QString mistakeName(Mistake kind, const worksheet::PrintedRussian* paper) { return say(nameOf(kind), paper); }

// With 24 pupils at step 7, of whom 9 swapped and 2 pressed a neighbour, this gives "Step 7: 9 of
// 24 swapped x and y; 2 of 24 pressed a point next to the right one". A pupil who made both kinds
// is counted in both parts.
QString summary(const StepMistakes& step, const worksheet::PrintedRussian* paper) {
    std::vector<Mistake> kinds;
    for (Mistake k : kAllMistakes)
        if (step.pupilsWith[int(k)] > 0) kinds.push_back(k);
    // Being stable, the sort leaves kinds with equal counts in the order of kAllMistakes, so the
    // same figures always give the same sentence.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [&](Mistake a, Mistake b) { return step.pupilsWith[int(a)] > step.pupilsWith[int(b)]; });
    QStringList parts;
    for (Mistake k : kinds)
        parts << say(QT_TRANSLATE_NOOP("classview", "%1 of %2 %3"), paper)
                     .arg(step.pupilsWith[int(k)])
                     .arg(step.pupils)
                     .arg(say(whatPupilsDid(k), paper));
    const QString all = parts.join(QStringLiteral("; "));
    if (step.step == 0) return say(QT_TRANSLATE_NOOP("classview", "Before Start: %1"), paper).arg(all);
    return say(QT_TRANSLATE_NOOP("classview", "Step %1: %2"), paper).arg(step.step).arg(all);
}

}  // namespace classview
