// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds through Qt's accessibility: a role and a name for every control
// of every screen, the board's tiles and smile, the countdown's seconds, and the messages
// that are announced wherever the keyboard focus is.
#include "gamescreenfixture.h"
#include "model/gamemodel.h"
#include "screenfixture.h"

#include "screens/friendsscreen.h"
#include "screens/indexscreen.h"
#include "ui/accessibletext.h"
#include "ui/announcer.h"

#include <QAccessible>
#include <QRegularExpression>

using namespace fixture;

namespace {

// Qt passes its accessibility events on only to a platform that asks for them, which the
// offscreen one never does: what a screen reader is sent is checked under AT-SPI, end to end.
// Here the notification is watched appearing, and the focus moving.
class Watch : public QObject {
public:
    explicit Watch(QWidget& window)
        : m_announcer(window.findChild<Announcer*>())
    {
        if (!m_announcer)
            qFatal("no announcer");
        sayAll();   // what came before is not watched
        qApp->installEventFilter(this);
    }

    // The words of each notification that appeared, in order, each told in its turn.
    QStringList announced()
    {
        sayAll();
        return m_announced;
    }
    // The controls that gained the focus, in order.
    QStringList focused() const { return m_focused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (qobject_cast<AnnouncerNote*>(watched) && event->type() == QEvent::Show)
            m_announced << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            m_focused << watched->objectName();
        return false;
    }

private:
    // The turns, as the time each text takes to be said would give them.
    void sayAll()
    {
        auto* turn = m_announcer->findChild<QTimer*>(QStringLiteral("announcerTurn"));
        for (int i = 0; i < 1000 && timertick::tick(turn); ++i) {
        }
    }

    Announcer* m_announcer;
    QStringList m_announced;
    QStringList m_focused;
};

QAccessibleInterface* accessibleOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// Every object of a window's accessible tree below the window, depth first.
void collect(QAccessibleInterface* iface, QList<QAccessibleInterface*>& into)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        into << child;
        collect(child, into);
    }
}

QString describe(QAccessibleInterface* iface)
{
    return QStringLiteral("%1 (role %2, name \"%3\")")
        .arg(iface->object() ? iface->object()->objectName() : QStringLiteral("?"))
        .arg(int(iface->role()))
        .arg(iface->text(QAccessible::Name));
}

const gamemodel::StepRow& modelStep(int k) { return gamemodel::stepTable()[std::size_t(k)]; }

// The arrow buttons along a shortest path to a cell.
void walkTo(GameScreen& w, int target)
{
    auto cell = [&] { return GameScreenProbe::rules(w).markerCell(); };
    while (cell() % 10 < target % 10)
        button(w, QStringLiteral("cmd_su"))->click();
    while (cell() % 10 > target % 10)
        button(w, QStringLiteral("cmd_giu"))->click();
    while (cell() / 10 < target / 10)
        button(w, QStringLiteral("cmd_sinistra"))->click();
    while (cell() / 10 > target / 10)
        button(w, QStringLiteral("cmd_destra"))->click();
}

// Steps first .. end-1 played to the drop; then, for `part`: "" nothing more, "seek" the
// next item shown, "carry" it picked up.
void playTo(GameScreen& w, int end, const QString& part = {})
{
    for (int k = 0; k < end; ++k) {
        const gamemodel::StepRow& s = modelStep(k);
        button(w, str(s.pickUp))->click();
        walkTo(w, s.pickUpCell);
        button(w, str(s.pickUp))->click();
        walkTo(w, s.dropCell);
        button(w, str(s.drop))->click();
    }
    if (part.isEmpty())
        return;
    const gamemodel::StepRow& s = modelStep(end);
    button(w, str(s.pickUp))->click();
    if (part == u"carry") {
        walkTo(w, s.pickUpCell);
        button(w, str(s.pickUp))->click();
    }
}

