// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display's scale of tochkograf.conf: which file wins, what a value
// means, and that a bad file or value is ignored with a warning.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "settings/access.h"
#include "settings/display_scale.h"
#include "settings/lesson.h"
#include "settings/typed_paths.h"

using settings::Scale;

// Checks how settings are read from and written to the user's and the system's configuration
// files. Before each test, init() makes a fresh temporary folder and points the XDG variables into
// it, so that user() and system() name the files the settings functions open. Data slots fill
// tables with file texts and expected results; the matching tests write the texts to disk, call a
// reader with a callback that collects warnings, and compare both the value and the warnings.
// Round-trip tests start from a writer or from QSettings instead and read the result back.
Q_DECLARE_METATYPE(std::optional<Scale>)

namespace {

// The folders come first because QFile creates a missing file but not a missing folder. WriteOnly
// truncates, so a second call replaces the old text whole, and the file is closed on return,
// before any reader opens it. QVERIFY expands to a return without a value, so this function has to
// stay void.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A file that cannot be opened gives an empty array, so a contains() check on the result fails as
// a normal test failure.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// QTest runs the private slots, so user() and system() stand in a plain private section to keep
// them from being run as tests. A slot ending in _data fills the table for the slot of the same
// name without the ending. It runs before init() does for the first row, so it must not call
// user() or system(), which need dir_.
class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void parse_data();
    void parse();
    void read_data();
    void read();
    void noFileNoWarning();
    void writeKeepsOtherSettings();
    void readAccess_data();
    void readAccess();
    void writeAccessKeepsTheScale();
    void cascade_data();
    void cascade();
    void typedPaths_data();
    void typedPaths();
    void writtenPathsReadBack_data();
    void writtenPathsReadBack();
    void typedPathWithoutTemporaryFolder();
    void typedPathInAnyCase();

private:
    // The path has to lie in the folder that init() puts in XDG_CONFIG_HOME. If only one of the
    // two changed, the tests would write one file and the settings code would look for another.
    QString user(const char* name = "tochkograf/tochkograf.conf") const {
        return dir_->filePath(QStringLiteral("home/") + QLatin1String(name));
    }
    // Tied to XDG_CONFIG_DIRS in the same way: init() names the etc folder there, and the rest of
    // the path is the same as in user().
    QString system() const { return dir_->filePath(QStringLiteral("etc/tochkograf/tochkograf.conf")); }
    // Owns the folder of the current test. Replacing the pointer deletes the previous folder with
    // its files, so nothing written by one test or row is seen by the next.
    std::unique_ptr<QTemporaryDir> dir_;
};

// QTest calls this before each test and, for tests with a table, before each row. The variables
// are set again each time because every temporary folder has a new name.
void SettingsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_->filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir_->filePath(QStringLiteral("etc"))));
}

void SettingsTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Scale>>("scale");
    // An empty optional with the column's full type. QTest checks the type of each cell against
    // its column, so a bare std::nullopt would not do here.
    const std::optional<Scale> bad;
    QTest::newRow("1") << "1" << std::optional(Scale{1, false});
    QTest::newRow("1.5") << "1.5" << std::optional(Scale{1.5, false});
    QTest::newRow("3, spaced") << " 3 " << std::optional(Scale{3, false});
    // The test compares the whole Scale, so a row for "fit" must also give the factor that goes
    // with it, which is 1.
    QTest::newRow("fit") << "fit" << std::optional(Scale{1, true});
    QTest::newRow("Fit") << "Fit" << std::optional(Scale{1, true});
    QTest::newRow("below 1") << "0.99" << bad;
    QTest::newRow("0") << "0" << bad;
    QTest::newRow("negative") << "-2" << bad;
    QTest::newRow("above 3") << "3.01" << bad;
    // The decimal point is fixed whatever the locale: "1,5" must not be read as 1.5, nor cut at
    // the comma and read as 1.
    QTest::newRow("a decimal comma") << "1,5" << bad;
    // Number parsers commonly accept "nan", and each comparison of NaN with 1 or 3 is false. A
    // range check written as "below 1 or above 3" would therefore let it through.
    QTest::newRow("nan") << "nan" << bad;
    QTest::newRow("inf") << "inf" << bad;
    QTest::newRow("empty") << "" << bad;
    QTest::newRow("a word") << "large" << bad;
    QTest::newRow("a percentage") << "150%" << bad;
}

