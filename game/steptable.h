#pragma once

#include <array>
#include <span>

// The script of a game: 24 steps, always in this order. In each step one item appears
// on its cell, is picked up there and is dropped on the cell of the container that takes it.
struct Step {
    const char* pickUpButton;
    const char* item;         // picture of the item
    int pickUpCell;
    const char* itemText;     // shown when the item is picked up (UTF-8)
    const char* dropButton;
    int dropCell;
    const char* container;    // picture standing on the drop cell
};

inline constexpr std::array<Step, 24> kSteps{{
    {"cmd_via", "img_banana", 66, "UNA BUCCIA DI BANANA", "cmd_posa", 4, "img_composter"},
    {"cmd_prendi1", "img_bottiglia", 28, "UNA BOTTIGLIA DI VETRO", "cmd_posa2", 95, "img_vetro"},
    {"cmd_prendi2", "img_bicchiere", 61, "UN CALICE DI CRISTALLO ROTTO", "cmd_posa3", 95, "img_vetro"},
    {"cmd_prendi3", "img_rami", 16, "DEI RAMETTI SECCHI", "cmd_posa4", 4, "img_composter"},
    {"cmd_prendi4", "img_libro", 99, "UN LIBRO MALANDATO", "cmd_posa5", 39, "img_cont_carta"},
    {"cmd_prendi5", "img_carta_unta", 32, "UN PEZZO DI CARTA SPORCO E UNTO", "cmd_posa6", 7, "img_pattumiera"},
    {"cmd_prendi6", "img_piatto", 83, "UN PIATTO ROTTO", "cmd_posa7", 7, "img_pattumiera"},
    {"cmd_prendi7", "img_sciroppo", 43, "UN FLACONE DI SCIROPPO PER LA TOSSE", "cmd_posa8", 97, "img_cont_medicine"},
    {"cmd_prendi8", "img_lattina1", 55, "UNA LATTINA VUOTA", "cmd_posa9", 40, "img_cont_lattine"},
    {"cmd_prendi9", "img_giornale", 25, "UN VECCHIO GIORNALE", "cmd_posa10", 39, "img_cont_carta"},
    {"cmd_prendi10", "img_scatola", 74, "UNA SCATOLA DI CARTONE", "cmd_posa11", 39, "img_cont_carta"},
    {"cmd_prendi11", "img_vaso", 59, "UN VASO ROTTO DI TERRACOTTA ", "cmd_posa12", 7, "img_pattumiera"},
    {"cmd_prendi12", "img_pila2", 48, "UNA PILA SCARICA", "cmd_posa13", 90, "img_cont_pile"},
    {"cmd_prendi13", "img_flacone2", 53, "UN FLACONE VUOTO DI DETERSIVO", "cmd_posa14", 79, "img_cont_plastica"},
    {"cmd_prendi14", "img_foglie", 71, "DELLE FOGLIE SECCHE", "cmd_posa15", 4, "img_composter"},
    {"cmd_prendi15", "img_piatto", 83, "UN PIATTO DI CERAMICA", "cmd_posa16", 7, "img_pattumiera"},
    {"cmd_prendi16", "img_vasetto", 23, "UN VASETTO VUOTO DELLA MARMELLATA", "cmd_posa17", 95, "img_vetro"},
    {"cmd_prendi17", "img_flacone1", 20, "UN FLACONE VUOTO DI DETERSIVO PER PIATTI", "cmd_posa18", 79, "img_cont_plastica"},
    {"cmd_prendi18", "img_gocce", 72, "UN FLACONCINO DI GOCCE PER IL MAL D'ORECCHIE", "cmd_posa19", 97, "img_cont_medicine"},
    {"cmd_prendi19", "img_pila1", 67, "UNA PILA USATA", "cmd_posa20", 90, "img_cont_pile"},
    {"cmd_prendi20", "img_arancia", 11, "DELLE BUCCE DI ARANCIA", "cmd_posa21", 4, "img_composter"},
    {"cmd_prendi21", "img_lattina2", 6, "UNA LATTINA VUOTA DI LIMONATA", "cmd_posa22", 40, "img_cont_lattine"},
    {"cmd_prendi22", "img_compresse", 37, "UN BLISTER DI COMPRESSE SCADUTE", "cmd_posa23", 97, "img_cont_medicine"},
    {"cmd_prendi23", "img_flacone3", 34, "UN DISPENSER PER IL SAPONE", "cmd_posa24", 79, "img_cont_plastica"},
}};

inline constexpr int kStepCount = int(kSteps.size());
inline constexpr int kLastStep = kStepCount - 1;

// The eight containers; each stands on one cell for the whole game.
struct Container {
    const char* picture;
    int cell;
};

inline constexpr std::array<Container, 8> kContainers{{
    {"img_composter", 4},
    {"img_vetro", 95},
    {"img_pattumiera", 7},
    {"img_cont_carta", 39},
    {"img_cont_plastica", 79},
    {"img_cont_medicine", 97},
    {"img_cont_pile", 90},
    {"img_cont_lattine", 40},
}};

enum ContainerId { Composter, Vetro, Pattumiera, Carta, Plastica, Medicine, Pile, Lattine };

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

inline constexpr std::array<bool, 8> kContainersAtStart{true, true, false, false, false, false, false, false};

inline constexpr ContainerChange kPhaseStep4[]{
    {Composter, false}, {Vetro, false}, {Carta, true}, {Lattine, true}, {Medicine, true}, {Pattumiera, true}};
inline constexpr ContainerChange kPhaseStep10[]{
    {Composter, true}, {Vetro, true}, {Pile, true}, {Plastica, true}, {Medicine, false}, {Lattine, false}};
inline constexpr ContainerChange kPhaseStep17[]{{Medicine, true}, {Lattine, true}};

inline constexpr std::array<ContainerPhase, 3> kContainerPhases{{
    {4, kPhaseStep4},
    {10, kPhaseStep10},
    {17, kPhaseStep17},
}};
