// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "makerui/text_input.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include "maker/picture_limits.h"
#include "sheetfile/limits.h"

namespace maker {
namespace {

bool fits(const QString& text) { return sheetfile::textFits(text.toUtf8().toStdString()); }

// Counts bytes of UTF-8, as the sheet file does, not characters: a Cyrillic
// letter or a combining accent takes two.
class Utf8Limit : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return fits(input) ? Acceptable : Invalid; }
};

}  // namespace

std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label, const QString& text) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(text);
    auto* edit = dialog.findChild<QLineEdit*>();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (edit) {
        edit->setValidator(new Utf8Limit(edit));
        QObject::connect(edit, &QLineEdit::inputRejected, &dialog,
                         [&dialog, label] { dialog.setLabelText(label + QStringLiteral("\n") + textTooLong()); });
    }
    // A text already too long, such as a points list's title, can be
    // shortened but not taken as it is.
    auto allow = [buttons](const QString& now) {
        if (QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr) ok->setEnabled(fits(now));
    };
    QObject::connect(&dialog, &QInputDialog::textValueChanged, &dialog, allow);
    allow(text);
    if (dialog.exec() != QDialog::Accepted || !fits(dialog.textValue())) return std::nullopt;
    return dialog.textValue();
}

}  // namespace maker
