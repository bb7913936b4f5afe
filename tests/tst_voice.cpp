// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/navigator.h"
#include "game/gamelayout.h"
#include "game/gamescreen.h"
#include "game/gametexts.h"
#include "gamescreenfixture.h"
#include "screens/friendslayout.h"
#include "screens/friendsscreen.h"
#include "screens/indexlayout.h"
#include "screens/indexscreen.h"
#include "ui/designtoolbar.h"
#include "voice/speechreading.h"
#include "voice/voicecontrol.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QToolButton>

#include <functional>

using namespace fixture;
using namespace Qt::StringLiterals;
using Screen = Navigator::Screen;

namespace {

// What the program asked of its speakers, in order: "start", "say <text>", "stop".
struct SpeakerLog {
    // Counts the speakers the factory has made; the tests expect 0 while the voice stays off and 1
    // after it is first turned on, however many screens or toggles follow.
    int made = 0;
    // Every call, in the order it came; said() picks the spoken texts out of it, and the move
    // tests compare the whole list from the first "stop" on.
    QStringList calls;
    VoiceFault fault = VoiceFault::None;   // what start() reports
    // Set by the FakeSpeaker constructor and cleared by its destructor, so a test that emits
    // faultChanged or spoken through it needs the navigator's one speaker to be alive.
    Speaker* speaker = nullptr;             // the last one made, to report faults later
    int pace = 0;                           // the pace it was given
    bool holding = false;                   // texts are being said until the test ends them
    // Raised by both say() and stop(), and the value at the time is what spoken() carries. It
    // works as the number of the newest request: say() emits the count it has just reached, and a
    // test that ends a held text emits the current count, which names the last call made.
    quint64 sayAndStopCalls = 0;