// A game screen brought to a named moment.
std::unique_ptr<GameScreen> gameAt(const QString& moment)
{
    auto w = std::make_unique<GameScreen>([] { return 2; });
    w->resize(screenfixture::kLargeWindow);
    w->show();
    if (moment == u"banana shown") {
        playTo(*w, 0, QStringLiteral("seek"));
    } else if (moment == u"carrying the banana") {
        playTo(*w, 0, QStringLiteral("carry"));
    } else if (moment == u"both overlays open") {
        clickToolBar(*w, 2);
        clickToolBar(*w, 3);
    } else if (moment == u"time out") {
        button(*w, QStringLiteral("cmd_via"))->click();
        runOutOfTime(*w);
    } else if (moment == u"completed") {
        playTo(*w, gamemodel::kSteps);
    }
    return w;
}

std::unique_ptr<DesignWindow> screenAt(const QString& screen, const QString& moment)
{
    if (screen == u"index") {
        auto w = screenfixture::shownScreen<IndexScreen>();
        if (moment == u"rules open")
            button(*w, QStringLiteral("cmd_info1"))->click();
        return w;
    }
    if (screen == u"friends")
        return screenfixture::shownScreen<FriendsScreen>();
    return gameAt(moment);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init();

    void everyControlSaysWhatItIs_data();
    void everyControlSaysWhatItIs();
    void rolesAndNames_data();
    void rolesAndNames();
    void boardTellsWhereTheSmileIs_data();
    void boardTellsWhereTheSmileIs();
    void countdownIsATimerWithItsSeconds();
    void announcements_data();
    void announcements();
    void announcementsTakeTurns();
    void screenReaderWording_data();
    void screenReaderWording();
};

void TestAccessibility::init() { failOnAnyWarning(); }

// No control is a nameless filler: each has a role of its own and, while it shows, a name
// that says what it is, never its name in the design's tables.
void TestAccessibility::everyControlSaysWhatItIs_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("moment");
    QTest::newRow("index") << "index" << "";
    QTest::newRow("index, rules open") << "index" << "rules open";
    QTest::newRow("friends") << "friends" << "";
    QTest::newRow("game at start") << "game" << "";
    QTest::newRow("game, the banana shown") << "game" << "banana shown";
    QTest::newRow("game, carrying the banana") << "game" << "carrying the banana";
    QTest::newRow("game, both overlays open") << "game" << "both overlays open";
    QTest::newRow("game, time out") << "game" << "time out";
    QTest::newRow("game completed") << "game" << "completed";
}

void TestAccessibility::everyControlSaysWhatItIs()
{
    QFETCH(QString, screen);
    QFETCH(QString, moment);
    const std::unique_ptr<DesignWindow> w = screenAt(screen, moment);
    const QRegularExpression designName(QStringLiteral("^(cmd_|lbl_|img_|Image\\d|Label\\d|Shape\\d|Toolbar\\d|mnu)"));

    QList<QAccessibleInterface*> all;
    collect(accessibleOf(w.get()), all);
    int showing = 0;
    for (QAccessibleInterface* iface : std::as_const(all)) {
        if (iface->object() == w->client())
            continue;   // the client area only holds the controls
        QVERIFY2(iface->role() != QAccessible::Client && iface->role() != QAccessible::NoRole,
                 qPrintable(describe(iface)));
        if (iface->state().invisible)
            continue;
        ++showing;
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(describe(iface)));
        QVERIFY2(!designName.match(name).hasMatch(), qPrintable(describe(iface)));
        QVERIFY2(name == name.simplified(), qPrintable(describe(iface)));
    }
    QVERIFY(showing > 0);
}

