// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/friendslayout.h"
#include "screens/screenwindow.h"

#include <algorithm>
#include <array>

namespace friendslayout {

const WindowSpec kWindow{
    .name = "Form5",
    .caption = "Gli amici di Mr. Tumbo",
    .background = 0x808000,
    .design = screenwindow::kDesign,
    .captionFont = screenwindow::kCaptionFont,
    .captionStandIn = screenwindow::kCaptionStandIn,
};

namespace {

// The texts: each container speaks to the child. Runs of spaces are part of them.
constexpr const char* kPaperText =
    "Ciao! Io mangio CARTA e CARTONE di tutti i tipi, purché siano puliti. E se vuoi fare un bel lavoro, "
    "prima di darmi delle scatole, schiacciale o"
    // 2 spaces
    "  "
    "rompile in pezzi piccoli, così ce ne stanno di più.";

// Goes on in kGlassTextBelow, below the picture.
constexpr const char* kGlassTextAbove =
    "Il VETRO si può riciclare tante e tante volte. Non disperderlo nell'ambiente, ma portalo a me e fammi "
    "un piacere:";

constexpr const char* kGlassTextBelow =
    "prima di infilarlo nella mia grande bocca, togli le etichette di carta e tutte le parti metalliche."
    // 6 spaces
    "      "
    "Attenzione!"
    // 9 spaces
    "         "
    "Io non mangio piatti rotti e altri oggetti di ceramica.";

// The angle brackets are characters of the text: labels draw plain text.
constexpr const char* kPlasticsText =
    "<PP> <PE> <PET> sono le sigle dei MATERIALI PLASTICI che posso mangiare e riciclare. Controlla queste "
    "sigle sui flaconi, sulle bottiglie e portamene tanti. Ho sempre una gran fame!";

// It begins with a space.
constexpr const char* kMedicinesText =
    " Le MEDICINE scadute non fanno bene a nessuno; anzi, se usate male, sono dannose. Perciò non buttarle "
    "nella pattumiera,"
    // 2 spaces
    "  "
    "non disperderle nell'acqua o nel terreno e non bruciarle. La cosa giusta da fare è darle a me, che "
    "conosco il modo per smaltirle senza pericoli per le persone e per l'ambiente.";

constexpr const char* kBatteriesText =
    "Le PILE ESAURITE avvelenano l'acqua e il terreno. Non disperderle, ma portale a me, che so come "
    "smaltirle in sicurezza.";

constexpr const char* kCansText =
    "Anche l'ALLUMINIO può essere riciclato infinite volte. Portami lattine e scatolette di questo "
    "materiale e ne farò buon uso.";

// Each panel's fill, which its text's background repeats.
constexpr Rgb kPaperFill = 0xFFFFFF;   // the window colour of the standard scheme
constexpr Rgb kGlassFill = 0xC0FFC0;
constexpr Rgb kPlasticsFill = 0xFFC080;
constexpr Rgb kMedicinesFill = 0xFFFFC0;
constexpr Rgb kBatteriesFill = 0xE0E0E0;
constexpr Rgb kCansFill = 0xC0FFFF;

constexpr ControlSpec text(const char* name, TwipRect box, Rgb back, TextAlign align, const char* caption)
{
    return {.name = name, .kind = ControlKind::Label, .box = box, .back = back, .caption = caption,
            .align = align, .sunken = true};
}

// A photograph in a 2-pixel sunken border: the box is 4 pixels larger than the picture.
constexpr ControlSpec photo(const char* name, int left, int top, const char* picture, int width, int height)
{
    constexpr int frame = 4 * kTwipsPerPixel;
    return {.name = name, .kind = ControlKind::Picture,
            .box = {left, top, width * kTwipsPerPixel + frame, height * kTwipsPerPixel + frame},
            .picture = picture, .sunken = true};
}

constexpr ControlSpec panel(const char* name, TwipRect box, Rgb fill)
{
    return {.name = name, .kind = ControlKind::Shape, .box = box, .back = fill, .fore = 0x000000, .borderPx = 1};
}

constexpr std::array<ControlSpec, 19> kControls{{
    // The aluminium panel has no photograph of its own; the cans picture stands in, left of its text,
    // one pixel right of the panel's left edge so that its border leaves the panel's outline in sight.
    photo("Image6", 8280 + kTwipsPerPixel, 5160, ":/friends/lattine.svg", 110, 200),
    text("Label7", {10200, 5160, 1575, 3015}, kCansFill, TextAlign::Left, kCansText),
    panel("Shape6", {8280, 5040, 3615, 3255}, kCansFill),
    text("Label6", {6720, 5160, 1335, 3015}, kBatteriesFill, TextAlign::Left, kBatteriesText),
    photo("Image5", 5160, 5160, ":/friends/pile.svg", 101, 200),
    text("Label5", {6360, 240, 1455, 2535}, kGlassFill, TextAlign::Left, kGlassTextAbove),
    text("Label4", {4680, 2880, 3015, 1935}, kGlassFill, TextAlign::Centre, kGlassTextBelow),
    photo("Image4", 4440, 240, ":/friends/vetro.svg", 122, 170),
    text("Label3", {8160, 240, 3615, 1695}, kPlasticsFill, TextAlign::Centre, kPlasticsText),
    photo("Image3", 8160, 2040, ":/friends/plastica.svg", 250, 188),
    text("Label2", {1920, 5160, 2895, 3015}, kMedicinesFill, TextAlign::Left, kMedicinesText),
    photo("Image2", 120, 5160, ":/friends/medicine.svg", 115, 200),
    text("Label1", {120, 3240, 3975, 1575}, kPaperFill, TextAlign::Centre, kPaperText),
    photo("Image1", 240, 240, ":/friends/carta.svg", 250, 188),
    panel("Shape1", {0, 120, 4215, 4815}, kPaperFill),
    // Starts left of the window: its left border line is not seen.
    panel("Shape2", {-120, 5040, 5055, 3255}, kMedicinesFill),
    panel("Shape3", {8040, 120, 3855, 4815}, kPlasticsFill),
    panel("Shape4", {4320, 120, 3615, 4815}, kGlassFill),
    panel("Shape5", {5040, 5040, 3135, 3255}, kBatteriesFill),
}};

constexpr std::array<AccessibleText, 12> kAccessibleTexts{{
    {"Image1", "Cassonetto della carta"},
    {"Image2", "Contenitore delle medicine scadute"},
    {"Image3", "Cassonetto della plastica"},
    {"Image4", "Campana del vetro"},
    {"Image5", "Contenitore delle pile esaurite"},
    {"Image6", "Contenitore delle lattine"},
    {"Shape1", "Riquadro della carta"},
    {"Shape2", "Riquadro delle medicine scadute"},
    {"Shape3", "Riquadro della plastica"},
    {"Shape4", "Riquadro del vetro"},
    {"Shape5", "Riquadro delle pile esaurite"},
    {"Shape6", "Riquadro delle lattine"},
}};

constexpr std::array<SpokenText, 6> kSpokenTexts{{
    {SpokenWhen::Clicked, {"Image1", "Shape1", "Label1"}, {"Label1"}},
    {SpokenWhen::Clicked, {"Image2", "Shape2", "Label2"}, {"Label2"}},
    {SpokenWhen::Clicked, {"Image3", "Shape3", "Label3"}, {"Label3"}},
    {SpokenWhen::Clicked, {"Image4", "Shape4", "Label5", "Label4"}, {"Label5", "Label4"}},
    {SpokenWhen::Clicked, {"Image5", "Shape5", "Label6"}, {"Label6"}},
    {SpokenWhen::Clicked, {"Image6", "Shape6", "Label7"}, {"Label7"}},
}};

constexpr std::array<MenuCommand, 2> kFileCommands{{
    {kIndexCommand, "&TORNA ALL'INDICE", Qt::Key_F2},
    {kExitCommand, "&ESCI", Qt::Key_F4},
}};

// A place off the pixel grid would be cut to the pixel on its left: a typo in the table.
static_assert(std::ranges::all_of(kControls, [](const ControlSpec& c) { return c.box.onPixelGrid(); }));

} // namespace

const MenuSpec kFileMenu{"mnuFile", "&FILE", kFileCommands};

std::span<const ControlSpec> controls() { return kControls; }

std::span<const AccessibleText> accessibleTexts() { return kAccessibleTexts; }

std::span<const SpokenText> spokenTexts() { return kSpokenTexts; }

} // namespace friendslayout
