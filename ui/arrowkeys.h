// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The arrow keys of a window, whatever control has its focus: a focused button would take them
// to move the focus. They are taken as key presses where the focus is, not as shortcuts, so a
// screen reader hears them first as in any program (Qt's accessibility bridge passes a key
// press to it before the control gets it; a shortcut never reaches it). The keypad's arrows
// count too: Qt gives them the same keys.
class ArrowKeys : public QObject {
    Q_OBJECT
public:
    ArrowKeys(QWidget* window, std::function<void(Qt::Key)> pressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* focus);

    QWidget* m_window;
    std::function<void(Qt::Key)> m_pressed;
};