    // Keeps only the "say " entries and strips those four characters; "start" and "stop" are left
    // out. For example {"start", "say Ciao", "stop", "say Esci"} gives {"Ciao", "Esci"}.
    QStringList said() const
    {
        QStringList texts;
        for (const QString& call : calls) {
            if (call.startsWith(u"say "_s))
                texts << call.mid(4);
        }
        return texts;
    }
};

// A Speaker that makes no sound and writes every request into a SpeakerLog the test keeps; the log
// must outlive it, since it holds only a reference.
class FakeSpeaker : public Speaker {
public:
    // Registers itself as the log's latest speaker, so the test can later report faults or the end
    // of a text through it.
    explicit FakeSpeaker(SpeakerLog& log)
        : m_log(log)
    {
        m_log.speaker = this;
    }
    // Clears the log's pointer only on destruction, so after the navigator goes log.speaker is
    // null rather than pointing at a destroyed object.
    ~FakeSpeaker() override { m_log.speaker = nullptr; }
    // The fault is reported as soon as the voice starts, so a test sets log.fault before the
    // speaker is made to see NoItalianVoice or NoAudioDevice from the first moment.
    void start() override
    {
        m_log.calls << u"start"_s;
        emit faultChanged(m_log.fault);
    }
    // Says each text at once, unless the test holds the texts to end them itself (spoken()).
    void say(const QString& shownText) override
    {
        // Recorded and counted before the signal, so spoken() carries this text's own number.
        m_log.calls << u"say "_s + shownText;
        ++m_log.sayAndStopCalls;
        // With holding set, the text stays unfinished until the test emits spoken() itself, which
        // lets passingTextsWait and guidanceWaitsForAnImportantText look at what waits behind it.
        if (!m_log.holding)
            emit spoken(m_log.sayAndStopCalls);
    }
    // A stop emits no spoken() of its own; it only raises the count, so the number of any text
    // said before it is no longer the latest.
    void stop() override
    {
        m_log.calls << u"stop"_s;
        ++m_log.sayAndStopCalls;
    }
    // Only stored; no test here reads it back.
    void setPace(int wordsPerMinute) override { m_log.pace = wordsPerMinute; }

private:
    SpeakerLog& m_log;
};

// Hands VoiceControl or Navigator a factory that captures the log by reference; each test declares
// the log before the navigator, so the log is destroyed after anything the factory made.
SpeakerFactory fakeSpeakers(SpeakerLog& log)
{
    return [&log] {
        ++log.made;
        return std::make_unique<FakeSpeaker>(log);
    };
}

// Default options with only the voice switch set; true stands for starting with the voice on,
// false for turning it on later with the button.
Options withVoice(bool on)
{
    Options options;
    options.voice = on;
    return options;
}

// processEvents run outside an event loop does not deliver DeferredDelete events, so they are sent
// first; windows left behind by a move or by the last test are gone before the next look at
// nav.current().
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A missing button stops the whole run with the window's name instead of leaving a null pointer
// for the next call.
QToolButton* speakerButton(const DesignWindow& w)
{
    // Found by object name among all descendants, so it works whether the speaker sits in a
    // toolbar or in the friends screen's menu bar.
    auto* found = w.findChild<QToolButton*>(u"cmd_voce"_s);
    if (!found)
        qFatal("%s has no speaker button", qPrintable(w.objectName()));
    return found;
}

// The name a screen reader would announce; the tests compare it with kVoiceOnLook.name or
// kVoiceOffLook.name to read the button's state.
QString accessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

// Whether a screen reader walking down from `from` comes to `target`.
bool inAccessibleTree(QAccessibleInterface* from, const QObject* target)
{
    // A null interface ends that branch of the search.
    if (!from)
        return false;
    if (from->object() == target)
        return true;
    // Depth first, each child asked for by index, until one branch reaches the target.
    for (int i = 0; i < from->childCount(); ++i) {
        if (inAccessibleTree(from->child(i), target))
            return true;
    }
    return false;
}

// The pointer comes to rest on a control, or leaves it.
void enter(QWidget* w)
{
    // Local, window and screen positions all at (2, 2), inside any control; the event is sent
    // straight to the widget, so it arrives the same on the offscreen platform.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(w, &event);
}

void leave(QWidget* w)
{
    // A plain Leave event is enough to stop the pointer-rest wait, as the "leaves before half a
    // second" row checks.
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

void activate(QWidget* w)
{
    // Keys go to the focus widget of the active window, so each test that types first waits for
    // the window to be active.
    w->activateWindow();
    // A failing QVERIFY here returns only from this helper; saysWhatEachScreenShows checks
    // currentTestFailed after the act for that reason.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Clicks the client area where the control lies; pictures, panels and texts let it through.
void clickOn(const DesignWindow& w, const QString& name, QPoint offset = {})
{
    // The control's geometry is in its parent's coordinates, so the centre, moved by offset, lands
    // on the control only where that parent is the client area.
    QWidget* control = widget(w, name);
    QTest::mouseClick(w.client(), Qt::LeftButton, {}, control->geometry().center() + offset);
}

// The marker's cell keeps one axis in its units digit and the other in its tens: cmd_su raises
// cell % 10, cmd_giu lowers it, cmd_sinistra raises cell / 10, cmd_destra lowers it. From 23 to 45
// this clicks cmd_su twice (3 to 5), then cmd_sinistra twice (2 to 4). The cell is read again
// before each click.
void walkTo(GameScreen& w, int target)
{
    auto cell = [&] { return GameScreenProbe::rules(w).markerCell(); };
    while (cell() % 10 < target % 10)
        click(w, u"cmd_su"_s);
    while (cell() % 10 > target % 10)
        click(w, u"cmd_giu"_s);
    while (cell() / 10 < target / 10)
        click(w, u"cmd_sinistra"_s);
    while (cell() / 10 > target / 10)
        click(w, u"cmd_destra"_s);
}

// Clicks the step's pick-up button, walks the marker to the step's pick-up cell, then clicks the
// same button there; the rows that expect the item's name check that this sequence draws it.
void pickUp(GameScreen& w, int k)
{
    const Step& s = kSteps[std::size_t(k)];
    click(w, str(s.pickUpButton));
    walkTo(w, s.pickUpCell());
    click(w, str(s.pickUpButton));
}

// A right drop: the step's own drop cell and drop button. The wrong-drop row uses the same steps
// with a different cell.
void playStep(GameScreen& w, int k)
{
    pickUp(w, k);
    const Step& s = kSteps[std::size_t(k)];
    walkTo(w, s.dropCell());
    click(w, str(s.dropButton));
}

// The praise every right drop draws in these tests.
constexpr int kPraise = 2;

// A text the screen is expected to say: "@lbl_a+lbl_b" for the captions of its labels, one
// after the other, or the text itself.
QString expectedText(const DesignWindow& w, const QString& text)
{
    // A plain text still goes through joined(), so it is shaped like what the screens hand the
    // speaker.
    if (!text.startsWith(u'@'))
        return speechreading::joined({text});
    // "@Label5+Label4" becomes the captions of Label5 and then Label4, read from the window as it
    // is at that moment, joined into one text.
    QStringList captions;
    for (const QString& name : text.mid(1).split(u'+'))
        captions << label(w, name)->text();
    return speechreading::joined(captions);
}

using Act = std::function<void(DesignWindow&)>;

// The smile walks by the arrow keys, given to whatever has the focus.
void walkByKeys(GameScreen& w, int target)
{
    // The same walk as walkTo, with Up and Down on the units digit and Left and Right on the tens.
    auto cell = [&] { return GameScreenProbe::rules(w).markerCell(); };
    // The key goes to whatever button has the focus, as a child's key press would, so the walk
    // also checks that the arrows work from any focused button.
    auto press = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    while (cell() % 10 < target % 10)
        press(Qt::Key_Up);
    while (cell() % 10 > target % 10)
        press(Qt::Key_Down);
    while (cell() / 10 < target / 10)
        press(Qt::Key_Left);
    while (cell() / 10 > target / 10)
        press(Qt::Key_Right);
}

// What the voice says when the guidance's time comes, or "(nothing)".
QString guidanceHeard(const DesignWindow& w, const SpeakerLog& log)
{
    // The count is taken before the tick, so a tick that reports false or says nothing gives
    // "(nothing)" instead of an older text.
    const qsizetype before = log.said().size();
    if (!timertick::tick(w, timertick::kGuidance) || log.said().size() == before)
        return u"(nothing)"_s;
    return log.said().last();
}

} // namespace

// QTest columns of these types need them declared to the meta-type system.
Q_DECLARE_METATYPE(Screen)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(VoiceFault)

class TestVoice : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    // Windows deleted late by one test are gone before the next begins.
    void cleanup() { settle(); }

    void saysWhatEachScreenShows_data();
    void saysWhatEachScreenShows();
    void passingTextsWait_data();
    void passingTextsWait();
    void aMoveSilencesTheOldScreen_data();
    void aMoveSilencesTheOldScreen();
    void rRepeatsTheLastText_data();
    void rRepeatsTheLastText();
    void offNoSpeakerIsMade();
    void theSpeakerButtonTurnsTheVoiceOnAndOff();
    void aFaultDisablesTheButton_data();
    void aFaultDisablesTheButton();
    void aLostServerShowsAndComesBack_data();
    void aLostServerShowsAndComesBack();
    void theKeyboardReachesTheSpeakerLast_data();
    void theKeyboardReachesTheSpeakerLast();
    void theSpeakerGrowsWithTheToolBar();
    void theSpeakerKeepsToTheMenuBarsRightEnd();
    void notAgainAfterAMinimise_data();
    void notAgainAfterAMinimise();
    void guidesAsItOpensAndAfterTwoSilences_data();
    void guidesAsItOpensAndAfterTwoSilences();
    void guidanceNamesTheButtonThatHasTheKeys();
    void guidanceWaitsForAnImportantText();
};

// With the voice on, each screen's texts, in the order they are said, from the moment it opens.
void TestVoice::saysWhatEachScreenShows_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<Act>("act");
    // Each expected text is plain, or "@name+name" for label captions, expanded by expectedText
    // after the act.
    QTest::addColumn<QStringList>("said");

    // For rows whose only texts are those a screen says as it opens.
    const Act nothing = [](DesignWindow&) {};
    const QString greeting = u"@lbl_ciao"_s;
    const QString rules = u"@lbl_istruzioni"_s;
    // One row: the screen to open, what the test does on it, and the texts expected from the
    // moment it opens.
    auto row = [](const char* name, Screen screen, Act act, QStringList said) {
        QTest::newRow(name) << screen << act << said;
    };

