// A window under test: presses go through the window's own event path, as
// a pupil's would, and the message box is recorded instead of shown.
#pragma once

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "engine/plane.h"
#include "engine/window.h"
#include "sheets/sheets.h"

namespace testing {

struct Message {
    QString title;
    QString text;
};

class Harness {
public:
    explicit Harness(const ex::Sheet& sheet) : window(std::make_unique<ex::ExerciseWindow>(sheet)) {
        window->setMessageHandler([this](QWidget*, const QString& title, const QString& text) {
            messages.push_back({title, text});
        });
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    }

    const ex::Session& session() const { return window->session(); }
    const ex::Sheet& sheet() const { return session().sheet(); }

    // A press of the pupil at a window position in twips.
    void press(ex::TwipPoint t, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint px(ex::pixelOf(t.x), ex::pixelOf(t.y));
        QTest::mouseClick(window->windowHandle(), button, {}, px);
    }
    // A press on a point of the plane, in plane units.
    void pressPoint(ex::PlanePoint p, Qt::MouseButton button = Qt::LeftButton) {
        press(twips(p), button);
    }
    ex::TwipPoint twips(ex::PlanePoint p) const {
        const ex::TwipPointF t = ex::toTwips(sheet().layout, p);
        return {static_cast<int>(t.x), static_cast<int>(t.y)};
    }

    // A click on a button widget by its control name, through the window.
    void clickButton(const char* name) {
        QPushButton* b = button(name);
        QVERIFY2(b, name);
        QVERIFY2(b->isVisible(), name);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          b->geometry().center());
    }
    QPushButton* button(const char* name) const {
        const int i = session().find(name);
        return i < 0 ? nullptr : window->button(i);
    }
    bool shown(const char* name) const {
        const int i = session().find(name);
        return i >= 0 && session().shown(i);
    }

    ex::Rgb pixel(ex::TwipPoint t) const { return session().canvas().pixel(t); }
    ex::Rgb pixelAt(ex::PlanePoint p) const { return pixel(twips(p)); }
    const QImage& image() const { return session().canvas().image(); }

    // The window's own pixels, as painted, captions included.
    QImage grab() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<ex::ExerciseWindow> window;
    std::vector<Message> messages;
};

inline const ex::Sheet* sheetByAlias(const QString& alias) {
    for (const ex::Sheet* s : sheets::all())
        if (alias == QLatin1String(s->alias)) return s;
    return nullptr;
}

}  // namespace testing

namespace ex {
inline char* toString(const Rgb& c) {
    return QTest::toString(QStringLiteral("Rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
}
}  // namespace ex
