// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game screen as it opens, the marker's moves by real clicks, the overlays and the
// drawing order seen in grabs.
#include "gamescreenfixture.h"
#include "keyfixture.h"
#include "screenfixture.h"

#include "ui/facebutton.h"
#include "ui/shapebox.h"
#include "ui/svgpixmap.h"

#include <QFontInfo>
#include <QRegularExpression>
#include <QTimer>

#include <random>

using namespace fixture;

namespace {

// Converts a designed length in twips to client pixels at 15 twips per pixel. Integer division
// truncates, so 195 twips gives 13 px and 4230 gives 282.
constexpr int tw(int twips) { return twips / 15; }

// One expected widget, shared by the button and label tables. Buttons leave fore at 0, and only
// labelsAsDesigned compares it.
struct Expected {
    QString name;
    QRect box;          // pixels
    bool visible;
    bool enabled;
    QString caption;    // buttons and labels
    QRgb back;          // face, label background or tile fill
    QRgb fore;          // label text colour
    double pt;          // font size, 0 where no caption font matters
};

// Builds a pixel rectangle from designed twips. For example, box(9720, 2400, 855, 735) is
// QRect(648, 160, 57, 49).
QRect box(int left, int top, int width, int height) { return QRect(tw(left), tw(top), tw(width), tw(height)); }

// The table holds 56 rows: nine designed buttons, then the unnumbered cmd_posa, 23 numbered POSA
// buttons and 23 AVANTI buttons.
QList<Expected> expectedButtons()
{
    QList<Expected> rows{
        {"cmd_su", box(9720, 2400, 855, 735), true, false, "", 0xFFFFC0, 0, 9.75},
        {"cmd_sinistra", box(9120, 3240, 855, 735), true, false, "", 0xC0FFFF, 0, 9.75},
        {"cmd_destra", box(10200, 3240, 855, 735), true, false, "", 0xC0FFC0, 0, 9.75},
        {"cmd_giu", box(9720, 4080, 855, 735), true, false, "", 0xFFC0FF, 0, 9.75},
        {"cmd_via", box(9720, 5760, 1215, 495), true, true, "VIA", 0xFFC080, 0, 9.75},
        {"cmd_fine", box(2760, 5880, 1095, 495), false, true, "ESCI", 0xFFFFC0, 0, 9.75},
        {"cmd_ricomincia", box(4560, 5880, 1455, 495), false, true, "RICOMINCIA", 0xFFFFC0, 0, 9.75},
        {"cmd_chiudi_info", box(3480, 4680, 1215, 495), false, true, "CHIUDI", 0xC0FFFF, 0, 9.75},
        {"cmd_chiudi_autori", box(3480, 2760, 975, 375), false, true, "CHIUDI", 0xFFE0C0, 0, 8.25},
    };
    // Every POSA and AVANTI button sits hidden on exactly VIA's rectangle (648, 384, 81, 33). Any
    // change to VIA's box must be matched in these rows.
    rows << Expected{"cmd_posa", box(9720, 5760, 1215, 495), false, true, "POSA", 0xFFC080, 0, 9.75};
    // k runs from 2 to 24, so names go from cmd_posa2 to cmd_posa24. Together with the unnumbered
    // one this makes 24 POSA rows.
    for (int k = 2; k <= 24; ++k)
        rows << Expected{QStringLiteral("cmd_posa%1").arg(k), box(9720, 5760, 1215, 495), false, true, "POSA", 0xFFC080, 0, 9.75};
    for (int k = 1; k <= 23; ++k)
        rows << Expected{QStringLiteral("cmd_prendi%1").arg(k), box(9720, 5760, 1215, 495), false, true, "AVANTI", 0xFFC080, 0, 9.75};
    return rows;
}

// Builds the rules text that lbl_info must show, character for character.
QString rulesText()
{
    // Pieces are joined in order with nothing added between them. All spacing, including the runs
    // of three or four spaces between sentences, comes from the pieces themselves.
    const char* pieces[] = {
        "Quando premi il pulsante VIA si attivano i pulsanti con le frecce e sul campo di gioco compare un ",
        "\"", "rifiuto", "\"", ".", "   ",
        "Usando i pulsanti freccia muovi lo SMILE e portalo sopra il rifiuto, poi premi il pulsante PRENDI.",
        "    ",
        "Sempre con i pulsanti freccia porta ora lo SMILE sul contenitore adatto e premi il pulsante POSA.",
        "   ", "Se non accade nulla significa che non sei sul contenitore giusto.",
        "   ", "In caso contrario apparirà un messaggio di congratulazioni.",
        "   ", "A quel punto non ti resta che premere il pulsante AVANTI per proseguire nel gioco.",
        "   ", "E attenzione!",
        "   ", "Devi essere molto veloce e preciso, perché il tempo scorre inesorabile e 200 secondi non sono molti per completare tutti i livelli del gioco.",
    };
    QString text;
    for (const char* piece : pieces)
        text += QString::fromUtf8(piece);
    return text;
}

// An empty caption "" demands an empty label text. lbl_autori uses a null QString, which makes
// labelsAsDesigned skip its text; creditsFitTheirBox checks that text instead.
QList<Expected> expectedLabels()
{
    return {
        {"lbl_cronometro", box(9600, 7320, 1215, 615), true, true, "", 0xFFFFFF, 0xFF0000, 18},
        {"lbl_OK", box(2160, 2160, 4335, 4335), false, true, "", 0xFFFF80, 0xFF0000, 24},
        {"lbl_messaggio", box(4230, 3600, 195, 405), false, true, "", 0xC0C0FF, 0x000000, 12},
        {"lbl_contenitori", box(4230, 2880, 195, 405), false, true, "", 0xFFFFFF, 0xFF0000, 12},
        {"lbl_info", box(1200, 1560, 6375, 4215), false, true, rulesText(), 0xC0FFFF, 0x0000C0, 9.75},
        {"lbl_autori", box(2040, 1560, 3855, 1695), false, true, QString(), 0xFFE0C0, 0x804000, 9},
    };
}

struct ExpectedPicture {
    QString name;
    QRect box;
    bool visible;
};

// Lists the 32 designed pictures followed by 100 marker pictures, one per board cell.
QList<ExpectedPicture> expectedPictures()
{
    QList<ExpectedPicture> rows{
        {"img_orologio", box(9120, 7440, 480, 480), true},
        {"img_composter", box(7230, 4350, 645, 645), true},
        {"img_vetro", box(765, 3645, 630, 630), true},
        {"img_pattumiera", box(7245, 2205, 630, 630), false},
        {"img_cont_carta", box(5085, 765, 630, 630), false},
        {"img_cont_plastica", box(2205, 780, 630, 630), false},
        {"img_cont_medicine", box(765, 2190, 630, 630), false},
        {"img_cont_pile", box(765, 7245, 630, 630), false},
        {"img_cont_lattine", box(4365, 7245, 630, 630), false},
        {"img_banana", box(2925, 2910, 645, 645), false},
        {"img_bottiglia", box(5805, 1485, 615, 615), false},
        {"img_bicchiere", box(2925, 6540, 630, 630), false},
        {"img_rami", box(6525, 2925, 630, 630), false},
        {"img_libro", box(765, 780, 630, 630), false},
        {"img_carta_unta", box(5085, 5805, 630, 630), false},
        {"img_piatto", box(1485, 5085, 630, 630), false},
        {"img_sciroppo", box(4365, 5085, 630, 630), false},
        {"img_lattina1", box(3645, 3645, 630, 630), false},
        {"img_giornale", box(5805, 3645, 630, 630), false},
        {"img_scatola", box(2205, 4365, 630, 630), false},
        {"img_vaso", box(3645, 780, 630, 630), false},
        {"img_pila2", box(4365, 1485, 630, 630), false},
        {"img_flacone2", box(3645, 5085, 630, 630), false},
        {"img_foglie", box(2205, 6525, 630, 630), false},
        {"img_vasetto", box(5805, 5085, 630, 630), false},
        {"img_flacone1", box(5805, 7245, 630, 630), false},
        {"img_gocce", box(2205, 5805, 630, 630), false},
        {"img_pila1", box(2925, 2205, 630, 630), false},
        {"img_arancia", box(6525, 6525, 630, 630), false},
        {"img_lattina2", box(7245, 2925, 630, 630), false},
        {"img_compresse", box(5085, 2205, 630, 630), false},
        {"img_flacone3", box(5085, 4365, 630, 630), false},
    };
    // Cell numbers map to the board as c = cell / 10 counting columns leftward from the right
    // edge, and r = cell % 10 counting rows upward from the bottom. Cell 0 lies at (488, 488) and
    // cell 99 at (56, 56).
    for (int cell = 0; cell < 100; ++cell) {
        const int c = cell / 10;
        const int r = cell % 10;
        // Each marker is 480 twips, which is 32 px, matching the 32-pixel marker picture. Only
        // Image1(0) starts visible, so the marker begins at cell 0.
        rows << ExpectedPicture{QStringLiteral("Image1(%1)").arg(cell), box(7320 - 720 * c, 7320 - 720 * r, 480, 480), cell == 0};
    }
    return rows;
}

// Where the marker picture of a cell lies, in client pixels.
QRect markerRect(int cell) { return box(7320 - 720 * (cell / 10), 7320 - 720 * (cell % 10), 480, 480); }

} // namespace

