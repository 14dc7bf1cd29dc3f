// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts a screen reader speaks are Russian, as the window's own message
// is: the nine programs load no translations, and a pupil hears what the
// window shows.
#include "engine/window_access.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

#include "engine/plane.h"
#include "engine/window.h"
#include "engine/window_texts.h"

namespace engine {
namespace {

// Stand-ins for what the window paints, so that Qt's accessibility can name
// them: the plane, and the voice of the announcements.
// Each with a meta-object of its own, as the window has, for Qt 6.8 to ask
// the factory for its interface.
class PlaneObject : public QObject {
    Q_OBJECT

public:
    // The window is the QObject parent, so it owns this object and owner() can find its way back.
    // The object name is the key that interfaceOf() passes to part(), so the two strings must stay
    // the same.
    explicit PlaneObject(ExerciseWindow* window) : QObject(window) { setObjectName(QStringLiteral("plane")); }
};

// Holds the latest announcement. AnnouncerAccessible::content() and lastAnnouncement() both read
// it from here, so the spoken text and the readable text have one source.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(ExerciseWindow* window) : QObject(window) { setObjectName(QStringLiteral("announcer")); }
    const QString& text() const { return text_; }
    // The text is stored before the check for an active accessibility client, so
    // lastAnnouncement() gives the latest one even when nobody listens.
    void say(const QString& text) {
        // Copied before text_ is overwritten, because the event used before Qt 6.8 carries both
        // the old and the new text. The other branch has no use for it.
        [[maybe_unused]] const QString old = text_;
        text_ = text;
        if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Spoken once, politely, whatever has the focus.
        QAccessibleAnnouncementEvent announced(this, text_);
        QAccessible::updateAccessibility(&announced);
#else
        // Before 6.8 a screen reader speaks the status bar's new text.
        QAccessibleTextUpdateEvent update(this, 0, old, text_);
        QAccessible::updateAccessibility(&update);
#endif
        // Either way the status bar keeps the last one, to be read again.
        QAccessibleEvent name(this, QAccessible::NameChanged);
        // The accessible name of the announcer is this very text, so a client that asks again
        // after this event gets the new one.
        QAccessible::updateAccessibility(&name);
    }

private:
    QString text_;
};

// Looks among direct children only, so an object of the same name deeper in the tree is not taken.
// The result is null both when nothing has the name and when the object found is not a T; with T
// as QObject any type will do.
template<typename T> T* part(const ExerciseWindow& window, const char* name) {
    return dynamic_cast<T*>(window.findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
}

// Pixels of the window on the screen.
QRect global(const QWidget* w, const QRect& r) { return w ? QRect(w->mapToGlobal(r.topLeft()), r.size()) : QRect(); }

QRect pixels(const records::TwipRect& r) {
    return QRect(records::pixelOf(r.left), records::pixelOf(r.top), records::pixelOf(r.width),
                 records::pixelOf(r.height));
}

// A text that cannot be edited or selected: what a label or the
// announcement says.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    // The other text methods work from this one and call it afresh, so a changed text needs no
    // copy here to be refreshed.
    virtual QString content() const = 0;

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Takes any range a client may pass. For a text of 5 characters, (2, -1) gives the last three,
    // (-3, 9) gives all five, and (4, 2) gives an empty string.
    QString text(int start, int end) const override {
        const QString all = content();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        // A negative end means the end of the text. The start is clamped first because it is the
        // lower bound here: std::clamp needs its lower bound to be no greater than its upper one.
        end = end < 0 ? static_cast<int>(all.size()) : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(content().size()); }
    // No geometry of single characters is offered: the rectangle is empty, and offsetAtPoint()
    // answers -1 for no character.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
};

// A shown label's caption, or the closing message (control -1).
class LabelAccessible : public QAccessibleInterface, public ReadOnlyText {
public:
    LabelAccessible(ExerciseWindow* window, int control) : window_(window), control_(control) {}

