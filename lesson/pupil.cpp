// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/pupil.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTranslator>
#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace lesson {
namespace {

// Inner runs of whitespace become one space before the cut, so the limit counts only what is kept;
// text of nothing but spaces comes out empty, which the callers test for.
QString bounded(const QString& text) { return text.simplified().left(kMaxName); }

#ifdef Q_OS_UNIX
// Null where the effective user has no passwd entry. The result points into the C library's own
// storage, which a later lookup may overwrite: copy from it, never free it.
const passwd* entry() { return ::getpwuid(::geteuid()); }
#endif

}  // namespace

QString computer() { return QSysInfo::machineHostName(); }

#ifdef Q_OS_UNIX
QString login() {
    // An account without an entry, or with an empty name in it, falls back to the environment.
    if (const passwd* pw = entry(); pw && pw->pw_name && *pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

Pupil fromAccount() {
    const passwd* pw = entry();
    return fromAccount(pw && pw->pw_gecos ? QString::fromLocal8Bit(pw->pw_gecos) : QString(), login());
}
#else
// Windows keeps an account's full name in its directory, which Qt does not
// reach: the login stands for the pupil there.
QString login() { return qEnvironmentVariable("USERNAME"); }

Pupil fromAccount() { return fromAccount(QString(), login()); }
#endif

// "Иванов Пётр,room 5" gives "Иванов Пётр"; ",room 5" or an empty comment gives the login, which
// is taken uncut.
Pupil fromAccount(const QString& comment, const QString& login) {
    const QString full = bounded(comment.section(QLatin1Char(','), 0, 0));
    return {full.isEmpty() ? login : full, {}, login};
}

// An empty name is not refused here, so callers check it. With no class the account keeps its
// slash: "/Иванов Пётр".
Pupil named(const QString& name, const QString& group) {
    const QString n = bounded(name), g = bounded(group);
    return {n, g, g + QLatin1Char('/') + n};
}

std::optional<Pupil> ask() {
    // The dialog speaks Russian as the exercises do, whatever the locale.
    QTranslator russian;
    const bool translated = russian.load(QStringLiteral(":/i18n/lesson_ru.qm"));
    // Installed before the widgets are made, since each text is looked up as it is set; if loading
    // fails, the English source texts show.
    if (translated) QCoreApplication::installTranslator(&russian);

    QDialog dialog;
    dialog.setObjectName(QStringLiteral("pupilDialog"));
    dialog.setWindowTitle(QApplication::translate("lesson", "Who is working"));
    auto* name = new QLineEdit(&dialog);
    name->setObjectName(QStringLiteral("name"));
    name->setMaxLength(kMaxName);
    auto* group = new QLineEdit(&dialog);
    group->setObjectName(QStringLiteral("class"));
    group->setMaxLength(kMaxName);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QApplication::translate("lesson", "Surname and name"), name);
    form->addRow(QApplication::translate("lesson", "Class"), group);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QApplication::translate("lesson", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QApplication::translate("lesson", "Cancel"));
    // The name starts empty, and textChanged comes only with the first edit.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    form->addRow(buttons);
    QObject::connect(name, &QLineEdit::textChanged, &dialog, [buttons](const QString& text) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.simplified().isEmpty());
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // Tested again on the way out, so that an accepted dialog never yields a nameless pupil.
    const bool ok = dialog.exec() == QDialog::Accepted && !name->text().simplified().isEmpty();
    const Pupil pupil = named(name->text(), group->text());
    // Taken out before either return: the application must not keep a translator that ends with
    // this function.
    if (translated) QCoreApplication::removeTranslator(&russian);
    if (!ok) return std::nullopt;
    return pupil;
}

std::optional<Pupil> identify(settings::Lesson::Identity identity) {
    if (identity == settings::Lesson::Account) return fromAccount();
    if (auto known = remembered()) return known;
    auto pupil = ask();
    // A cancelled dialog stores nothing. Storing reports no failure: the pupil is still returned,
    // and the next exercise asks again.
    if (pupil) remember(*pupil);
    return pupil;
}

}  // namespace lesson
