// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QToolButton>

// A tool button a child can also work with the keyboard: Return and keypad Enter press it as
// Space does, and where the keyboard is in use its focus shows as the ring the other buttons
// show (ui/focusring.h). The toolbars' buttons and the program's own trailing buttons are these.
class DesignToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit DesignToolButton(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
