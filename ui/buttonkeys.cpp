// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/buttonkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool sendReturnAsSpace(QWidget* button, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Same type, auto-repeat and count as the key it replaces, so a held Return repeats like a
    // held Space; keypad Enter's keypad flag is dropped, since Space has none.
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                    key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(button, &space);
    // The caller's event reports whether the button took the Space.
    event->setAccepted(space.isAccepted());
    return true;
}
