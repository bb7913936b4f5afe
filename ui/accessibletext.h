// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

class DesignWindow;

// What a screen reader says for a control that shows only a picture.
struct AccessibleText {
    const char* control;
    const char* name;
    const char* description = nullptr;
};

void applyAccessibleTexts(DesignWindow& window, std::span<const AccessibleText> texts);