    row("index opens: the greeting", Screen::Index, nothing, {greeting});
    row("index: the rules opened", Screen::Index, [](DesignWindow& w) { click(w, u"cmd_info1"_s); }, {greeting, rules});
    // Clicking the rules' button while the rules are open says them no second time.
    row("index: the rules opened when open", Screen::Index,
        [](DesignWindow& w) {
            click(w, u"cmd_info1"_s);
            click(w, u"cmd_info1"_s);
        },
        {greeting, rules});
    // Closed with cmd_esci1 and opened again, the rules are said again.
    row("index: the rules closed and opened again", Screen::Index,
        [](DesignWindow& w) {
            click(w, u"cmd_info1"_s);
            click(w, u"cmd_esci1"_s);
            click(w, u"cmd_info1"_s);
        },
        {greeting, rules, rules});
    // From the window itself, Tab lands on cmd_info1 first, and its accessible name is said.
    row("index: Tab onto a picture button", Screen::Index,
        [](DesignWindow& w) {
            activate(&w);
            QTest::keyClick(&w, Qt::Key_Tab);
            QCOMPARE(w.focusWidget(), widget(w, u"cmd_info1"_s));
        },
        {greeting, u"INFORMAZIONI SUL GIOCO"_s});
    // Shift+Tab from cmd_info1 goes to the control before it, whose name is "VAI AL GIOCO!".
    row("index: Shift+Tab onto a picture button", Screen::Index,
        [](DesignWindow& w) {
            activate(&w);
            widget(w, u"cmd_info1"_s)->setFocus();
            QTest::keyClick(&w, Qt::Key_Backtab, Qt::ShiftModifier);
        },
        {greeting, u"VAI AL GIOCO!"_s});
    // From cmd_amici, Tab reaches the toolbar's button 1, said by its caption.
    row("index: Tab onto a button with a caption", Screen::Index,
        [](DesignWindow& w) {
            activate(&w);
            widget(w, u"cmd_amici"_s)->setFocus();
            QTest::keyClick(&w, Qt::Key_Tab);
            QCOMPARE(w.focusWidget(), static_cast<IndexScreen&>(w).toolBar()->buttonAt(1));
        },
        {greeting, u"ESCI"_s});
    // The pointer resting on a picture button says its name only when the pointer-rest timer
    // fires.
    row("index: the pointer rests on a picture button", Screen::Index,
        [](DesignWindow& w) {
            enter(widget(w, u"cmd_amici"_s));
            QVERIFY(timertick::tick(w, timertick::kPointerRest));
        },
        {greeting, u"Gli amici di Mr. Tumbo"_s});
    // Leaving before the rest ends stops the wait: the timer has nothing to tick.
    row("index: the pointer leaves before half a second", Screen::Index,
        [](DesignWindow& w) {
            enter(widget(w, u"cmd_amici"_s));
            leave(widget(w, u"cmd_amici"_s));
            QVERIFY(!timertick::tick(w, timertick::kPointerRest));
        },
        {greeting});
    // A click during the wait cancels the name; only the rules the click opened are said.
    row("index: a click before half a second", Screen::Index,
        [](DesignWindow& w) {
            enter(widget(w, u"cmd_info1"_s));
            click(w, u"cmd_info1"_s);
            QVERIFY(!timertick::tick(w, timertick::kPointerRest));
        },
        {greeting, rules});
    // The speaker button's own name is said like any other control's.
    row("index: the pointer rests on the speaker", Screen::Index,
        [](DesignWindow& w) {
            enter(speakerButton(w));
            QVERIFY(timertick::tick(w, timertick::kPointerRest));
        },
        {greeting, str(kVoiceOnLook.name)});

    // The friends screen says nothing as it opens; each text waits for a click.
    row("friends open: nothing", Screen::Friends, nothing, {});
    row("friends: the paper's picture", Screen::Friends, [](DesignWindow& w) { clickOn(w, u"Image1"_s); },
        {u"@Label1"_s});
    // A click on a text says that text.
    row("friends: the plastics' text", Screen::Friends, [](DesignWindow& w) { clickOn(w, u"Label3"_s); },
        {u"@Label3"_s});
    // Left of the glass's lower text, below its picture: the panel alone.
    row("friends: the glass's panel, both its texts", Screen::Friends,
        [](DesignWindow& w) { QTest::mouseClick(w.client(), Qt::LeftButton, {}, QPoint(300, 300)); },
        {u"@Label5+Label4"_s});
    row("friends: the cans' panel beside its picture", Screen::Friends,
        [](DesignWindow& w) {
            // Three pixels right of and above the panel's lower-left corner, just inside it.
            const QRect panel = widget(w, u"Shape6"_s)->geometry();
            QTest::mouseClick(w.client(), Qt::LeftButton, {}, panel.bottomLeft() + QPoint(3, -3));
        },
        {u"@Label7"_s});
    // A point that lies on no panel says nothing.
    row("friends: between the panels", Screen::Friends,
        [](DesignWindow& w) { QTest::mouseClick(w.client(), Qt::LeftButton, {}, QPoint(284, 200)); }, {});
    // Only the left button says anything; the right one, even on a picture, says nothing.
    row("friends: the right button", Screen::Friends,
        [](DesignWindow& w) {
            QTest::mouseClick(w.client(), Qt::RightButton, {}, widget(w, u"Image2"_s)->geometry().center());
        },
        {});
    // Each click says its own text, in the order of the clicks.
    row("friends: two pictures, one after the other", Screen::Friends,
        [](DesignWindow& w) {
            clickOn(w, u"Image5"_s);
            clickOn(w, u"Image2"_s);
        },
        {u"@Label6"_s, u"@Label2"_s});

