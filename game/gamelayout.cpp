// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamelayout.h"

#include "game/board.h"
#include "game/gametexts.h"
#include "game/steptable.h"
#include "screens/screenwindow.h"

#include <algorithm>

namespace gamelayout {

// The game screen's window: its name, caption, green background and two icon sizes, with the
// design size and caption fonts taken from screenwindow so this screen matches the others.
const WindowSpec kWindow{
    .name = "Form1",
    .caption = "Mr.Tumbo & Duvozar",
    .background = 0x008000,
    .icon32 = ":/icons/smiley_32.svg",
    .icon16 = ":/icons/smiley_16.svg",
    .design = screenwindow::kDesign,
    .captionFont = screenwindow::kCaptionFont,
    .captionStandIn = screenwindow::kCaptionStandIn,
};

namespace {

// The toolbar's three buttons, each giving its caption, its icon and the ToolCommand it stands
// for, stored as an int.
constexpr std::array<ToolButtonSpec, 3> kToolButtons{{
    {"    ESCI    ", ":/icons/esci_16.svg", int(ToolCommand::Exit)},
    {"REGOLE DEL GIOCO", ":/icons/regole_16.svg", int(ToolCommand::Rules)},
    {"INFORMAZIONI", ":/icons/informazioni_16.svg", int(ToolCommand::Credits)},
}};

// One point size for the arrows and the text buttons; a button may pass its own, as the credits
// panel's CHIUDI does with 8.25.
constexpr double kButtonPt = 9.75;
// Every pick-up and drop button of every step gets this one box and face, so they all lie on the
// same spot and only the visibility of each tells them apart.
constexpr TwipRect kActionBox{9720, 5760, 1215, 495};
constexpr Rgb kActionFace = 0xFFC080;

// The arrows start disabled; GameRules accepts moves only after the first step's pick-up click
// sets m_arrowsEnabled.
constexpr ControlSpec arrow(const char* name, TwipRect box, Rgb face, const char* picture)
{
    return {.name = name, .kind = ControlKind::Button, .box = box, .back = face, .fontPt = kButtonPt,
            .picture = picture, .pictureWidth = 32, .pictureHeight = 32, .enabled = false};
}

// The text buttons all start hidden; the exit, restart and close buttons are shown only when the
// screen asks for them.
constexpr ControlSpec button(const char* name, const char* caption, TwipRect box, Rgb face, double pt = kButtonPt)
{
    return {.name = name, .kind = ControlKind::Button, .box = box, .back = face, .fontPt = pt,
            .caption = caption, .visible = false};
}

// The caller decides visibility, because only the first step's pick-up button is on show when the
// game starts.
constexpr ControlSpec actionButton(const char* name, const char* caption, bool visible)
{
    return {.name = name, .kind = ControlKind::Button, .box = kActionBox, .back = kActionFace,
            .fontPt = kButtonPt, .caption = caption, .visible = visible};
}

// One row of a label table; label() turns it into a ControlSpec. The role defaults to NoRole, so
// only a row that names one, as the countdown does with Clock, gets it.
struct LabelRow {
    const char* name;
    TwipRect box;
    Rgb back;
    Rgb fore;
    double pt;
    TextAlign align;
    bool fitted;
    const char* caption;
    bool visible;
    QAccessible::Role role = QAccessible::NoRole;
};

// Top first: the credits lie over the rules, both over everything of the board. The rules
// name the game's time limit: the screen gives them their caption.
constexpr std::array<LabelRow, 2> kOverlayLabels{{
    {kCreditsPanel, {2040, 1560, 3855, 1695}, 0xFFE0C0, 0x804000, 9, TextAlign::Left, false, gametext::kCredits, false},
    {kRulesPanel, {1200, 1560, 6375, 4215}, 0xC0FFFF, 0x0000C0, 9.75, TextAlign::Left, false, "", false},
}};
// The end label starts hidden; the countdown label is visible from the start and reports itself as
// a clock.
constexpr std::array<LabelRow, 2> kEndLabels{{
    {kEndLabel, {2160, 2160, 4335, 4335}, 0xFFFF80, 0xFF0000, 24, TextAlign::Centre, false, "", false},
    {kCountdownLabel, {9600, 7320, 1215, 615}, 0xFFFFFF, 0xFF0000, 18, TextAlign::Centre, false, "", true,
     QAccessible::Clock},
}};
constexpr std::array<LabelRow, 2> kMessageLabels{{
    {kItemTextLabel, {4230, 3600, 195, 405}, 0xC0C0FF, 0x000000, 12, TextAlign::Centre, true, "", false},
    {kPraiseLabel, {4230, 2880, 195, 405}, 0xFFFFFF, 0xFF0000, 12, TextAlign::Centre, true, "", false},
}};

// Every label is drawn sunken; the rest comes straight from its table row.
constexpr ControlSpec label(const LabelRow& row)
{
    return {.name = row.name, .kind = ControlKind::Label, .box = row.box, .back = row.back, .fore = row.fore,
            .fontPt = row.pt, .caption = row.caption, .visible = row.visible, .align = row.align,
            .sunken = true, .fitted = row.fitted, .role = row.role};
}

// Every board picture lies on whole pixels inside the tile of its cell.
constexpr bool placedInItsTile(const BoardPicture& picture)
{
    // For cell 0 the tile is {7200, 7200, 735, 735}, so a picture on cell 0 must start at or
    // beyond 7200 on both axes and end by 7935.
    const TwipRect tile = tileBox(picture.cell);
    const TwipRect& box = picture.box;
    return box.onPixelGrid() && box.left >= tile.left && box.top >= tile.top
        && box.left + box.width <= tile.left + tile.width && box.top + box.height <= tile.top + tile.height;
}
// These checks run at compile time: a table edit that moves a picture out of its tile or off whole
// pixels fails the build, not the game.
static_assert(std::ranges::all_of(kContainers, [](const Container& c) { return placedInItsTile(c.picture); }));
static_assert(std::ranges::all_of(kItems, placedInItsTile));
static_assert(std::ranges::all_of(kOverlayLabels, [](const LabelRow& row) { return row.box.onPixelGrid(); }));
static_assert(std::ranges::all_of(kEndLabels, [](const LabelRow& row) { return row.box.onPixelGrid(); }));
static_assert(std::ranges::all_of(kMessageLabels, [](const LabelRow& row) { return row.box.onPixelGrid(); }));

// Container pictures show as their table says; items are always passed hidden here.
ControlSpec boardPicture(const BoardPicture& picture, bool shown)
{
    return {.name = picture.name, .kind = ControlKind::Picture, .box = picture.box, .picture = picture.svg,
            .visible = shown};
}

// Fixed names for the arrows, the clock, the countdown and the toolbar; accessibleTexts() adds the
// containers and items.
constexpr AccessibleText kAccessibleTexts[]{
    {"cmd_su", "Freccia su"},
    {"cmd_giu", "Freccia giù"},
    {"cmd_sinistra", "Freccia a sinistra"},
    {"cmd_destra", "Freccia a destra"},
    {"img_orologio", "Orologio"},
    {kCountdownLabel, "Tempo rimasto"},
    {"Toolbar1", "Comandi"},
};

} // namespace

std::vector<AccessibleText> accessibleTexts()
{
    std::vector<AccessibleText> texts(std::begin(kAccessibleTexts), std::end(kAccessibleTexts));
    // One text per container picture, taken from its own table row.
    for (const Container& c : kContainers)
        texts.push_back({c.picture.name, c.accessibleName});
    // Where one picture serves two steps, the later step's text names it.
    for (const Step& step : kSteps)
        texts.push_back({item(step.item).name, step.itemText});
    return texts;
}

// Only the rules and credits panels have a spoken text, each tied to its own panel being shown.
constexpr std::array<SpokenText, 2> kSpokenTexts{{
    {SpokenWhen::Shown, {kRulesPanel}, {kRulesPanel}},
    {SpokenWhen::Shown, {kCreditsPanel}, {kCreditsPanel}},
}};

std::span<const SpokenText> spokenTexts() { return kSpokenTexts; }

// Named Toolbar1, as in the tab order and the accessible texts, and built from kToolButtons.
const ToolBarSpec kToolBar{"Toolbar1", 630, QSize(112, 36), kToolButtons};

std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> all;