Q_DECLARE_METATYPE(QRect)

class TestGameScreen : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each one starts from a freshly opened screen.
    void init();
    void cleanup();

    void windowAsDesigned();
    void buttonsAsDesigned_data();
    void buttonsAsDesigned();
    void labelsAsDesigned_data();
    void labelsAsDesigned();
    void picturesAsDesigned_data();
    void picturesAsDesigned();
    void tilesAsDesigned();
    void toolBarAsDesigned();
    void timersDisabledWithTheirIntervals();
    void keyboardStartsOnVia();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void creditsFitTheirBox();

    void grabShowsTheDesign();
    void drawingOrder();

    void arrowClick_data();
    void arrowClick();
    void arrowsDisabledUntilVia();
    void randomClicksKeepOneMarker();
    void arrowKeysFollowTheButtons();
    void clicksOnPicturesLabelsAndShapesDoNothing();

    void overlayOpensAndCloses_data();
    void overlayOpensAndCloses();
    void creditsLieOverRules();
    void overlaysOpenInEveryPhase();
    void toolBarExitAsksToEnd();

private:
    // Owns the screen under test. It is created in init and destroyed in cleanup, so no state or
    // connection carries over between test functions.
    std::unique_ptr<GameScreen> m_screen;
};

void TestGameScreen::init()
{
    // Turns any warning logged during the test into a failure.
    failOnAnyWarning();
    // The callable passed to the screen always returns 2.
    m_screen = std::make_unique<GameScreen>([] { return 2; });
    // The window is sized well beyond the designed area, so grabs include margins where only the
    // green background may show. grabShowsTheDesign relies on this.
    m_screen->resize(1100, 800);
    m_screen->show();
    // Grabs, clicks and focus checks need the window exposed first. If this wait fails, init
    // aborts the test.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
}

