// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/arrowkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

ArrowKeys::ArrowKeys(QWidget* window, std::function<void(Qt::Key)> pressed)
    : QObject(window)
    , m_window(window)
    , m_pressed(std::move(pressed))
{
    // A key goes to the focused control, or to the window where none has the focus. The filter
    // sits on the control itself, after the application's filters, where the accessibility
    // bridge holds a key until the screen reader has seen it.
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { watch(now); });
    watch(window->focusWidget());
}

void ArrowKeys::watch(QWidget* focus)
{
    if (focus && focus != m_window && focus->window() == m_window)
        focus->installEventFilter(this);   // once: installing again moves it to the front
}

bool ArrowKeys::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (others != Qt::NoModifier)
            return false;
        m_pressed(Qt::Key(key->key()));
        return true;
    default:
        return false;
    }
}