// A value that parses is also turned into text by scaleText() and parsed again. For " 3 " the
// second text need not match the first, but the Scale must. Bad rows stop after the first
// comparison, as there is no Scale to write.
void SettingsTest::parse() {
    QFETCH(QString, text);
    QFETCH(std::optional<Scale>, scale);
    QCOMPARE(settings::parseScale(text), scale);
    if (scale) QCOMPARE(settings::parseScale(settings::scaleText(*scale)), scale);
}

// The user's file, the system's, and what reads from them.
void SettingsTest::read_data() {
    QTest::addColumn<QByteArray>("userText");
    QTest::addColumn<QByteArray>("systemText");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<bool>("warned");
    // The texts are wrapped in QByteArray because a bare string literal would go into the row as a
    // QString, which is not the type of this column. A null QByteArray() means that the file does
    // not exist at all, which differs from an empty file.
    QTest::newRow("the user's") << QByteArray("[display]\nscale=2\n") << QByteArray() << 2.0 << false << false;
    QTest::newRow("the user's over the system's")
        << QByteArray("[display]\nscale = 1.5\n") << QByteArray("[display]\nscale=fit\n") << 1.5 << false << false;
    QTest::newRow("the system's where the user's has none")
        << QByteArray("[print]\nprinter=Room 12\n") << QByteArray("[display]\nscale=fit\n") << 1.0 << true << false;
    QTest::newRow("the system's alone") << QByteArray() << QByteArray("[display]\nscale=3\n") << 3.0 << false << false;
    QTest::newRow("another group's scale") << QByteArray("[print]\nscale=2\n") << QByteArray() << 1.0 << false << false;
    // The user's 4 is out of range and the system's 2 is good, yet the result is the default of 1
    // with a warning. A key that is set, even badly, ends the search.
    QTest::newRow("a bad value is not passed over")
        << QByteArray("[display]\nscale=4\n") << QByteArray("[display]\nscale=2\n") << 1.0 << false << true;
    // QSettings splits an unquoted value at commas, so this arrives as the list "1" and "5". It
    // must count as a bad value and not as its first entry.
    QTest::newRow("a list") << QByteArray("[display]\nscale=1, 5\n") << QByteArray() << 1.0 << false << true;
    QTest::newRow("quoted") << QByteArray("[display]\nscale=\"2\"\n") << QByteArray() << 2.0 << false << false;
    // A key with nothing after the equals sign is set, to an empty text. It is therefore bad and
    // warned of, unlike a key that is absent.
    QTest::newRow("no value") << QByteArray("[display]\nscale=\n") << QByteArray() << 1.0 << false << true;
    // The array starts with a NUL, so its length must come from sizeof, less one for the closing
    // NUL: 12 - 1 = 11 bytes. Built from a plain pointer, the QByteArray would end at the first
    // byte and be empty.
    static const char junk[] = "\x00\xff[\x01=\n\n==[[";
    QTest::newRow("binary junk") << QByteArray(junk, sizeof junk - 1) << QByteArray() << 1.0 << false << false;
    QTest::newRow("a line without a key")
        << QByteArray("[display]\n= 2\nscale\n") << QByteArray() << 1.0 << false << false;
}

void SettingsTest::read() {
    QFETCH(QByteArray, userText);
    QFETCH(QByteArray, systemText);
    QFETCH(double, factor);
    QFETCH(bool, fit);
    QFETCH(bool, warned);
    // isNull(), not isEmpty(), decides whether the file is made, so a row could still ask for an
    // empty file.
    if (!userText.isNull()) write(user(), userText);
    if (!systemText.isNull()) write(system(), systemText);
    QStringList warnings;
    const Scale s = settings::readScale([&](const QString& w) { warnings << w; });
    QCOMPARE(s.factor, factor);
    QCOMPARE(s.fit, fit);
    QCOMPARE(!warnings.isEmpty(), warned);
    // A bad value must give exactly one warning, and it must name the user's file. A new row that
    // expects a warning has to put its bad value in that file, not in the system's.
    if (warned) {
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.front().contains(user()), qPrintable(warnings.front()));
    }
}

