// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/accessibletext.h"
#include "ui/layoutrow.h"
#include "ui/designwindow.h"
#include "voice/spokentext.h"

#include <Qt>

#include <span>

// The friends screen as its layout tables give it.
namespace friendslayout {

extern const WindowSpec kWindow;

// Every control of the screen, top first in the drawing order.
std::span<const ControlSpec> controls();

// Names read out for the photographs.
std::span<const AccessibleText> accessibleTexts();

// What the voice says: a friend's text when its picture, its panel or the text is clicked.
std::span<const SpokenText> spokenTexts();
// What to do next, for a child who listens.
inline constexpr const char* kGuidance = "Clicca su un amico per ascoltarlo.";

// The friends' texts in the order Tab reaches them, as they are read: the top row of panels
// from the left, then the bottom row.
std::span<const char* const> textsTabOrder();

struct MenuCommand {
    const char* name;
    const char* caption;   // '&' marks the access letter
    Qt::Key shortcut;
};

struct MenuSpec {
    const char* name;
    const char* caption;
    std::span<const MenuCommand> commands;
};

// The one menu of the menu bar, FILE.
extern const MenuSpec kFileMenu;
// What a screen reader calls the menu bar.
inline constexpr const char* kMenuBarName = "Menu";

inline constexpr const char* kIndexCommand = "mnuFileIndice";
inline constexpr const char* kExitCommand = "mnuFileEsci";

} // namespace friendslayout