    QString content() const override {
        if (!window_) return {};
        const Session& s = window_->session();
        // The sheet's closing message is optional, so it is tested before it is read; without one
        // the text is empty.
        if (control_ < 0) return s.sheet().closing ? QString::fromStdString(s.sheet().closing->caption) : QString();
        return QString::fromStdString(s.controls()[control_].caption);
    }
    // Turns false once the window is destroyed, since the QPointer then becomes null. A client may
    // still hold the interface at that time.
    bool isValid() const override { return window_; }
    // A label is painted, with no QObject behind it. That is why WindowAccessible registers this
    // interface itself and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? content() : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!window_) return {};
        const Session& s = window_->session();
        // For control -1 the sheet must have a closing message. The window's tree asks for that
        // entry only while closingShown() is true.
        const records::TwipRect r = control_ < 0 ? closingRect(*s.sheet().closing) : s.controls()[control_].rect;
        return global(window_, pixels(r));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast must come before the conversion to void*: the class has two bases, and a bare
        // this would give the address of the object rather than of its text interface.
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

private:
    QPointer<ExerciseWindow> window_;
    int control_;
};

// Null when the parent is not an ExerciseWindow. That includes the time when the base class
// destructor deletes the children, as the parent is by then no longer an ExerciseWindow to
// dynamic_cast; callers therefore test the result.
ExerciseWindow* owner(const QObject* o) { return o ? dynamic_cast<ExerciseWindow*>(o->parent()) : nullptr; }

// A part of the window that a QObject stands for.
class PartAccessible : public QAccessibleObject {
public:
    PartAccessible(QObject* o, QAccessible::Role role) : QAccessibleObject(o), role_(role) {}
    QWindow* window() const override {
        const ExerciseWindow* w = owner(object());
        return w ? w->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner(object())); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QAccessible::Role role_;
};

class PlaneAccessible : public PartAccessible {
public:
    explicit PlaneAccessible(QObject* o) : PartAccessible(o, QAccessible::Graphic) {}
    // The description is worked out on request from the cursor's present place, so the cursor
    // follower in makeAccessible() need only say that it has changed, not pass a text.
    QString text(QAccessible::Text t) const override {
        const ExerciseWindow* w = owner(object());
        if (!w) return {};
        if (t == QAccessible::Name) return planeName();
        if (t == QAccessible::Description) return planeDescription(*w);
        return {};
    }
    QRect rect() const override {
        const ExerciseWindow* w = owner(object());
        if (!w) return {};
        const PlaneGeometry& g = planeGeometry(w->session().sheet().layout);
        // The geometry holds edges while a TwipRect holds a size, hence the subtractions: a left
        // edge of 300 and a right edge of 1500 give a width of 1200 twips.
        return global(w, pixels({g.left, g.top, g.right - g.left, g.bottom - g.top}));
    }
};

class AnnouncerAccessible : public PartAccessible, public ReadOnlyText {
public:
    explicit AnnouncerAccessible(QObject* o) : PartAccessible(o, QAccessible::StatusBar) {}
    QString content() const override {
        const auto* a = dynamic_cast<const Announcer*>(object());
        return a ? a->text() : QString();
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? content() : QString(); }
    QRect rect() const override {
        const ExerciseWindow* w = owner(object());
        // The announcer takes the strip of the cursor's point as its place on the screen. Without
        // a keyboard cursor that strip is empty, and so is the size given here.
        return w ? global(w, w->readoutRect()) : QRect();
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }
};

// The window: its children are what it shows now, in reading order (top to
// bottom, left to right), then the plane and the announcements. Hidden step
// buttons and hidden equations are not there at all.
class WindowAccessible : public QAccessibleWidget {
public:
    // The role depends on whether the widget is a top-level window when the interface is made;
    // inside another widget, such as a scroll area, it is a client area.
    explicit WindowAccessible(ExerciseWindow* w)
        : QAccessibleWidget(w, w->isWindow() ? QAccessible::Window : QAccessible::Client) {}
    ~WindowAccessible() override {
        // Labels have no QObject whose end would release their interfaces, so the ones registered
        // by interfaceOf() are deleted here by id. Those of the buttons, the plane and the
        // announcer belong to their objects and are left to Qt.
        for (const auto& [control, id] : labels_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(entries().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<Entry>& all = entries();
        return index >= 0 && index < static_cast<int>(all.size()) ? interfaceOf(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Called for its effect, not its result: it brings places_ up to date before the lookup.
        entries();
        const auto place = places_.find(child);
        return place != places_.end() ? place->second : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The first match in reading order wins. The plane comes after the buttons and labels, so
        // a control lying on it is found before the plane itself. The announcer is left out, and
        // the point is in screen coordinates, as rect() is.
        for (const Entry& e : entries()) {
            QAccessibleInterface* c = interfaceOf(e);
            if (c && e.kind != Entry::Announcer && c->rect().contains(x, y)) return c;
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        // Takes the title of the top-level window, which is another widget's when the exercise is
        // embedded. Other kinds of text come from the base class.
        return t == QAccessible::Name ? exercise()->window()->windowTitle() : QAccessibleWidget::text(t);
    }

    // A label that has just been shown, so that a reader that keeps its own
    // copy of the tree learns of it.
    void labelShown(int control) {
        // interfaceOf() makes and registers the label's interface if this is its first use, so the
        // event has one to refer to. Call this only for a label that entries() would list.
        QAccessibleEvent created(interfaceOf({Entry::Label, control}), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }

private:
    struct Entry {
        enum Kind { Button, Label, Plane, Announcer } kind;
        // An index into the session's controls for a button or a label, with -1 for the closing
        // message. For the plane and the announcer it has no meaning.
        int control = -1;
    };
    // The constructor accepts only an ExerciseWindow, so the static cast holds.
    ExerciseWindow* exercise() const { return static_cast<ExerciseWindow*>(widget()); }

    // What is shown, in reading order: built again only once what the
    // session shows has changed, so that a screen reader's walk over every
    // child costs no more than the children.
    const std::vector<Entry>& entries() const {
        const ExerciseWindow* w = exercise();
        const Session& s = w->session();
        // The cache rests on shownChanges() differing after any change in what is shown. The
        // built_ flag covers the first call, when a count of 0 would already equal builtAt_.
        if (built_ && builtAt_ == s.shownChanges()) return entries_;
        struct Placed {
            QRect at;
            Entry entry;
        };
        std::vector<Placed> shown;
        const auto& controls = s.controls();
        for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
            const Control& c = controls[i];
            if (!s.shown(i)) continue;
            // A button needs its widget and a label needs a caption; without them there is nothing
            // to point at or read, and the control gets no entry.
            if (c.isButton() && w->button(i)) shown.push_back({pixels(c.rect), {Entry::Button, i}});
            else if (c.isLabel() && !c.caption.empty()) shown.push_back({pixels(c.rect), {Entry::Label, i}});
        }
        if (s.closingShown()) shown.push_back({pixels(closingRect(*s.sheet().closing)), {Entry::Label, -1}});
        // Tops are compared exactly, then lefts: a control at top 40, left 200 comes before one at
        // top 41, left 20. The sort is stable, so controls at the same place keep the order of the
        // session's controls.
        std::stable_sort(shown.begin(), shown.end(), [](const Placed& a, const Placed& b) {
            return a.at.top() != b.at.top() ? a.at.top() < b.at.top() : a.at.left() < b.at.left();
        });
        entries_.clear();
        for (const Placed& p : shown) entries_.push_back(p.entry);
        // Added after the sort, so these two stay last wherever they lie in the window.
        entries_.push_back({Entry::Plane});
        entries_.push_back({Entry::Announcer});
        // The map is keyed by interface pointers, which works because interfaceOf() hands out the
        // same interface for the same label each time. Entries without an interface are left out
        // and get no index.
        places_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (const QAccessibleInterface* c = interfaceOf(entries_[i])) places_.emplace(c, static_cast<int>(i));
        built_ = true;
        builtAt_ = s.shownChanges();
        // A reference to the cache: the next rebuild changes its contents, so a caller should not
        // keep it beyond its own call.
        return entries_;
    }

    // Buttons, the plane and the announcer are QObjects, so Qt finds or makes their interfaces.
    // Labels are kept here by control number, where -1 cannot clash with an index.
    QAccessibleInterface* interfaceOf(const Entry& e) const {
        ExerciseWindow* w = exercise();
        switch (e.kind) {
        case Entry::Button: return QAccessible::queryAccessibleInterface(w->button(e.control));
        case Entry::Plane: return QAccessible::queryAccessibleInterface(part<QObject>(*w, "plane"));
        case Entry::Announcer: return QAccessible::queryAccessibleInterface(part<QObject>(*w, "announcer"));
        case Entry::Label: break;
        }
        // Registered on first request and kept when the label is hidden, so a label shown again
        // has the same identity for a screen reader.
        auto it = labels_.find(e.control);
        if (it == labels_.end())
            it = labels_.emplace(e.control, QAccessible::registerAccessibleInterface(new LabelAccessible(w, e.control)))
                     .first;
        return QAccessible::accessibleInterface(it->second);
    }

    // This and the members below are mutable because Qt's const query methods fill them on demand.
    mutable std::map<int, QAccessible::Id> labels_;
    mutable bool built_ = false;
    mutable int builtAt_ = 0;  // the session's shownChanges() when built
    mutable std::vector<Entry> entries_;
    mutable std::map<const QAccessibleInterface*, int> places_;  // each child's index
};

// Goes by the object's real type and ignores the class name passed in. Null for any other object
// leaves it to the other factories and to Qt's own.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* w = dynamic_cast<ExerciseWindow*>(object)) return new WindowAccessible(w);
    if (dynamic_cast<PlaneObject*>(object)) return new PlaneAccessible(object);
    if (dynamic_cast<Announcer*>(object)) return new AnnouncerAccessible(object);
    return nullptr;
}

}  // namespace

QString planeName() { return QString::fromUtf8(window_texts::kPlane); }

QString planeDescription(const ExerciseWindow& window) {
    const GridCursor* c = window.cursor();
    if (!c) return {};
    // Both values are put in by one arg() call. With two calls in a row, a caption that holds a
    // percent sign and a digit could be taken for a placeholder.
    return QString::fromUtf8(window_texts::kCursorAt).arg(pointText(c->point()), window.atCursor());
}

// Builds the text without speaking it. The caller decides whether the closing message is new, as
// the session tells only whether it is shown now.
QString announcement(const ExerciseWindow& window, const Outcome& outcome, bool closingNewlyShown) {
    const Session& s = window.session();
    QString text;
    switch (outcome.kind) {
    case Outcome::Step: {
        QStringList shown;
        // For this outcome the control must be a valid index. A control without a step, or a step
        // whose captions are all empty, falls back to the plain text for a finished step; two
        // captions are joined as "a; b".
        if (const records::Step* step = s.controls()[outcome.control].step)
            for (const records::EquationLabel& e : step->reveals)
                if (!e.caption.empty()) shown << QString::fromStdString(e.caption);
        text = shown.isEmpty() ? QString::fromUtf8(window_texts::kStepDone)
                               : QString::fromUtf8(window_texts::kRevealed) + shown.join(QStringLiteral("; "));
        break;
    }
    case Outcome::Clear: text = QString::fromUtf8(window_texts::kCleared); break;
    case Outcome::Target: text = QString::fromUtf8(window_texts::kSegmentDrawn); break;
    case Outcome::Marker: text = QString::fromUtf8(window_texts::kMarkerPlaced); break;
    case Outcome::Misplaced: text = QString::fromUtf8(Session::kMessage); break;
    // A press without effect is answered too, so a pupil who cannot see the window knows that it
    // was received.
    case Outcome::Nothing:
    case Outcome::Label:
    case Outcome::Grid: text = QString::fromUtf8(window_texts::kNothing); break;
    }
    // The closing message follows the outcome as a sentence of its own, so one announcement
    // carries both.
    if (closingNewlyShown && s.sheet().closing)
        text += QStringLiteral(". ") + QString::fromStdString(s.sheet().closing->caption);
    return text;
}

// Empty until the first event has been announced.
QString lastAnnouncement(const ExerciseWindow& window) {
    const Announcer* a = part<Announcer>(window, "announcer");
    return a ? a->text() : QString();
}

// Installed before the first window is made: Qt 6.8 keeps the interface it
// first made for a window, and one asked for while the first window is made
// would otherwise be Qt's own.
const bool installed = (QAccessible::installFactory(&factory), true);

// Call once for a window: a second call would add another plane and announcer under the same names
// and announce each event twice.
void makeAccessible(ExerciseWindow& window) {
    (void)installed;
    auto* plane = new PlaneObject(&window);
    auto* announcer = new Announcer(&window);
    // The lambda keeps in closing whether the message was shown after the previous event.
    // Followers run after the session has acted, so the earlier state can no longer be asked for.
    window.addFollower([&window, announcer, closing = false](const ExerciseWindow::Event& e) mutable {
        const Session& s = window.session();
        const bool now = s.closingShown();
        if (QAccessible::isActive()) {
            // The cast gives null if Qt holds another kind of interface for the window; the tree
            // events are then skipped, but the announcement below is still made.
            auto* tree = dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window));
            if (tree && e.outcome.kind == Outcome::Step) {
                if (const records::Step* step = s.controls()[e.outcome.control].step)
                    for (const records::EquationLabel& l : step->reveals) {
                        const int i = s.find(l.name);
                        // The same conditions as in entries(), so a label is reported as created
                        // only if it is a child of the tree. A name the session does not know
                        // gives a negative index and is passed over.
                        if (i >= 0 && s.shown(i) && !l.caption.empty()) tree->labelShown(i);
                    }
            }
            // Reports the change from hidden to shown. For the states hidden, shown, shown it
            // fires once; if the message is hidden and comes back, it fires again.
            if (tree && now && !closing) tree->labelShown(-1);
        }
        announcer->say(announcement(window, e.outcome, now && !closing));
        // Updated last, since both the tree event and the announcement compare with the earlier
        // value.
        closing = now;
    });
    // A cursor move makes no announcement: it only marks the plane's description as changed, and
    // the text is composed when a client asks for it.
    window.addCursorFollower([plane] {
        if (!QAccessible::isActive()) return;
        QAccessibleEvent changed(plane, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    });
}

}  // namespace engine

#include "window_access.moc"