void SettingsTest::noFileNoWarning() {
    QStringList warnings;
    // With no file at all the reader returns a default Scale. The last check also fixes the order
    // of the search, the user's file and then the system's, with no third file between or after
    // them.
    QCOMPARE(settings::readScale([&](const QString& w) { warnings << w; }), Scale{});
    QVERIFY(warnings.isEmpty());
    QCOMPARE(settings::userFile(), user());
    QCOMPARE(settings::filesUserFirst(), QStringList({user(), system()}));
}

// The chooser writes the scale; the file's other settings stay, the
// folders are made, and what is written reads back.
void SettingsTest::writeKeepsOtherSettings() {
    // No file or folder exists yet at this point, so this first write has to create the whole
    // path.
    QVERIFY(settings::writeScale({1.25, false}));
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces. Without them QCOMPARE would see three arguments.
    QCOMPARE(settings::readScale(), (Scale{1.25, false}));
    write(user(), "[print]\nprinter=Room 12\n\n[display]\nscale=2\n");
    QVERIFY(settings::writeScale({1, true}));
    QCOMPARE(settings::readScale(), (Scale{1, true}));
    QVERIFY2(contents(user()).contains("printer=Room 12"), contents(user()).constData());
    // A folder where the file should be: no crash, a failure.
    QVERIFY(QFile::remove(user()));
    // The file was removed just before because mkpath() cannot make a folder where a file of that
    // name exists.
    QVERIFY(QDir().mkpath(user()));
    QVERIFY(!settings::writeScale({2, false}));
}

// [access]: each key from the first file that sets it; a bad value is off,
// with a warning, and not passed over to the system's.
void SettingsTest::readAccess_data() {
    QTest::addColumn<QByteArray>("userText");
    QTest::addColumn<QByteArray>("systemText");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<int>("warnings");
    QTest::newRow("none") << QByteArray() << QByteArray() << false << false << 0;
    QTest::newRow("both on") << QByteArray("[access]\nkeyboard = true\ncontrast = high\n") << QByteArray() << true
                             << true << 0;
    QTest::newRow("spelt otherwise") << QByteArray("[access]\nkeyboard = Yes \ncontrast = HIGH\n") << QByteArray()
                                     << true << true << 0;
    // "false" and "normal" are values like any other. Set in the user's file, they must hold
    // against the system's "true" and "high", so a reader must not take an off value for a missing
    // one.
    QTest::newRow("both off") << QByteArray("[access]\nkeyboard=false\ncontrast=normal\n")
                              << QByteArray("[access]\nkeyboard=true\ncontrast=high\n") << false << false << 0;
    // The keys are looked up one by one: contrast comes from the user's file, while keyboard,
    // absent there, comes from the system's. Having an [access] group does not make the user's
    // file answer for the whole group.
    QTest::newRow("each key from its own file")
        << QByteArray("[access]\ncontrast=high\n") << QByteArray("[access]\nkeyboard=true\ncontrast=normal\n") << true
        << true << 0;
    QTest::newRow("a bad value is not passed over") << QByteArray("[access]\nkeyboard=sometimes\n")
                                                    << QByteArray("[access]\nkeyboard=true\n") << false << false << 1;
    QTest::newRow("a list") << QByteArray("[access]\ncontrast=high, low\n") << QByteArray() << false << false << 1;
    QTest::newRow("another group") << QByteArray("[display]\nkeyboard=true\ncontrast=high\n") << QByteArray() << false
                                   << false << 0;
    static const char junk[] = "\x00\xff[access]\x01keyboard=\n==[[";
    QTest::newRow("binary junk") << QByteArray(junk, sizeof junk - 1) << QByteArray() << false << false << 0;
}

