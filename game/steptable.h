// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/twips.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

// The waste items and the containers of the board, each described once, and the script
// of a game that names them.

// A picture standing on one cell of the board, inside that cell's tile. The box is the
// picture's own size: pictures are never stretched.
struct BoardPicture {
    const char* name;   // the control's object name
    const char* svg;    // resource path
    int cell;
    TwipRect box;       // in the client area
};

enum class ContainerId : std::uint8_t {
    Composter, GlassBank, Bin, PaperBin, PlasticsBin, MedicinesBin, BatteriesBin, CansBin,
};

struct Container {
    BoardPicture picture;
    const char* accessibleName;
    bool shownAtStart;
};

inline constexpr std::array<Container, 8> kContainers{{
    {{"img_composter", ":/game/img_composter.svg", 4, {7230, 4350, 645, 645}}, "Mr. Tumbo, il compostatore", true},
    {{"img_vetro", ":/game/img_vetro.svg", 95, {765, 3645, 630, 630}}, "La campana del vetro", true},
    {{"img_pattumiera", ":/game/img_pattumiera.svg", 7, {7245, 2205, 630, 630}}, "La pattumiera", false},
    {{"img_cont_carta", ":/game/img_cont_carta.svg", 39, {5085, 765, 630, 630}}, "Il cassonetto della carta", false},
    {{"img_cont_plastica", ":/game/img_cont_plastica.svg", 79, {2205, 780, 630, 630}},
     "Il cassonetto della plastica", false},
    {{"img_cont_medicine", ":/game/img_cont_medicine.svg", 97, {765, 2190, 630, 630}},
     "Il contenitore delle medicine scadute", false},
    {{"img_cont_pile", ":/game/img_cont_pile.svg", 90, {765, 7245, 630, 630}},
     "Il contenitore delle pile scariche", false},
    {{"img_cont_lattine", ":/game/img_cont_lattine.svg", 40, {4365, 7245, 630, 630}},
     "Il contenitore delle lattine", false},
}};

constexpr const Container& container(ContainerId id) { return kContainers[static_cast<std::size_t>(id)]; }

// In the order the script first shows them. Every item is hidden until its step shows it;
// a screen reader reads an item as the text of the step that picks it up.
enum class ItemId : std::uint8_t {
    BananaPeel, GlassBottle, BrokenWineGlass, Twigs, Book, GreasyPaper, BrokenPlate, CoughSyrup,
    DrinkCan, Newspaper, CardboardBox, BrokenFlowerPot, FlatBattery, DetergentJug, DryLeaves, JamJar,
    DishSoapBottle, EarDrops, Battery, OrangePeel, LemonadeCan, Tablets, SoapDispenser,
};

inline constexpr std::array<BoardPicture, 23> kItems{{
    {"img_banana", ":/game/img_banana.svg", 66, {2925, 2910, 645, 645}},
    {"img_bottiglia", ":/game/img_bottiglia.svg", 28, {5805, 1485, 615, 615}},
    {"img_bicchiere", ":/game/img_bicchiere.svg", 61, {2925, 6540, 630, 630}},
    {"img_rami", ":/game/img_rami.svg", 16, {6525, 2925, 630, 630}},
    {"img_libro", ":/game/img_libro.svg", 99, {765, 780, 630, 630}},
    {"img_carta_unta", ":/game/img_carta_unta.svg", 32, {5085, 5805, 630, 630}},
    {"img_piatto", ":/game/img_piatto.svg", 83, {1485, 5085, 630, 630}},
    {"img_sciroppo", ":/game/img_sciroppo.svg", 43, {4365, 5085, 630, 630}},
    {"img_lattina1", ":/game/img_lattina1.svg", 55, {3645, 3645, 630, 630}},
    {"img_giornale", ":/game/img_giornale.svg", 25, {5805, 3645, 630, 630}},
    {"img_scatola", ":/game/img_scatola.svg", 74, {2205, 4365, 630, 630}},
    {"img_vaso", ":/game/img_vaso.svg", 59, {3645, 780, 630, 630}},
    {"img_pila2", ":/game/img_pila2.svg", 48, {4365, 1485, 630, 630}},
    {"img_flacone2", ":/game/img_flacone2.svg", 53, {3645, 5085, 630, 630}},
    {"img_foglie", ":/game/img_foglie.svg", 71, {2205, 6525, 630, 630}},
    {"img_vasetto", ":/game/img_vasetto.svg", 23, {5805, 5085, 630, 630}},
    {"img_flacone1", ":/game/img_flacone1.svg", 20, {5805, 7245, 630, 630}},
    {"img_gocce", ":/game/img_gocce.svg", 72, {2205, 5805, 630, 630}},
    {"img_pila1", ":/game/img_pila1.svg", 67, {2925, 2205, 630, 630}},
    {"img_arancia", ":/game/img_arancia.svg", 11, {6525, 6525, 630, 630}},
    {"img_lattina2", ":/game/img_lattina2.svg", 6, {7245, 2925, 630, 630}},
    {"img_compresse", ":/game/img_compresse.svg", 37, {5085, 2205, 630, 630}},
    {"img_flacone3", ":/game/img_flacone3.svg", 34, {5085, 4365, 630, 630}},
}};

constexpr const BoardPicture& item(ItemId id) { return kItems[static_cast<std::size_t>(id)]; }

// One step of the script: its item appears on its cell, is picked up there and is dropped
// on the cell of the container that takes it. The text is the step's own: the broken plate
// serves two steps under two names.
struct Step {
    const char* pickUpButton;
    ItemId item;
    const char* itemText;   // shown when the item is picked up (UTF-8)
    const char* dropButton;
    ContainerId container;

    constexpr int pickUpCell() const { return ::item(item).cell; }
    constexpr int dropCell() const { return ::container(container).picture.cell; }
};