    // Buttons lie above everything else whatever their place in this list.
    all.push_back(arrow("cmd_su", {9720, 2400, 855, 735}, 0xFFFFC0, ":/icons/arrow_up_32.svg"));
    all.push_back(arrow("cmd_sinistra", {9120, 3240, 855, 735}, 0xC0FFFF, ":/icons/arrow_left_32.svg"));
    all.push_back(arrow("cmd_destra", {10200, 3240, 855, 735}, 0xC0FFC0, ":/icons/arrow_right_32.svg"));
    all.push_back(arrow("cmd_giu", {9720, 4080, 855, 735}, 0xFFC0FF, ":/icons/arrow_down_32.svg"));
    // Each step adds its pick-up button, then its drop button; every one starts hidden with the
    // drop caption or the next caption, except the first step's pick-up, which is visible with the
    // go caption.
    for (const Step& step : kSteps) {
        // Comparing addresses finds the first element of kSteps without a counter.
        const bool via = &step == &kSteps.front();
        all.push_back(actionButton(step.pickUpButton, via ? gametext::kGoCaption : gametext::kNextCaption, via));
        all.push_back(actionButton(step.dropButton, gametext::kDropCaption, false));
    }
    // The end and close buttons come after the action buttons and before the labels.
    all.push_back(button(kExitButton, "ESCI", {2760, 5880, 1095, 495}, 0xFFFFC0));
    all.push_back(button(kRestartButton, "RICOMINCIA", {4560, 5880, 1455, 495}, 0xFFFFC0));
    all.push_back(button(kCloseRulesButton, "CHIUDI", {3480, 4680, 1215, 495}, 0xC0FFFF));
    all.push_back(button(kCloseCreditsButton, "CHIUDI", {3480, 2760, 975, 375}, 0xFFE0C0, 8.25));