// What some controls are and what they are called, written out here from the design: a
// label is text with its caption, a picture an image named after what it shows, a tile a
// cell, a panel a panel.
void TestAccessibility::rolesAndNames_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    auto row = [](const char* screen, const char* control, QAccessible::Role role, const char* name) {
        QTest::addRow("%s: %s", screen, control) << str(screen) << str(control) << int(role) << str(name);
    };
    row("index", "lbl_titolo", QAccessible::StaticText,
        "GIOCA CON MR. TUMBO E I SUOI AMICI PER IMPARARE LA RACCOLTA DIFFERENZIATA DEI RIFIUTI");
    row("index", "lbl_gioco1", QAccessible::StaticText, "MR. TUMBO and DUVOZAR");
    row("index", "lbl_ciao", QAccessible::StaticText,
        "Ciao, io sono Mr. Tumbo, il compostatore. Se vuoi conoscere i miei amici premi il pulsante a destra.");
    row("index", "img_mr_tumbo", QAccessible::Graphic, "Mr. Tumbo");
    row("index", "cmd_gioco1", QAccessible::Button, "VAI AL GIOCO!");
    row("index", "cmd_amici", QAccessible::Button, "Riciclaggio");
    row("index", "Shape1", QAccessible::Pane, "Riquadro del gioco");
    row("index", "Toolbar1", QAccessible::ToolBar, "Comandi");
    row("friends", "Image1", QAccessible::Graphic, "Cassonetto della carta");
    row("friends", "Image6", QAccessible::Graphic, "Contenitore delle lattine");
    row("friends", "Label6", QAccessible::StaticText,
        "Le PILE ESAURITE avvelenano l'acqua e il terreno. Non disperderle, ma portale a me, che so come "
        "smaltirle in sicurezza.");
    row("friends", "Shape4", QAccessible::Pane, "Riquadro del vetro");
    row("game", "cmd_su", QAccessible::Button, "Freccia su");
    row("game", "cmd_sinistra", QAccessible::Button, "Freccia a sinistra");
    row("game", "cmd_via", QAccessible::Button, "VIA");
    row("game", "img_orologio", QAccessible::Graphic, "Orologio");
    row("game", "lbl_cronometro", QAccessible::Clock, "Tempo rimasto");
    row("game", "img_composter", QAccessible::Graphic, "Mr. Tumbo, il compostatore");
    row("game", "img_vetro", QAccessible::Graphic, "La campana del vetro");
    row("game", "Image1(0)", QAccessible::Graphic, "Smile, riga 10, colonna 10");
    row("game", "Image1(99)", QAccessible::Graphic, "Smile, riga 1, colonna 1");
    row("game", "Shape1(0)", QAccessible::Cell, "Riga 10, colonna 10: lo smile");
    row("game", "Shape1(9)", QAccessible::Cell, "Riga 1, colonna 10");
    row("game", "Shape1(90)", QAccessible::Cell, "Riga 10, colonna 1");
    row("game", "Shape1(95)", QAccessible::Cell, "Riga 5, colonna 1: La campana del vetro");
    row("game", "Toolbar1", QAccessible::ToolBar, "Comandi");
}

void TestAccessibility::rolesAndNames()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    const std::unique_ptr<DesignWindow> w = screenAt(screen, {});
    QAccessibleInterface* iface = accessibleOf(widget(*w, control));
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

// The board tells where the smile stands, by row from the top and column from the left as a
// child counts them, and what lies there; so do the tiles. The plate, shown at two steps, is
// named by the step that shows it.
void TestAccessibility::boardTellsWhereTheSmileIs_data()
{
    QTest::addColumn<int>("stepsDone");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("smile");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("plate");

    const QString plateLater = QStringLiteral("UN PIATTO DI CERAMICA");
    QTest::newRow("start") << 0 << "" << 0 << "Smile, riga 10, colonna 10" << "Riga 10, colonna 10: lo smile"
                           << plateLater;
    QTest::newRow("on the banana") << 0 << "seek" << 66 << "Smile, riga 4, colonna 4: UNA BUCCIA DI BANANA"
                                   << "Riga 4, colonna 4: lo smile, UNA BUCCIA DI BANANA" << plateLater;
    QTest::newRow("the banana picked up") << 0 << "carry" << 66 << "Smile, riga 4, colonna 4"
                                          << "Riga 4, colonna 4: lo smile" << plateLater;
    QTest::newRow("on the composter") << 1 << "" << 4 << "Smile, riga 6, colonna 10: Mr. Tumbo, il compostatore"
                                      << "Riga 6, colonna 10: lo smile, Mr. Tumbo, il compostatore" << plateLater;
    QTest::newRow("on the broken plate") << 6 << "seek" << 83 << "Smile, riga 7, colonna 2: UN PIATTO ROTTO"
                                         << "Riga 7, colonna 2: lo smile, UN PIATTO ROTTO" << "UN PIATTO ROTTO";
    QTest::newRow("on the ceramic plate") << 15 << "seek" << 83
                                          << "Smile, riga 7, colonna 2: UN PIATTO DI CERAMICA"
                                          << "Riga 7, colonna 2: lo smile, UN PIATTO DI CERAMICA" << plateLater;
}

