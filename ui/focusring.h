// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;
class QRect;
class QWidget;

// Where the child uses the keyboard, the focused button shows a ring a child can see; a mouse
// user keeps the design's look. True while the last key or mouse button pressed in the
// control's window was a key.
bool keyboardFocusShown(const QWidget* control);

// A solid black ring just inside `rect`, two pixels wide or more: it grows with the control.
void drawFocusRing(QPainter& painter, const QRect& rect);

// The ring's width for a control of this size, in pixels.
int focusRingWidth(const QRect& rect);