    // The overlay labels come before the end labels, so the credits and rules lie over the end
    // label and the countdown.
    for (const LabelRow& row : kOverlayLabels)
        all.push_back(label(row));
    for (const LabelRow& row : kEndLabels)
        all.push_back(label(row));
    all.push_back({.name = "img_orologio", .kind = ControlKind::Picture, .box = {9120, 7440, 480, 480},
                   .picture = ":/icons/clock_32.svg"});
    // One marker picture per cell, all at markerBox: cell 0 gives {7320, 7320, 480, 480}, 120
    // twips inside its tile; cell 11 gives {6600, 6600, 480, 480}. Only cell 0, the smile's start
    // cell, shows.
    for (int cell = 0; cell < kCellCount; ++cell)
        all.push_back({.name = kMarkerFamily, .index = cell, .kind = ControlKind::Picture,
                       .box = markerBox(cell), .picture = ":/icons/marker_32.svg",
                       .visible = cell == 0});
    // The item text and praise labels lie over the board pictures.
    for (const LabelRow& row : kMessageLabels)
        all.push_back(label(row));
    // The containers first, then the items; they never overlap one another.
    for (const Container& c : kContainers)
        all.push_back(boardPicture(c.picture, c.shownAtStart));
    for (const BoardPicture& picture : kItems)
        all.push_back(boardPicture(picture, false));
    // The tiles come last, so they lie under every picture and marker; each reports itself as a
    // cell.
    for (int cell = 0; cell < kCellCount; ++cell)
        all.push_back({.name = kTileFamily, .index = cell, .kind = ControlKind::Shape, .box = tileBox(cell),
                       .back = 0xE0E0E0, .fore = 0x808080, .borderPx = 2,
                       .role = QAccessible::Cell});
    return all;
}

// The first steps and the arrows are named directly; the loop then pairs a drop with the next
// pick-up.
std::vector<const char*> tabOrder()
{
    std::vector<const char*> order{"cmd_prendi3", "cmd_posa3", "cmd_prendi2", "cmd_posa2", "cmd_prendi1",
                                   "cmd_posa", "cmd_via", "cmd_sinistra", "cmd_destra", "cmd_giu", "cmd_su"};
    // For step s from 4 to kStepCount - 1 it adds step s - 1's drop, then step s's pick-up; s = 4
    // adds kSteps[3].dropButton, then kSteps[4].pickUpButton. The loop adds no drop button for the
    // last step.
    for (int step = 4; step < kStepCount; ++step) {
        order.push_back(kSteps[std::size_t(step - 1)].dropButton);
        order.push_back(kSteps[std::size_t(step)].pickUpButton);
    }
    for (const char* name : {"cmd_posa24", kRestartButton, kExitButton, kCloseRulesButton,
                             kCloseCreditsButton, "Toolbar1"})
        order.push_back(name);
    return order;
}

} // namespace gamelayout
