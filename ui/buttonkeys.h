// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QEvent;
class QWidget;

// Return and keypad Enter press the focused button as Space does: down while the key is
// held, a click when it is let go. If `event` is the press or release of one of those keys,
// sends `button` the same event for Space in its place and returns true.
bool sendReturnAsSpace(QWidget* button, QEvent* event);