// Destroying the screen also drops the lambdas that tests connected to its exitRequested signal.
void TestGameScreen::cleanup() { m_screen.reset(); }

void TestGameScreen::windowAsDesigned()
{
    GameScreen& w = *m_screen;
    QCOMPARE(w.objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Mr.Tumbo & Duvozar"));
    QVERIFY(!w.windowIcon().isNull());
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.client()->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x00));
    // Before VIA the marker sits on cell 0 and the countdown reads 0 seconds.
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), 0);
    QCOMPARE(GameScreenProbe::rules(w).secondsLeft(), 0);
}

void TestGameScreen::buttonsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<uint>("face");
    QTest::addColumn<double>("pt");
    // Each row is named after its widget, so a failure report names the failing button. QRgb is
    // widened to uint for the column.
    for (const Expected& e : expectedButtons())
        QTest::newRow(qPrintable(e.name)) << e.name << e.box << e.visible << e.enabled << e.caption << uint(e.back) << e.pt;
}

void TestGameScreen::buttonsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(QString, caption);
    QFETCH(uint, face);
    QFETCH(double, pt);

    // The cast fails for any button that is not a FaceButton, and the QVERIFY then stops this row.
    auto* b = qobject_cast<FaceButton*>(button(*m_screen, name));
    QVERIFY(b);
    QCOMPARE(b->geometry(), box);
    QCOMPARE(shown(*m_screen, name), visible);
    QCOMPARE(b->isEnabled(), enabled);
    QCOMPARE(b->text(), caption);
    // Alpha is masked off so the comparison sees only RGB, as the table stores 0xRRGGBB.
    QCOMPARE(b->faceColor().rgb() & 0xFFFFFF, face);
    QCOMPARE(b->font().family(), QStringLiteral("Comic Sans MS"));
    // The requested family stays as designed, but the font actually matched must be Comic Neue.
    // The test therefore depends on that family being the one the font system resolves.
    QCOMPARE(QFontInfo(b->font()).family(), QStringLiteral("Comic Neue"));
    QCOMPARE(b->font().pointSizeF(), pt);
    QVERIFY(!b->font().bold() && !b->font().italic() && !b->font().underline());
    QVERIFY(b->toolTip().isEmpty());
    // For arrow buttons the accessible name must describe the picture. An empty name, or the
    // object name itself, fails.
    if (caption.isEmpty())   // a picture-only button is named for screen readers by what it shows
        QVERIFY(!b->accessibleName().isEmpty() && b->accessibleName() != name);
}

void TestGameScreen::labelsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<uint>("back");
    QTest::addColumn<uint>("fore");
    QTest::addColumn<double>("pt");
    for (const Expected& e : expectedLabels())
        QTest::newRow(qPrintable(e.name)) << e.name << e.box << e.visible << e.caption << uint(e.back) << uint(e.fore) << e.pt;
}

void TestGameScreen::labelsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(bool, visible);
    QFETCH(QString, caption);
    QFETCH(uint, back);
    QFETCH(uint, fore);
    QFETCH(double, pt);

    DesignLabel* l = label(*m_screen, name);
    // The geometry is compared even for labels whose text is empty at start, so they must not
    // shrink to fit their contents.
    QCOMPARE(l->geometry(), box);   // the message labels too: empty, they keep their design size
    QCOMPARE(shown(*m_screen, name), visible);
    // A null caption skips the text check, while an empty but non-null caption requires empty
    // text.
    if (!caption.isNull())
        QCOMPARE(l->text(), caption);
    // Both colours are masked to RGB to match the 0xRRGGBB table values.
    QCOMPARE(l->backgroundColor().rgb() & 0xFFFFFF, back);
    QCOMPARE(l->textColor().rgb() & 0xFFFFFF, fore);
    QCOMPARE(l->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(l->font().pointSizeF(), pt);
}

void TestGameScreen::picturesAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<bool>("visible");
    for (const ExpectedPicture& e : expectedPictures())
        QTest::newRow(qPrintable(e.name)) << e.name << e.box << e.visible;
}

void TestGameScreen::picturesAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(bool, visible);
    QWidget* picture = widget(*m_screen, name);
    QCOMPARE(picture->geometry(), box);
    QCOMPARE(shown(*m_screen, name), visible);
    QVERIFY(!picture->accessibleName().isEmpty());
    // Marker pictures must carry a descriptive accessible name rather than their Image1(n) object
    // name.
    QVERIFY(picture->accessibleName() != name && !picture->accessibleName().startsWith(QStringLiteral("Image1")));
}

