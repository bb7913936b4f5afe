// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Says a text to a screen reader without moving the keyboard focus: a notification, drawn
// nowhere, that appears with the text as its name. A screen reader speaks a notification as
// it appears, wherever the focus is.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // `inPassing`: news that may wait, such as the seconds left, rather than what the child
    // must hear whole.
    void announce(const QString& text, bool inPassing = false);

signals:
    // The same words, for whoever else tells them: the voice says them aloud.
    void announced(const QString& text, bool inPassing);
};
