// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The corrected editions: one beside every built-in sheet the check finds
// fault with, none beside the others; each passes the check, draws what its
// original draws in the same colours, keeps its headings, and is what
// make-editions writes from the original today.
#include <QFile>
#include <QGuiApplication>
#include <QtTest>
#include <algorithm>
#include <set>
#include <tuple>

#include "builtin/sheets.h"
#include "check/check.h"
#include "maker/edition.h"

namespace {

bool hasFindings(const records::Sheet& sheet) {
    const auto all = check::check(sheet);
    return std::any_of(all.begin(), all.end(), [](const check::Finding& f) { return !f.note; });
}

// What a sheet's targets and steps draw, as a set: a segment with its ends
// in either order and its colour, a dot with its radius, outline and fill.
using Drawn = std::tuple<int, double, double, double, double, int, unsigned, unsigned>;
std::set<Drawn> drawnBy(const records::Sheet& sheet) {
    std::set<Drawn> out;
    auto rgb = [](records::Rgb c) { return (unsigned(c.r) << 16) | (unsigned(c.g) << 8) | unsigned(c.b); };
    std::vector<const records::Drawing*> drawings;
    for (const records::Target& t : sheet.targets) drawings.push_back(&t.drawing);
    for (const records::Step& s : sheet.steps)
        if (s.drawing) drawings.push_back(&*s.drawing);
    for (const records::Drawing* d : drawings)
        for (const records::Item& i : d->items) {
            if (i.kind == records::Item::Segment) {
                // minmax answers with references: to these ends, not to temporaries.
                const std::pair from(i.a.x, i.a.y), to(i.b.x, i.b.y);
                const auto [a, b] = std::minmax(from, to);
                out.emplace(0, a.first, a.second, b.first, b.second, 0, rgb(i.colour), 0u);
            } else {
                out.emplace(1, i.a.x, i.a.y, 0.0, 0.0, i.radius, rgb(i.colour), rgb(d->fill));
            }
        }
    return out;
}

std::multiset<std::string> headingsOf(const records::Sheet& sheet) {
    std::multiset<std::string> out;
    for (const records::StaticLabel& l : sheet.labels)
        if (l.kind == records::StaticLabel::Heading) out.insert(l.caption);
    return out;
}

QString name(const records::Sheet& s) { return QString::fromStdString(s.alias); }

QString describe(const std::vector<Drawn>& items) {
    QStringList out;
    for (const auto& [kind, x1, y1, x2, y2, radius, colour, fill] : items)
        out << (kind == 0 ? QStringLiteral("segment (%1, %2) to (%3, %4) #%5")
                                .arg(x1)
                                .arg(y1)
                                .arg(x2)
                                .arg(y2)
                                .arg(colour, 6, 16, QLatin1Char('0'))
                          : QStringLiteral("dot (%1, %2) r %3 #%4 fill #%5")
                                .arg(x1)
                                .arg(y1)
                                .arg(radius)
                                .arg(colour, 6, 16, QLatin1Char('0'))
                                .arg(fill, 6, 16, QLatin1Char('0')));
    return out.join(QStringLiteral("; "));
}

}  // namespace

class SheetsEditions : public QObject {
    Q_OBJECT

private slots:
    void oneBesideEverySheetWithMistakes() {
        int editions = 0;
        for (const char* alias : builtin::kAliases) {
            const records::Sheet& original = builtin::find(alias)->sheet;
            const sheetfile::SheetFile* edition = builtin::edition(alias);
            QVERIFY2((edition != nullptr) == hasFindings(original), alias);
            if (!edition) continue;
            ++editions;
            QCOMPARE(edition->sheet.alias, original.alias + "-fixed");
            QCOMPARE(edition->sheet.program, original.program + " (исправлено)");
            QCOMPARE(builtin::find(edition->sheet.program), edition);
            QCOMPARE(builtin::find(edition->sheet.alias), edition);
        }
        QCOMPARE(editions, 6);
    }

    void passTheCheck() {
        for (const char* alias : builtin::kEditions)
            for (const check::Finding& f : check::check(builtin::edition(alias)->sheet))
                QVERIFY2(f.note, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(alias), f.text)));
    }

    // The editions, and what the same making gives for the three sheets
    // without mistakes (Краб's eyes and Поросенок's dots have rings of
    // their own colour).
    void drawTheSamePicture() {
        for (const char* alias : builtin::kAliases) {
            const records::Sheet& original = builtin::find(alias)->sheet;
            QString error;
            const std::optional<records::Sheet> made = maker::correctedEdition(original, &error);
            QVERIFY2(made, qPrintable(error));
            const records::Sheet& edition = builtin::edition(alias) ? builtin::edition(alias)->sheet : *made;
            const std::set<Drawn> was = drawnBy(original), is = drawnBy(edition);
            std::vector<Drawn> lost, added;
            std::set_difference(was.begin(), was.end(), is.begin(), is.end(), std::back_inserter(lost));
            std::set_difference(is.begin(), is.end(), was.begin(), was.end(), std::back_inserter(added));
            QVERIFY2(lost.empty() && added.empty(),
                     qPrintable(
                         QStringLiteral("%1: lost %2; added %3").arg(name(original), describe(lost), describe(added))));
            // Вельмор's "Глаз" stands over "(-11;0)", a point no target of it
            // draws: with no eye to name, the heading goes too.
            std::multiset<std::string> headings = headingsOf(original);
            if (original.alias == "velmor") headings.erase(headings.find("Глаз"));
            QVERIFY2(headingsOf(edition) == headings, qPrintable(name(original) + QStringLiteral(": headings differ")));
            QCOMPARE(edition.layout, original.layout);
            QCOMPARE(edition.caption, original.caption);
        }
    }

    // Kept in sheets/, so that a teacher reads them as any sheet; made
    // from the originals, so that they never drift from them.
    void areWhatMakeEditionsWrites() {
        for (const char* alias : builtin::kEditions) {
            const records::Sheet& original = builtin::find(alias)->sheet;
            const QString path =
                QStringLiteral(EX_SOURCE_DIR "/sheets/%1-fixed.tochkograf.toml").arg(QLatin1String(alias));
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
            QString error;
            const auto made = maker::correctedEditionFile(original, &error);
            QVERIFY2(made, qPrintable(error));
            QVERIFY2(f.readAll().toStdString() == *made,
                     qPrintable(path + QStringLiteral(" differs from what make-editions writes: "
                                                      "cmake --build build --target editions")));
        }
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    SheetsEditions t;
    return QTest::qExec(&t, argc, argv);
}

#include "sheets_editions_test.moc"