void TestGameScreen::tilesAsDesigned()
{
    // Each of the 100 tiles lies 120 twips (8 px) up and left of its marker's box and is 49 px
    // square. A marker at (488, 488, 32, 32) thus sits inside its tile at (480, 480, 49, 49).
    for (int cell = 0; cell < 100; ++cell) {
        auto* tile = qobject_cast<ShapeBox*>(widget(*m_screen, QStringLiteral("Shape1(%1)").arg(cell)));
        QVERIFY(tile);
        const int c = cell / 10;
        const int r = cell % 10;
        QCOMPARE(tile->geometry(), box(7200 - 720 * c, 7200 - 720 * r, 735, 735));
        QVERIFY(tile->isVisible());
        QCOMPARE(tile->fillColor(), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(tile->borderColor(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(tile->borderWidth(), 2);
        QVERIFY(!tile->isRounded());
    }
}

void TestGameScreen::toolBarAsDesigned()
{
    // The toolbar spans the full client width at a fixed height of 42 px, whatever the window
    // size.
    DesignToolBar* bar = m_screen->toolBar();
    QCOMPARE(bar->objectName(), QStringLiteral("Toolbar1"));
    QCOMPARE(bar->geometry(), QRect(0, 0, m_screen->client()->width(), 42));
    QCOMPARE(bar->buttonCount(), 3);
    const QStringList captions{QStringLiteral("    ESCI    "), QStringLiteral("REGOLE DEL GIOCO"), QStringLiteral("INFORMAZIONI")};
    const QStringList pictures{QStringLiteral(":/icons/esci_16.svg"), QStringLiteral(":/icons/regole_16.svg"),
                               QStringLiteral(":/icons/informazioni_16.svg")};
    // Toolbar positions are counted from 1, the same numbering that clickToolBar and the
    // Toolbar1(n) names use.
    for (int position = 1; position <= 3; ++position) {
        auto* b = qobject_cast<QAbstractButton*>(bar->buttonAt(position));
        QVERIFY(b);
        QCOMPARE(b->text(), captions.at(position - 1));
        QCOMPARE(b->size(), QSize(112, 36));
        QCOMPARE(b->iconSize(), QSize(16, 16));
        // Each shows its own picture and none of the others.
        const QImage shot = screenfixture::grabImage(*b);
        // Each picture is rendered at 16×16 and scale 1.0 and searched for in the button's grab.
        // Only the button's own picture may be found; the message names the button and the
        // picture.
        for (const QString& picture : pictures)
            QVERIFY2(screenfixture::showsPicture(shot, svgPixmap(picture, QSize(16, 16), 1.0))
                         == (picture == pictures.at(position - 1)),
                     qPrintable(captions.at(position - 1) + QStringLiteral(": ") + picture));
        // Every caption is shown whole, with no ellipsis.
        QVERIFY2(b->sizeHint().width() <= 112, qPrintable(b->text()));
    }
    // The pointer over the toolbar is the pointing hand.
    QCOMPARE(bar->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(bar->cursor().pixmap().size(), QSize(32, 32));
}

void TestGameScreen::timersDisabledWithTheirIntervals()
{
    const struct {
        const char* name;
        int interval;
    } timers[]{{"Timer1", 2500}, {"Timer2", 3000}, {"Timer3", 1000}};
    for (const auto& t : timers) {
        QTimer* timer = timertick::timer(*m_screen, t.name);
        QCOMPARE(timer->interval(), t.interval);
        QVERIFY(!timer->isActive());
    }
    // Exactly three timers are direct children of the screen, so adding one breaks this count.
    QCOMPARE(m_screen->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).size(), 3);
    QCOMPARE(timertick::timer(*m_screen, "Timer3")->timerType(), Qt::PreciseTimer);
}

// The focus starts on VIA and Tab walks the shown buttons in the designed order, the
// toolbar's last.
void TestGameScreen::keyboardStartsOnVia()
{
    m_screen->activateWindow();
    // Focus only lands on a widget once the window is active, so the test waits for that first.
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    QCOMPARE(QApplication::focusWidget(), widget(*m_screen, QStringLiteral("cmd_via")));

    // After VIA the arrow buttons are enabled and join the Tab chain; before it, they are
    // disabled.
    click(*m_screen, QStringLiteral("cmd_via"));
    const QStringList expected{QStringLiteral("cmd_sinistra"), QStringLiteral("cmd_destra"), QStringLiteral("cmd_giu"),
                               QStringLiteral("cmd_su"),       QStringLiteral("Toolbar1(1)"), QStringLiteral("Toolbar1(2)"),
                               QStringLiteral("Toolbar1(3)"),  QStringLiteral("cmd_via")};
    // The walk takes eight Tab steps and ends back on cmd_via, which shows that the chain is a
    // closed cycle with nothing else in it.
    QCOMPARE(keyfixture::tabWalk(*m_screen, int(expected.size())), expected);
}

// With the keyboard alone the game starts, the overlays open and close and the game is left:
// Space, Return or keypad Enter press the focused button as Space does, acting when let go.
void TestGameScreen::keysPressTheFocusedButton_data()
{
    QTest::addColumn<QStringList>("clicksFirst");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("after");

    // Every key in kPressKeys gets the same six rows, so adding a key adds six cases.
    for (const keyfixture::PressKey& k : keyfixture::kPressKeys) {
        auto row = [&](const char* what, const QStringList& clicksFirst, const char* button, const QStringList& after) {
            QTest::addRow("%s, %s", what, k.name) << clicksFirst << str(button) << int(k.key) << int(k.modifiers) << after;
        };
        // Starting the game is detected by the countdown label text "200", as collected by the
        // happened lambda.
        row("VIA", {}, "cmd_via", {QStringLiteral("200")});
        row("ESCI", {}, "Toolbar1(1)", {QStringLiteral("exit")});
        row("REGOLE DEL GIOCO", {}, "Toolbar1(2)", {QStringLiteral("rules")});
        row("INFORMAZIONI", {}, "Toolbar1(3)", {QStringLiteral("credits")});
        // These rows first open the overlay by a toolbar click, then close it by key.
        row("CHIUDI the rules", {QStringLiteral("Toolbar1(2)")}, "cmd_chiudi_info", {});
        row("CHIUDI the credits", {QStringLiteral("Toolbar1(3)")}, "cmd_chiudi_autori", {});
    }
}

void TestGameScreen::keysPressTheFocusedButton()
{
    QFETCH(QStringList, clicksFirst);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, after);

    GameScreen& w = *m_screen;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    int exits = 0;
    connect(&w, &GameScreen::exitRequested, this, [&] { ++exits; });
    // Lists what has occurred so far, in a fixed order: countdown text, exit request, rules open,
    // credits open. Comparing two such lists shows whether a key press changed anything.
    auto happened = [&] {
        QStringList h;
        // The countdown label stays empty until VIA starts the game, so any text means the game is
        // running.
        if (!label(w, QStringLiteral("lbl_cronometro"))->text().isEmpty())
            h << label(w, QStringLiteral("lbl_cronometro"))->text();
        if (exits)
            h << QStringLiteral("exit");
        if (shown(w, QStringLiteral("lbl_info")))
            h << QStringLiteral("rules");
        if (shown(w, QStringLiteral("lbl_autori")))
            h << QStringLiteral("credits");
        return h;
    };
    for (const QString& position : clicksFirst)
        clickToolBar(w, position.mid(9, 1).toInt());   // "Toolbar1(n)"
    const QStringList before = happened();

    // Focus is reached with Tab, the way a keyboard user gets there, rather than set directly.
    QVERIFY(keyfixture::tabTo(w, button));
    auto* target = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    QVERIFY(target);
    QTest::keyPress(w.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Pressing the key only pushes the button down. The following comparison proves nothing has
    // happened yet.
    QVERIFY(target->isDown());
    QCOMPARE(happened(), before);
    QTest::keyRelease(w.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The action runs on key release, and the outcome must be exactly the row's expected list.
    QCOMPARE(happened(), after);
}

// The credits are our own words: a short paragraph that fits its box in 9-point type.
void TestGameScreen::creditsFitTheirBox()
{
    DesignLabel* credits = label(*m_screen, QStringLiteral("lbl_autori"));
    const QString text = credits->text();
    // The length window and the single-paragraph rule keep the text short enough for the box
    // checked below.
    QVERIFY(text.size() >= 120 && text.size() <= 180);
    QVERIFY(!text.contains(u'\n'));
    QVERIFY(text.contains(QStringLiteral("classe")) && text.contains(QStringLiteral("maestra")));
    QFontMetrics metrics(credits->font());
    // The text is wrapped at the label width less 4 px, which is 253 of the label's 257 px.
    const QRect needed = metrics.boundingRect(QRect(0, 0, credits->width() - 4, 10000), Qt::TextWordWrap, text);
    // Its lines end above the CHIUDI button that sits in the lower part of the box.
    const int chiudiTop = widget(*m_screen, QStringLiteral("cmd_chiudi_autori"))->y() - credits->y();
    // The wrapped text plus a 2 px margin must end above the CHIUDI button, so the words never run
    // under it. The message reports the measured height.
    QVERIFY2(needed.height() + 2 < chiudiTop, qPrintable(QString::number(needed.height())));
}

// Probe pixels of a grab of a window larger than the design area.
void TestGameScreen::grabShowsTheDesign()
{
    const QImage image = grabClient(*m_screen);
    // The grab must reach past the designed area on both axes, which requires the 1100×800 size
    // set in init.
    QVERIFY(image.width() > 792 && image.height() > 554);
    // Beyond the design area only the background shows.
    for (QPoint p : {QPoint(1000, 700), QPoint(800, 300), QPoint(400, 600), QPoint(image.width() - 1, image.height() - 1)})
        QCOMPARE(rgbAt(image, p.x(), p.y()), QRgb(0x008000));
    // A tile: grey fill inside a grey border (cell 55 holds nothing).
    const QRect tile = box(7200 - 720 * 5, 7200 - 720 * 5, 735, 735);
    QCOMPARE(rgbAt(image, tile.center().x(), tile.center().y()), QRgb(0xE0E0E0));
    QCOMPARE(rgbAt(image, tile.left() + 1, tile.center().y()), QRgb(0x808080));
    QCOMPARE(rgbAt(image, tile.center().x(), tile.bottom()), QRgb(0x808080));
    // Every visible button's face, just inside its bevel.
    for (const Expected& e : expectedButtons()) {
        if (!e.visible)
            continue;
        // The probes sit two pixels inside each corner, past the bevel edges, so they read the
        // face colour.
        QCOMPARE(rgbAt(image, e.box.left() + 2, e.box.top() + 2), e.back);
        QCOMPARE(rgbAt(image, e.box.right() - 2, e.box.bottom() - 2), e.back);
    }
    // The countdown box is white.
    const QRect display = box(9600, 7320, 1215, 615);
    // The countdown box is sampled at its centre, where the label's white background shows while
    // the countdown text is empty.
    QCOMPARE(rgbAt(image, display.center().x(), display.center().y()), QRgb(0xFFFFFF));
}

void TestGameScreen::drawingOrder()
{
    GameScreen& w = *m_screen;
    // The smile stands over the banana on its cell: every opaque pixel of the smile shows.
    click(w, QStringLiteral("cmd_via"));
    // Six clicks up then six left reach 6 + 6 × 10 = 66. That cell's marker at (200, 200) overlaps
    // the banana picture at (195, 194).
    for (int i = 0; i < 6; ++i)
        click(w, QStringLiteral("cmd_su"));
    for (int i = 0; i < 6; ++i)
        click(w, QStringLiteral("cmd_sinistra"));
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), 66);
    QVERIFY(shown(w, QStringLiteral("img_banana")));
    const QRect marker = markerRect(66);
    // The reference smile is rendered at the marker's own 32×32 size and scale 1.0, so each pixel
    // lines up one-to-one with the grab.
    const QImage smile = svgPixmap(QStringLiteral(":/icons/marker_32.svg"), QSize(32, 32), 1.0).toImage();
    QImage image = grabClient(w);
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(smile.pixel(x, y)) == 255) {
                ++opaque;
                QCOMPARE(rgbAt(image, marker.left() + x, marker.top() + y), smile.pixel(x, y) & 0xFFFFFF);
            }
    // More than 400 of the 1024 pixels must have been checked, so a nearly empty rendering cannot
    // pass.
    QVERIFY(opaque > 400);

    // The end label covers the smile on a cell inside its square.
    for (int i = 0; i < 1; ++i)
        click(w, QStringLiteral("cmd_giu"));
    for (int i = 0; i < 1; ++i)
        click(w, QStringLiteral("cmd_destra"));
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), 55);
    // Before the time-out, more than 100 pixels of the marker's box are that yellow. After lbl_OK
    // appears, none are, which proves the label is drawn above the marker.
    QVERIFY(countColour(grabClient(w), markerRect(55), 0xFFFF00) > 100);
    runOutOfTime(w);
    QVERIFY(shown(w, QStringLiteral("lbl_OK")));
    QCOMPARE(countColour(grabClient(w), markerRect(55), 0xFFFF00), 0);

    // The credits lie over the rules; each CHIUDI lies over its own label.
    clickToolBar(w, 2);
    clickToolBar(w, 3);
    image = grabClient(w);
    const QRect credits = box(2040, 1560, 3855, 1695);
    // The point (140, 212) lies inside both panels. Seeing the credits colour there means the
    // credits panel is drawn above the rules panel.
    QCOMPARE(rgbAt(image, credits.left() + 4, credits.bottom() - 4), QRgb(0xFFE0C0));
    for (const char* name : {"cmd_chiudi_info", "cmd_chiudi_autori"}) {
        const QRect b = widget(w, str(name))->geometry();
        // Both CHIUDI buttons must show their full bevel, top-left corner white and bottom-right
        // black, so neither is covered by a panel.
        QCOMPARE(rgbAt(image, b.left(), b.top()), QRgb(0xFFFFFF));       // raised bevel, light edge
        QCOMPARE(rgbAt(image, b.right(), b.bottom()), QRgb(0x000000));   // and dark edge
    }
    // The end buttons lie below the rules panel's lower edge and stay in sight.
    const QRect fine = widget(w, QStringLiteral("cmd_fine"))->geometry();
    // cmd_fine's top at 392 px lies below the rules panel's bottom edge at 104 + 281 = 385, so its
    // face stays visible.
    QCOMPARE(rgbAt(image, fine.left() + 2, fine.top() + 2), QRgb(0xFFFFC0));
}

