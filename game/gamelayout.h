#pragma once

#include "ui/accessibletext.h"
#include "ui/layoutrow.h"
#include "ui/designtoolbar.h"
#include "ui/designwindow.h"

#include <array>
#include <vector>

// The game screen as its layout tables give it.
namespace gamelayout {

extern const WindowSpec kWindow;
extern const ToolBarSpec kToolBar;

// Every control of the screen, top first in the drawing order.
std::vector<ControlSpec> controls();

// What a screen reader says for the controls that show only a picture; the items are
// named by their texts in the step table.
std::span<const AccessibleText> accessibleTexts();

// The keyboard's order through the buttons.
std::vector<const char*> tabOrder();

// Where the marker picture and the tile of a cell lie.
TwipRect markerBox(int cell);
TwipRect tileBox(int cell);

inline constexpr const char* kMarkerFamily = "Image1";
inline constexpr const char* kTileFamily = "Shape1";

} // namespace gamelayout