    // The first step's item name and the praise that kPraise picks, both as they would be shown.
    const QString item0 = str(kSteps[0].itemText);
    const QString praise = str(gametext::kPraises[kPraise]);
    row("game opens: nothing", Screen::Game, nothing, {});
    // Toolbar button 2 shows the rules and says them; button 3 shows the credits over them.
    row("game: the rules", Screen::Game, [](DesignWindow& w) { clickToolBar(static_cast<GameScreen&>(w), 2); },
        {u"@lbl_info"_s});
    row("game: the credits over the rules", Screen::Game,
        [](DesignWindow& w) {
            clickToolBar(static_cast<GameScreen&>(w), 2);
            clickToolBar(static_cast<GameScreen&>(w), 3);
        },
        {u"@lbl_info"_s, u"@lbl_autori"_s});
    // Starting the game says nothing; the first text comes with the first item.
    row("game: VIA", Screen::Game, [](DesignWindow& w) { click(w, u"cmd_via"_s); }, {});
    row("game: the first item picked up", Screen::Game, [](DesignWindow& w) { pickUp(static_cast<GameScreen&>(w), 0); },
        {item0});
    row("game: a right drop", Screen::Game, [](DesignWindow& w) { playStep(static_cast<GameScreen&>(w), 0); },
        {item0, praise});
    // Step 0's item dropped with step 0's button but on step 1's drop cell: only the item's name
    // is said, no praise.
    row("game: a wrong drop shows nothing, says nothing", Screen::Game,
        [](DesignWindow& w) {
            auto& game = static_cast<GameScreen&>(w);
            pickUp(game, 0);
            walkTo(game, kSteps[1].dropCell());
            click(w, str(kSteps[0].dropButton));
        },
        {item0});
    row("game: the arrow under the pointer", Screen::Game,
        [](DesignWindow& w) {
            enter(widget(w, u"cmd_su"_s));
            QVERIFY(timertick::tick(w, timertick::kPointerRest));
        },
        {u"Freccia su"_s});
    // One announcement for each entry of kAnnouncedSecondsLeft, in its order, then the time-out.
    QStringList timeOut;
    for (int seconds : kAnnouncedSecondsLeft)
        timeOut << str(gametext::kSecondsLeft).arg(seconds);
    timeOut << str(gametext::kTimeOut);
    row("game: the seconds left and the time-out", Screen::Game,
        [](DesignWindow& w) {
            click(w, u"cmd_via"_s);
            runOutOfTime(static_cast<GameScreen&>(w));
        },
        timeOut);
    // Each step says its item and then the praise; the last praise and the completion text are
    // joined into one text.
    QStringList wholeGame;
    for (int k = 0; k < kStepCount; ++k)
        wholeGame << str(kSteps[std::size_t(k)].itemText) << praise;
    wholeGame.last() = speechreading::joined({praise, str(gametext::kCompleted)});
    row("game: a whole game", Screen::Game,
        [](DesignWindow& w) {
            for (int k = 0; k < kStepCount; ++k)
                playStep(static_cast<GameScreen&>(w), k);
        },
        wholeGame);
}

void TestVoice::saysWhatEachScreenShows()
{
    QFETCH(Screen, screen);
    QFETCH(Act, act);
    QFETCH(QStringList, said);

    // Declared before the voice, so the log outlives every speaker the voice makes.
    SpeakerLog log;
    // A VoiceControl without a Navigator, turned on before any screen is attached, so a screen's
    // opening texts are said.
    VoiceControl voice(fakeSpeakers(log));
    voice.setOn(true);
    std::unique_ptr<DesignWindow> w;
    switch (screen) {
    case Screen::Index:
        w = std::make_unique<IndexScreen>();
        voice.attach(*w, indexlayout::spokenTexts());
        break;
    case Screen::Friends:
        w = std::make_unique<FriendsScreen>();
        voice.attach(*w, friendslayout::spokenTexts());
        break;
    case Screen::Game:
        // The praise chooser always answers kPraise, so the expected praise is known; the
        // Navigator rows draw it at random instead.
        w = std::make_unique<GameScreen>([] { return kPraise; });
        voice.attach(*w, gamelayout::spokenTexts());
        break;
    }
    // Shown as designed, so whatever a screen says as it opens is in the log before the act.
    w->showAsDesigned();
    act(*w);
    // A failure inside the act returns only from the act, so it ends the test here.
    if (QTest::currentTestFailed())
        return;
    // Built after the act, since "@" texts read captions as they stand now.
    QStringList expected;
    for (const QString& text : std::as_const(said))
        expected << expectedText(*w, text);
    QCOMPARE(log.said(), expected);
}

// An item's name being said is never cut by a name under the pointer or the seconds left: they
// wait for its end, and only the newest of them is said then; one that a newer important text
// overtakes is dropped.
void TestVoice::passingTextsWait_data()
{
    QTest::addColumn<Act>("meanwhile");   // while the item's name is being said
    QTest::addColumn<bool>("thenPraise"); // a praise comes before the name's end
    QTest::addColumn<QStringList>("said");

    // The item's name is the text still being said while the meanwhile act runs.
    const QString item0 = str(kSteps[0].itemText);
    // Used by two rows: alone the name waits, and followed by a praise it is dropped.
    const Act pointerOnUp = [](DesignWindow& w) {
        enter(widget(w, u"cmd_su"_s));
        QVERIFY(timertick::tick(w, timertick::kPointerRest));
    };
    QTest::newRow("a name under the pointer waits") << pointerOnUp << false
                                                    << QStringList{item0, u"Freccia su"_s};
    // Two names waiting: only the later one, cmd_giu's, is said after the item.
    QTest::newRow("the newest of two names") << Act([](DesignWindow& w) {
        enter(widget(w, u"cmd_su"_s));
        QVERIFY(timertick::tick(w, timertick::kPointerRest));
        leave(widget(w, u"cmd_su"_s));
        enter(widget(w, u"cmd_giu"_s));
        QVERIFY(timertick::tick(w, timertick::kPointerRest));
    }) << false << QStringList{item0, u"Freccia giù"_s};
    QTest::newRow("the seconds left wait") << Act([](DesignWindow& w) {
        // Ticks the countdown from the time limit down to the first announced count; with a limit
        // of 60 and a first count of 10, 50 ticks.
        for (int tick = 0; tick < kDesignTimeLimit - kAnnouncedSecondsLeft[0]; ++tick)
            QVERIFY(timertick::tick(w, timertick::kCountdown));
    }) << false << QStringList{item0, str(gametext::kSecondsLeft).arg(kAnnouncedSecondsLeft[0])};
    // The second text is a placeholder, replaced below by whichever praise was drawn.
    QTest::newRow("a stale name is dropped") << pointerOnUp << true << QStringList{item0, u"a praise"_s};
}

void TestVoice::passingTextsWait()
{
    QFETCH(Act, meanwhile);
    QFETCH(bool, thenPraise);
    QFETCH(QStringList, said);

    SpeakerLog log;
    // A navigator started with the voice on makes its speaker at once; the game says nothing as it
    // opens.
    Navigator nav(withVoice(true), fakeSpeakers(log));
    nav.start(Screen::Game);
    auto& game = *qobject_cast<GameScreen*>(nav.current());
    // Held from here on, so the item's name stays unfinished while the other texts come.
    log.holding = true;
    pickUp(game, 0);
    meanwhile(game);
    // The right drop happens while the name is still being said, so the praise is an important
    // text arriving before its end.
    if (thenPraise) {
        walkTo(game, kSteps[0].dropCell());
        click(game, str(kSteps[0].dropButton));
    }
    if (thenPraise) {
        // The navigator draws its praises at random.
        QCOMPARE(log.said().size(), 2);
        // Any praise of kPraises counts, since the navigator's draw is not fixed here.
        QVERIFY(std::ranges::any_of(gametext::kPraises, [&](const char* p) { return log.said()[1] == str(p); }));
        // The placeholder takes the drawn praise so the last comparison can be exact.
        said[1] = log.said()[1];
    }
    // Before the end only the item, or the item and the praise, has been handed on; the waiting
    // name has not.
    QCOMPARE(log.said(), said.mid(0, thenPraise ? 2 : 1));
    // The last text said comes to its end.
    emit log.speaker->spoken(log.sayAndStopCalls);
    // After the end the newest waiting name follows; in the stale row nothing more is said.
    QCOMPARE(log.said(), said);
}