void TestGameScreen::arrowClick_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("expected");
    // Up adds 1 and left adds 10, while down subtracts 1 and right subtracts 10. Moves that would
    // leave the 10×10 board are refused.
    QTest::newRow("0 cmd_su") << 0 << "cmd_su" << 1;
    QTest::newRow("0 cmd_sinistra") << 0 << "cmd_sinistra" << 10;
    QTest::newRow("0 cmd_giu refused") << 0 << "cmd_giu" << 0;
    QTest::newRow("0 cmd_destra refused") << 0 << "cmd_destra" << 0;
    QTest::newRow("99 cmd_giu") << 99 << "cmd_giu" << 98;
    QTest::newRow("99 cmd_destra") << 99 << "cmd_destra" << 89;
    QTest::newRow("99 cmd_su refused") << 99 << "cmd_su" << 99;
    QTest::newRow("99 cmd_sinistra refused") << 99 << "cmd_sinistra" << 99;
    QTest::newRow("9 cmd_su refused") << 9 << "cmd_su" << 9;
    QTest::newRow("90 cmd_sinistra refused") << 90 << "cmd_sinistra" << 90;
    QTest::newRow("90 cmd_giu refused") << 90 << "cmd_giu" << 90;
    // Cell 85 is in column 8, so one step left reaches column 9 (cell 95). From 95 a further step
    // would leave the board.
    QTest::newRow("85 cmd_sinistra") << 85 << "cmd_sinistra" << 95;
    QTest::newRow("95 cmd_sinistra refused") << 95 << "cmd_sinistra" << 95;
}