void SettingsTest::readAccess() {
    QFETCH(QByteArray, userText);
    QFETCH(QByteArray, systemText);
    QFETCH(bool, keyboard);
    QFETCH(bool, highContrast);
    QFETCH(int, warnings);
    if (!userText.isNull()) write(user(), userText);
    if (!systemText.isNull()) write(system(), systemText);
    QStringList said;
    const settings::Access a = settings::readAccess([&](const QString& w) { said << w; });
    QCOMPARE(a.keyboard, keyboard);
    QCOMPARE(a.highContrast, highContrast);
    // The number of warnings is compared exactly, and on a mismatch the collected texts are
    // printed, one a line, to show which were given.
    QVERIFY2(said.size() == warnings, qPrintable(said.join(QLatin1Char('\n'))));
    if (warnings > 0) QVERIFY(said.front().contains(user()));
}

void SettingsTest::writeAccessKeepsTheScale() {
    write(user(), "[display]\nscale=2\n");
    // The two writes set opposite values, so a writer that swapped the fields, or that only ever
    // switched them on, would fail one of the comparisons.
    QVERIFY(settings::writeAccess({true, false}));
    QCOMPARE(settings::readAccess(), (settings::Access{true, false}));
    QCOMPARE(settings::readScale(), (Scale{2, false}));
    QVERIFY(settings::writeAccess({false, true}));
    QCOMPARE(settings::readAccess(), (settings::Access{false, true}));
    QVERIFY(QFile::remove(user()));
    QVERIFY(QDir().mkpath(user()));
    QVERIFY(!settings::writeAccess({true, true}));
}

// Every key of every group comes from the first file that sets it; a file
// that cannot be read as settings is told of, once, and nothing is read from
// it or after it.
void SettingsTest::cascade_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("userText");
    QTest::addColumn<QByteArray>("systemText");
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("warned");
    struct Key {
        const char* group;
        const char* name;
        const char* user;    // a value for the user's file
        const char* system;  // another for the system's
        const char* unset;   // what reads where neither is read
    };
    // In each row the user's and the system's value must differ, or the "both" case could not tell
    // which file was read. The system's value must also differ from the unset one.
    const Key keys[] = {
        {"display", "scale", "2", "3", "1"},
        {"access", "keyboard", "false", "true", "false"},
        {"access", "contrast", "normal", "high", "normal"},
        {"lesson", "folder", "/srv/user", "/srv/system", ""},
        {"lesson", "identity", "ask", "account", "ask"},
    };
    // It holds a plausible scale=2 after the broken line. For display/scale the expected result is
    // the unset 1, so neither this 2 nor the system's 3 may come through.
    const QByteArray unreadable = "[display\nscale=2\n";  // a group that never closes
    for (const Key& k : keys) {
        const QString key = QStringLiteral("%1/%2").arg(QLatin1String(k.group), QLatin1String(k.name));
        auto line = [&](const char* value) { return QByteArray("[") + k.group + "]\n" + k.name + "=" + value + "\n"; };
        const QByteArray other = "[print]\nprinter=Room 12\n";
        // This row puts the system's value in the user's file on purpose. For keyboard the user's
        // value is "false", which is also what reads when nothing is set, so only "true" shows
        // that the file was read.
        QTest::addRow("%s: user file only", qPrintable(key))
            << key << line(k.system) << QByteArray() << k.system << false;
        // The test always writes a user's file, so this case gives it an unrelated group instead
        // of leaving it out.
        QTest::addRow("%s: system file only", qPrintable(key)) << key << other << line(k.system) << k.system << false;
        QTest::addRow("%s: both", qPrintable(key)) << key << line(k.user) << line(k.system) << k.user << false;
        QTest::addRow("%s: unreadable user file", qPrintable(key))
            << key << unreadable << line(k.system) << k.unset << true;
    }
}

