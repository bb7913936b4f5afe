#pragma once

#include "ui/layoutrow.h"

#include <QSize>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// Every picture compiled into the program, with the size it is drawn at. Pictures are
// never stretched, so each SVG's own size must be exactly this one; the contact sheet
// (tools/contactsheet.cpp) and tst_assets read this table.
enum class AssetKind : std::uint8_t {
    BoardPicture,   // an item or container of the game board: an opaque square on its grey
    Icon,           // transparent around its drawing
    Illustration,   // a photograph-like picture filling its box
};

struct Asset {
    const char* resource;
    AssetKind kind;
    int width;
    int height;
    Rgb background = kTransparent;   // board pictures: the grey that fills the whole box

    QSize size() const { return {width, height}; }
    QString path() const { return QString::fromUtf8(resource); }
};

namespace assets {

inline constexpr Rgb kBoardGrey = 0xE4E4E4;
inline constexpr Rgb kBoardGreyDark = 0xD6D6D6;

constexpr Asset board(const char* resource, int side, Rgb grey = kBoardGrey)
{
    return {resource, AssetKind::BoardPicture, side, side, grey};
}

constexpr Asset icon(const char* resource, int width, int height = -1)
{
    return {resource, AssetKind::Icon, width, height < 0 ? width : height};
}

constexpr Asset illustration(const char* resource, int width, int height)
{
    return {resource, AssetKind::Illustration, width, height};
}

inline constexpr std::array kTable{
    // The game board: the eight containers, then the items in the order they are picked up.
    board(":/game/img_composter.svg", 43, kBoardGreyDark),
    board(":/game/img_vetro.svg", 42, kBoardGreyDark),
    board(":/game/img_pattumiera.svg", 42),
    board(":/game/img_cont_carta.svg", 42),
    board(":/game/img_cont_plastica.svg", 42),
    board(":/game/img_cont_medicine.svg", 42),
    board(":/game/img_cont_pile.svg", 42),
    board(":/game/img_cont_lattine.svg", 42),
    board(":/game/img_banana.svg", 43, kBoardGreyDark),
    board(":/game/img_bottiglia.svg", 41, kBoardGreyDark),
    board(":/game/img_bicchiere.svg", 42),
    board(":/game/img_rami.svg", 42),
    board(":/game/img_libro.svg", 42),
    board(":/game/img_carta_unta.svg", 42),
    board(":/game/img_piatto.svg", 42),
    board(":/game/img_sciroppo.svg", 42),
    board(":/game/img_lattina1.svg", 42),
    board(":/game/img_giornale.svg", 42),
    board(":/game/img_scatola.svg", 42),
    board(":/game/img_vaso.svg", 42),
    board(":/game/img_pila2.svg", 42),
    board(":/game/img_flacone2.svg", 42),
    board(":/game/img_foglie.svg", 42),
    board(":/game/img_vasetto.svg", 42),
    board(":/game/img_flacone1.svg", 42),
    board(":/game/img_gocce.svg", 42),
    board(":/game/img_pila1.svg", 42),
    board(":/game/img_arancia.svg", 42),
    board(":/game/img_lattina2.svg", 42),
    board(":/game/img_compresse.svg", 42),
    board(":/game/img_flacone3.svg", 42),

    // Icons: window icons, button pictures, the toolbars' image lists, the marker, and the
    // button a toolbar shows when its buttons do not fit.
    icon(":/icons/smiley_32.svg", 32),
    icon(":/icons/smiley_16.svg", 16),
    icon(":/icons/marker_32.svg", 32),
    icon(":/icons/clock_32.svg", 32),
    icon(":/icons/clock_16.svg", 16),
    icon(":/icons/arrow_up_32.svg", 32),
    icon(":/icons/arrow_up_16.svg", 16),
    icon(":/icons/arrow_down_32.svg", 32),
    icon(":/icons/arrow_down_16.svg", 16),
    icon(":/icons/arrow_left_32.svg", 32),
    icon(":/icons/arrow_left_16.svg", 16),
    icon(":/icons/arrow_right_32.svg", 32),
    icon(":/icons/arrow_right_16.svg", 16),
    icon(":/icons/informazioni_32.svg", 32),
    icon(":/icons/informazioni_16.svg", 16),
    icon(":/icons/esci_32.svg", 32),
    icon(":/icons/esci_16.svg", 16),
    icon(":/icons/regole_32.svg", 32),
    icon(":/icons/regole_16.svg", 16),
    icon(":/icons/indice_32.svg", 32),
    icon(":/icons/indice_16.svg", 16),
    icon(":/icons/pointer_hand_32.svg", 32),
    icon(":/icons/pointer_hand_16.svg", 16),
    icon(":/icons/composter_32.svg", 32),
    icon(":/icons/gioco_32.svg", 32),
    icon(":/icons/gioco_16.svg", 16),
    icon(":/icons/notebook_32.svg", 32),
    icon(":/icons/notebook_16.svg", 16),
    icon(":/icons/recycling.svg", 60, 58),
    icon(":/icons/more_16.svg", 16),

    // The index screen's photograph and the friends screen's six.
    illustration(":/index/mr_tumbo.svg", 250, 319),
    illustration(":/friends/carta.svg", 250, 188),
    illustration(":/friends/vetro.svg", 122, 170),
    illustration(":/friends/plastica.svg", 250, 188),
    illustration(":/friends/medicine.svg", 115, 200),
    illustration(":/friends/pile.svg", 101, 200),
    illustration(":/friends/lattine.svg", 110, 200),
};

// The row of a resource path such as ":/game/img_banana.svg" (paths are ASCII), or nullptr.
inline const Asset* find(QStringView resource)
{
    for (const Asset& asset : kTable)
        if (resource == QLatin1String(asset.resource))
            return &asset;
    return nullptr;
}

} // namespace assets