void TestAccessibility::boardTellsWhereTheSmileIs()
{
    QFETCH(int, stepsDone);
    QFETCH(QString, part);
    QFETCH(int, cell);
    QFETCH(QString, smile);
    QFETCH(QString, tile);
    QFETCH(QString, plate);
    GameScreen w([] { return 2; });
    w.show();
    playTo(w, stepsDone, part);
    walkTo(w, cell);
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), cell);

    QCOMPARE(accessibleOf(widget(w, QStringLiteral("Image1(%1)").arg(cell)))->text(QAccessible::Name), smile);
    QCOMPARE(accessibleOf(widget(w, QStringLiteral("Shape1(%1)").arg(cell)))->text(QAccessible::Name), tile);
    QCOMPARE(accessibleOf(widget(w, QStringLiteral("img_piatto")))->text(QAccessible::Name), plate);
    // Where the smile has been, the tile says so no more.
    if (cell != 0)
        QCOMPARE(accessibleOf(widget(w, QStringLiteral("Shape1(0)")))->text(QAccessible::Name),
                 QStringLiteral("Riga 10, colonna 10"));
}

// The countdown is a timer named for what it shows, with the seconds left as its value; it
// has none before VIA and after the time-out.
void TestAccessibility::countdownIsATimerWithItsSeconds()
{
    GameScreen w([] { return 2; });
    w.show();
    QAccessibleInterface* countdown = accessibleOf(widget(w, QStringLiteral("lbl_cronometro")));
    QAccessibleValueInterface* value = countdown->valueInterface();
    QVERIFY(value);
    QVERIFY(!value->currentValue().isValid());

    button(w, QStringLiteral("cmd_via"))->click();
    QCOMPARE(value->currentValue(), QVariant(200));
    for (int i = 0; i < 3; ++i)
        timertick::tick(w, timertick::kCountdown);
    QCOMPARE(value->currentValue(), QVariant(197));
    // A screen reader's review reads names: the seconds are in it.
    QCOMPARE(countdown->text(QAccessible::Name), QStringLiteral("Tempo rimasto: 197 secondi"));

    runOutOfTime(w);
    QVERIFY(!value->currentValue().isValid());
    QCOMPARE(countdown->text(QAccessible::Name), QStringLiteral("Tempo rimasto"));
}