void SettingsTest::cascade() {
    QFETCH(QString, key);
    QFETCH(QByteArray, userText);
    QFETCH(QByteArray, systemText);
    QFETCH(QString, read);
    QFETCH(bool, warned);
    write(user(), userText);
    if (!systemText.isNull()) write(system(), systemText);
    QStringList said;
    // One callback serves all the readers, but only the branch for the row's key runs, so the list
    // holds the warnings of a single call.
    const settings::Warn warn = [&](const QString& w) { said << w; };
    QString value;
    // Each key is read through its own public reader and turned back into the word used in the
    // file. A key added to the table needs a branch here; without one the value stays empty and
    // its rows fail.
    if (key == QLatin1String("display/scale")) value = settings::scaleText(settings::readScale(warn));
    if (key == QLatin1String("access/keyboard")) value = settings::readAccess(warn).keyboard ? "true" : "false";
    if (key == QLatin1String("access/contrast")) value = settings::readAccess(warn).highContrast ? "high" : "normal";
    if (key == QLatin1String("lesson/folder")) value = settings::readLesson(warn).folder;
    if (key == QLatin1String("lesson/identity"))
        value = settings::readLesson(warn).identity == settings::Lesson::Account ? "account" : "ask";
    QCOMPARE(value, read);
    // readAccess() and readLesson() each serve more than one key, and an unreadable file must
    // still be reported once per call, not once per key.
    QCOMPARE(said.size(), warned ? 1 : 0);
    if (warned)
        QVERIFY2(said.front().startsWith(user() + QStringLiteral(": cannot be read as settings; ")),
                 qPrintable(said.front()));
}

// A path as an administrator types it on Windows, as QSettings writes it, and
// where the two meet; read on any system, for the rule is the reader's.
void SettingsTest::typedPaths_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("read");
    // The identity line after the given text is part of the check: if the reader joined a line
    // ending in a backslash with the next, that setting would vanish.
    auto lesson = [](const char* lines) { return QByteArray("[lesson]\n") + lines + "\nidentity=account\n"; };
    const QString folder = QStringLiteral("lesson/folder");
    QTest::newRow("a drive, typed") << lesson(R"(folder=Z:\school\share)") << folder << R"(Z:\school\share)";
    // In QSettings' own format \t is a tab and \n a line break. Read without care, this path would
    // become "Z:", a tab, "ochkograf", a line break and "ew".
    QTest::newRow("Qt's escapes letters, typed")
        << lesson(R"(folder=Z:\tochkograf\new)") << folder << R"(Z:\tochkograf\new)";
    // The leading pair stays two backslashes here because the value also has single ones. In the
    // QSettings row below, every backslash is doubled, so four become two and two become one.
    QTest::newRow("a UNC path, typed") << lesson(R"(folder=\\server\share\7a)") << folder << R"(\\server\share\7a)";
    QTest::newRow("spaced around =") << lesson(R"(folder = Z:\school )") << folder << R"(Z:\school)";
    QTest::newRow("a drive's root, typed") << lesson(R"(folder=Z:\)") << folder << R"(Z:\)";
    QTest::newRow("a trailing backslash swallows no line")
        << lesson(R"(folder=Z:\school\)") << QStringLiteral("lesson/identity") << "account";
    QTest::newRow("a run of three") << lesson(R"(folder=\\\server)") << folder << R"(\\\server)";
    QTest::newRow("typed, quoted, a comma")
        << lesson(R"(folder="Z:\school\7a, 7b")") << folder << R"(Z:\school\7a, 7b)";
    QTest::newRow("typed, then a comment") << lesson(R"(folder=Z:\school ; \\server)") << folder << R"(Z:\school)";
    QTest::newRow("typed, Windows' line ends")
        << QByteArray("[lesson]\r\nfolder=Z:\\school\r\nidentity=account\r\n") << folder << R"(Z:\school)";
    QTest::newRow("typed, after Notepad's byte-order mark")
        << QByteArray("\xef\xbb\xbf[lesson]\r\nfolder=Z:\\school\r\n") << folder << R"(Z:\school)";
    QTest::newRow("QSettings' drive") << lesson(R"(folder=Z:\\school\\share)") << folder << R"(Z:\school\share)";
    QTest::newRow("QSettings' UNC path") << lesson(R"(folder=\\\\server\\share)") << folder << R"(\\server\share)";
    QTest::newRow("QSettings' quote") << lesson(R"(folder="/srv/class \"7a\", 7b")") << folder
                                      << R"(/srv/class "7a", 7b)";
    QTest::newRow("slashes") << lesson("folder=Z:/school/share") << folder << "Z:/school/share";
    QTest::newRow("a Linux path") << lesson("folder=/mnt/urok") << folder << "/mnt/urok";
    // Only lesson/folder gets the special reading. Here QSettings meets the unknown escape \s and
    // drops it, so "Z:\school" comes out as "Z:chool".
    QTest::newRow("the same key in another group stays Qt's") << QByteArray(R"([print]
folder=Z:\school
)") << QStringLiteral("print/folder") << "Z:chool";
}

