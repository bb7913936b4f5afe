// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/steptable.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <string_view>

// What the learning game (--impara) tells a child, beside the script of the steps: for each
// container what it takes, for each step why its item goes where it goes. docs/teaching.md
// names the public source of every rule. Texts are UTF-8, in the capitals of the game's
// messages.

struct ContainerLesson {
    const char* here;    // told at a drop on this container of an item it does not take
    const char* where;   // "NEL ..." : how a sentence names this container as a place
};

inline constexpr std::array<ContainerLesson, kContainers.size()> kContainerLessons{{
    {"QUI VA L'UMIDO: BUCCE, FOGLIE E RAMETTI.", "NEL COMPOSTER"},
    {"QUI VA IL VETRO: BOTTIGLIE E VASETTI.", "NELLA CAMPANA DEL VETRO"},
    {"QUI VA QUELLO CHE NON SI RICICLA: CERAMICA, TERRACOTTA, CRISTALLO E CARTA UNTA.", "NELLA PATTUMIERA"},
    {"QUI VA LA CARTA: GIORNALI, LIBRI E SCATOLE DI CARTONE.", "NEL CASSONETTO DELLA CARTA"},
    {"QUI VA LA PLASTICA: FLACONI E CONTENITORI VUOTI.", "NEL CASSONETTO DELLA PLASTICA"},
    {"QUI VANNO LE MEDICINE SCADUTE: SCIROPPI, GOCCE E COMPRESSE.", "NEL CONTENITORE DELLE MEDICINE"},
    {"QUI VANNO LE PILE SCARICHE.", "NEL CONTENITORE DELLE PILE"},
    {"QUI VANNO LE LATTINE VUOTE.", "NEL CONTENITORE DELLE LATTINE"},
}};

constexpr const ContainerLesson& containerLesson(ContainerId id)
{
    return kContainerLessons[static_cast<std::size_t>(id)];
}

struct StepLesson {
    const char* subject;        // the item with its article and verb: "LA BUCCIA DI BANANA VA"
    const char* reason;         // told after the praise of a right drop
    ContainerId learnContainer; // where the learning game takes the item
};

