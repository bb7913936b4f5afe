// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The keyboard as a child uses it on a screen, through the window as the platform delivers keys.
namespace keyfixture {

// The keys that press the focused button.
struct PressKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
inline const PressKey kPressKeys[]{
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

inline QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Presses Tab in `window` until the control named `name` holds the focus; false if it
// does not come within 200 presses.
inline bool tabTo(QWidget& window, const QString& name)
{
    for (int presses = 0; presses < 200; ++presses) {
        if (focusName() == name)
            return true;
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    }
    return false;
}

// The names that hold the focus after each of `presses` Tabs in `window`.
inline QStringList tabWalk(QWidget& window, int presses)
{
    QStringList walk;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        walk << focusName();
    }
    return walk;
}

} // namespace keyfixture
