// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/focusring.h"

#include "ui/designwindow.h"

#include <QPainter>

#include <algorithm>

bool keyboardFocusShown(const QWidget* control)
{
    const auto* window = qobject_cast<const DesignWindow*>(control->window());
    return window && window->keyboardInUse();
}

// A tenth of the shorter side: 3 pixels inside the action buttons at the design's size,
// more as the design is drawn larger.
int focusRingWidth(const QRect& rect) { return std::max(2, qRound(std::min(rect.width(), rect.height()) / 10.0)); }

void drawFocusRing(QPainter& painter, const QRect& rect)
{
    const int width = focusRingWidth(rect);
    const QRect inner = rect.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), Qt::black);
    painter.fillRect(QRect(rect.left(), inner.bottom() + 1, rect.width(), width), Qt::black);
    painter.fillRect(QRect(rect.left(), inner.top(), width, inner.height()), Qt::black);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), Qt::black);
}