void SettingsTest::typedPaths() {
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QString, read);
    // Only the system's file is written, so the search also has to get past a missing user's file,
    // and the result must name the file the value came from.
    write(system(), text);
    QStringList said;
    const auto found = settings::firstSettings({key}, QStringLiteral("nothing"), [&](const QString& w) { said << w; });
    QCOMPARE(said, QStringList());
    const auto it = found.find(key);
    // A missing key gives an empty text, which matches none of the rows, so it fails here and not
    // on a bad iterator.
    QCOMPARE(it == found.end() ? QString() : it->second.value.toStringList().join(QStringLiteral(", ")), read);
    if (it != found.end()) QCOMPARE(it->second.file, system());
}

// What the suite writes through QSettings reads back the same.
void SettingsTest::writtenPathsReadBack_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("a drive") << R"(Z:\school\share)";
    QTest::newRow("a drive's root") << R"(C:\)";
    QTest::newRow("a UNC path") << R"(\\server\share\7a)";
    QTest::newRow("quotes, a comma, a semicolon") << R"(/srv/class "7a", 7b; room 12)";
    QTest::newRow("a backslash before a quote") << R"(/srv/a\"b)";
}

void SettingsTest::writtenPathsReadBack() {
    QFETCH(QString, path);
    {
        // The block ends the life of the QSettings object before the file is read. Its destructor
        // writes pending changes; setValue() alone does not promise that they are on disk.
        QSettings file(user(), QSettings::IniFormat);
        file.setValue(QStringLiteral("lesson/folder"), path);
    }
    const auto found = settings::firstSettings({QStringLiteral("lesson/folder")}, {}, {});
    QCOMPARE(found.at(QStringLiteral("lesson/folder")).value.toString(), path);
}

// A typed path that cannot be escaped for Qt is not read garbled: the file
// is told of as one that cannot be read.
void SettingsTest::typedPathWithoutTemporaryFolder() {
    write(user(), R"([lesson]
folder=Z:\school
)");
    const QByteArray tmp = qgetenv("TMPDIR");
    // A file where the temporary folder should be: nothing can be made in it.
    qputenv("TMPDIR", QFile::encodeName(user()));
    QStringList said;
    const auto found = settings::firstSettings({QStringLiteral("lesson/folder")}, QStringLiteral("nothing is read"),
                                               [&](const QString& w) { said << w; });
    // The variable is restored before any check, because a failed check returns at once and init()
    // needs a working temporary folder for the next test. A null value means it was not set
    // before, so it is removed again and not set to an empty text.
    if (tmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmp);
    QVERIFY(found.empty());
    // The end of the message is the text the caller passed to firstSettings(); the reader adds the
    // file's path and the reason before it.
    QCOMPARE(said, QStringList(user() + QStringLiteral(": cannot be read as settings; nothing is read")));
}

// Qt for Windows reads "[Lesson]" and "Folder" as "[lesson]" and "folder".
void SettingsTest::typedPathInAnyCase() {
    // The function is called directly on bytes, so the result does not depend on how QSettings
    // treats case on this system. Only the backslash changes; the capitals, the blanks around the
    // equals sign and the line ends stay.
    QCOMPARE(settings::escapeTypedPaths("[Lesson]\r\nFolder = Z:\\school\r\n", settings::pathKeys()),
             QByteArray("[Lesson]\r\nFolder = Z:\\\\school\r\n"));
    // Identity is not among the path keys, so its backslash is left for QSettings to interpret and
    // the text comes back unchanged.
    QCOMPARE(settings::escapeTypedPaths("[Lesson]\nIdentity=Z:\\school\n", settings::pathKeys()),
             QByteArray("[Lesson]\nIdentity=Z:\\school\n"));
}

// Runs the slots under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(SettingsTest)

#include "settings_test.moc"
