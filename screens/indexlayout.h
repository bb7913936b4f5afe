// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/accessibletext.h"
#include "ui/layoutrow.h"
#include "ui/designtoolbar.h"
#include "ui/designwindow.h"
#include "voice/spokentext.h"

#include <span>

// The index screen as its layout tables give it.
namespace indexlayout {

extern const WindowSpec kWindow;
extern const ToolBarSpec kToolBar;

// Every control of the screen, top first in the drawing order.
std::span<const ControlSpec> controls();

// The keyboard's order through the buttons, then the toolbar.
std::span<const char* const> tabOrder();

// Names read out for the controls that show only a picture.
std::span<const AccessibleText> accessibleTexts();

// What the voice says: the greeting as the screen opens, the rules as they open.
std::span<const SpokenText> spokenTexts();
// What to do next, for a child who listens.
inline constexpr const char* kGuidance = "Premi VAI AL GIOCO per giocare.";

inline constexpr const char* kFirstFocus = "cmd_gioco1";
inline constexpr const char* kGameButton = "cmd_gioco1";
inline constexpr const char* kFriendsButton = "cmd_amici";
inline constexpr const char* kRulesButton = "cmd_info1";
inline constexpr const char* kCloseRulesButton = "cmd_esci1";
inline constexpr const char* kRulesText = "lbl_istruzioni";
// In the learning game a wrong container speaks: the rules' last sentence says so instead.
inline constexpr const char* kRulesSilentContainer =
    "Se un cassonetto non ti risponde quando vi depositi un rifiuto che hai raccolto sul campo di gioco, "
    "significa che non è quello giusto e che devi provarne un altro, fino a trovare quello esatto.";
inline constexpr const char* kRulesLearnContainer =
    "Se porti un rifiuto al cassonetto sbagliato, il cassonetto ti dice che cosa vuole; alla seconda prova "
    "sbagliata ti dice anche dove va il rifiuto, e un cerchio segna il cassonetto giusto. Dopo ogni rifiuto "
    "messo al posto giusto scopri perché va lì, e alla fine un riepilogo ti mostra come è andata.";
// Mr. Tumbo's greeting, told to a screen reader as the screen opens.
inline constexpr const char* kGreeting = "lbl_ciao";

// The greeting's font, and the playful face drawn where that one is not installed
// (Debian: fonts-comfortaa).
inline constexpr const char* kGreetingFamily = "Lego";
inline constexpr const char* kGreetingFallback = "Comfortaa";

} // namespace indexlayout