// A click on an arrow button moves the marker picture with the cell, or changes nothing.
void TestGameScreen::arrowClick()
{
    QFETCH(int, start);
    QFETCH(QString, arrow);
    QFETCH(int, expected);
    GameScreen& w = *m_screen;
    click(w, QStringLiteral("cmd_via"));
    // The marker is driven to start through the buttons themselves. For 85 that means five clicks
    // up, then eight clicks left.
    for (int i = 0; i < start % 10; ++i)
        click(w, QStringLiteral("cmd_su"));
    for (int i = 0; i < start / 10; ++i)
        click(w, QStringLiteral("cmd_sinistra"));
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), start);
    const QImage before = grabClient(w);

    click(w, arrow);
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), expected);
    // Exactly one of the 100 marker pictures is visible, and it belongs to the expected cell.
    QCOMPARE(visibleMembers(w, QStringLiteral("Image1"), 100), QStringList{QStringLiteral("Image1(%1)").arg(expected)});
    if (expected == start)
        QCOMPARE(grabClient(w), before);   // a refused move leaves the screen as it was
}

void TestGameScreen::arrowsDisabledUntilVia()
{
    GameScreen& w = *m_screen;
    for (const char* arrow : {"cmd_su", "cmd_sinistra", "cmd_giu", "cmd_destra"}) {
        QVERIFY(!button(w, str(arrow))->isEnabled());
        // Clicking a disabled arrow must have no effect on the marker.
        click(w, str(arrow));
    }
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), 0);
    QCOMPARE(visibleMembers(w, QStringLiteral("Image1"), 100), QStringList{QStringLiteral("Image1(0)")});
    click(w, QStringLiteral("cmd_via"));
    for (const char* arrow : {"cmd_su", "cmd_sinistra", "cmd_giu", "cmd_destra"})
        QVERIFY(button(w, str(arrow))->isEnabled());
}