// The script of a game: 24 steps, always in this order.
inline constexpr std::array<Step, 24> kSteps{{
    {"cmd_via", ItemId::BananaPeel, "UNA BUCCIA DI BANANA", "cmd_posa", ContainerId::Composter},
    {"cmd_prendi1", ItemId::GlassBottle, "UNA BOTTIGLIA DI VETRO", "cmd_posa2", ContainerId::GlassBank},
    {"cmd_prendi2", ItemId::BrokenWineGlass, "UN CALICE DI CRISTALLO ROTTO", "cmd_posa3", ContainerId::GlassBank},
    {"cmd_prendi3", ItemId::Twigs, "DEI RAMETTI SECCHI", "cmd_posa4", ContainerId::Composter},
    {"cmd_prendi4", ItemId::Book, "UN LIBRO MALANDATO", "cmd_posa5", ContainerId::PaperBin},
    {"cmd_prendi5", ItemId::GreasyPaper, "UN PEZZO DI CARTA SPORCO E UNTO", "cmd_posa6", ContainerId::Bin},
    {"cmd_prendi6", ItemId::BrokenPlate, "UN PIATTO ROTTO", "cmd_posa7", ContainerId::Bin},
    {"cmd_prendi7", ItemId::CoughSyrup, "UN FLACONE DI SCIROPPO PER LA TOSSE", "cmd_posa8", ContainerId::MedicinesBin},
    {"cmd_prendi8", ItemId::DrinkCan, "UNA LATTINA VUOTA", "cmd_posa9", ContainerId::CansBin},
    {"cmd_prendi9", ItemId::Newspaper, "UN VECCHIO GIORNALE", "cmd_posa10", ContainerId::PaperBin},
    {"cmd_prendi10", ItemId::CardboardBox, "UNA SCATOLA DI CARTONE", "cmd_posa11", ContainerId::PaperBin},
    {"cmd_prendi11", ItemId::BrokenFlowerPot, "UN VASO ROTTO DI TERRACOTTA ", "cmd_posa12", ContainerId::Bin},
    {"cmd_prendi12", ItemId::FlatBattery, "UNA PILA SCARICA", "cmd_posa13", ContainerId::BatteriesBin},
    {"cmd_prendi13", ItemId::DetergentJug, "UN FLACONE VUOTO DI DETERSIVO", "cmd_posa14", ContainerId::PlasticsBin},
    {"cmd_prendi14", ItemId::DryLeaves, "DELLE FOGLIE SECCHE", "cmd_posa15", ContainerId::Composter},
    {"cmd_prendi15", ItemId::BrokenPlate, "UN PIATTO DI CERAMICA", "cmd_posa16", ContainerId::Bin},
    {"cmd_prendi16", ItemId::JamJar, "UN VASETTO VUOTO DELLA MARMELLATA", "cmd_posa17", ContainerId::GlassBank},
    {"cmd_prendi17", ItemId::DishSoapBottle, "UN FLACONE VUOTO DI DETERSIVO PER PIATTI", "cmd_posa18",
     ContainerId::PlasticsBin},
    {"cmd_prendi18", ItemId::EarDrops, "UN FLACONCINO DI GOCCE PER IL MAL D'ORECCHIE", "cmd_posa19",
     ContainerId::MedicinesBin},
    {"cmd_prendi19", ItemId::Battery, "UNA PILA USATA", "cmd_posa20", ContainerId::BatteriesBin},
    {"cmd_prendi20", ItemId::OrangePeel, "DELLE BUCCE DI ARANCIA", "cmd_posa21", ContainerId::Composter},
    {"cmd_prendi21", ItemId::LemonadeCan, "UNA LATTINA VUOTA DI LIMONATA", "cmd_posa22", ContainerId::CansBin},
    {"cmd_prendi22", ItemId::Tablets, "UN BLISTER DI COMPRESSE SCADUTE", "cmd_posa23", ContainerId::MedicinesBin},
    {"cmd_prendi23", ItemId::SoapDispenser, "UN DISPENSER PER IL SAPONE", "cmd_posa24", ContainerId::PlasticsBin},
}};

inline constexpr int kStepCount = int(kSteps.size());
inline constexpr int kLastStep = kStepCount - 1;

// Right after a drop the marker stands on a container's cell, so AVANTI there only shows
// the next item: no container stands on a pick-up cell.
static_assert(std::ranges::none_of(kSteps, [](const Step& step) {
    return std::ranges::any_of(kContainers, [&](const Container& c) { return c.picture.cell == step.pickUpCell(); });
}));

struct ContainerChange {
    ContainerId container;
    bool shown;
};

// Three pick-up buttons change which containers are shown, at the start of every click
// on them, in the order listed.
struct ContainerPhase {
    int step;
    std::span<const ContainerChange> changes;
};

inline constexpr ContainerChange kPhaseStep4[]{
    {ContainerId::Composter, false}, {ContainerId::GlassBank, false}, {ContainerId::PaperBin, true},
    {ContainerId::CansBin, true},    {ContainerId::MedicinesBin, true}, {ContainerId::Bin, true}};
inline constexpr ContainerChange kPhaseStep10[]{
    {ContainerId::Composter, true},    {ContainerId::GlassBank, true},     {ContainerId::BatteriesBin, true},
    {ContainerId::PlasticsBin, true},  {ContainerId::MedicinesBin, false}, {ContainerId::CansBin, false}};
inline constexpr ContainerChange kPhaseStep17[]{{ContainerId::MedicinesBin, true}, {ContainerId::CansBin, true}};

inline constexpr std::array<ContainerPhase, 3> kContainerPhases{{
    {4, kPhaseStep4},
    {10, kPhaseStep10},
    {17, kPhaseStep17},
}};
