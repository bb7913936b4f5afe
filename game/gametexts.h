// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The fixed texts of the game screen (UTF-8). Runs of spaces are part of the texts.
namespace gametext {

inline constexpr const char* kTimeOut = "PECCATO, IL TEMPO E' SCADUTO. DEVI ESSERE PIU' VELOCE.";
inline constexpr const char* kCompleted = "COMPLIMENTI !!! HAI TERMINATO IL GIOCO CON UN TEMPO DA CAMPIONE";
inline constexpr const char* kBlankCountdown = " ";
// Told to a screen reader at a few moments of the countdown (%1: the seconds left).
inline constexpr const char* kSecondsLeft = "Mancano %1 secondi";

// What a screen reader reads of the board: a tile by its row and column, the smile by the
// cell it stands on, then what lies there (%1: the cell or the smile, %2: what lies there).
inline constexpr const char* kTileName = "Riga %1, colonna %2";
inline constexpr const char* kSmileName = "Smile, riga %1, colonna %2";
inline constexpr const char* kWhatLiesThere = "%1: %2";
inline constexpr const char* kSmileThere = "lo smile";
// Told to a screen reader as an item appears (%1: the item, %2: its row, %3: its column), and
// after a time-out, where the focus stays on the button the game waits for.
inline constexpr const char* kItemAppears = "%1: riga %2, colonna %3";
inline constexpr const char* kRestartNext = "Per ricominciare, premi Tab: trovi il pulsante RICOMINCIA.";

inline constexpr std::array<const char*, 4> kPraises{
    "GRAZIE, DESIDERAVO PROPRIO UNO SPUNTINO!",
    "OTTIMO, E' PROPRIO QUELLO CHE FA PER ME.",
    "COMPLIMENTI, HAI TROVATO IL CONTENITORE GIUSTO",
    "PERFETTO, SEI UN VERO ESPERTO NELLA RACCOLTA DIFFERENZIATA.",
};

// What to do next, said to a child who cannot read as the screen opens and after a silence
// (%1: the item to go and take). While an item is carried it never says where the item goes.
inline constexpr const char* kGuideStart = "Premi VIA per cominciare.";
inline constexpr const char* kGuideSeek = "Porta lo smile sul rifiuto: %1.";
inline constexpr const char* kGuidePickUp = "Premi PRENDI.";
inline constexpr const char* kGuideCarry = "Porta il rifiuto nel suo contenitore, poi premi POSA.";
inline constexpr const char* kGuideNext = "Premi AVANTI.";
inline constexpr const char* kGuideRestart = "Premi RICOMINCIA per giocare ancora.";
inline constexpr const char* kGuideExit = "Premi ESCI per finire il gioco.";
inline constexpr const char* kGuideClose = "Premi CHIUDI per tornare al gioco.";

// The captions of the action buttons.
inline constexpr const char* kGoCaption = "VIA";
inline constexpr const char* kPickUpCaption = "PRENDI";
inline constexpr const char* kNextCaption = "AVANTI";
inline constexpr const char* kDropCaption = "POSA";

// How to play, one paragraph: how the game goes, then a word on the time, which names the
// time limit (%1), or says that there is none.
inline constexpr const char* kRulesHowTo =
    "Quando premi il pulsante VIA si attivano i pulsanti con le frecce e sul campo di gioco compare un "
    "\"rifiuto\"."
    "   "
    "Usando i pulsanti freccia muovi lo SMILE e portalo sopra il rifiuto, poi premi il pulsante PRENDI."
    "    "
    "Sempre con i pulsanti freccia porta ora lo SMILE sul contenitore adatto e premi il pulsante POSA."
    "   "
    "Se non accade nulla significa che non sei sul contenitore giusto."
    "   "
    "In caso contrario apparirà un messaggio di congratulazioni."
    "   "
    "A quel punto non ti resta che premere il pulsante AVANTI per proseguire nel gioco.";
inline constexpr const char* kRulesBreak = "   ";
// In the learning game a wrong container speaks: its sentence takes the place of this one.
inline constexpr const char* kRulesNothingHappens = "Se non accade nulla significa che non sei sul contenitore giusto.";
inline constexpr const char* kRulesLearnWrong =
    "Se non sei sul contenitore giusto, un messaggio ti dice che cosa va in quel contenitore; alla seconda prova "
    "sbagliata ti dice anche dove va il rifiuto, e un cerchio segna il contenitore giusto.";
inline constexpr const char* kRulesRecap =
    "Alla fine del gioco un riepilogo ti mostra dove hai messo ogni rifiuto e quanti ne hai messi giusti al "
    "primo colpo.";

// The recap of a learning or shuffled game (%1 right at the first try out of %2, in %3 seconds);
// an item that needed help is marked so.
inline constexpr const char* kRecapTitle = "RIEPILOGO";
inline constexpr const char* kRecapScore = "RIEPILOGO. GIUSTI AL PRIMO COLPO: %1 SU %2. TEMPO: %3 SECONDI.";
inline constexpr const char* kRecapHelped = " (CON AIUTO)";
inline constexpr const char* kRecapButton = "RIEPILOGO";
inline constexpr const char* kRecapLegend = "IL RIQUADRO SEGNA I RIFIUTI PER CUI HAI AVUTO UN AIUTO.";
inline constexpr const char* kRulesHurry =
    "E attenzione!"
    "   "
    "Devi essere molto veloce e preciso, perché il tempo scorre inesorabile e %1 secondi non sono molti "
    "per completare tutti i livelli del gioco.";
inline constexpr const char* kRulesNoHurry =
    "E non c'è fretta: il tempo non scade, puoi giocare con calma fino a completare tutti i livelli del "
    "gioco.";

inline constexpr const char* kCredits =
    "Questo gioco è stato ideato dagli alunni di una classe quinta della scuola primaria, "
    "che lo hanno disegnato e scritto insieme alla loro maestra.";

} // namespace gametext