// The messages a child would read are announced as they appear: a notification that a screen
// reader speaks wherever the focus is, and that takes no focus. What comes in one moment is
// said at once; what a tick brings, the focus left where it was.
void TestAccessibility::announcements_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QStringList>("said");

    const QString praise = QStringLiteral("COMPLIMENTI, HAI TROVATO IL CONTENITORE GIUSTO");
    QStringList moves;   // from the start to cell 55: five rows up, then five columns left
    for (int row = 9; row >= 5; --row)
        moves << QStringLiteral("Smile, riga %1, colonna 10").arg(row);
    moves[3] += QStringLiteral(": Mr. Tumbo, il compostatore");
    for (int column = 9; column >= 5; --column)
        moves << QStringLiteral("Smile, riga 5, colonna %1").arg(column);
    GameRules rules;
    const QString rules_ = rules.rulesText().simplified();
    QTest::newRow("nothing yet") << "start" << QStringList();
    QTest::newRow("VIA") << "VIA"
                         << QStringList{QStringLiteral("PRENDI"), QStringLiteral("UNA BUCCIA DI BANANA: riga 4, colonna 4"),
                                        QStringLiteral("Smile, riga 10, colonna 10")};
    QTest::newRow("an item picked up") << "pick up" << QStringList{QStringLiteral("UNA BUCCIA DI BANANA")};
    QTest::newRow("a right drop") << "drop" << QStringList{praise};
    QTest::newRow("AVANTI") << "next"
                            << QStringList{QStringLiteral("PRENDI"), QStringLiteral("UNA BOTTIGLIA DI VETRO: riga 2, colonna 8")};
    QTest::newRow("a wrong drop") << "wrong drop" << QStringList();
    QTest::newRow("the last drop")
        << "last drop"
        << QStringList{praise + QStringLiteral(". COMPLIMENTI !!! HAI TERMINATO IL GIOCO CON UN TEMPO DA CAMPIONE")};
    QTest::newRow("the countdown down to 61") << "139 ticks" << QStringList();
    QTest::newRow("the countdown to the time-out")
        << "200 ticks"
        << QStringList{QStringLiteral("Mancano 60 secondi"), QStringLiteral("Mancano 30 secondi"),
                       QStringLiteral("Mancano 10 secondi"),
                       QStringLiteral("PECCATO, IL TEMPO È SCADUTO. DEVI ESSERE PIÙ VELOCE."),
                       QStringLiteral("Per ricominciare, premi Tab: trovi il pulsante RICOMINCIA.")};
    QTest::newRow("moves and overlays")
        << "moves and overlays" << moves + QStringList{rules_, QStringLiteral("Questo gioco è stato ideato dagli alunni di una classe quinta della "
                                                       "scuola primaria, che lo hanno disegnato e scritto insieme "
                                                       "alla loro maestra.")};
}

void TestAccessibility::announcements()
{
    QFETCH(QString, moment);
    QFETCH(QStringList, said);
    GameScreen w([] { return 2; });
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const gamemodel::StepRow& first = modelStep(0);
    if (moment != u"VIA")
        button(w, QStringLiteral("cmd_via"))->click();
    if (moment == u"drop" || moment == u"wrong drop") {
        walkTo(w, first.pickUpCell);
        button(w, QStringLiteral("cmd_via"))->click();
        walkTo(w, moment == u"drop" ? first.dropCell : 95);
    } else if (moment == u"last drop") {
        playTo(w, gamemodel::kSteps - 1, QStringLiteral("carry"));
        walkTo(w, modelStep(gamemodel::kSteps - 1).dropCell);
    } else if (moment == u"pick up") {
        walkTo(w, first.pickUpCell);
    } else if (moment == u"next") {
        walkTo(w, first.pickUpCell);
        button(w, QStringLiteral("cmd_via"))->click();
        walkTo(w, first.dropCell);
        button(w, QStringLiteral("cmd_posa"))->click();
    }
    Watch watch(w);

    if (moment == u"VIA") {
        button(w, QStringLiteral("cmd_via"))->click();
    } else if (moment == u"next") {
        button(w, str(modelStep(1).pickUp))->click();
    } else if (moment == u"pick up") {
        button(w, QStringLiteral("cmd_via"))->click();
    } else if (moment == u"drop" || moment == u"wrong drop") {
        button(w, QStringLiteral("cmd_posa"))->click();
    } else if (moment == u"last drop") {
        button(w, str(modelStep(gamemodel::kSteps - 1).drop))->click();
    } else if (moment.endsWith(u" ticks")) {
        for (int i = 0; i < moment.section(u' ', 0, 0).toInt(); ++i)
            timertick::tick(w, timertick::kCountdown);
        QCOMPARE(watch.focused(), QStringList());
    } else if (moment == u"moves and overlays") {
        walkTo(w, 55);
        clickToolBar(w, 2);
        clickToolBar(w, 3);
        click(w, QStringLiteral("cmd_chiudi_autori"));
    }
    QCOMPARE(watch.announced(), said);
    QVERIFY(!watch.focused().contains(QStringLiteral("announcer")));
}