// A move to another screen stops what the old one was saying before the new one says anything.
void TestVoice::aMoveSilencesTheOldScreen_data()
{
    QTest::addColumn<Screen>("from");
    QTest::addColumn<Act>("move");
    QTest::addColumn<QStringList>("calls");

    // "say @..." is expanded against the screen the move lands on.
    const QString greeting = u"say @lbl_ciao"_s;
    // Leaving for the game or the friends says nothing new after the stop, since neither says
    // anything as it opens.
    QTest::newRow("index to game") << Screen::Index << Act([](DesignWindow& w) { click(w, u"cmd_gioco1"_s); })
                                   << QStringList{u"stop"_s};
    QTest::newRow("index to friends") << Screen::Index << Act([](DesignWindow& w) { click(w, u"cmd_amici"_s); })
                                      << QStringList{u"stop"_s};
    // F2 on the friends screen goes back to the index, which greets again after the stop.
    QTest::newRow("friends to index") << Screen::Friends << Act([](DesignWindow& w) {
        activate(&w);
        QTest::keyClick(&w, Qt::Key_F2);
    }) << QStringList{u"stop"_s, greeting};
    // A new game after the time-out stops what the old one was saying.
    QTest::newRow("a game over to a new game") << Screen::Game << Act([](DesignWindow& w) {
        click(w, u"cmd_via"_s);
        runOutOfTime(static_cast<GameScreen&>(w));
        click(w, u"cmd_ricomincia"_s);
    }) << QStringList{u"stop"_s};
    QTest::newRow("the game's ESCI ends it all") << Screen::Game << Act([](DesignWindow& w) {
        clickToolBar(static_cast<GameScreen&>(w), 1);
    }) << QStringList{u"stop"_s};
}

void TestVoice::aMoveSilencesTheOldScreen()
{
    QFETCH(Screen, from);
    QFETCH(Act, move);
    QFETCH(QStringList, calls);

    SpeakerLog log;
    Navigator nav(withVoice(true), fakeSpeakers(log));
    nav.start(from);
    // The old window is used for the move; the expected texts are read from nav.current() after
    // it.
    DesignWindow* old = nav.current();
    move(*old);
    // Everything from the first stop on is compared: the stop, then what the new screen said.
    const qsizetype before = log.calls.indexOf(u"stop"_s);
    QVERIFY2(before >= 0, qPrintable(log.calls.join(u", ")));
    // What was said until the move, then what the move brought.
    QStringList expected;
    for (const QString& call : std::as_const(calls))
        expected << (call.startsWith(u"say @"_s) ? u"say "_s + expectedText(*nav.current(), call.mid(4)) : call);
    QCOMPARE(log.calls.mid(before), expected);
    // The same speaker serves both screens.
    QCOMPARE(log.made, 1);
}

void TestVoice::rRepeatsTheLastText_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<Act>("before");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("said");

    const Act nothing = [](DesignWindow&) {};
    // Each R says the last text again, so one press gives two greetings and two give three.
    QTest::newRow("the greeting") << true << nothing << 1 << QStringList{u"@lbl_ciao"_s, u"@lbl_ciao"_s};
    QTest::newRow("the greeting, thrice") << true << nothing << 2
                                          << QStringList{u"@lbl_ciao"_s, u"@lbl_ciao"_s, u"@lbl_ciao"_s};
    // R repeats whatever was said last, here the rules rather than the greeting.
    QTest::newRow("the rules, said last") << true << Act([](DesignWindow& w) { click(w, u"cmd_info1"_s); }) << 1
                                          << QStringList{u"@lbl_ciao"_s, u"@lbl_istruzioni"_s, u"@lbl_istruzioni"_s};
    QTest::newRow("a button's name, said last") << true << Act([](DesignWindow& w) {
        enter(widget(w, u"cmd_amici"_s));
        timertick::tick(w, timertick::kPointerRest);
    }) << 1 << QStringList{u"@lbl_ciao"_s, u"Gli amici di Mr. Tumbo"_s, u"Gli amici di Mr. Tumbo"_s};
    // Off, R says nothing and the greeting was never said.
    QTest::newRow("the voice off") << false << nothing << 1 << QStringList{};
}

void TestVoice::rRepeatsTheLastText()
{
    QFETCH(bool, on);
    QFETCH(Act, before);
    QFETCH(int, presses);
    QFETCH(QStringList, said);

    SpeakerLog log;
    Navigator nav(withVoice(on), fakeSpeakers(log));
    nav.start(Screen::Index);
    DesignWindow& w = *nav.current();
    // R is a key, so the window must be active to receive it.
    activate(&w);
    before(w);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(&w, Qt::Key_R);
    QStringList expected;
    for (const QString& text : std::as_const(said))
        expected << expectedText(w, text);
    QCOMPARE(log.said(), expected);
}

// Off, no speaker is made: the run goes through every screen and what would be said on each,
// and nothing of the voice is asked for.
void TestVoice::offNoSpeakerIsMade()
{
    // Every act below would say something with the voice on.
    SpeakerLog log;
    Navigator nav(withVoice(false), fakeSpeakers(log));
    nav.start(Screen::Index);
    DesignWindow* index = nav.current();
    activate(index);
    // Off by choice, the button stays enabled, shows the off name and has no tooltip, unlike the
    // fault case below.
    QCOMPARE(accessibleName(speakerButton(*index)), str(kVoiceOffLook.name));
    QVERIFY(speakerButton(*index)->isEnabled());
    QCOMPARE(speakerButton(*index)->toolTip(), QString());
    click(*index, u"cmd_info1"_s);
    enter(widget(*index, u"cmd_amici"_s));
    // With the voice off the pointer-rest timer is not running, so a tick reports false.
    QVERIFY(!timertick::tick(*index, timertick::kPointerRest));
    QTest::keyClick(index, Qt::Key_Tab);
    QTest::keyClick(index, Qt::Key_R);
    click(*index, u"cmd_amici"_s);
    // Each move is settled before nav.current() is used, so it is the new screen.
    settle();
    clickOn(*nav.current(), u"Image3"_s);
    activate(nav.current());
    QTest::keyClick(nav.current(), Qt::Key_F2);
    settle();
    click(*nav.current(), u"cmd_gioco1"_s);
    settle();
    auto* game = qobject_cast<GameScreen*>(nav.current());
    QVERIFY(game);
    playStep(*game, 0);
    clickToolBar(*game, 2);
    // No speaker was made at all, so nothing of the voice ran.
    QCOMPARE(log.made, 0);
    QCOMPARE(log.calls, QStringList{});
}

