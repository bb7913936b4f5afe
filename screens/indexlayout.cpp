// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/indexlayout.h"
#include "screens/screenwindow.h"

#include <algorithm>
#include <array>

namespace indexlayout {

const WindowSpec kWindow{
    .name = "Form2",
    .caption = "A che gioco giochiamo?",
    .background = 0x000080,
    .icon32 = ":/icons/composter_32.svg",
    .design = screenwindow::kDesign,
    .captionFont = screenwindow::kCaptionFont,
    .captionStandIn = screenwindow::kCaptionStandIn,
};

namespace {

// ImageList1 holds the one image of the toolbar, kept at 16 x 16.
constexpr const char* kExitImage = ":/icons/esci_16.svg";

// 5 spaces, ESCI, 6 spaces: the caption sits a little left of the button's middle.
constexpr std::array<ToolButtonSpec, 1> kToolButtons{{
    {"     ESCI      ", kExitImage},
}};

// The title ends with a space.
constexpr const char* kTitle =
    "GIOCA CON MR. TUMBO E I SUOI AMICI PER IMPARARE LA RACCOLTA DIFFERENZIATA DEI RIFIUTI ";

// The run of spaces pushes the second sentence onto its own line.
constexpr const char* kGreeting =
    "Ciao, io sono Mr. Tumbo, il compostatore."
    // 23 spaces
    "                       "
    "Se vuoi conoscere i miei amici premi il pulsante a destra.";

// One paragraph; the runs of spaces stand in for paragraph breaks.
constexpr const char* kRules =
    "In questo gioco vengono messe alla prova le tue doti di prontezza e abilità, oltre che la conoscenza "
    "dei diversi contenitori per la raccolta differenziata dei rifiuti."
    // 3 spaces
    "   "
    "In una sfida all'ultimo secondo dovrai \"sfamare\" Mr. Tumbo e i suoi amici, portando ad ognuno i "
    "\"cibi\" che preferisce."
    // 47 spaces
    "                                               "
    "Mr. Tumbo è un compostatore per la trasformazione dei rifiuti organici vegetali; i suoi amici sono i "
    "cassonetti per la raccolta del vetro, della carta, della plastica, delle pile scariche, dei medicinali "
    "scaduti,...."
    // 37 spaces
    "                                     "
    "Se un cassonetto non ti risponde quando vi depositi un rifiuto che hai raccolto sul campo di gioco, "
    "significa che non è quello giusto e che devi provarne un altro, fino a trovare quello esatto.";

constexpr double kLargePt = 15.75;

// Top first: the rules text covers the photograph when shown; the buttons lie above
// everything whatever their row.
constexpr std::array<ControlSpec, 10> kControls{{
    {.name = "cmd_amici", .kind = ControlKind::Button, .box = {9840, 4440, 975, 975}, .back = 0xFFFFC0,
     .picture = ":/icons/recycling.svg", .pictureWidth = 60, .pictureHeight = 58},
    {.name = "cmd_esci1", .kind = ControlKind::Button, .box = {1560, 7560, 1215, 495}, .back = 0xFFFF80,
     .caption = "CHIUDI", .visible = false},
    {.name = "cmd_gioco1", .kind = ControlKind::Button, .box = {9840, 3000, 855, 735}, .back = 0xFF8080,
     .picture = ":/icons/gioco_32.svg", .pictureWidth = 32, .pictureHeight = 32, .tooltip = "VAI AL GIOCO!"},
    {.name = "cmd_info1", .kind = ControlKind::Button, .box = {5040, 3120, 615, 615}, .back = 0xFFFFFF,
     .picture = ":/icons/notebook_32.svg", .pictureWidth = 32, .pictureHeight = 32,
     .tooltip = "INFORMAZIONI SUL GIOCO"},
    {.name = "lbl_ciao", .kind = ControlKind::Label, .box = {4920, 4200, 4575, 2055}, .back = kTransparent,
     .fore = 0x00FF00, .fontPt = kLargePt, .caption = kGreeting, .fontFamily = kGreetingFamily,
     .fallbackFamily = kGreetingFallback},
    {.name = "lbl_istruzioni", .kind = ControlKind::Label, .box = {120, 1680, 4335, 6615}, .back = 0xFFFFC0,
     .fontPt = 11.25, .caption = kRules, .visible = false, .sunken = true},
    // The photograph is 250 x 319 pixels inside a 2-pixel sunken border.
    {.name = "img_mr_tumbo", .kind = ControlKind::Picture, .box = {480, 1920, 3810, 4845},
     .picture = ":/index/mr_tumbo.svg", .sunken = true},
    {.name = "lbl_titolo", .kind = ControlKind::Label, .box = {1320, 720, 9015, 1095}, .back = kTransparent,
     .fore = 0xFFFFFF, .fontPt = kLargePt, .caption = kTitle, .align = TextAlign::Centre},
    {.name = "lbl_gioco1", .kind = ControlKind::Label, .box = {5760, 3120, 3975, 495}, .back = 0xFFFFC0,
     .fore = 0xFF0000, .fontPt = kLargePt, .caption = "MR. TUMBO and DUVOZAR", .align = TextAlign::Centre,
     .sunken = true},
    {.name = "Shape1", .kind = ControlKind::Shape, .box = {4560, 2520, 6735, 3855}, .back = 0x0000C0,
     .fore = 0xE0E0E0, .borderPx = 5, .rounded = true},
}};

constexpr std::array<const char*, 5> kTabOrder{"cmd_gioco1", "cmd_info1", "cmd_esci1", "cmd_amici", "Toolbar1"};

constexpr std::array<AccessibleText, 4> kAccessibleTexts{{
    {"cmd_amici", "Riciclaggio", "Gli amici di Mr. Tumbo"},
    {"img_mr_tumbo", "Mr. Tumbo"},
    {"Shape1", "Riquadro del gioco"},
    {"Toolbar1", "Comandi"},
}};

constexpr std::array<SpokenText, 2> kSpokenTexts{{
    {SpokenWhen::Shown, {"lbl_ciao"}, {"lbl_ciao"}},
    {SpokenWhen::Shown, {kRulesText}, {kRulesText}},
}};

// A place off the pixel grid would be cut to the pixel on its left: a typo in the table.
static_assert(std::ranges::all_of(kControls, [](const ControlSpec& c) { return c.box.onPixelGrid(); }));

} // namespace

const ToolBarSpec kToolBar{"Toolbar1", 630, QSize(64, 36), kToolButtons};

std::span<const ControlSpec> controls() { return kControls; }

std::span<const char* const> tabOrder() { return kTabOrder; }

std::span<const AccessibleText> accessibleTexts() { return kAccessibleTexts; }

std::span<const SpokenText> spokenTexts() { return kSpokenTexts; }

} // namespace indexlayout
