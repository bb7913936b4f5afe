#include "game/gamelayout.h"

#include "game/board.h"
#include "game/gametexts.h"
#include "game/steptable.h"

namespace gamelayout {

const WindowSpec kWindow{
    .name = "Form1",
    .caption = "Mr.Tumbo & Duvozar",
    .background = 0x008000,
    .icon32 = ":/icons/smiley_32.svg",
    .icon16 = ":/icons/smiley_16.svg",
};

namespace {

// ImageList1: four 16 x 16 images, numbered from 1.
struct ListImage {
    const char* key;
    const char* resource;
};
constexpr std::array<ListImage, 4> kImageList1{{
    {"informazioni", ":/icons/informazioni_16.svg"},
    {"esci", ":/icons/esci_16.svg"},
    {"regole", ":/icons/regole_16.svg"},
    {"indice", ":/icons/indice_16.svg"},
}};
constexpr const char* image(int number) { return kImageList1[std::size_t(number - 1)].resource; }

constexpr std::array<ToolButtonSpec, 3> kToolButtons{{
    {"    ESCI    ", image(2)},
    {"REGOLE DEL GIOCO", image(3)},
    {"INFORMAZIONI", image(1)},
}};

constexpr double kButtonPt = 9.75;
constexpr TwipRect kActionBox{9720, 5760, 1215, 495};
constexpr Rgb kActionFace = 0xFFC080;

constexpr ControlSpec arrow(const char* name, TwipRect box, Rgb face, const char* picture)
{
    return {.name = name, .kind = ControlKind::Button, .box = box, .back = face, .fontPt = kButtonPt,
            .picture = picture, .pictureWidth = 32, .pictureHeight = 32, .enabled = false};
}

constexpr ControlSpec button(const char* name, const char* caption, TwipRect box, Rgb face, double pt = kButtonPt)
{
    return {.name = name, .kind = ControlKind::Button, .box = box, .back = face, .fontPt = pt,
            .caption = caption, .visible = false};
}

constexpr ControlSpec actionButton(const char* name, const char* caption, bool visible)
{
    return {.name = name, .kind = ControlKind::Button, .box = kActionBox, .back = kActionFace,
            .fontPt = kButtonPt, .caption = caption, .visible = visible};
}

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
};

// Top first: the credits lie over the rules, both over everything of the board.
constexpr std::array<LabelRow, 2> kOverlayLabels{{
    {"lbl_autori", {2040, 1560, 3855, 1695}, 0xFFE0C0, 0x804000, 9, TextAlign::Left, false, gametext::kCredits, false},
    {"lbl_info", {1200, 1560, 6375, 4215}, 0xC0FFFF, 0x0000C0, 9.75, TextAlign::Left, false, gametext::kRules, false},
}};
constexpr std::array<LabelRow, 2> kEndLabels{{
    {"lbl_OK", {2160, 2160, 4335, 4335}, 0xFFFF80, 0xFF0000, 24, TextAlign::Centre, false, "", false},
    {"lbl_cronometro", {9600, 7320, 1215, 615}, 0xFFFFFF, 0xFF0000, 18, TextAlign::Centre, false, "", true},
}};
constexpr std::array<LabelRow, 2> kMessageLabels{{
    {"lbl_messaggio", {4230, 3600, 195, 405}, 0xC0C0FF, 0x000000, 12, TextAlign::Centre, true, "", false},
    {"lbl_contenitori", {4230, 2880, 195, 405}, 0xFFFFFF, 0xFF0000, 12, TextAlign::Centre, true, "", false},
}};

constexpr ControlSpec label(const LabelRow& row)
{
    return {.name = row.name, .kind = ControlKind::Label, .box = row.box, .back = row.back, .fore = row.fore,
            .fontPt = row.pt, .caption = row.caption, .visible = row.visible, .align = row.align,
            .sunken = true, .fitted = row.fitted};
}

// The containers first, then the items in the order of the steps.
struct BoardPicture {
    const char* name;
    const char* resource;
    TwipRect box;
    bool shown;
};
constexpr int kPic42 = 630;
constexpr std::array<BoardPicture, 31> kBoardPictures{{
    {"img_composter", ":/game/img_composter.svg", {7230, 4350, 645, 645}, true},
    {"img_vetro", ":/game/img_vetro.svg", {765, 3645, kPic42, kPic42}, true},
    {"img_pattumiera", ":/game/img_pattumiera.svg", {7245, 2205, kPic42, kPic42}, false},
    {"img_cont_carta", ":/game/img_cont_carta.svg", {5085, 765, kPic42, kPic42}, false},
    {"img_cont_plastica", ":/game/img_cont_plastica.svg", {2205, 780, kPic42, kPic42}, false},
    {"img_cont_medicine", ":/game/img_cont_medicine.svg", {765, 2190, kPic42, kPic42}, false},
    {"img_cont_pile", ":/game/img_cont_pile.svg", {765, 7245, kPic42, kPic42}, false},
    {"img_cont_lattine", ":/game/img_cont_lattine.svg", {4365, 7245, kPic42, kPic42}, false},
    {"img_banana", ":/game/img_banana.svg", {2925, 2910, 645, 645}, false},
    {"img_bottiglia", ":/game/img_bottiglia.svg", {5805, 1485, 615, 615}, false},
    {"img_bicchiere", ":/game/img_bicchiere.svg", {2925, 6540, kPic42, kPic42}, false},
    {"img_rami", ":/game/img_rami.svg", {6525, 2925, kPic42, kPic42}, false},
    {"img_libro", ":/game/img_libro.svg", {765, 780, kPic42, kPic42}, false},
    {"img_carta_unta", ":/game/img_carta_unta.svg", {5085, 5805, kPic42, kPic42}, false},
    {"img_piatto", ":/game/img_piatto.svg", {1485, 5085, kPic42, kPic42}, false},
    {"img_sciroppo", ":/game/img_sciroppo.svg", {4365, 5085, kPic42, kPic42}, false},
    {"img_lattina1", ":/game/img_lattina1.svg", {3645, 3645, kPic42, kPic42}, false},
    {"img_giornale", ":/game/img_giornale.svg", {5805, 3645, kPic42, kPic42}, false},
    {"img_scatola", ":/game/img_scatola.svg", {2205, 4365, kPic42, kPic42}, false},
    {"img_vaso", ":/game/img_vaso.svg", {3645, 780, kPic42, kPic42}, false},
    {"img_pila2", ":/game/img_pila2.svg", {4365, 1485, kPic42, kPic42}, false},
    {"img_flacone2", ":/game/img_flacone2.svg", {3645, 5085, kPic42, kPic42}, false},
    {"img_foglie", ":/game/img_foglie.svg", {2205, 6525, kPic42, kPic42}, false},
    {"img_vasetto", ":/game/img_vasetto.svg", {5805, 5085, kPic42, kPic42}, false},
    {"img_flacone1", ":/game/img_flacone1.svg", {5805, 7245, kPic42, kPic42}, false},
    {"img_gocce", ":/game/img_gocce.svg", {2205, 5805, kPic42, kPic42}, false},
    {"img_pila1", ":/game/img_pila1.svg", {2925, 2205, kPic42, kPic42}, false},
    {"img_arancia", ":/game/img_arancia.svg", {6525, 6525, kPic42, kPic42}, false},
    {"img_lattina2", ":/game/img_lattina2.svg", {7245, 2925, kPic42, kPic42}, false},
    {"img_compresse", ":/game/img_compresse.svg", {5085, 2205, kPic42, kPic42}, false},
    {"img_flacone3", ":/game/img_flacone3.svg", {5085, 4365, kPic42, kPic42}, false},
}};

constexpr AccessibleText kAccessibleTexts[]{
    {"cmd_su", "Freccia su"},
    {"cmd_giu", "Freccia giù"},
    {"cmd_sinistra", "Freccia a sinistra"},
    {"cmd_destra", "Freccia a destra"},
    {"img_orologio", "Orologio"},
    {"img_composter", "Mr. Tumbo, il compostatore"},
    {"img_vetro", "La campana del vetro"},
    {"img_pattumiera", "La pattumiera"},
    {"img_cont_carta", "Il cassonetto della carta"},
    {"img_cont_plastica", "Il cassonetto della plastica"},
    {"img_cont_medicine", "Il contenitore delle medicine scadute"},
    {"img_cont_pile", "Il contenitore delle pile scariche"},
    {"img_cont_lattine", "Il contenitore delle lattine"},
};

} // namespace

