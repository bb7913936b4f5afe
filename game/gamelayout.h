// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board.h"
#include "ui/accessibletext.h"
#include "ui/layoutrow.h"
#include "ui/designtoolbar.h"
#include "ui/designwindow.h"
#include "voice/spokentext.h"

#include <array>
#include <vector>

// The game screen as its layout tables give it.
namespace gamelayout {

// The controls the game screen works by name.
inline constexpr const char* kCountdownLabel = "lbl_cronometro";
inline constexpr const char* kEndLabel = "lbl_OK";
inline constexpr const char* kItemTextLabel = "lbl_messaggio";
inline constexpr const char* kPraiseLabel = "lbl_contenitori";
inline constexpr const char* kRulesPanel = "lbl_info";
inline constexpr const char* kCreditsPanel = "lbl_autori";
inline constexpr const char* kCloseRulesButton = "cmd_chiudi_info";
inline constexpr const char* kCloseCreditsButton = "cmd_chiudi_autori";
inline constexpr const char* kExitButton = "cmd_fine";
inline constexpr const char* kRestartButton = "cmd_ricomincia";

// What the toolbar's buttons do, as its table gives each.
enum class ToolCommand { Exit, Rules, Credits };

extern const WindowSpec kWindow;
extern const ToolBarSpec kToolBar;

// Every control of the screen, top first in the drawing order.
std::vector<ControlSpec> controls();

// What a screen reader says for the controls that show only a picture.
std::vector<AccessibleText> accessibleTexts();

// The keyboard's order through the buttons.
std::vector<const char*> tabOrder();

// What the voice says besides the screen's announcements: the rules and the credits as they open.
std::span<const SpokenText> spokenTexts();

// Where the marker picture and the tile of a cell lie.
constexpr TwipRect markerBox(int cell) { return {7320 - 720 * columnOf(cell), 7320 - 720 * rowOf(cell), 480, 480}; }
constexpr TwipRect tileBox(int cell) { return {7200 - 720 * columnOf(cell), 7200 - 720 * rowOf(cell), 735, 735}; }

// The pointer over the toolbar, a pointing hand, and its hot spot, the fingertip.
inline constexpr const char* kToolBarPointer = ":/icons/pointer_hand_32.svg";
inline constexpr QPoint kToolBarPointerHotSpot{9, 0};

inline constexpr const char* kMarkerFamily = "Image1";
inline constexpr const char* kTileFamily = "Shape1";

} // namespace gamelayout