// The button's picture and name say the state, which goes on to the next screens; the speaker
// is made once, when first turned on.
void TestVoice::theSpeakerButtonTurnsTheVoiceOnAndOff()
{
    SpeakerLog log;
    Navigator nav(withVoice(false), fakeSpeakers(log));
    nav.start(Screen::Index);
    QToolButton* speaker = speakerButton(*nav.current());
    // The off picture, kept to check that on changes it and off brings it back.
    const QImage offPicture = speaker->icon().pixmap(16).toImage();
    // The first click makes the speaker, starts it, and says the button's new name.
    speaker->click();
    QCOMPARE(log.made, 1);
    QCOMPARE(log.calls, (QStringList{u"start"_s, u"say "_s + str(kVoiceOnLook.name)}));
    QCOMPARE(accessibleName(speaker), str(kVoiceOnLook.name));
    QVERIFY(speaker->icon().pixmap(16).toImage() != offPicture);

    // The on state goes on to the friends screen, whose speaker button shows it too.
    click(*nav.current(), u"cmd_amici"_s);
    settle();
    speaker = speakerButton(*nav.current());
    QCOMPARE(accessibleName(speaker), str(kVoiceOnLook.name));
    clickOn(*nav.current(), u"Image1"_s);
    QCOMPARE(log.said().last(), label(*nav.current(), u"Label1"_s)->text());

    // Cleared so the toggles below are compared alone.
    log.calls.clear();
    // Turning off stops the speaker; a click on a picture then says nothing.
    speaker->click();
    QCOMPARE(log.calls, QStringList{u"stop"_s});
    QCOMPARE(accessibleName(speaker), str(kVoiceOffLook.name));
    QCOMPARE(speaker->icon().pixmap(16).toImage(), offPicture);
    clickOn(*nav.current(), u"Image1"_s);
    QCOMPARE(log.said(), QStringList{});

    // On again reuses the one speaker: no second start, only the name; the earlier stop stays in
    // the log.
    speaker->click();
    QCOMPARE(log.made, 1);
    QCOMPARE(log.calls, (QStringList{u"stop"_s, u"say "_s + str(kVoiceOnLook.name)}));
}

// Without the Italian voice, the button says why and takes no click; the voice stays off,
// nothing is printed, and the game plays as ever.
void TestVoice::aFaultDisablesTheButton_data()
{
    // True turns the voice on through the options, false through the button.
    QTest::addColumn<bool>("fromTheStart");
    QTest::newRow("--voce") << true;
    QTest::newRow("the button") << false;
}

void TestVoice::aFaultDisablesTheButton()
{
    QFETCH(bool, fromTheStart);

    SpeakerLog log;
    // Set before the speaker is made, so start() reports the missing voice at once.
    log.fault = VoiceFault::NoItalianVoice;
    Navigator nav(withVoice(fromTheStart), fakeSpeakers(log));
    nav.start(Screen::Index);
    if (!fromTheStart)
        speakerButton(*nav.current())->click();
    // Started once and nothing said, not even the button's name.
    QCOMPARE(log.calls, QStringList{u"start"_s});
    QVERIFY(!nav.voice().isOn());

    click(*nav.current(), u"cmd_gioco1"_s);
    settle();
    auto* game = qobject_cast<GameScreen*>(nav.current());
    QVERIFY(game);
    QToolButton* speaker = speakerButton(*game);
    QVERIFY(!speaker->isEnabled());
    // The reason shows in the tooltip, on the next screen as well.
    QCOMPARE(speaker->toolTip(), u"voce italiana non installata"_s);
    QCOMPARE(accessibleName(speaker), str(kVoiceOffLook.name));
    // Turning on is refused while the fault stands.
    nav.voice().setOn(true);
    QVERIFY(!nav.voice().isOn());

    // Two steps play through, reaching step 2 with its labels shown, while the speaker hears
    // nothing but the first start.
    for (int k = 0; k < 2; ++k)
        playStep(*game, k);
    QCOMPARE(GameScreenProbe::rules(*game).step(), 2);
    QVERIFY(shown(*game, u"lbl_contenitori"_s));
    QCOMPARE(log.made, 1);
    QCOMPARE(log.calls, QStringList{u"start"_s});
}

// A sound server lost during the run, or missing from the start, shows on the speaker button
// (the voice-off picture and name, the reason in the tooltip) while the voice stays on: the
// next texts still go to the speaker, which tries the server again, and when it reports the
// server back the button shows the voice on again.
void TestVoice::aLostServerShowsAndComesBack_data()
{
    QTest::addColumn<bool>("fromTheStart");
    QTest::newRow("lost during the run") << false;
    QTest::newRow("missing from the start") << true;
}

void TestVoice::aLostServerShowsAndComesBack()
{
    QFETCH(bool, fromTheStart);
    SpeakerLog log;
    // Reported by start() itself, as the navigator makes the speaker.
    if (fromTheStart)
        log.fault = VoiceFault::NoAudioDevice;
    Navigator nav(withVoice(true), fakeSpeakers(log));
    nav.start(Screen::Game);
    auto* game = qobject_cast<GameScreen*>(nav.current());
    QToolButton* speaker = speakerButton(*game);
    // Unlike a missing Italian voice, a missing sound server leaves the button enabled, only its
    // look and tooltip change.
    auto showsOn = [&](bool on) {
        QCOMPARE(accessibleName(speaker), str(on ? kVoiceOnLook.name : kVoiceOffLook.name));
        QCOMPARE(speaker->toolTip(), on ? QString() : u"nessun dispositivo audio"_s);
        QVERIFY(speaker->isEnabled());
    };
    if (!fromTheStart) {
        showsOn(true);
        // A server lost during the run is reported by the speaker after it has started.
        emit log.speaker->faultChanged(VoiceFault::NoAudioDevice);
    }
    showsOn(false);
    // The voice stays on, so texts keep going to the speaker.
    QVERIFY(nav.voice().isOn());

    log.calls.clear();
    pickUp(*game, 0);
    // A text handed on while the server is missing is the speaker's chance to try it again.
    QVERIFY2(!log.said().isEmpty(), "the item's name was not handed on to try the server again");
    // The speaker reports the server back, and the button shows on again with no new speaker made.
    emit log.speaker->faultChanged(VoiceFault::None);
    showsOn(true);
    QCOMPARE(log.made, 1);
}