// One row per step of kSteps, in its order. The learning game differs from the usual one in
// one place: crystal is not glass, and glass collection does not take it.
inline constexpr std::array<StepLesson, kStepCount> kStepLessons{{
    {"LA BUCCIA DI BANANA VA",
     "LO SAPEVI? NEL COMPOSTER LA BUCCIA DI BANANA DIVENTA TERRA BUONA PER L'ORTO E PER I FIORI.",
     ContainerId::Composter},
    {"LA BOTTIGLIA DI VETRO VA",
     "LO SAPEVI? IL VETRO SI FONDE E DIVENTA UNA BOTTIGLIA NUOVA, TANTE E TANTE VOLTE.",
     ContainerId::GlassBank},
    {"IL CALICE DI CRISTALLO VA",
     "LO SAPEVI? IL CRISTALLO NON VA NEL VETRO: CONTIENE PIOMBO E SI SCIOGLIE A UN CALORE DIVERSO.",
     ContainerId::Bin},
    {"I RAMETTI SECCHI VANNO",
     "LO SAPEVI? I RAMETTI SECCHI, CON FOGLIE E BUCCE, DIVENTANO COMPOST: UN CONCIME NATURALE.",
     ContainerId::Composter},
    {"IL LIBRO VA",
     "LO SAPEVI? CON LA CARTA VECCHIA SI FA CARTA NUOVA, E COSI' SI TAGLIANO MENO ALBERI.",
     ContainerId::PaperBin},
    {"LA CARTA UNTA VA",
     "LO SAPEVI? LA CARTA UNTA NON SI RICICLA. IN MOLTI COMUNI VA NELL'UMIDO: GUARDA I BIDONI DELLA TUA CITTA'.",
     ContainerId::Bin},
    {"IL PIATTO ROTTO VA",
     "LO SAPEVI? LA CERAMICA NON SI FONDE COME IL VETRO: UN SOLO COCCIO ROVINA TANTO VETRO NUOVO.",
     ContainerId::Bin},
    {"LO SCIROPPO SCADUTO VA",
     "LO SAPEVI? LE MEDICINE SCADUTE INQUINANO L'ACQUA E LA TERRA: SI PORTANO NEI CONTENITORI DELLE FARMACIE.",
     ContainerId::MedicinesBin},
    {"LA LATTINA VA",
     "LO SAPEVI? L'ALLUMINIO DELLA LATTINA SI RICICLA TANTE VOLTE E DIVENTA UNA LATTINA NUOVA, O UNA BICICLETTA.",
     ContainerId::CansBin},
    {"IL GIORNALE VA",
     "LO SAPEVI? DAI GIORNALI VECCHI SI FA CARTA NUOVA PER QUADERNI, SCATOLE E ALTRI GIORNALI.",
     ContainerId::PaperBin},
    {"LA SCATOLA DI CARTONE VA",
     "LO SAPEVI? IL CARTONE DIVENTA SCATOLE NUOVE. SCHIACCIALO BENE: COSI' OCCUPA MENO POSTO.",
     ContainerId::PaperBin},
    {"IL VASO DI TERRACOTTA VA",
     "LO SAPEVI? LA TERRACOTTA NON SI FONDE COME IL VETRO: I COCCI DI UN VASO NON SI RICICLANO.",
     ContainerId::Bin},
    {"LA PILA SCARICA VA",
     "LO SAPEVI? LE PILE HANNO DENTRO SOSTANZE PERICOLOSE: NEL CONTENITORE GIUSTO NON INQUINANO E SI RECUPERANO I METALLI.",
     ContainerId::BatteriesBin},
    {"IL FLACONE DI DETERSIVO VA",
     "LO SAPEVI? I FLACONI DI PLASTICA VUOTI DIVENTANO FLACONI NUOVI, PANCHINE O GIOCHI PER I PARCHI.",
     ContainerId::PlasticsBin},
    {"LE FOGLIE SECCHE VANNO",
     "LO SAPEVI? NEL COMPOSTER LE FOGLIE SECCHE, CON L'AIUTO DEI VERMETTI, DIVENTANO TERRA BUONA PER LE PIANTE.",
     ContainerId::Composter},
    {"IL PIATTO DI CERAMICA VA",
     "LO SAPEVI? PIATTI E TAZZE DI CERAMICA NON VANNO NEL VETRO, ANCHE SE SEMBRANO DI VETRO.",
     ContainerId::Bin},
    {"IL VASETTO DELLA MARMELLATA VA",
     "LO SAPEVI? SVUOTA IL VASETTO PRIMA DI BUTTARLO: COSI' IL SUO VETRO DIVENTA UN VASETTO NUOVO.",
     ContainerId::GlassBank},
    {"IL FLACONE PER I PIATTI VA",
     "LO SAPEVI? SCHIACCIA IL FLACONE VUOTO PRIMA DI BUTTARLO: COSI' NEL CASSONETTO C'E' POSTO PER TANTI ALTRI.",
     ContainerId::PlasticsBin},
    {"IL FLACONCINO DI GOCCE VA",
     "LO SAPEVI? ANCHE LE GOCCE SCADUTE SI PORTANO IN FARMACIA, NEL CONTENITORE DELLE MEDICINE.",
     ContainerId::MedicinesBin},
    {"LA PILA USATA VA",
     "LO SAPEVI? UNA PILA BUTTATA IN UN PRATO INQUINA LA TERRA E L'ACQUA PER TANTO TEMPO.",
     ContainerId::BatteriesBin},
    {"LE BUCCE DI ARANCIA VANNO",
     "LO SAPEVI? LE BUCCE DI ARANCIA NEL COMPOSTER DIVENTANO COMPOST, UN CONCIME NATURALE PER L'ORTO.",
     ContainerId::Composter},
    {"LA LATTINA DI LIMONATA VA",
     "LO SAPEVI? IN MOLTI COMUNI LE LATTINE VANNO CON LA PLASTICA O IL VETRO: GUARDA I BIDONI DELLA TUA CITTA'.",
     ContainerId::CansBin},
    {"IL BLISTER DI COMPRESSE VA",
     "LO SAPEVI? LE COMPRESSE SCADUTE NON CURANO PIU': SI PORTANO IN FARMACIA, NEL CONTENITORE DELLE MEDICINE.",
     ContainerId::MedicinesBin},
    {"IL DISPENSER DEL SAPONE VA",
     "LO SAPEVI? IL DISPENSER VUOTO DEL SAPONE E' UN IMBALLAGGIO DI PLASTICA, COME I FLACONI.",
     ContainerId::PlasticsBin},
}};

// The words of a text: runs of characters between spaces.
constexpr int wordCount(std::string_view text)
{
    int words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool space = c == ' ';
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

// A reason is said in one breath: twenty words at most.
inline constexpr int kLongestReason = 20;
static_assert(std::ranges::all_of(kStepLessons, [](const StepLesson& l) { return wordCount(l.reason) <= kLongestReason; }));

// The learning game takes every item where the usual game does, but for the crystal.
static_assert(std::ranges::all_of(std::views::iota(0, kStepCount), [](int i) {
    const std::size_t s = std::size_t(i);
    return kStepLessons[s].learnContainer == kSteps[s].container || kSteps[s].item == ItemId::BrokenWineGlass;
}));