// Each text has its turn, in a notification of its own, after the one before has had the
// time to be said; a newer place replaces one not yet said and need not wait for an older one.
// Nothing is said before the window shows.
void TestAccessibility::announcementsTakeTurns()
{
    QWidget window;
    auto* announcer = new Announcer(&window);
    QStringList shown;
    QList<QObject*> notes;
    struct Shows : QObject {
        QStringList* said;
        QList<QObject*>* from;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show) {
                *said << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
                *from << watched;
            }
            return false;
        }
    } shows;
    shows.said = &shown;
    shows.from = &notes;
    for (AnnouncerNote* note : window.findChildren<AnnouncerNote*>())
        note->installEventFilter(&shows);
    auto* turn = announcer->findChild<QTimer*>(QStringLiteral("announcerTurn"));
    QVERIFY(turn);

    announcer->announce(QStringLiteral("PIU' VELOCE"));
    QCOMPARE(shown, QStringList());   // the window is not shown yet
    window.show();
    QVERIFY(turn->isActive());        // the screen reader says the window first
    QVERIFY(timertick::tick(turn));
    QCOMPARE(shown, QStringList{QStringLiteral("PIÙ VELOCE")});
    QCOMPARE(turn->interval(), Announcer::sayingTimeMs(QStringLiteral("PIÙ VELOCE")));

    announcer->tell(QStringLiteral("PRENDI"));
    announcer->tell(QStringLiteral("Riga 1"), Announcer::Kind::Place);
    announcer->tell(QStringLiteral("Riga 2"), Announcer::Kind::Place);
    QCOMPARE(announcer->waiting(), (QStringList{QStringLiteral("PRENDI"), QStringLiteral("Riga 2")}));
    QVERIFY(timertick::tick(turn));
    QVERIFY(timertick::tick(turn));
    QCOMPARE(shown, (QStringList{QStringLiteral("PIÙ VELOCE"), QStringLiteral("PRENDI"), QStringLiteral("Riga 2")}));
    // A place said is out of date at the next: that one comes at once.
    announcer->tell(QStringLiteral("Riga 3"), Announcer::Kind::Place);
    QCOMPARE(shown.last(), QStringLiteral("Riga 3"));
    QVERIFY(announcer->waiting().isEmpty());
    // Each text in another notification than the one before: a screen reader takes a second
    // event of one object as replacing the first.
    for (qsizetype i = 1; i < notes.size(); ++i)
        QVERIFY(notes[i] != notes[i - 1]);
}

// What a screen reader gets is plain written Italian, while the screen keeps its spelling.
void TestAccessibility::screenReaderWording_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::newRow("E' alone") << "OTTIMO, E' PROPRIO" << "OTTIMO, È PROPRIO";
    QTest::newRow("PIU' before a full stop") << "ESSERE PIU' VELOCE." << "ESSERE PIÙ VELOCE.";
    QTest::newRow("CITTA' at the end") << "LA CITTA'" << "LA CITTÀ";
    QTest::newRow("PERCHE' takes the acute accent") << "PERCHE' SI" << "PERCHÉ SI";
    QTest::newRow("lower case") << "e' qui, piu' su" << "è qui, più su";
    QTest::newRow("an apostrophe before a letter") << "nell'ambiente, l'ALLUMINIO" << "nell'ambiente, l'ALLUMINIO";
    QTest::newRow("po' is short for poco") << "un po' di" << "un po' di";
    QTest::newRow("& between words") << "Mr.Tumbo & Duvozar" << "Mr.Tumbo e Duvozar";
    QTest::newRow("& of an access key") << "&FILE" << "&FILE";
    QTest::newRow("runs of spaces stay") << "A   B" << "A   B";
}

void TestAccessibility::screenReaderWording()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    QCOMPARE(screenReaderText(text), read);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