// The speaker button is the last stop of the Tab key on every screen, Return and Space press it
// as they press the other buttons, and a screen reader finds it in the window's tree.
void TestVoice::theKeyboardReachesTheSpeakerLast_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QString>("before");   // the stop before it
    // "Toolbar1(n)" stands for the toolbar's button n; any other value is a control's object name.
    QTest::newRow("index") << Screen::Index << u"Toolbar1(1)"_s;
    QTest::newRow("game") << Screen::Game << u"Toolbar1(3)"_s;
    // After the friends' texts, which Tab reaches for a screen reader.
    QTest::newRow("friends, on the menu bar") << Screen::Friends << u"Label7"_s;
}

void TestVoice::theKeyboardReachesTheSpeakerLast()
{
    QFETCH(Screen, screen);
    QFETCH(QString, before);

    SpeakerLog log;
    Navigator nav(withVoice(false), fakeSpeakers(log));
    nav.start(screen);
    DesignWindow& w = *nav.current();
    activate(&w);
    QToolButton* speaker = speakerButton(w);
    // Tabs until the focus comes back to a widget already met, at most 100 presses, giving one
    // round of the Tab chain; with no focus widget the key goes to the window.
    const QList<QWidget*> stops = [&] {
        QList<QWidget*> order;
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Tab);
            if (order.contains(w.focusWidget()))
                break;
            order << w.focusWidget();
        }
        return order;
    }();
    const qsizetype at = stops.indexOf(speaker);
    QVERIFY2(at >= 0, "the Tab key never reaches the speaker");
    // The stop before the speaker, wrapping round: if the speaker came first, the last stop is
    // before it.
    const QWidget* previous = stops.at((at + stops.size() - 1) % stops.size());
    if (!before.startsWith(u"Toolbar1(")) {
        QCOMPARE(previous->objectName(), before);
    } else {
        auto* toolBar = w.findChild<DesignToolBar*>();
        // The single digit after "Toolbar1(", so "Toolbar1(3)" gives button 3.
        QCOMPARE(previous, toolBar->buttonAt(before.mid(9, 1).toInt()));
        // Past the speaker the Tab key leaves the toolbar.
        QVERIFY(!toolBar->isAncestorOf(stops.at((at + 1) % stops.size())));
    }

    // Return turns the voice on, Space turns it off again, as they press the other buttons.
    speaker->setFocus(Qt::TabFocusReason);
    QTest::keyClick(speaker, Qt::Key_Return);
    QVERIFY(nav.voice().isOn());
    QCOMPARE(accessibleName(speaker), str(kVoiceOnLook.name));
    QTest::keyClick(speaker, Qt::Key_Space);
    QVERIFY(!nav.voice().isOn());
    // A screen reader must see a button, and reach it from the window's own interface.
    QCOMPARE(QAccessible::queryAccessibleInterface(speaker)->role(), QAccessible::Button);
    QVERIFY2(inAccessibleTree(QAccessible::queryAccessibleInterface(&w), speaker), "a screen reader never finds the speaker");
}

// Square, as tall as the toolbar's buttons, its picture as large as theirs, at every zoom.
void TestVoice::theSpeakerGrowsWithTheToolBar()
{
    SpeakerLog log;
    Navigator nav(withVoice(false), fakeSpeakers(log));
    nav.start(Screen::Game);
    auto& game = static_cast<GameScreen&>(*nav.current());
    QToolButton* speaker = speakerButton(game);
    // Smaller than the design: the offscreen screen has no room for larger.
    for (const double zoom : {0.5, 0.75}) {
        // A fixed factor, not fit to the screen, so zoom() must equal it.
        game.setZoomChoice({.fit = false, .factor = zoom});
        QCOMPARE(game.zoom(), zoom);
        const QWidget* exit = game.toolBar()->buttonAt(1);
        // Square, as tall as the toolbar's exit button at this zoom.
        QCOMPARE(speaker->size(), QSize(exit->height(), exit->height()));
        QCOMPARE(speaker->iconSize(), game.toolBar()->iconSize());
        // Lets the layout place the speaker at the new size before its position is read.
        QCoreApplication::processEvents();
        // The speaker lies right of toolbar button 3, not over it.
        QVERIFY2(speaker->geometry().left() > game.toolBar()->buttonAt(3)->geometry().right(),
                 qPrintable(u"%1 %2"_s.arg(speaker->geometry().left()).arg(game.toolBar()->buttonAt(3)->geometry().right())));
    }
}

// On the friends screen the speaker sits inside the menu bar at its right end, clear of the
// FILE menu, and stays there as the window changes size.
void TestVoice::theSpeakerKeepsToTheMenuBarsRightEnd()
{
    SpeakerLog log;
    Navigator nav(withVoice(false), fakeSpeakers(log));
    nav.start(Screen::Friends);
    DesignWindow& w = *nav.current();
    QWidget* bar = w.menuWidget();
    QVERIFY(bar);
    QToolButton* speaker = speakerButton(w);
    // A widget's rectangle in window coordinates, so the bar and the speaker nested in it can be
    // compared.
    auto inWindow = [&](const QWidget* widget) { return QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size()); };
    // Shown normal so the resizes take effect.
    w.showNormal();
    // Narrower, then wider again, so both directions of a resize are checked.
    for (const int width : {900, 700, 760}) {
        w.resize(width, w.height());
        QCoreApplication::processEvents();
        const QRect place = inWindow(speaker);
        const QRect room = inWindow(bar);
        QCOMPARE(room.width(), width);
        QVERIFY2(room.contains(place), qPrintable(u"speaker at %1,%2, menu bar %3 wide"_s.arg(place.x()).arg(place.y()).arg(room.width())));
        // Within 4 pixels of the menu bar's right end.
        QVERIFY2(place.right() >= room.right() - 4, qPrintable(u"speaker ends at %1 of %2"_s.arg(place.right()).arg(room.right())));
    }
}

