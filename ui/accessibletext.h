// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <span>

class DesignWindow;

// What a screen reader says for a control that shows only a picture.
struct AccessibleText {
    const char* control;
    const char* name;
    const char* description = nullptr;
};

void applyAccessibleTexts(DesignWindow& window, std::span<const AccessibleText> texts);

// A text as a screen reader is to get it, in plain written Italian, while the screen keeps its
// own spelling: an accent written as an apostrophe becomes the accented letter ("E'" is "È",
// "PIU'" is "PIÙ", "PERCHE'" is "PERCHÉ"; "po'" stays), and an "&" between words is "e", so
// that it is not read as the English "and". Runs of spaces stay as they are.
QString screenReaderText(const QString& text);