// After any sequence of clicks exactly one marker picture is visible, Image1 of the marker's cell.
void TestGameScreen::randomClicksKeepOneMarker()
{
    GameScreen& w = *m_screen;
    click(w, QStringLiteral("cmd_via"));
    const QStringList arrows{QStringLiteral("cmd_su"), QStringLiteral("cmd_giu"), QStringLiteral("cmd_sinistra"),
                             QStringLiteral("cmd_destra")};
    // A fixed seed makes the 3000-click walk the same on every run.
    std::mt19937 generator(4242);
    std::uniform_int_distribution<int> pick(0, 3);
    for (int i = 0; i < 3000; ++i) {
        click(w, arrows.at(pick(generator)));
        const int cell = GameScreenProbe::rules(w).markerCell();
        QVERIFY(cell >= 0 && cell <= 99);
        // The full scan of all 100 markers runs every 50th click and on the last 49 clicks. Other
        // clicks only check that the current cell's marker is shown, which keeps the test fast.
        if (i % 50 == 0 || i > 2950)
            QCOMPARE(visibleMembers(w, QStringLiteral("Image1"), 100), QStringList{QStringLiteral("Image1(%1)").arg(cell)});
        else
            QVERIFY(shown(w, QStringLiteral("Image1(%1)").arg(cell)));
    }
}

// The keyboard's arrows move the marker like the buttons, and only while they are enabled.
void TestGameScreen::arrowKeysFollowTheButtons()
{
    GameScreen& w = *m_screen;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // These keys arrive before VIA, while the arrows are disabled, so the marker must stay on cell
    // 0.
    QTest::keyClick(&w, Qt::Key_Up);
    QTest::keyClick(&w, Qt::Key_Left);
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), 0);
    click(w, QStringLiteral("cmd_via"));
    const struct {
        Qt::Key key;
        int expected;
    } presses[]{{Qt::Key_Up, 1}, {Qt::Key_Up, 2}, {Qt::Key_Left, 12}, {Qt::Key_Down, 11}, {Qt::Key_Right, 1}, {Qt::Key_Right, 1}};
    for (const auto& press : presses) {
        // Keys go to whichever widget holds focus, or to the window if none does, as a user's key
        // press would.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, press.key);
        QCOMPARE(GameScreenProbe::rules(w).markerCell(), press.expected);
    }
    QCOMPARE(visibleMembers(w, QStringLiteral("Image1"), 100), QStringList{QStringLiteral("Image1(1)")});
}

