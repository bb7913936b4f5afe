// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/designtoolbutton.h"

#include "ui/buttonkeys.h"
#include "ui/focusring.h"

#include <QPainter>

DesignToolButton::DesignToolButton(QWidget* parent)
    : QToolButton(parent)
{
    // Flat until the pointer is over it, as a toolbar draws its own buttons.
    setAutoRaise(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // A toolbar's buttons usually take no focus; these are the last stops of the Tab key.
    setFocusPolicy(Qt::TabFocus);
}

bool DesignToolButton::event(QEvent* event) { return sendReturnAsSpace(this, event) || QToolButton::event(event); }

void DesignToolButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    // Over the style's drawing: the style's own focus mark is too faint for a child to find.
    if (hasFocus() && keyboardFocusShown(this)) {
        QPainter painter(this);
        drawFocusRing(painter, rect());
    }
}