// A window that comes back from being minimized shows its texts again, but the child has
// already heard them: nothing is said.
void TestVoice::notAgainAfterAMinimise_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<Act>("before");
    // "@" texts here are expanded like the other rows'.
    QTest::addColumn<QString>("heard");   // what was said before the minimise
    QTest::newRow("index: the greeting") << Screen::Index << Act([](DesignWindow&) {}) << u"@lbl_ciao"_s;
    QTest::newRow("index: the rules") << Screen::Index << Act([](DesignWindow& w) { click(w, u"cmd_info1"_s); })
                                      << u"@lbl_istruzioni"_s;
    QTest::newRow("game: an item picked up") << Screen::Game << Act([](DesignWindow& w) {
        pickUp(static_cast<GameScreen&>(w), 0);
    }) << str(kSteps[0].itemText);
}

void TestVoice::notAgainAfterAMinimise()
{
    QFETCH(Screen, screen);
    QFETCH(Act, before);
    QFETCH(QString, heard);

    SpeakerLog log;
    Navigator nav(withVoice(true), fakeSpeakers(log));
    nav.start(screen);
    DesignWindow& w = *nav.current();
    before(w);
    // Something was said before the minimise, so silence after it means the restore, not an empty
    // screen.
    QVERIFY(!log.said().isEmpty());
    QCOMPARE(log.said().last(), expectedText(w, heard));
    log.calls.clear();
    // Minimised and restored, then settled so the state change is handled before the log is read.
    w.setWindowState(Qt::WindowMinimized);
    w.setWindowState(Qt::WindowNoState);
    settle();
    QVERIFY(!w.isMinimized());
    QCOMPARE(log.said(), QStringList{});
}

// What to do next, for a child who listens: a moment after the screen opens, after a silence,
// and after a second silence; then nothing more until the child does something.
void TestVoice::guidesAsItOpensAndAfterTwoSilences_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("guidance");
    QTest::newRow("index") << Screen::Index << true << u"Premi VAI AL GIOCO per giocare."_s;
    QTest::newRow("friends") << Screen::Friends << true << u"Clicca su un amico per ascoltarlo."_s;
    QTest::newRow("game") << Screen::Game << true << u"Premi VIA per cominciare."_s;
    // Off, the guidance is never said, though the timer still runs its course.
    QTest::newRow("game, the voice off") << Screen::Game << false << u"(nothing)"_s;
}

void TestVoice::guidesAsItOpensAndAfterTwoSilences()
{
    QFETCH(Screen, screen);
    QFETCH(bool, on);
    QFETCH(QString, guidance);

    SpeakerLog log;
    Navigator nav(withVoice(on), fakeSpeakers(log));
    nav.start(screen);
    DesignWindow& w = *nav.current();
    activate(&w);
    QTimer* timer = timertick::timer(w, timertick::kGuidance);
    // Three times: as the screen opens and after two silences; then the timer stops.
    for (int time = 0; time < 3; ++time)
        QCOMPARE(guidanceHeard(w, log), guidance);
    QVERIFY(!timer->isActive());
    // A key pressed: two silences are waited for afresh.
    QTest::keyClick(&w, Qt::Key_Shift);
    QVERIFY(timer->isActive());
    // The silences are ten seconds long.
    QCOMPARE(timer->interval(), 10000);
    for (int time = 0; time < 2; ++time)
        QCOMPARE(guidanceHeard(w, log), guidance);
    QVERIFY(!timer->isActive());
    // Three then two when on, five in all; none when off.
    QCOMPARE(log.said().count(guidance), on ? 5 : 0);
}

// Through the first step played by keys, the guidance names the button that Space and Return
// press, and while the banana is carried it never says where it goes.
void TestVoice::guidanceNamesTheButtonThatHasTheKeys()
{
    SpeakerLog log;
    Navigator nav(withVoice(true), fakeSpeakers(log));
    nav.start(Screen::Game);
    auto& game = *qobject_cast<GameScreen*>(nav.current());
    activate(&game);
    // The trimmed caption of the focused button, or an empty string when the focus is not on a
    // button.
    auto focused = [] {
        auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        return b ? b->text().trimmed() : QString();
    };
    QCOMPARE(guidanceHeard(game, log), u"Premi VIA per cominciare."_s);
    QCOMPARE(focused(), u"VIA"_s);
    // Return presses VIA, and the guidance then names the item to reach.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(guidanceHeard(game, log), u"Porta lo smile sul rifiuto: UNA BUCCIA DI BANANA."_s);
    walkByKeys(game, kSteps[0].pickUpCell());
    // On the item's cell the guidance names PRENDI and the focus is on it.
    QCOMPARE(guidanceHeard(game, log), u"Premi PRENDI."_s);
    QCOMPARE(focused(), u"PRENDI"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const QString carry = u"Porta il rifiuto nel suo contenitore, poi premi POSA."_s;
    // Carrying, the guidance says to take it to its container, not which one.
    QCOMPARE(guidanceHeard(game, log), carry);
    QCOMPARE(focused(), u"POSA"_s);
    walkByKeys(game, kSteps[0].dropCell());
    // On the right drop cell it still says no more than before.
    QCOMPARE(guidanceHeard(game, log), carry);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // After the drop, AVANTI has the keys.
    QCOMPARE(guidanceHeard(game, log), u"Premi AVANTI."_s);
    QCOMPARE(focused(), u"AVANTI"_s);
}

// The greeting is said whole: the guidance waits for its end, looking again every second.
void TestVoice::guidanceWaitsForAnImportantText()
{
    SpeakerLog log;
    // Held before the navigator starts, so the greeting stays unfinished.
    log.holding = true;
    Navigator nav(withVoice(true), fakeSpeakers(log));
    nav.start(Screen::Index);
    DesignWindow& w = *nav.current();
    activate(&w);
    QCOMPARE(log.said(), QStringList{expectedText(w, u"@lbl_ciao"_s)});
    // While the greeting is being said, the guidance's time comes and nothing is said.
    QCOMPARE(guidanceHeard(w, log), u"(nothing)"_s);
    QTimer* timer = timertick::timer(w, timertick::kGuidance);
    QVERIFY(timer->isActive());
    // While it waits, the guidance looks again every second instead of after a silence.
    QCOMPARE(timer->interval(), 1000);
    // The greeting ends; the next look says the guidance.
    emit log.speaker->spoken(log.sayAndStopCalls);
    QCOMPARE(guidanceHeard(w, log), u"Premi VAI AL GIOCO per giocare."_s);
}

// QTEST_MAIN makes a QApplication, since these tests build widgets.
QTEST_MAIN(TestVoice)
#include "tst_voice.moc"
