// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/arrangement.h"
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

// Every control of the screen, top first in the drawing order: the board as the arrangement
// lays it out, and with the learning or shuffled game's own controls where asked for.
std::vector<ControlSpec> controls(const Arrangement& arrangement = Arrangement::usual(), bool playAgain = false);

// What a screen reader says for the controls that show only a picture.
std::vector<AccessibleText> accessibleTexts();

// The keyboard's order through the buttons.
std::vector<const char*> tabOrder(bool playAgain = false);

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

// The controls of the learning and shuffled games.
inline constexpr const char* kLessonLabel = "lbl_lezione";
inline constexpr const char* kRecapPanel = "lbl_riepilogo";
inline constexpr const char* kRecapButton = "cmd_riepilogo";
inline constexpr const char* kCloseRecap = "cmd_chiudi_riepilogo";
inline constexpr const char* kRingFamily = "img_cerchio";   // one per container, by its id
// The ring lies around a cell's tile, wider than it by this much on each side.
inline constexpr int kRingMargin = 180;
constexpr TwipRect ringBox(int cell)
{
    const TwipRect tile = tileBox(cell);
    return {tile.left - kRingMargin, tile.top - kRingMargin, tile.width + 2 * kRingMargin, tile.height + 2 * kRingMargin};
}
// A picture of the board moved to another cell keeps its place inside the tile.
constexpr TwipRect movedBox(const BoardPicture& picture, int cell)
{
    const TwipRect from = tileBox(picture.cell);
    const TwipRect to = tileBox(cell);
    return {picture.box.left + to.left - from.left, picture.box.top + to.top - from.top, picture.box.width,
            picture.box.height};
}

} // namespace gamelayout