std::span<const AccessibleText> accessibleTexts() { return kAccessibleTexts; }

const ToolBarSpec kToolBar{"Toolbar1", 630, QSize(112, 36), kToolButtons};

TwipRect markerBox(int cell)
{
    return {7320 - 720 * columnOf(cell), 7320 - 720 * rowOf(cell), 480, 480};
}

TwipRect tileBox(int cell)
{
    return {7200 - 720 * columnOf(cell), 7200 - 720 * rowOf(cell), 735, 735};
}

std::vector<ControlSpec> controls()
{
    std::vector<ControlSpec> all;

    // Buttons lie above everything else whatever their place in this list.
    all.push_back(arrow("cmd_su", {9720, 2400, 855, 735}, 0xFFFFC0, ":/icons/arrow_up_32.svg"));
    all.push_back(arrow("cmd_sinistra", {9120, 3240, 855, 735}, 0xC0FFFF, ":/icons/arrow_left_32.svg"));
    all.push_back(arrow("cmd_destra", {10200, 3240, 855, 735}, 0xC0FFC0, ":/icons/arrow_right_32.svg"));
    all.push_back(arrow("cmd_giu", {9720, 4080, 855, 735}, 0xFFC0FF, ":/icons/arrow_down_32.svg"));
    for (const Step& step : kSteps) {
        const bool via = &step == &kSteps.front();
        all.push_back(actionButton(step.pickUpButton, via ? gametext::kVia : gametext::kAvanti, via));
        all.push_back(actionButton(step.dropButton, gametext::kPosa, false));
    }
    all.push_back(button("cmd_fine", "ESCI", {2760, 5880, 1095, 495}, 0xFFFFC0));
    all.push_back(button("cmd_ricomincia", "RICOMINCIA", {4560, 5880, 1455, 495}, 0xFFFFC0));
    all.push_back(button("cmd_chiudi_info", "CHIUDI", {3480, 4680, 1215, 495}, 0xC0FFFF));
    all.push_back(button("cmd_chiudi_autori", "CHIUDI", {3480, 2760, 975, 375}, 0xFFE0C0, 8.25));

    for (const LabelRow& row : kOverlayLabels)
        all.push_back(label(row));
    for (const LabelRow& row : kEndLabels)
        all.push_back(label(row));
    all.push_back({.name = "img_orologio", .kind = ControlKind::Picture, .box = {9120, 7440, 480, 480},
                   .picture = ":/icons/clock_32.svg"});
    for (int cell = 0; cell < kCellCount; ++cell)
        all.push_back({.name = kMarkerFamily, .index = cell, .kind = ControlKind::Picture,
                       .box = markerBox(cell), .picture = ":/icons/marker_32.svg",
                       .visible = cell == 0});
    for (const LabelRow& row : kMessageLabels)
        all.push_back(label(row));
    for (const BoardPicture& pic : kBoardPictures)
        all.push_back({.name = pic.name, .kind = ControlKind::Picture, .box = pic.box, .picture = pic.resource,
                       .visible = pic.shown});
    for (int cell = 0; cell < kCellCount; ++cell)
        all.push_back({.name = kTileFamily, .index = cell, .kind = ControlKind::Shape, .box = tileBox(cell),
                       .back = 0xE0E0E0, .fore = 0x808080, .borderPx = 2});
    return all;
}

std::vector<const char*> tabOrder()
{
    std::vector<const char*> order{"cmd_prendi3", "cmd_posa3", "cmd_prendi2", "cmd_posa2", "cmd_prendi1",
                                   "cmd_posa", "cmd_via", "cmd_sinistra", "cmd_destra", "cmd_giu", "cmd_su"};
    for (int step = 4; step < kStepCount; ++step) {
        order.push_back(kSteps[std::size_t(step - 1)].dropButton);
        order.push_back(kSteps[std::size_t(step)].pickUpButton);
    }
    for (const char* name : {"cmd_posa24", "cmd_ricomincia", "cmd_fine", "cmd_chiudi_info",
                             "cmd_chiudi_autori", "Toolbar1"})
        order.push_back(name);
    return order;
}

} // namespace gamelayout
