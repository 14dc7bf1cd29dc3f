// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A recorded window under test: Краб's window with a recorder attached before
// it shows, a class's folder and a spool of its own, and the record read back.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "builtin/sheets.h"
#include "lesson/picture_chain.h"
#include "lesson/pupil.h"
#include "lesson/recorder.h"

namespace testing {

// The statements of a record file, in order; a line that is none (a cut
// one) is left out.
inline std::vector<QJsonObject> statementsIn(const QString& path) {
    QFile f(path);
    std::vector<QJsonObject> out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject()) out.push_back(doc.object());
    }
    return out;
}

inline QStringList idsIn(const QString& path) {
    QStringList ids;
    for (const QJsonObject& s : statementsIn(path)) ids << s.value(QLatin1String("id")).toString();
    return ids;
}

// A pupil at Краб with a recorder attached before the window shows.
struct RecordedWindow {
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<engine::ExerciseWindow> window;
    lesson::Recorder* recorder = nullptr;
    std::unique_ptr<lesson::Chain> chain;

    // What a test sets up before the recorder starts: the class's folder
    // (empty: DIR/class, made), and before the window shows.
    struct Setup {
        QString folder;
        std::function<void(RecordedWindow&)> beforeShow;
        bool spoolUnusable = false;  // a file where the spool's folder would be
    };

    RecordedWindow() : RecordedWindow(Setup{}) {}
    explicit RecordedWindow(const Setup& setup) {
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
        if (setup.spoolUnusable) {
            QFile blocker(dir.filePath(QStringLiteral("state")));
            if (!blocker.open(QIODevice::WriteOnly)) qWarning("cannot block the spool");
        }
        folder = setup.folder.isNull() ? dir.filePath(QStringLiteral("class")) : setup.folder;
        if (setup.folder.isNull()) QDir().mkpath(folder);
        window = std::make_unique<engine::ExerciseWindow>(builtin::krab.get());
        window->setMessageHandler([](QWidget*, const QString&, const QString&) {});
        recorder = new lesson::Recorder(*window, lesson::named(QStringLiteral("Иванов Пётр"), QStringLiteral("7б")),
                                        lesson::pictureOf(builtin::krab.file()), folder);
        chain = std::make_unique<lesson::Chain>(window->session());
        if (setup.beforeShow) setup.beforeShow(*this);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    }

    void press(QPoint px) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, px); }
    void click(const std::string& button) {
        QPushButton* b = window->button(window->session().find(button));
        QVERIFY(b && b->isVisible());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, b->geometry().center());
    }
    void reveal(int steps) {
        const auto& all = window->session().sheet().steps;
        for (int i = 0; i < steps; ++i) click(all[i].button);
    }

    // The record's statements as the folder holds them.
    std::vector<QJsonObject> statements() {
        recorder->writer().sync();
        return statementsIn(recorder->writer().recordFile());
    }
};

}  // namespace testing