// Pictures, labels and tiles take no clicks: the game stays exactly as it was.
void TestGameScreen::clicksOnPicturesLabelsAndShapesDoNothing()
{
    GameScreen& w = *m_screen;
    click(w, QStringLiteral("cmd_via"));
    const QImage before = grabClient(w);
    for (const char* name : {"Image1(0)", "Shape1(37)", "img_banana", "img_composter", "lbl_cronometro", "img_orologio"}) {
        QWidget* target = widget(w, str(name));
        // Clicks land on the client at each widget's centre, where a user would aim. (1000, 700)
        // below is a spot outside the design area.
        QTest::mouseClick(w.client(), Qt::LeftButton, {}, target->geometry().center());
    }
    QTest::mouseClick(w.client(), Qt::LeftButton, {}, QPoint(1000, 700));
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), 0);
    // The stage stays at Seek, the one VIA starts, so no click advanced the game.
    QCOMPARE(GameScreenProbe::rules(w).stage(), GameRules::Stage::Seek);
    QCOMPARE(grabClient(w), before);
}

void TestGameScreen::overlayOpensAndCloses_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("chiudi");
    QTest::newRow("rules") << 2 << "lbl_info" << "cmd_chiudi_info";
    QTest::newRow("credits") << 3 << "lbl_autori" << "cmd_chiudi_autori";
}

// Opening twice leaves the panel open; its CHIUDI closes it; it opens again.
void TestGameScreen::overlayOpensAndCloses()
{
    QFETCH(int, position);
    QFETCH(QString, panel);
    QFETCH(QString, chiudi);
    GameScreen& w = *m_screen;
    for (int round = 0; round < 2; ++round) {
        clickToolBar(w, position);
        // A second click on the same toolbar button leaves the panel and its CHIUDI shown rather
        // than toggling them.
        QVERIFY(shown(w, panel) && shown(w, chiudi));
        clickToolBar(w, position);
        QVERIFY(shown(w, panel) && shown(w, chiudi));
        // The second round proves the panel can open again after CHIUDI.
        click(w, chiudi);
        QVERIFY(!shown(w, panel) && !shown(w, chiudi));
    }
}

void TestGameScreen::creditsLieOverRules()
{
    GameScreen& w = *m_screen;
    clickToolBar(w, 3);
    // The credits are opened before the rules, the reverse of drawingOrder, yet they must still
    // lie on top.
    clickToolBar(w, 2);
    QVERIFY(shown(w, QStringLiteral("lbl_info")) && shown(w, QStringLiteral("lbl_autori")));
    const QRect credits = box(2040, 1560, 3855, 1695);
    // This point lies in both panels. It shows the credits colour while they are open, then the
    // rules colour after their CHIUDI.
    QCOMPARE(rgbAt(grabClient(w), credits.left() + 4, credits.bottom() - 4), QRgb(0xFFE0C0));
    click(w, QStringLiteral("cmd_chiudi_autori"));
    QVERIFY(shown(w, QStringLiteral("lbl_info")));
    QCOMPARE(rgbAt(grabClient(w), credits.left() + 4, credits.bottom() - 4), QRgb(0xC0FFFF));
}

// The overlays work before VIA, during play, after a time-out and after completion.
void TestGameScreen::overlaysOpenInEveryPhase()
{
    GameScreen& w = *m_screen;
    auto openAndClose = [&] {
        clickToolBar(w, 2);
        clickToolBar(w, 3);
        QVERIFY(shown(w, QStringLiteral("lbl_info")) && shown(w, QStringLiteral("lbl_autori")));
        click(w, QStringLiteral("cmd_chiudi_info"));
        click(w, QStringLiteral("cmd_chiudi_autori"));
        QVERIFY(!shown(w, QStringLiteral("lbl_info")) && !shown(w, QStringLiteral("lbl_autori")));
    };
    // The overlays are checked before VIA, during play and after the time-out.
    openAndClose();
    click(w, QStringLiteral("cmd_via"));
    openAndClose();
    QVERIFY(timertick::timer(w, timertick::kCountdown)->isActive());   // the countdown ran on
    runOutOfTime(w);
    QVERIFY(shown(w, QStringLiteral("lbl_OK")));
    openAndClose();
    QVERIFY(shown(w, QStringLiteral("lbl_OK")) && shown(w, QStringLiteral("cmd_ricomincia")));
}

void TestGameScreen::toolBarExitAsksToEnd()
{
    GameScreen& w = *m_screen;
    int exits = 0;
    connect(&w, &GameScreen::exitRequested, this, [&] { ++exits; });
    clickToolBar(w, 2);
    QCOMPARE(exits, 0);
    // ESCI emits exitRequested once even while the rules panel is open.
    clickToolBar(w, 1);   // also while an overlay is open
    QCOMPARE(exits, 1);
}

// Creates the application object and runs every private slot of TestGameScreen as a test function.
QTEST_MAIN(TestGameScreen)
#include "tst_gamescreen.moc"
