// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamemodel.h"

// The learning game's words: what each container takes, how a sentence names it, and for
// each row of the step table its subject and the reason told after a right drop.
#include "game/lessons.h"

#include <Qt>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace gamemodel {

namespace {

// 15 twips make a pixel.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

// Each row is one step of play, in table order. Each row gives the pick-up button, the item
// picture, the item's cell on the usual board, the words shown at pick-up, the drop button, the
// container's cell and the container picture. Row 0's pick-up button is cmd_via, which press()
// sends to via(). The item img_piatto and every container appear in more than one row. The Board
// keeps one cell per picture name, so such repeats share that cell.
const std::array<StepRow, kSteps> kStepTable{{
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

// Shown at start in the usual game: the composter and the glass bank. In this order, the
// rows of the learning game's container texts and the rings.
const std::array<const char*, 8> kContainerPictures{"img_composter", "img_vetro", "img_pattumiera",
                                                    "img_cont_carta", "img_cont_plastica", "img_cont_medicine",
                                                    "img_cont_pile", "img_cont_lattine"};

// Three pick-up buttons change the visible containers, in this order, on every click.
struct ContainerChange {
    const char* picture;
    bool visible;
};
// k is the step whose pick-up button was pressed. Only steps 4, 10 and 17 change anything, and
// only pickUpButton applies the change, in the usual game. No picture appears twice in one list,
// so the order of the changes does not alter the result. For example, at step 4 the composter and
// glass bank vanish, while paper, cans, medicine and the ordinary bin appear.
std::vector<ContainerChange> containerChanges(int k)
{
    switch (k) {
    case 4:
        return {{"img_composter", false}, {"img_vetro", false}, {"img_cont_carta", true},
                {"img_cont_lattine", true}, {"img_cont_medicine", true}, {"img_pattumiera", true}};
    case 10:
        return {{"img_composter", true}, {"img_vetro", true}, {"img_cont_pile", true},
                {"img_cont_plastica", true}, {"img_cont_medicine", false}, {"img_cont_lattine", false}};
    case 17:
        return {{"img_cont_medicine", true}, {"img_cont_lattine", true}};
    default:
        return {};
    }
}

// messaggioContenitore indexes this table with the value that the draw returns. The index is not
// checked, so the draw must return 0 to 3.
const char* const kPraises[4] = {
    "GRAZIE, DESIDERAVO PROPRIO UNO SPUNTINO!",
    "OTTIMO, E' PROPRIO QUELLO CHE FA PER ME.",
    "COMPLIMENTI, HAI TROVATO IL CONTENITORE GIUSTO",
    "PERFETTO, SEI UN VERO ESPERTO NELLA RACCOLTA DIFFERENZIATA.",
};
// timeOut() puts this text in lbl_OK, and completion() puts the next one there.
const char* const kTimeOutText = "PECCATO, IL TEMPO E' SCADUTO. DEVI ESSERE PIU' VELOCE.";
const char* const kCompletionText = "COMPLIMENTI !!! HAI TERMINATO IL GIOCO CON UN TEMPO DA CAMPIONE";

// The learning game tells a child where the crystal goblet goes: not with the glass.
const char* const kCrystal = "img_bicchiere";
const char* const kOrdinaryBin = "img_pattumiera";

const char* const kNothingHappens = "Se non accade nulla significa che non sei sul contenitore giusto.";
const char* const kLearnWrong = "Se non sei sul contenitore giusto, un messaggio ti dice che cosa va in quel contenitore; "
                                "alla seconda prova sbagliata ti dice anche dove va il rifiuto, e un cerchio segna il "
                                "contenitore giusto.";
const char* const kRecapSentence = "Alla fine del gioco un riepilogo ti mostra dove hai messo ogni rifiuto e quanti ne "
                                   "hai messi giusti al primo colpo.";
// refreshRecap fills these in: %1 is the count right at the first try, %2 is kSteps and %3 is the
// seconds used.
const char* const kRecapScore = "RIEPILOGO. GIUSTI AL PRIMO COLPO: %1 SU %2. TEMPO: %3 SECONDI.";
// Added after an item's words in the recap when that step had a wrong try or a ring.
const char* const kHelped = " (CON AIUTO)";

// The last words name the time limit, or say that there is none; the learning game tells
// what a wrong container says, and either game beyond the usual one ends with the recap.
QString rulesText(std::optional<int> limit, Mode mode)
{
    // Three spaces part the sentences, except after the PRENDI sentence, which takes four.
    const QString three(3, u' ');
    // With a limit of 90, the closing part reads "...e 90 secondi non sono molti...". Without a
    // limit, the no-hurry sentence stands in its place. The recap sentence follows only outside
    // the usual game.
    return QStringLiteral("Quando premi il pulsante VIA si attivano i pulsanti con le frecce e sul campo di gioco "
                          "compare un ")
        + u'"' + QStringLiteral("rifiuto") + u'"' + u'.' + three
        + QStringLiteral("Usando i pulsanti freccia muovi lo SMILE e portalo sopra il rifiuto, poi premi il "
                         "pulsante PRENDI.")
        + QString(4, u' ')
        + QStringLiteral("Sempre con i pulsanti freccia porta ora lo SMILE sul contenitore adatto e premi il "
                         "pulsante POSA.")
        + three + QString::fromUtf8(mode.learn ? kLearnWrong : kNothingHappens) + three
        + QString::fromUtf8("In caso contrario apparirà un messaggio di congratulazioni.") + three
        + QStringLiteral("A quel punto non ti resta che premere il pulsante AVANTI per proseguire nel gioco.")
        + three
        + (limit ? QStringLiteral("E attenzione!") + three
                       + QString::fromUtf8("Devi essere molto veloce e preciso, perché il tempo scorre inesorabile e ")
                       + QString::number(*limit)
                       + QStringLiteral(" secondi non sono molti per completare tutti i livelli del gioco.")
                 : QString::fromUtf8("E non c'è fretta: il tempo non scade, puoi giocare con calma fino a completare "
                                     "tutti i livelli del gioco."))
        + (mode.usual() ? QString() : three + QString::fromUtf8(kRecapSentence));
}

// Linear search over kContainerPictures. The index it returns also numbers the rings (ring(i)) and
// the rows of kContainerLessons. An unknown picture stops the program through qFatal.
int containerIndex(const QString& picture)
{
    for (std::size_t i = 0; i < kContainerPictures.size(); ++i)
        if (picture == QLatin1String(kContainerPictures[i]))
            return int(i);
    qFatal("the model has no container %s", qPrintable(picture));
}

// The arrow buttons: the change of the cell and the ten cells of the edge that refuse it.
struct ArrowRow {
    const char* name;
    int delta;
    std::array<int, 10> blocking;
    Qt::Key key;
};
// The index into this table is what arrow() and key() pass around, so the rows keep this order. Up
// adds 1 unless cell % 10 is 9. Left adds 10 unless cell / 10 is 9. For example, Up from 38
// reaches 39, and Up from 39 stays on 39.
const std::array<ArrowRow, 4> kArrows{{
    {"cmd_su", +1, {9, 19, 29, 39, 49, 59, 69, 79, 89, 99}, Qt::Key_Up},
    {"cmd_giu", -1, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, Qt::Key_Down},
    {"cmd_sinistra", +10, {90, 91, 92, 93, 94, 95, 96, 97, 98, 99}, Qt::Key_Left},
    {"cmd_destra", -10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, Qt::Key_Right},
}};

QString name(const char* utf8) { return QString::fromUtf8(utf8); }
// ring(3) gives "img_cerchio(3)". cellOf reads the index back as one digit, which is enough for
// eight containers.
QString ring(int container) { return QStringLiteral("img_cerchio(%1)").arg(container); }
// One marker per cell. Only the marker of the smile's cell is visible.
QString marker(int cell) { return QStringLiteral("Image1(%1)").arg(cell); }
// press() reads the position back from the character after "Toolbar1(".
QString toolButton(int position) { return QStringLiteral("Toolbar1(%1)").arg(position); }

} // namespace

const std::array<StepRow, kSteps>& stepTable() { return kStepTable; }

// The identity board: row k plays table row k, and every picture keeps its cell from the table.
// Repeated names are inserted again with the same value.
Board usualBoard()
{
    Board b;
    for (int k = 0; k < kSteps; ++k) {
        const StepRow& s = kStepTable[std::size_t(k)];
        b.row[std::size_t(k)] = k;
        b.cell.insert(name(s.item), s.pickUpCell);
        b.cell.insert(name(s.container), s.dropCell);
    }
    return b;
}

// Every container along the edge, none beside another (corners count), nothing on the smile's
// start cell, no item on a container's cell; every row played once; each thing on another
// cell than on the usual board.
QString boardFault(const Board& board)
{
    // Every key of the usual board, meaning each item and each container picture, is checked on
    // the given board.
    const Board usual = usualBoard();
    // For example, 39 is on the edge because 39 % 10 is 9, while 55 is not.
    auto edge = [](int cell) { return cell % 10 == 0 || cell % 10 == 9 || cell / 10 == 0 || cell / 10 == 9; };
    // Diagonal neighbours count. For 44 and 55 both differences are 1, so they are beside each
    // other.
    auto beside = [](int a, int b) { return std::abs(a % 10 - b % 10) <= 1 && std::abs(a / 10 - b / 10) <= 1; };
    // Sorting a copy and comparing it with 0, 1, 2… proves the rows are a permutation. A duplicate
    // leaves a gap that fails the comparison.
    std::array<int, kSteps> rows = board.row;
    std::sort(rows.begin(), rows.end());
    for (int k = 0; k < kSteps; ++k)
        if (rows[std::size_t(k)] != k)
            return QStringLiteral("the rows are not each played once");
    for (auto it = usual.cell.cbegin(); it != usual.cell.cend(); ++it) {
        // A missing picture reads as -1 and so fails the range test.
        const int cell = board.cell.value(it.key(), -1);
        if (cell < 0 || cell >= kCells)
            return it.key() + QStringLiteral(" has no cell");
        if (cell == 0)
            return it.key() + QStringLiteral(" stands on the smile's start cell");
        if (cell == it.value())
            return it.key() + QStringLiteral(" stands on its usual cell");
    }
    // Every container name was already proven present above, so value() here finds a real cell.
    for (const char* c : kContainerPictures) {
        const int cell = board.cell.value(name(c));
        if (!edge(cell))
            return name(c) + QStringLiteral(" stands off the edge, on cell %1").arg(cell);
        for (auto it = board.cell.cbegin(); it != board.cell.cend(); ++it) {
            if (it.key() == name(c))
                continue;
            const bool container = std::find(kContainerPictures.begin(), kContainerPictures.end(), it.key())
                != kContainerPictures.end();
            // Another container must not touch this one, even at a corner. An item must only not
            // share its cell.
            if (container ? beside(cell, it.value()) : cell == it.value())
                return name(c) + QStringLiteral(" and ") + it.key() + QStringLiteral(" on cells %1 and %2")
                                                                         .arg(cell)
                                                                         .arg(it.value());
        }
    }
    // An empty string means the board has no fault.
    return {};
}

const std::array<const char*, 8>& GameModel::containers() { return kContainerPictures; }

// Indexes the table directly. The caller must pass 0 to kSteps-1.
const StepRow& GameModel::kStepTableAt(int row) { return kStepTable[std::size_t(row)]; }

// QHash::value yields 0 for a missing key. Every item is present on a board that passes
// boardFault.
int GameModel::itemCell(int k) const { return m_board.cell.value(name(rowAt(k).item)); }

QString GameModel::containerAt(int k) const
{
    const StepRow& s = rowAt(k);
    // In the learning game the crystal goblet belongs to the ordinary bin. Its ring and recap
    // entry follow that bin, not the glass bank.
    if (m_mode.learn && std::string_view(s.item) == kCrystal)
        return name(kOrdinaryBin);
    return name(s.container);
}

std::optional<int> GameModel::cellOf(const QString& picture) const
{
    // Rings have no cell of their own and take their container's cell. For example,
    // "img_cerchio(5)" gives the cell of img_cont_medicine. "img_cerchio(" is 12 characters, so
    // mid(12, 1) is the digit.
    if (picture.startsWith(QLatin1String("img_cerchio("))) {
        const int c = picture.mid(12, 1).toInt();
        // The usual game builds no rings, so none of them has a place there.
        return m_mode.usual() ? std::nullopt : std::optional<int>(m_board.cell.value(name(kContainerPictures[std::size_t(c)])));
    }
    const auto it = m_board.cell.constFind(picture);
    // Controls that are not on the board, such as buttons and labels, give nullopt.
    return it == m_board.cell.cend() ? std::nullopt : std::optional<int>(*it);
}

std::optional<QString> GameModel::carriedTo() const
{
    // m_carried is -1 while nothing is held. pickUpSequence sets it, and a right drop resets it.
    if (m_carried < 0)
        return std::nullopt;
    return containerAt(m_carried);
}

GameModel::GameModel(PraiseDraw drawPraise, const std::array<QRect, 3>& toolButtons, std::optional<int> limit,
                     Mode mode, Board board)
    : m_draw(std::move(drawPraise))
    , m_limit(limit)
    , m_mode(mode)
    , m_board(std::move(board))
{
    // Any game other than the usual one also gets the recap controls and the rings.
    const bool playAgain = !mode.usual();
    // Controls are added in a fixed order. m_index stores each control's position in that order,
    // and buttonAt picks the first visible button under the point.
    auto button = [this](const char* n, QRect box, const char* caption, bool visible, bool enabled = true) {
        add({name(n), Kind::Button, box, visible, enabled, name(caption)});
    };
    auto label = [this](const char* n, const QString& caption, bool visible) {
        add({name(n), Kind::Label, {}, visible, true, caption});
    };
    auto picture = [this](const QString& n, bool visible) { add({n, Kind::Picture, {}, visible, true, {}}); };

    // The arrow buttons are shown but disabled until via() enables them.
    button("cmd_su", twips(9720, 2400, 855, 735), "", true, false);
    button("cmd_sinistra", twips(9120, 3240, 855, 735), "", true, false);
    button("cmd_destra", twips(10200, 3240, 855, 735), "", true, false);
    button("cmd_giu", twips(9720, 4080, 855, 735), "", true, false);
    // Every pick-up and drop button shares this one box. Only one of them is visible at a time, so
    // a click there reaches the current one.
    const QRect action = twips(9720, 5760, 1215, 495);
    for (const StepRow& s : kStepTable) {
        const bool via = &s == &kStepTable.front();
        // Only VIA is visible at the start. The other pick-up buttons say AVANTI until
        // pickUpButton renames each to PRENDI.
        button(s.pickUp, action, via ? "VIA" : "AVANTI", via);
        button(s.drop, action, "POSA", false);
    }
    button("cmd_fine", twips(2760, 5880, 1095, 495), "ESCI", false);
    button("cmd_ricomincia", twips(4560, 5880, 1455, 495), "RICOMINCIA", false);
    button("cmd_chiudi_info", twips(3480, 4680, 1215, 495), "CHIUDI", false);
    button("cmd_chiudi_autori", twips(3480, 2760, 975, 375), "CHIUDI", false);
    if (playAgain) {
        // The recap's two buttons take turns in one place, beside the end's buttons.
        button("cmd_riepilogo", twips(6240, 5880, 1455, 495), "RIEPILOGO", false);
        button("cmd_chiudi_riepilogo", twips(6240, 5880, 1455, 495), "CHIUDI", false);
    }
    const std::array<QString, 3> toolCaptions{QStringLiteral("    ESCI    "), QStringLiteral("REGOLE DEL GIOCO"),
                                              QStringLiteral("INFORMAZIONI")};
    // Positions 1 to 3 name Toolbar1(1) to Toolbar1(3) and take toolButtons[0] to toolButtons[2].
    for (int position = 1; position <= 3; ++position)
        add({toolButton(position), Kind::ToolButton, toolButtons[std::size_t(position - 1)], true, true,
             toolCaptions[std::size_t(position - 1)]});

    label("lbl_cronometro", QString(), true);
    label("lbl_OK", QString(), false);
    label("lbl_messaggio", QString(), false);
    label("lbl_contenitori", QString(), false);
    label("lbl_info", rulesText(limit, mode), false);
    add({name("lbl_autori"), Kind::Label, {}, false, true, {}, false});
    if (playAgain) {
        label("lbl_lezione", QString(), false);
        label("lbl_riepilogo", QString(), false);
        // One hidden ring per container, numbered like kContainerPictures.
        for (int c = 0; c < int(kContainerPictures.size()); ++c)
            picture(ring(c), false);
    }

    picture(QStringLiteral("img_orologio"), true);
    for (int cell = 0; cell < kCells; ++cell)
        picture(marker(cell), cell == 0);
    // Beyond the usual game every container is in sight from the start.
    for (const char* c : kContainerPictures) {
        // The usual game starts with only the composter and glass bank in sight. containerChanges
        // alters that later.
        picture(name(c), playAgain || std::string_view(c) == "img_composter" || std::string_view(c) == "img_vetro");
    }
    for (const StepRow& s : kStepTable)
        if (!m_index.contains(name(s.item)))
            picture(name(s.item), false);
    // One tile per cell, all visible.
    for (int tile = 0; tile < kCells; ++tile)
        add({QStringLiteral("Shape1(%1)").arg(tile), Kind::Tile, {}, true, true, {}});

    // The first three steps come in reverse, then VIA and the arrows.
    m_tabOrder = {name("cmd_prendi3"), name("cmd_posa3"), name("cmd_prendi2"), name("cmd_posa2"),
                  name("cmd_prendi1"), name("cmd_posa"), name("cmd_via"), name("cmd_sinistra"),
                  name("cmd_destra"), name("cmd_giu"), name("cmd_su")};
    // Each pass adds the previous row's drop and then this row's pick-up. For example, k = 4 adds
    // cmd_posa4 and then cmd_prendi4. cmd_posa24 is left for after the loop, so every action
    // button appears exactly once.
    for (int k = 4; k < kSteps; ++k) {
        m_tabOrder.push_back(name(kStepTable[std::size_t(k - 1)].drop));
        m_tabOrder.push_back(name(kStepTable[std::size_t(k)].pickUp));
    }
    for (const char* n : {"cmd_posa24", "cmd_ricomincia", "cmd_fine"})
        m_tabOrder.push_back(name(n));
    if (playAgain)
        for (const char* n : {"cmd_riepilogo", "cmd_chiudi_riepilogo"})
            m_tabOrder.push_back(name(n));
    for (const char* n : {"cmd_chiudi_info", "cmd_chiudi_autori"})
        m_tabOrder.push_back(name(n));
    // Toolbar1 closes the order: its buttons, left to right.
    for (int position = 1; position <= 3; ++position)
        m_tabOrder.push_back(toolButton(position));

    // Focus starts on VIA, the only action button in sight.
    m_focus = name("cmd_via");
}

void GameModel::add(Control c)
{
    // The index is taken before the push, so it equals the new control's position.
    m_index.insert(c.name, int(m_controls.size()));
    m_controls.push_back(std::move(c));
}

int GameModel::indexOf(const QString& name) const
{
    const auto it = m_index.constFind(name);
    if (it == m_index.cend())
        qFatal("the model has no control named %s", qPrintable(name));
    return it.value();
}

// ---- Keyboard focus ----------------------------------------------------------------------
// The focus starts on cmd_via and goes only where the keyboard takes it: a mouse click does
// not move it. Hiding the button that holds it hands it on: to the action button in sight,
// else to a button that the same press showed, else along the keyboard's order.

bool GameModel::focusable(const QString& name) const
{
    const Control& c = control(name);
    return c.visible && c.enabled;
}

// Tab and shift-tab: the next button in the keyboard's order that is shown and enabled.
void GameModel::moveFocus(bool forward)
{
    // When no other button in the order is focusable, the loop ends and the focus stays where it
    // was.
    const int n = int(m_tabOrder.size());
    const int from = int(std::find(m_tabOrder.begin(), m_tabOrder.end(), m_focus) - m_tabOrder.begin());
    for (int i = 1; i < n; ++i) {
        // The double modulo wraps both ways. For example, with n = 5 and from = 0, a backward step
        // gives ((0-1) % 5 + 5) % 5 = 4.
        const QString& candidate = m_tabOrder[std::size_t(((forward ? from + i : from - i) % n + n) % n)];
        if (focusable(candidate)) {
            m_focus = candidate;
            return;
        }
    }
}

void GameModel::show(const QString& name)
{
    Control& c = at(name);
    // Records only buttons that were hidden before, so handOnFocus can pass the focus to one that
    // just appeared.
    if (!c.visible && c.kind == Kind::Button)
        m_justShown.push_back(name);
    c.visible = true;
}

void GameModel::hide(const QString& name)
{
    at(name).visible = false;
    // Only sets a flag. handOnFocus acts on it once the whole press or tick is done.
    if (name == m_focus)
        m_focusHidden = true;
}

void GameModel::handOnFocus()
{
    const bool hidden = m_focusHidden;
    // Moving the list out and clearing it lets the next press collect a fresh list.
    const std::vector<QString> justShown = std::move(m_justShown);
    m_focusHidden = false;
    m_justShown.clear();
    if (hidden)
        [&] {
            // First choice: the first visible action button in table order, which is the button
            // play goes on with.
            for (const StepRow& s : kStepTable) {
                for (const char* action : {s.pickUp, s.drop}) {
                    if (shown(name(action))) {
                        m_focus = name(action);
                        return;
                    }
                }
            }
            for (const QString& button : justShown) {
                if (focusable(button)) {
                    m_focus = button;
                    return;
                }
            }
            // Last resort: the next focusable button after the hidden one in the keyboard's order.
            moveFocus(true);
        }();
    // These run after every press and tick, whether or not the focus moved.
    restartFollowsTheFocus();
    refreshRecap();
}

// Once RICOMINCIA shows, it comes next after the focused action button in the keyboard's
// order, each time the game changes, so that it is one Tab away while play goes on.
void GameModel::restartFollowsTheFocus()
{
    const QString restart = QStringLiteral("cmd_ricomincia");
    // Only applies once RICOMINCIA is visible and the focus is on a pick-up or drop button.
    if (!shown(restart) || (!m_focus.startsWith(QLatin1String("cmd_prendi")) && !m_focus.startsWith(QLatin1String("cmd_posa"))))
        return;
    // Erasing first keeps a single copy and makes the find below look in the order without it. For
    // example, with the focus on cmd_prendi5, RICOMINCIA lands right after it.
    std::erase(m_tabOrder, restart);
    m_tabOrder.insert(std::find(m_tabOrder.begin(), m_tabOrder.end(), m_focus) + 1, restart);
}

// ---- Mouse --------------------------------------------------------------------------------

QString GameModel::buttonAt(QPoint p) const
{
    // Checks visibility but not enabled state. press() then ignores a disabled button, such as an
    // arrow before VIA.
    for (const Control& c : m_controls)
        if ((c.kind == Kind::Button || c.kind == Kind::ToolButton) && c.visible && c.box.contains(p))
            return c.name;
    return {};
}

Outcome GameModel::clickAt(QPoint p)
{
    const QString target = buttonAt(p);
    return target.isEmpty() ? Outcome::None : activate(target);
}

Outcome GameModel::doubleClickAt(QPoint p)
{
    const Outcome first = clickAt(p);
    // The second click happens only when the first returned None. Arrows, PRENDI and POSA also
    // return None, so a double click on an arrow moves the smile twice.
    return first != Outcome::None ? first : clickAt(p);
}

// The button keeps the mouse from the press: it acts only if the release is on it too.
Outcome GameModel::dragAt(QPoint pressAt, QPoint releaseAt)
{
    const QString target = buttonAt(pressAt);
    // Pressing on one button and releasing off it does nothing.
    if (target.isEmpty() || !control(target).box.contains(releaseAt))
        return Outcome::None;
    return activate(target);
}

Outcome GameModel::otherButtonAt(QPoint)
{
    return Outcome::None;
}

Outcome GameModel::click(const QString& name)
{
    const Control& c = control(name);
    // Labels, pictures and tiles never react to a click.
    if (c.kind != Kind::Button && c.kind != Kind::ToolButton)
        return Outcome::None;
    return activate(name);
}

// ---- Keyboard ------------------------------------------------------------------------------

Outcome GameModel::key(int qtKey, bool shift, bool controlKey)
{
    for (std::size_t i = 0; i < kArrows.size(); ++i) {
        if (qtKey != kArrows[i].key)
            continue;
        if (!controlKey) {
            // An arrow key does what its arrow button does, while that is enabled, whatever
            // has the focus; Shift too, as the keypad's arrows come with it where Num Lock is on.
            if (control(name(kArrows[i].name)).enabled) {
                // Moving the smile only swaps markers, which are pictures, so no hand-on of focus
                // is needed. The restart button is still repositioned.
                arrow(int(i));
                restartFollowsTheFocus();
            }
        } else {
            // With Control, not the arrow buttons' keys: the focused button's own, which walk
            // the focus, up and left backwards.
            moveFocus(qtKey == Qt::Key_Right || qtKey == Qt::Key_Down);
        }
        return Outcome::None;
    }
    switch (qtKey) {
    // Shift+Tab also arrives as Key_Tab with shift, so it goes backward too.
    case Qt::Key_Tab:
        moveFocus(!shift);
        return Outcome::None;
    case Qt::Key_Backtab:
        moveFocus(false);
        return Outcome::None;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Space and Enter press the focused button, as a click would.
        return activate(m_focus);
    default:
        return Outcome::None;
    }
}

// ---- Handlers ------------------------------------------------------------------------------

Outcome GameModel::activate(const QString& name)
{
    // The focus is settled only after the handler has finished all its showing and hiding.
    const Outcome outcome = press(name);
    handOnFocus();
    return outcome;
}

Outcome GameModel::press(const QString& name)
{
    const Control& c = control(name);
    // Hidden or disabled buttons do nothing, which also covers clicks reached through buttonAt.
    if (!c.visible || !c.enabled)
        return Outcome::None;
    if (c.kind == Kind::ToolButton) {
        // "Toolbar1(" is 9 characters, so mid(9, 1) is the position digit.
        const int position = name.mid(9, 1).toInt();   // "Toolbar1(n)"
        if (position == 1)
            return Outcome::Exit;
        if (position == 2) {
            show(QStringLiteral("cmd_chiudi_info"));
            show(QStringLiteral("lbl_info"));
        } else {
            show(QStringLiteral("lbl_autori"));
            show(QStringLiteral("cmd_chiudi_autori"));
        }
        return Outcome::None;
    }
    for (std::size_t i = 0; i < kArrows.size(); ++i)
        if (name == QLatin1String(kArrows[i].name)) {
            arrow(int(i));
            return Outcome::None;
        }
    for (int k = 0; k < kSteps; ++k) {
        // Row 0's pick-up button is VIA, which starts the game instead of showing the next item.
        if (name == QLatin1String(kStepTable[std::size_t(k)].pickUp)) {
            k == 0 ? via() : pickUpButton(k);
            return Outcome::None;
        }
        if (name == QLatin1String(kStepTable[std::size_t(k)].drop)) {
            dropButton(k);
            return Outcome::None;
        }
    }
    if (name == QLatin1String("cmd_riepilogo")) {
        openRecap();
        return Outcome::None;
    }
    if (name == QLatin1String("cmd_chiudi_riepilogo")) {
        closeRecap();
        return Outcome::None;
    }
    if (name == QLatin1String("cmd_fine"))
        return Outcome::Exit;
    if (name == QLatin1String("cmd_ricomincia"))
        return Outcome::Restart;
    // Both closing buttons hide their panel and themselves. When they held the focus, hide() sets
    // the flag that hands it on.
    if (name == QLatin1String("cmd_chiudi_info")) {
        hide(QStringLiteral("cmd_chiudi_info"));
        hide(QStringLiteral("lbl_info"));
    } else if (name == QLatin1String("cmd_chiudi_autori")) {
        hide(QStringLiteral("lbl_autori"));
        hide(QStringLiteral("cmd_chiudi_autori"));
    }
    return Outcome::None;
}

void GameModel::arrow(int which)
{
    const ArrowRow& a = kArrows[std::size_t(which)];
    // If the step is refused, the same marker is hidden and then shown again, so the smile stays
    // put.
    hide(marker(m_posizione));
    if (std::find(a.blocking.begin(), a.blocking.end(), m_posizione) == a.blocking.end())
        m_posizione += a.delta;
    show(marker(m_posizione));
}

void GameModel::countdownStart()
{
    // This needs a time limit. via() calls it only when m_limit is set.
    m_secondi = *m_limit;
    setCaption(QStringLiteral("lbl_cronometro"), QString::number(*m_limit));
    enableTimer(Timer::Timer3);
}

void GameModel::via()
{
    if (m_limit)
        countdownStart();
    else if (!m_mode.usual())
        enableTimer(Timer::Played);   // the recap tells the time played
    for (const char* a : {"cmd_su", "cmd_giu", "cmd_destra", "cmd_sinistra"})
        at(name(a)).enabled = true;
    setCaption(QStringLiteral("cmd_via"), QStringLiteral("PRENDI"));
    show(name(rowAt(0).item));
    // If the item already lies under the smile, it is picked up without another press.
    if (m_posizione == itemCell(0))
        pickUpSequence(0);
}

void GameModel::pickUpButton(int k)
{
    // The containers come and go only in the usual game: elsewhere all of them stay in sight.
    if (m_mode.usual())
        for (const ContainerChange& change : containerChanges(k))
            at(name(change.picture)).visible = change.visible;
    show(name(rowAt(k).item));
    // The first press turns AVANTI into PRENDI and shows the item. A press while standing on the
    // item's cell picks it up.
    setCaption(name(kStepTable[std::size_t(k)].pickUp), QStringLiteral("PRENDI"));
    if (m_posizione == itemCell(k))
        pickUpSequence(k);
}

void GameModel::pickUpSequence(int k)
{
    const StepRow& s = rowAt(k);
    // The item's words show until the next Timer1 tick hides them.
    show(QStringLiteral("lbl_messaggio"));
    setCaption(QStringLiteral("lbl_messaggio"), name(s.text));
    hide(name(s.item));
    enableTimer(Timer::Timer1);
    // Hiding the pick-up button, which usually holds the focus, lets handOnFocus move the focus to
    // the drop button that comes into sight here.
    hide(name(kStepTable[std::size_t(k)].pickUp));
    show(name(kStepTable[std::size_t(k)].drop));
    m_carried = k;
    if (!m_mode.usual())
        hide(QStringLiteral("lbl_lezione"));
    if (m_mode.learn)
        enableTimer(Timer::Hint);
}

void GameModel::dropButton(int k)
{
    // Off the right cell, only the learning game reacts, through wrongDrop. Otherwise the press
    // does nothing.
    if (m_posizione != dropCell(k)) {
        if (m_mode.learn)
            wrongDrop(k);
        return;
    }
    messaggioContenitore();
    m_carried = -1;
    // The recap lists steps in this order.
    m_dropped.push_back(k);
    if (m_mode.learn) {
        disableTimer(Timer::Hint);
        if (!m_ring.isEmpty())
            hide(std::exchange(m_ring, QString()));
        show(QStringLiteral("lbl_lezione"));
        // The reason is looked up by the board's row for this step, since kStepLessons follows
        // that row.
        setCaption(QStringLiteral("lbl_lezione"), name(kStepLessons[std::size_t(m_board.row[std::size_t(k)])].reason));
    }
    hide(name(kStepTable[std::size_t(k)].drop));
    if (k < kSteps - 1)
        show(name(kStepTable[std::size_t(k + 1)].pickUp));
    else
        completion();
}

// A POSA on a container that does not take the item: what that container takes; from the
// second such drop of the item on, also where the item goes, and the ring shows the way.
// On a cell with no container nothing happens.
void GameModel::wrongDrop(int k)
{
    QString here;
    // Only shown containers count. On a board that passes boardFault, no two containers share a
    // cell.
    for (const char* c : kContainerPictures)
        if (shown(name(c)) && m_board.cell.value(name(c)) == m_posizione)
            here = name(c);
    if (here.isEmpty())
        return;
    QString text = name(kContainerLessons[std::size_t(containerIndex(here))].here);
    // The count is kept per step. The first wrong container gives only its own text. From the
    // second onward, the text adds where the item goes, and the ring appears.
    if (++m_wrongTries[std::size_t(k)] >= 2) {
        text += u' ' + name(kStepLessons[std::size_t(m_board.row[std::size_t(k)])].subject) + u' '
            + name(kContainerLessons[std::size_t(containerIndex(containerAt(k)))].where) + u'.';
        markTheWay(k);
    }
    show(QStringLiteral("lbl_lezione"));
    setCaption(QStringLiteral("lbl_lezione"), text);
}

void GameModel::markTheWay(int k)
{
    // The ring follows containerAt, so in the learning game the goblet's ring marks the ordinary
    // bin.
    m_ring = ring(containerIndex(containerAt(k)));
    show(m_ring);
    // A marked step counts as helped in the recap even without a wrong try.
    m_markedFor[std::size_t(k)] = true;
    // Stops the hint timer, so a later tick does not ring again.
    disableTimer(Timer::Hint);
}

void GameModel::messaggioContenitore()
{
    show(QStringLiteral("lbl_contenitori"));
    // The draw chooses the praise. It must return 0 to 3.
    const int x = m_draw();
    setCaption(QStringLiteral("lbl_contenitori"), name(kPraises[x]));
    // lbl_contenitori stays until the next Timer2 tick.
    enableTimer(Timer::Timer2);
}

void GameModel::tick(Timer timer)
{
    // The caller ticks each timer. A tick of a timer that is not enabled is dropped.
    if (!timerEnabled(timer))
        return;
    switch (timer) {
    case Timer::Timer1:
        hide(QStringLiteral("lbl_messaggio"));
        disableTimer(Timer::Timer1);
        break;
    case Timer::Timer2:
        hide(QStringLiteral("lbl_contenitori"));
        disableTimer(Timer::Timer2);
        break;
    case Timer::Timer3:
        // Each countdown tick also counts a second used. For example, with a limit of 60, the 60th
        // tick reaches 0 and calls timeOut.
        --m_secondi;
        ++m_secondsUsed;
        setCaption(QStringLiteral("lbl_cronometro"), QString::number(m_secondi));
        if (m_secondi == 0)
            timeOut();
        break;
    case Timer::Hint:
        // 40 seconds with the item: the ring shows the way, once.
        markTheWay(m_carried);
        break;
    case Timer::Played:
        ++m_secondsUsed;
        break;
    }
    // A tick can show or hide buttons, as timeOut does, so the focus is settled here as well.
    handOnFocus();
}

void GameModel::timeOut()
{
    disableTimer(Timer::Timer3);
    // The clock shows one blank rather than a stale number.
    setCaption(QStringLiteral("lbl_cronometro"), QStringLiteral(" "));
    show(QStringLiteral("lbl_OK"));
    setCaption(QStringLiteral("lbl_OK"), name(kTimeOutText));
    show(QStringLiteral("cmd_fine"));
    show(QStringLiteral("cmd_ricomincia"));
    // Play may go on; the recap of the game so far is a button away.
    if (!m_mode.usual()) {
        // Once offered, closing the recap brings its button back.
        m_recapOffered = true;
        // When the recap is already open, the close button stands in that place, so the recap
        // button stays hidden.
        if (!shown(QStringLiteral("lbl_riepilogo")))
            show(QStringLiteral("cmd_riepilogo"));
    }
}

void GameModel::completion()
{
    show(QStringLiteral("lbl_OK"));
    setCaption(QStringLiteral("lbl_OK"), name(kCompletionText));
    show(QStringLiteral("cmd_fine"));
    // Stopping a timer that never ran is harmless here, since tick() ignores disabled timers
    // anyway.
    disableTimer(Timer::Timer3);
    if (!m_mode.usual()) {
        disableTimer(Timer::Played);
        show(QStringLiteral("cmd_ricomincia"));
        m_recapOffered = true;
        // At the end the recap opens at once. refreshRecap fills it during the following
        // handOnFocus.
        openRecap();
    }
}

void GameModel::openRecap()
{
    // The recap button and its close button share one box and take turns in it.
    hide(QStringLiteral("cmd_riepilogo"));
    show(QStringLiteral("lbl_riepilogo"));
    show(QStringLiteral("cmd_chiudi_riepilogo"));
}

void GameModel::closeRecap()
{
    hide(QStringLiteral("lbl_riepilogo"));
    hide(QStringLiteral("cmd_chiudi_riepilogo"));
    // Before a time-out or the end, closing the recap does not bring the recap button back.
    if (m_recapOffered)
        show(QStringLiteral("cmd_riepilogo"));
}

// The recap follows the game while it shows: the places dropped right so far under their
// containers, an item that needed help marked, how many went right at the first try and the
// seconds used. It keeps its last words while closed.
void GameModel::refreshRecap()
{
    // Recomputes only while the recap is open, so a closed recap keeps its last words.
    if (m_mode.usual() || !shown(QStringLiteral("lbl_riepilogo")))
        return;
    std::array<QStringList, 8> in;
    int firstTry = 0;
    for (const int k : m_dropped) {
        // A step counts as helped after any wrong try or a ring, including a ring from the hint
        // timer.
        const bool helped = m_wrongTries[std::size_t(k)] > 0 || m_markedFor[std::size_t(k)];
        firstTry += !helped;
        // trimmed() drops blanks around an item's words, such as the one after "TERRACOTTA".
        in[std::size_t(containerIndex(containerAt(k)))] << name(rowAt(k).text).trimmed() + (helped ? name(kHelped) : QString());
    }
    // For example, 20 right at the first try and 95 seconds give "...GIUSTI AL PRIMO COLPO: 20 SU
    // 24. TEMPO: 95 SECONDI.".
    const QString score = name(kRecapScore).arg(firstTry).arg(kSteps).arg(m_secondsUsed);
    QString text = score;
    for (std::size_t c = 0; c < in.size(); ++c)
        if (!in[c].isEmpty())
            text += u' ' + name(kContainerLessons[c].where) + QStringLiteral(": ") + in[c].join(QStringLiteral(", ")) + u'.';
    // The label holds only the score. The full text with the places goes to m_recapDescription.
    setCaption(QStringLiteral("lbl_riepilogo"), score);
    m_recapDescription = text;
}

// ---- For the player ----------------------------------------------------------------------

std::optional<GameModel::Goal> GameModel::goal() const
{
    // The first visible action button in table order is the next thing to press.
    for (int k = 0; k < kSteps; ++k) {
        const StepRow& s = kStepTable[std::size_t(k)];
        const Control& pickUp = control(name(s.pickUp));
        if (pickUp.visible)
            return Goal{pickUp.name, pickUp.caption == QLatin1String("PRENDI") ? itemCell(k) : -1};
        const Control& drop = control(name(s.drop));
        if (drop.visible)
            return Goal{drop.name, dropCell(k)};
    }
    // No action button is in sight, which happens after the last right drop.
    return std::nullopt;
}

} // namespace gamemodel
