// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers the message boxes the window opens, from inside their own event
// loops, and keeps what each said: a modal box would stop the test.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class BoxAnswers {
public:
    explicit BoxAnswers(QMessageBox::StandardButton answer) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            texts << box->text();
            if (QAbstractButton* b = box->button(answer)) b->click();
            else box->reject();  // an answer it does not offer: the test sees the text
        });
        timer_.start();
    }
    QStringList texts;

private:
    QTimer timer_;
};
