// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A child at the game screen: fast clicks anywhere, every key, timers ticking in any order.
// A seeded random player drives the real screen with real mouse and key events and checks
// after every event that it shows what an independent model of the game predicts. On a
// difference the events of that game are replayed and shrunk to a short list.
//
// It plays at the design's time limit, at the shortest limit a teacher can set and with no
// limit; and in the learning game (--impara), on boards drawn afresh (--mescola, every game
// from another seed) and with both, where the model also tells the wrong-drop messages, the
// ring, the reasons and the recap, and every board is checked to keep its rules.
// MRTUMBO_RANDOMPLAY_EVENTS (default 100000 in the usual game at the design's limit, 30000 in
// each other way of playing; a tenth of that under the sanitizers, which make each event
// several times slower)
// and MRTUMBO_RANDOMPLAY_SEED (a number, or "random") make longer or different runs; the seed
// used is always printed. Each run is a fixed number of events, so that its length depends on
// no clock: only a run of the full length must meet every ending, which the release build's
// run of the same seed does.
#include "game/arrangement.h"
#include "gamescreenfixture.h"
#include "model/gamemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

using gamemodel::GameModel;
using gamemodel::Kind;
using gamemodel::Outcome;
using ModelTimer = gamemodel::Timer;

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kShortenedBy = 10;
#else
constexpr int kShortenedBy = 1;
#endif
constexpr int kFullEvents = 100000;
constexpr int kFullEventsAtOtherLimits = 30000;
constexpr int kDefaultEvents = kFullEvents / kShortenedBy;
constexpr int kDefaultEventsAtOtherLimits = kFullEventsAtOtherLimits / kShortenedBy;
// Replays the shrinking may spend: a fixed amount of work, whatever the machine's load.
constexpr int kShrinkReplays = 400;

std::uint64_t splitmix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The praise draw of one game; program and model each get a copy, so they draw alike as
// long as they draw equally often.
struct PraiseSequence {
    std::uint64_t state;
    int operator()() { return int(splitmix(state) % 4); }
};

// The usual game's three timers; beyond it two more, the hint's and the time played's.
constexpr std::array<ModelTimer, 3> kTimers{ModelTimer::Timer1, ModelTimer::Timer2, ModelTimer::Timer3};
constexpr std::array<ModelTimer, 5> kAllTimers{ModelTimer::Timer1, ModelTimer::Timer2, ModelTimer::Timer3,
                                               ModelTimer::Hint, ModelTimer::Played};
const char* timerName(ModelTimer t)
{
    switch (t) {
    case ModelTimer::Timer1:
        return "Timer1";
    case ModelTimer::Timer2:
        return "Timer2";
    case ModelTimer::Timer3:
        return "Timer3";
    case ModelTimer::Hint:
        return "TimerAiuto";
    case ModelTimer::Played:
        return "TimerGioco";
    }
    return "";
}

// How the games of a run are played: the time limit and the way of playing.
struct Play {
    TimeLimit limit;
    gamemodel::Mode mode;
    std::span<const ModelTimer> timers() const
    {
        return mode.usual() ? std::span<const ModelTimer>(kTimers) : std::span<const ModelTimer>(kAllTimers);
    }
};

// A game on a drawn board takes its seed from the game's praise seed, so that a replay of
// the game draws the same board.
int boardSeed(std::uint64_t gamePraiseSeed) { return int(gamePraiseSeed % std::uint64_t(kLargestSeed + 1)); }

GameMode gameMode(const Play& play, std::uint64_t gamePraiseSeed)
{
    return GameMode{.learn = play.mode.learn, .shuffle = play.mode.shuffle,
                    .seed = play.mode.shuffle ? std::optional<int>(boardSeed(gamePraiseSeed)) : std::nullopt};
}

// The model's account of a drawn board, from the program's table of where things lie.
gamemodel::Board boardOf(const Play& play, std::uint64_t gamePraiseSeed)
{
    if (!play.mode.shuffle)
        return gamemodel::usualBoard();
    const Arrangement a = Arrangement::drawn(std::uint32_t(boardSeed(gamePraiseSeed)));
    gamemodel::Board b;
    b.row = a.row;
    for (std::size_t i = 0; i < kItems.size(); ++i)
        b.cell.insert(QString::fromUtf8(kItems[i].name), a.itemCell[i]);
    for (std::size_t c = 0; c < kContainers.size(); ++c)
        b.cell.insert(QString::fromUtf8(kContainers[c].picture.name), a.containerCell[c]);
    return b;
}

std::unique_ptr<GameModel> modelOf(const Play& play, std::uint64_t gamePraiseSeed, GameModel::PraiseDraw draw,
                                   const std::array<QRect, 3>& toolButtons)
{
    return std::make_unique<GameModel>(std::move(draw), toolButtons, play.limit, play.mode,
                                       boardOf(play, gamePraiseSeed));
}

// ---- Events ----------------------------------------------------------------------------------

enum class EventKind : std::uint8_t { Click, DoubleClick, Drag, OtherButton, Key, Tick };

struct Event {
    EventKind kind = EventKind::Click;
    QPoint at;                       // in the client area; never (0, 0), which QTest reads as "the middle"
    QPoint to;                       // Drag: where the button is released
    Qt::MouseButton button = Qt::LeftButton;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    ModelTimer timer = ModelTimer::Timer3;
};

QString keyName(int key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(key | modifiers).toString();
}

QString describe(const Event& e)
{
    auto point = [](QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); };
    switch (e.kind) {
    case EventKind::Click:
        return QStringLiteral("click ") + point(e.at);
    case EventKind::DoubleClick:
        return QStringLiteral("double-click ") + point(e.at);
    case EventKind::Drag:
        return QStringLiteral("press ") + point(e.at) + QStringLiteral(" release ") + point(e.to);
    case EventKind::OtherButton:
        return (e.button == Qt::RightButton ? QStringLiteral("right-click ") : QStringLiteral("middle-click "))
            + point(e.at);
    case EventKind::Key:
        return QStringLiteral("key ") + keyName(e.key, e.modifiers);
    case EventKind::Tick:
        return QStringLiteral("tick ") + QLatin1String(timerName(e.timer));
    }
    return {};
}

// Blocks the timers' own ticks: the test delivers every tick itself, so no run depends on
// how fast the machine is.
class TickBlocker : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// ---- One screen and its model ----------------------------------------------------------------

struct Mismatch {
    QString key;       // which observable differs, e.g. "cmd_posa5.visible"
    QString detail;
};

struct Counts {
    long long events = 0;
    int games = 0;
    int completions = 0;
    int completionsAfterTimeOut = 0;
    int timeOuts = 0;
    int viaAfterTimeOut = 0;   // the countdown started again under the time-out message
    int restarts = 0;
    int exits = 0;
    std::array<int, gamemodel::kSteps> reached{};   // games whose script got to step k
    // Beyond the usual game.
    int wrongDrops = 0;          // the first wrong drop of an item: what that container takes
    int wrongDropsNaming = 0;    // a later one: also where the item goes
    int ringsByWrongDrops = 0;
    int ringsByHint = 0;         // 40 seconds carrying one item
    int reasons = 0;             // a right drop explained
    int crystalsInTheBin = 0;
    int recapsAtCompletion = 0;
    int recapsAfterTimeOut = 0;  // RIEPILOGO under the time-out message
    int boards = 0;              // drawn boards checked
};

class Session {
public:
    // The first game's praises are drawn from `praiseSeed`, every later game's from the next
    // number of a sequence that starts there. Every game has the same time limit.
    Session(std::uint64_t praiseSeed, const Play& play)
        : m_praiseState(praiseSeed)
        , m_play(play)
    {
        fresh();
    }

    ~Session() { closeGame(); }

    GameScreen& screen() const { return *m_screen; }
    const GameModel& model() const { return *m_model; }
    const Counts& counts() const { return m_counts; }
    std::uint64_t gamePraiseSeed() const { return m_gamePraiseSeed; }
    const Play& play() const { return m_play; }
    const std::vector<Event>& gameEvents() const { return m_gameEvents; }
    const std::array<QRect, 3>& toolButtons() const { return m_toolButtons; }

    // The middle of a control in the client area, as the program places it.
    QPoint centreOf(int modelIndex) const
    {
        const QWidget* w = m_widgets[std::size_t(modelIndex)];
        return w->mapTo(m_screen->client(), w->rect().center());
    }
    QPoint centreOf(const QString& name) const { return centreOf(m_model->indexOf(name)); }
    QSize clientSize() const { return m_screen->client()->size(); }

    // Applies one event to both and compares them; a fresh screen follows an exit or restart.
    std::optional<Mismatch> apply(const Event& e)
    {
        m_gameEvents.push_back(e);
        ++m_counts.events;
        m_exitAsked = m_restartAsked = false;
        const bool countdownRan = m_model->timerEnabled(ModelTimer::Timer3);
        const bool wasFinished = !m_model->goal().has_value();
        const Learning before = learning();

        QWindow* window = m_screen->windowHandle();
        const QPoint at = m_screen->client()->mapTo(m_screen.get(), e.at);
        const QPoint to = m_screen->client()->mapTo(m_screen.get(), e.to);
        Outcome expected = Outcome::None;
        switch (e.kind) {
        case EventKind::Click:
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            expected = m_model->clickAt(e.at);
            break;
        case EventKind::DoubleClick:
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
            expected = m_model->doubleClickAt(e.at);
            break;
        case EventKind::Drag:
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            QTest::mouseMove(window, to);
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
            expected = m_model->dragAt(e.at, e.to);
            break;
        case EventKind::OtherButton:
            QTest::mouseClick(window, e.button, {}, at);
            expected = m_model->otherButtonAt(e.at);
            break;
        case EventKind::Key:
            QTest::keyClick(window, Qt::Key(e.key), e.modifiers);
            expected = m_model->key(e.key, e.modifiers & Qt::ShiftModifier, e.modifiers & Qt::ControlModifier);
            break;
        case EventKind::Tick:
            timertick::tick(*m_screen, timerName(e.timer));
            m_model->tick(e.timer);
            break;
        }

        const Outcome got = m_exitAsked ? Outcome::Exit : m_restartAsked ? Outcome::Restart : Outcome::None;
        if (got != expected || (m_exitAsked && m_restartAsked))
            return Mismatch{QStringLiteral("outcome"),
                            QStringLiteral("the program asked for %1, the model for %2")
                                .arg(outcomeName(got), outcomeName(expected))};
        if (got != Outcome::None) {
            (got == Outcome::Exit ? m_counts.exits : m_counts.restarts)++;
            fresh();
            return compare();
        }

        if (countdownRan && e.kind == EventKind::Tick && e.timer == ModelTimer::Timer3
            && m_model->secondiRimasti() == 0) {
            ++m_counts.timeOuts;
            m_timedOut = true;
        }
        if (!countdownRan && m_timedOut && m_model->timerEnabled(ModelTimer::Timer3))
            ++m_counts.viaAfterTimeOut;
        const std::optional<GameModel::Goal> goal = m_model->goal();
        if (!wasFinished && !goal)
            ++(m_timedOut ? m_counts.completionsAfterTimeOut : m_counts.completions);
        if (goal)
            noteStep(goal->button);
        countLearning(before, e);
        return compare();
    }

    // Every observable of the screen against the model. All of them after every event: it
    // costs less than delivering the event.
    std::optional<Mismatch> compare() const
    {
        if (m_boardMismatch)
            return m_boardMismatch;
        const GameModel& m = *m_model;
        const GameRules& r = GameScreenProbe::rules(*m_screen);
        auto differ = [](const QString& key, const auto& program, const auto& model) {
            QString detail;
            QDebug(&detail) << "program:" << program << "model:" << model;
            return Mismatch{key, detail};
        };
        if (r.markerCell() != m.posizione())
            return differ(QStringLiteral("posizione"), r.markerCell(), m.posizione());
        if (r.secondsLeft() != m.secondiRimasti())
            return differ(QStringLiteral("secondi_rimasti"), r.secondsLeft(), m.secondiRimasti());
        for (ModelTimer t : m_play.timers())
            if (timertick::timer(*m_screen, timerName(t))->isActive() != m.timerEnabled(t))
                return differ(QLatin1String(timerName(t)) + QStringLiteral(".enabled"),
                              timertick::timer(*m_screen, timerName(t))->isActive(), m.timerEnabled(t));
        const QWidget* focus = QApplication::focusWidget();
        const QString focusName = focus ? focus->objectName() : QStringLiteral("(none)");
        if (focusName != m.focus())
            return differ(QStringLiteral("focus"), focusName, m.focus());
        if (QWidget* popup = QApplication::activePopupWidget())
            return differ(QStringLiteral("popup"), popup->metaObject()->className(), "none");
        if (!m_screen->isVisible())
            return differ(QStringLiteral("Form1.visible"), false, true);

        const auto& controls = m.controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const gamemodel::Control& c = controls[i];
            const QWidget* w = m_widgets[i];
            if (w->isVisibleTo(m_screen.get()) != c.visible)
                return differ(c.name + QStringLiteral(".visible"), w->isVisibleTo(m_screen.get()), c.visible);
            if (w->isEnabled() != c.enabled)
                return differ(c.name + QStringLiteral(".enabled"), w->isEnabled(), c.enabled);
            if (!c.captionKnown)
                continue;
            const QString caption = m_labels[i] ? m_labels[i]->text() : m_buttons[i] ? m_buttons[i]->text() : c.caption;
            if (caption != c.caption)
                return differ(c.name + QStringLiteral(".caption"), caption, c.caption);
        }
        // The credits are the program's own wording; they only must not change.
        if (m_labels[m_credits.first]->text() != m_credits.second)
            return differ(QStringLiteral("lbl_autori.caption"), m_labels[m_credits.first]->text(), m_credits.second);
        // What a screen reader reads of the recap: every item under its container.
        if (m_recap && m_recap->accessibleDescription() != m.recapDescription())
            return differ(QStringLiteral("lbl_riepilogo.description"), m_recap->accessibleDescription(),
                          m.recapDescription());
        return std::nullopt;
    }

    void finishCounting()
    {
        if (m_model)
            countGame();
    }

private:
    static QString outcomeName(Outcome o)
    {
        return o == Outcome::Exit ? QStringLiteral("exit") : o == Outcome::Restart ? QStringLiteral("restart")
                                                                                    : QStringLiteral("nothing");
    }

    void noteStep(const QString& button)
    {
        const auto& steps = gamemodel::stepTable();
        for (int k = m_maxStep + 1; k < gamemodel::kSteps; ++k)
            if (button == QLatin1String(steps[std::size_t(k)].pickUp)
                || button == QLatin1String(steps[std::size_t(k)].drop))
                m_maxStep = k;
    }

    void countGame()
    {
        ++m_counts.games;
        for (int k = 0; k <= m_maxStep; ++k)
            ++m_counts.reached[std::size_t(k)];
    }

    void closeGame()
    {
        m_widgets.clear();
        m_buttons.clear();
        m_labels.clear();
        m_screen.reset();
    }

    void fresh()
    {
        if (m_model)
            countGame();
        closeGame();
        m_gamePraiseSeed = m_praiseState;
        splitmix(m_praiseState);
        m_maxStep = -1;
        m_timedOut = false;
        m_gameEvents.clear();

        m_screen = std::make_unique<GameScreen>(PraiseSequence{m_gamePraiseSeed}, m_play.limit,
                                                gameMode(m_play, m_gamePraiseSeed));
        for (ModelTimer t : m_play.timers())
            timertick::timer(*m_screen, timerName(t))->installEventFilter(&m_tickBlocker);
        QObject::connect(m_screen.get(), &GameScreen::exitRequested, [this] { m_exitAsked = true; });
        QObject::connect(m_screen.get(), &GameScreen::restartRequested, [this] { m_restartAsked = true; });
        m_screen->show();
        m_screen->activateWindow();
        if (!QTest::qWaitForWindowActive(m_screen.get()))
            qFatal("the game screen did not become the active window");

        for (int n = 1; n <= 3; ++n) {
            const QWidget* b = m_screen->toolBar()->buttonAt(n);
            m_toolButtons[std::size_t(n - 1)] = QRect(b->mapTo(m_screen->client(), QPoint(0, 0)), b->size());
        }
        m_model = modelOf(m_play, m_gamePraiseSeed, PraiseSequence{m_gamePraiseSeed}, m_toolButtons);

        for (const gamemodel::Control& c : m_model->controls()) {
            QWidget* w = c.kind == Kind::ToolButton ? m_screen->toolBar()->buttonAt(c.name.mid(9, 1).toInt())
                                                    : m_screen->control(c.name);
            if (!w)
                qFatal("the game screen has no control named %s", qPrintable(c.name));
            m_widgets.push_back(w);
            m_buttons.push_back(qobject_cast<QAbstractButton*>(w));
            m_labels.push_back(qobject_cast<DesignLabel*>(w));
        }
        const std::size_t credits = std::size_t(m_model->indexOf(QStringLiteral("lbl_autori")));
        m_credits = {credits, m_labels[credits]->text()};
        m_recap = m_play.mode.usual() ? nullptr : m_screen->control(QStringLiteral("lbl_riepilogo"));
        m_boardMismatch = checkBoard();
    }

    // Where the board's pictures stand, which does not change during a game: each item and
    // container inside the tile of its cell, each ring around it; a drawn board keeps its
    // rules. The hint comes after 40 seconds.
    std::optional<Mismatch> checkBoard()
    {
        if (m_play.mode.shuffle) {
            ++m_counts.boards;
            const QString fault = gamemodel::boardFault(m_model->board());
            if (!fault.isEmpty())
                return Mismatch{QStringLiteral("board"), QStringLiteral("seed %1: %2").arg(boardSeed(m_gamePraiseSeed)).arg(fault)};
        }
        for (const gamemodel::Control& c : m_model->controls()) {
            const std::optional<int> cell = m_model->cellOf(c.name);
            if (!cell)
                continue;
            const QRect tile = m_screen->control(QStringLiteral("Shape1(%1)").arg(*cell))->geometry();
            const QRect picture = m_widgets[std::size_t(m_model->indexOf(c.name))]->geometry();
            const bool ring = c.name.startsWith(QLatin1String("img_cerchio("));
            if (ring ? !picture.contains(tile, true) : !tile.contains(picture))
                return Mismatch{c.name + QStringLiteral(".cell"),
                                QStringLiteral("it lies at (%1,%2 %3x%4), the tile of cell %5 at (%6,%7 %8x%9)")
                                    .arg(picture.x()).arg(picture.y()).arg(picture.width()).arg(picture.height())
                                    .arg(*cell)
                                    .arg(tile.x()).arg(tile.y()).arg(tile.width()).arg(tile.height())};
        }
        if (m_play.mode.learn && timertick::timer(*m_screen, timerName(ModelTimer::Hint))->interval() != 40000)
            return Mismatch{QStringLiteral("TimerAiuto.interval"),
                            QString::number(timertick::timer(*m_screen, timerName(ModelTimer::Hint))->interval())};
        return std::nullopt;
    }

    // What the learning game shows, before and after an event, for the counts.
    struct Learning {
        QString lesson;
        bool lessonShown = false;
        bool ring = false;
        bool recap = false;
        std::optional<QString> carriedTo;
        std::array<int, gamemodel::kSteps> wrongTries{};
    };
    Learning learning() const
    {
        const GameModel& m = *m_model;
        if (m.mode().usual())
            return {};
        bool ring = false;
        for (int c = 0; c < 8; ++c)
            ring = ring || m.shown(QStringLiteral("img_cerchio(%1)").arg(c));
        return {m.lesson(), m.shown(QStringLiteral("lbl_lezione")), ring, m.shown(QStringLiteral("lbl_riepilogo")),
                m.carriedTo(), m.wrongTries()};
    }

    void countLearning(const Learning& before, const Event& e)
    {
        if (m_play.mode.usual())
            return;
        const Learning after = learning();
        for (int k = 0; k < gamemodel::kSteps; ++k) {
            const int tries = after.wrongTries[std::size_t(k)];
            if (tries > before.wrongTries[std::size_t(k)])
                ++(tries >= 2 ? m_counts.wrongDropsNaming : m_counts.wrongDrops);
        }
        if (!before.ring && after.ring)
            ++(e.kind == EventKind::Tick ? m_counts.ringsByHint : m_counts.ringsByWrongDrops);
        if (before.carriedTo && !after.carriedTo) {
            if (m_play.mode.learn && after.lesson.startsWith(QLatin1String("LO SAPEVI?")))
                ++m_counts.reasons;
            if (m_play.mode.learn && after.lesson.startsWith(QLatin1String("LO SAPEVI? IL CRISTALLO")))
                ++m_counts.crystalsInTheBin;
        }
        // The recap opens by itself at the last right drop; before the end only RIEPILOGO opens it.
        if (!before.recap && after.recap) {
            if (m_model->goal())
                ++m_counts.recapsAfterTimeOut;
            else if (before.carriedTo)
                ++m_counts.recapsAtCompletion;
        }
    }

    std::uint64_t m_praiseState;
    Play m_play;
    std::uint64_t m_gamePraiseSeed = 0;
    std::unique_ptr<GameScreen> m_screen;
    std::unique_ptr<GameModel> m_model;
    std::vector<QWidget*> m_widgets;   // by the model's control index
    std::vector<QAbstractButton*> m_buttons;
    std::vector<DesignLabel*> m_labels;
    std::pair<std::size_t, QString> m_credits;
    const QWidget* m_recap = nullptr;
    std::optional<Mismatch> m_boardMismatch;
    std::array<QRect, 3> m_toolButtons;
    TickBlocker m_tickBlocker;
    bool m_exitAsked = false;
    bool m_restartAsked = false;
    std::vector<Event> m_gameEvents;
    int m_maxStep = -1;
    bool m_timedOut = false;
    Counts m_counts;
};

// ---- The random player -----------------------------------------------------------------------

// How one game is played: some children hurry, some dawdle, some mostly fool around, and
// after an ending some leave at once while others play on.
struct Style {
    double tick;       // a timer ticks
    double purpose;    // a move towards the goal, or the action button
    double keyboard;   // of the purposeful moves, how many by arrow key
    double leave;      // once the game has ended, the end buttons
    bool dawdle = false;   // hardly any purpose until the time is up
};

class Player {
public:
    explicit Player(std::uint64_t seed)
        : m_rng(seed)
    {
    }

    void newGame()
    {
        static constexpr std::array<Style, 7> kStyles{{
            {0.02, 0.85, 0.5, 0.05},
            {0.10, 0.65, 0.3, 0.01},
            {0.30, 0.55, 0.7, 0.02},
            {0.30, 0.60, 0.5, 0.0005},
            {0.45, 0.35, 0.5, 0.01},
            {0.10, 0.25, 0.5, 0.01},
            {0.50, 0.60, 0.5, 0.002, true},
        }};
        m_style = kStyles[below(int(kStyles.size()))];
        m_plannedFor.clear();
        m_wrongDropsLeft = 0;
    }

    Event next(const Session& s)
    {
        const double r = uniform();
        if (r < m_style.tick) {
            std::vector<ModelTimer> running;
            for (ModelTimer t : s.play().timers())
                if (timertick::timer(s.screen(), timerName(t))->isActive())
                    running.push_back(t);
            if (!running.empty()) {
                Event e;
                e.kind = EventKind::Tick;
                // The countdown most of the time, so that games also run out of time.
                const bool countdown = std::ranges::find(running, ModelTimer::Timer3) != running.end() && chance(0.7);
                e.timer = countdown ? ModelTimer::Timer3 : running[std::size_t(below(int(running.size())))];
                return e;
            }
        }
        m_dawdling = m_style.dawdle && !s.model().shown(QStringLiteral("lbl_OK"));
        if (r < m_style.tick + (m_dawdling ? 0.01 : m_style.purpose))
            if (std::optional<Event> e = purposeful(s))
                return *e;
        return mischief(s);
    }

private:
    double uniform() { return double(m_rng() >> 11) * 0x1.0p-53; }
    int below(int n) { return int(m_rng() % std::uint64_t(n)); }
    bool chance(double p) { return uniform() < p; }

    Event clickOn(const Session& s, const QString& name) { return clickAt(s.centreOf(name)); }
    static Event clickAt(QPoint p)
    {
        Event e;
        e.at = p;
        return e;
    }
    static Event key(int k, Qt::KeyboardModifiers mods = {})
    {
        Event e;
        e.kind = EventKind::Key;
        e.key = k;
        e.modifiers = mods;
        return e;
    }

    // The toolbar's ESCI ends the game; random clicks mostly spare it, or few games would
    // get far. It has its own, small share of the clicks. A dawdler spares VIA, which would
    // start the countdown afresh each time.
    bool spared(const Session& s, QPoint p)
    {
        const QString button = s.model().buttonAt(p);
        if (button == QLatin1String("Toolbar1(1)"))
            return !chance(0.02);
        return m_dawdling && button == QLatin1String("cmd_via") && s.model().secondiRimasti() > 0;
    }

    QPoint randomPoint(const Session& s)
    {
        const QSize size = s.clientSize();
        for (;;) {
            const QPoint p(below(size.width()), below(size.height()));
            if (!p.isNull() && !spared(s, p))
                return p;
        }
    }

    QPoint randomCentre(const Session& s)
    {
        for (;;) {
            const QPoint p = s.centreOf(below(int(s.model().controls().size())));
            if (!spared(s, p))
                return p;
        }
    }

    // Gets on with the game: to the goal's cell, then the action button; after an ending,
    // now and then the way out.
    std::optional<Event> purposeful(const Session& s)
    {
        const GameModel& m = s.model();
        if (m.shown(QStringLiteral("lbl_OK")) && chance(m_style.leave)) {
            const bool again = m.shown(QStringLiteral("cmd_ricomincia")) && chance(0.7);
            return clickOn(s, again ? QStringLiteral("cmd_ricomincia") : QStringLiteral("cmd_fine"));
        }
        // After a time-out, now and then a look at the recap before playing on.
        if (!m.mode().usual() && m.shown(QStringLiteral("cmd_riepilogo")) && chance(0.05))
            return clickOn(s, QStringLiteral("cmd_riepilogo"));
        const std::optional<GameModel::Goal> goal = m.goal();
        if (!goal)
            return std::nullopt;
        const int target = detour(m, *goal).value_or(goal->cell);
        if (target < 0 || target == m.posizione()) {
            if (m_wrongDropsLeft > 0 && target != goal->cell)
                --m_wrongDropsLeft;
            return clickOn(s, goal->button);
        }
        const int from = m.posizione();
        std::vector<std::pair<const char*, Qt::Key>> ways;
        if (target % 10 > from % 10)
            ways.push_back({"cmd_su", Qt::Key_Up});
        if (target % 10 < from % 10)
            ways.push_back({"cmd_giu", Qt::Key_Down});
        if (target / 10 > from / 10)
            ways.push_back({"cmd_sinistra", Qt::Key_Left});
        if (target / 10 < from / 10)
            ways.push_back({"cmd_destra", Qt::Key_Right});
        const auto& way = ways[std::size_t(below(int(ways.size())))];
        if (chance(m_style.keyboard))
            return key(way.second);
        return clickOn(s, QLatin1String(way.first));
    }

    // In the learning game a child who does not know where an item goes tries other
    // containers first: for each item carried, none to three of them, by plan.
    std::optional<int> detour(const GameModel& m, const GameModel::Goal& goal)
    {
        if (!m.mode().learn)
            return std::nullopt;
        const std::optional<QString> right = m.carriedTo();
        if (goal.button != m_plannedFor) {
            m_plannedFor = goal.button;
            m_wrongDropsLeft = 0;
            if (right) {
                m_wrongDropsLeft = std::max(0, below(6) - 2);
                std::vector<int> others;
                for (const char* c : GameModel::containers())
                    if (QLatin1String(c) != *right)
                        others.push_back(m.board().cell.value(QLatin1String(c)));
                m_wrongCell = others[std::size_t(below(int(others.size())))];
            }
        }
        if (!right || m_wrongDropsLeft == 0)
            return std::nullopt;
        return m_wrongCell;
    }

    Event mischief(const Session& s)
    {
        static const std::vector<int> kOtherKeys{
            Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert,
            Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F1, Qt::Key_F2, Qt::Key_F4,
            Qt::Key_F5, Qt::Key_F10, Qt::Key_F12, Qt::Key_Menu, Qt::Key_A, Qt::Key_Q, Qt::Key_X, Qt::Key_Z,
            Qt::Key_0, Qt::Key_5, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Shift, Qt::Key_Control};
        static const std::array<int, 4> kArrowKeys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        const double r = uniform();
        if (r < 0.28)
            return clickAt(randomPoint(s));
        if (r < 0.50)
            return clickAt(randomCentre(s));
        if (r < 0.56) {
            Event e;
            e.kind = EventKind::DoubleClick;
            e.at = chance(0.5) ? randomCentre(s) : randomPoint(s);
            return e;
        }
        if (r < 0.61) {
            Event e;
            e.kind = EventKind::Drag;
            e.at = chance(0.7) ? randomCentre(s) : randomPoint(s);
            e.to = chance(0.5) ? e.at + QPoint(below(31) - 15, below(31) - 15) : randomPoint(s);
            if (e.to.isNull() || !QRect(QPoint(0, 0), s.clientSize()).contains(e.to))
                e.to = e.at;
            return e;
        }
        if (r < 0.64) {
            Event e;
            e.kind = EventKind::OtherButton;
            e.button = chance(0.7) ? Qt::RightButton : Qt::MiddleButton;
            e.at = chance(0.5) ? randomCentre(s) : randomPoint(s);
            return e;
        }
        if (r < 0.72) {   // the overlays: open, close, open again
            static const std::array<const char*, 6> kOverlay{"Toolbar1(2)", "Toolbar1(3)", "cmd_chiudi_info",
                                                             "cmd_chiudi_autori", "cmd_riepilogo",
                                                             "cmd_chiudi_riepilogo"};
            return clickOn(s, QLatin1String(kOverlay[std::size_t(below(s.play().mode.usual() ? 4 : 6))]));
        }
        if (r < 0.7203)    // the toolbar's ESCI, now and then
            return clickOn(s, QStringLiteral("Toolbar1(1)"));
        // Keys.
        const double k = uniform();
        if (k < 0.45)
            return key(kArrowKeys[std::size_t(below(4))]);
        if (k < 0.55)
            return key(kArrowKeys[std::size_t(below(4))], chance(0.5) ? Qt::ShiftModifier : Qt::ControlModifier);
        if (k < 0.65)
            return key(chance(0.5) ? Qt::Key_Tab : Qt::Key_Backtab);
        if (k < 0.70)
            return key(Qt::Key_Space);
        return key(kOtherKeys[std::size_t(below(int(kOtherKeys.size())))]);
    }

    std::mt19937_64 m_rng;
    Style m_style{};
    bool m_dawdling = false;
    QString m_plannedFor;    // the action button the detour was planned for
    int m_wrongDropsLeft = 0;
    int m_wrongCell = -1;
};

// ---- Shrinking -------------------------------------------------------------------------------

struct Replayed {
    Mismatch mismatch;
    std::size_t at;   // index of the event after which it showed
};

// Replays events on a fresh screen, comparing everything after each one.
std::optional<Replayed> replay(const std::vector<Event>& events, std::uint64_t praiseSeed, const Play& play,
                               QStringList* log = nullptr)
{
    Session s(praiseSeed, play);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        if (log) {
            const GameModel& m = s.model();
            QString line = QStringLiteral("%1. ").arg(i + 1, 3) + describe(e);
            if (e.kind == EventKind::Key)
                line += QStringLiteral("   [focus %1]").arg(m.focus());
            else if (e.kind != EventKind::Tick) {
                const QString target = m.buttonAt(e.at);
                line += QStringLiteral("   [on %1]").arg(target.isEmpty() ? QStringLiteral("no button") : target);
            }
            *log << line;
        }
        if (std::optional<Mismatch> mismatch = s.apply(e))
            return Replayed{*mismatch, i};
    }
    return std::nullopt;
}

// How the model took each event: not at all (nothing it holds changed and no praise was
// drawn), as a mere move of the marker, or otherwise; and where the marker stood before it.
enum class Effect : std::uint8_t { None, Move, Other };
struct Course {
    std::vector<Effect> effect;
    std::vector<int> cellBefore;
};

Course courseOf(const std::vector<Event>& events, std::uint64_t praiseSeed, const Play& play,
                const std::array<QRect, 3>& toolButtons)
{
    std::uint64_t state = praiseSeed;
    int draws = 0;
    auto newModel = [&] {
        const std::uint64_t seed = state;
        splitmix(state);
        return modelOf(
            play, seed,
            [sequence = PraiseSequence{seed}, &draws]() mutable {
                ++draws;
                return sequence();
            },
            toolButtons);
    };
    // Alike but for the marker.
    auto alike = [](const GameModel& a, const GameModel& b) {
        if (a.secondiRimasti() != b.secondiRimasti() || a.focus() != b.focus())
            return false;
        for (ModelTimer t : kAllTimers)
            if (a.timerEnabled(t) != b.timerEnabled(t))
                return false;
        if (a.recapDescription() != b.recapDescription() || a.wrongTries() != b.wrongTries())
            return false;
        for (std::size_t i = 0; i < a.controls().size(); ++i) {
            const gamemodel::Control& x = a.controls()[i];
            const gamemodel::Control& y = b.controls()[i];
            if (x.name.startsWith(QLatin1String("Image1(")))
                continue;
            if (x.visible != y.visible || x.enabled != y.enabled || x.caption != y.caption)
                return false;
        }
        return true;
    };
    std::unique_ptr<GameModel> model = newModel();
    Course course;
    for (const Event& e : events) {
        const GameModel before = *model;
        const int drawsBefore = draws;
        Outcome outcome = Outcome::None;
        switch (e.kind) {
        case EventKind::Click:
            outcome = model->clickAt(e.at);
            break;
        case EventKind::DoubleClick:
            outcome = model->doubleClickAt(e.at);
            break;
        case EventKind::Drag:
            outcome = model->dragAt(e.at, e.to);
            break;
        case EventKind::OtherButton:
            outcome = model->otherButtonAt(e.at);
            break;
        case EventKind::Key:
            outcome = model->key(e.key, e.modifiers & Qt::ShiftModifier, e.modifiers & Qt::ControlModifier);
            break;
        case EventKind::Tick:
            model->tick(e.timer);
            break;
        }
        course.cellBefore.push_back(before.posizione());
        if (outcome != Outcome::None || draws != drawsBefore || !alike(before, *model))
            course.effect.push_back(Effect::Other);
        else
            course.effect.push_back(model->posizione() == before.posizione() ? Effect::None : Effect::Move);
        if (outcome != Outcome::None)
            model = newModel();
    }
    return course;
}

// The same game with every wander of the marker replaced by a shortest walk on the arrow
// keys, and what the model took no notice of left out.
std::vector<Event> straightened(const std::vector<Event>& events, const Course& course)
{
    std::vector<Event> out;
    int cell = 0;
    auto walkTo = [&](int target) {
        auto step = [&](Qt::Key key) {
            Event e;
            e.kind = EventKind::Key;
            e.key = key;
            out.push_back(e);
        };
        for (; cell % 10 < target % 10; ++cell)
            step(Qt::Key_Up);
        for (; cell % 10 > target % 10; --cell)
            step(Qt::Key_Down);
        for (; cell / 10 < target / 10; cell += 10)
            step(Qt::Key_Left);
        for (; cell / 10 > target / 10; cell -= 10)
            step(Qt::Key_Right);
    };
    // Only a click or the space bar can meet an action button, which looks at the marker's
    // cell; a tick or another key takes the marker wherever it stands.
    auto looksAtCell = [](const Event& e) {
        return e.kind != EventKind::Tick && (e.kind != EventKind::Key || e.key == Qt::Key_Space);
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        const bool last = i + 1 == events.size();
        if (course.effect[i] == Effect::Other || last) {
            if (looksAtCell(events[i]) || last)
                walkTo(course.cellBefore[i]);
            out.push_back(events[i]);
            if (!last && course.cellBefore[i + 1] != course.cellBefore[i])
                cell = course.cellBefore[i + 1];   // the event moved it, or a fresh screen began
        }
    }
    return out;
}

// Shrinks a failing list of events while the same observable still goes wrong, within a
// budget of replays: first the marker's wanderings and what the model took no notice of, then
// whole kinds of events, then each other event alone, then ever smaller chunks (delta
// debugging) and single events for what is left.
std::vector<Event> shrink(std::vector<Event> events, std::uint64_t praiseSeed, const Play& play, const QString& key,
                          const std::array<QRect, 3>& toolButtons)
{
    QElapsedTimer clock;
    clock.start();
    int replays = 0;
    auto inBudget = [&] { return replays < kShrinkReplays; };
    // Keeps the candidate if it still fails, cut after the mismatch.
    auto attempt = [&](std::vector<Event> candidate) {
        if (candidate.empty() || candidate.size() >= events.size() || !inBudget())
            return false;
        ++replays;
        const std::optional<Replayed> r = replay(candidate, praiseSeed, play);
        if (!r || r->mismatch.key != key)
            return false;
        candidate.resize(r->at + 1);
        events = std::move(candidate);
        return true;
    };
    auto without = [&](auto drop) {
        std::vector<Event> kept;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (!drop(i, events[i]))
                kept.push_back(events[i]);
        return kept;
    };

    auto straight = [&](const std::vector<Event>& list) {
        return straightened(list, courseOf(list, praiseSeed, play, toolButtons));
    };
    if (!attempt(straight(events))) {
        const Course course = courseOf(events, praiseSeed, play, toolButtons);
        attempt(without([&](std::size_t i, const Event&) { return course.effect[i] == Effect::None; }));
    }

    const std::array<std::function<bool(const Event&)>, 5> kinds{
        [](const Event& e) { return e.kind == EventKind::Tick && e.timer != ModelTimer::Timer3; },
        [](const Event& e) { return e.kind == EventKind::Tick; },
        [](const Event& e) { return e.kind == EventKind::Key && e.modifiers != Qt::NoModifier; },
        [](const Event& e) { return e.kind == EventKind::Key && e.key != Qt::Key_Space; },
        [](const Event& e) {
            return e.kind != EventKind::Click && e.kind != EventKind::Key && e.kind != EventKind::Tick;
        },
    };
    for (const auto& kind : kinds)
        attempt(straight(without([&](std::size_t, const Event& e) { return kind(e); })));

    // One event at a time, from the last, each time walking the marker anew.
    for (std::size_t i = events.size(); i-- > 0 && inBudget();) {
        if (i >= events.size() || courseOf(events, praiseSeed, play, toolButtons).effect[i] != Effect::Other)
            continue;
        attempt(straight(without([&](std::size_t j, const Event&) { return j == i; })));
    }

    std::size_t chunks = 2;
    while (events.size() >= 2 && inBudget()) {
        const std::size_t size = (events.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < events.size() && !reduced && inBudget(); start += size)
            reduced = attempt(without([&](std::size_t i, const Event&) { return i >= start && i < start + size; }));
        if (reduced) {
            chunks = std::max<std::size_t>(chunks - 1, 2);
        } else {
            if (chunks >= events.size())
                break;
            chunks = std::min(chunks * 2, events.size());
        }
    }
    for (std::size_t i = events.size(); i-- > 0 && inBudget();)
        if (i < events.size())
            attempt(without([&](std::size_t j, const Event&) { return j == i; }));

    qInfo("shrinking: %d replays in %.1f s%s", replays, double(clock.elapsed()) / 1000.0,
          inBudget() ? "" : " (all replays spent: the list may shrink further)");
    return events;
}

std::uint64_t seedFromEnvironment()
{
    const QByteArray text = qgetenv("MRTUMBO_RANDOMPLAY_SEED");
    if (text.isEmpty())
        return kDefaultSeed;
    if (text == "random")
        return std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32)
            ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    if (!ok)
        qFatal("MRTUMBO_RANDOMPLAY_SEED must be a number or \"random\", not %s", text.constData());
    return seed;
}

long long eventsFromEnvironment(long long byDefault)
{
    const QByteArray text = qgetenv("MRTUMBO_RANDOMPLAY_EVENTS");
    if (text.isEmpty())
        return byDefault;
    bool ok = false;
    const long long n = text.toLongLong(&ok);
    if (!ok || n <= 0)
        qFatal("MRTUMBO_RANDOMPLAY_EVENTS must be a positive number, not %s", text.constData());
    return n;
}

} // namespace

// Every fresh screen makes the offscreen platform say that it cannot pass size hints on to a
// window manager; thousands of fresh screens would use up the test's allowance of messages.
static QtMessageHandler g_nextHandler = nullptr;
static void dropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        g_nextHandler(type, context, message);
}

class TestRandomPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { g_nextHandler = qInstallMessageHandler(dropSizeHintNotes); }
    void cleanupTestCase() { qInstallMessageHandler(g_nextHandler); }
    void init() { fixture::failOnAnyWarning(); }
    void childAtTheScreen_data();
    void childAtTheScreen();
};

void TestRandomPlay::childAtTheScreen_data()
{
    QTest::addColumn<TimeLimit>("limit");
    QTest::addColumn<bool>("learn");
    QTest::addColumn<bool>("shuffle");
    QTest::addColumn<int>("defaultEvents");
    QTest::addColumn<int>("fullEvents");
    const int others = kDefaultEventsAtOtherLimits;
    const int fullOthers = kFullEventsAtOtherLimits;
    QTest::newRow("200 seconds") << TimeLimit(200) << false << false << kDefaultEvents << kFullEvents;
    QTest::newRow("60 seconds") << TimeLimit(60) << false << false << others << fullOthers;
    QTest::newRow("no time limit") << TimeLimit() << false << false << others << fullOthers;
    QTest::newRow("--impara, 200 seconds") << TimeLimit(200) << true << false << others << fullOthers;
    QTest::newRow("--impara, no time limit") << TimeLimit() << true << false << others << fullOthers;
    QTest::newRow("--mescola, 200 seconds") << TimeLimit(200) << false << true << others << fullOthers;
    QTest::newRow("--mescola, 60 seconds") << TimeLimit(60) << false << true << others << fullOthers;
    QTest::newRow("--impara --mescola, 60 seconds") << TimeLimit(60) << true << true << others << fullOthers;
    QTest::newRow("--impara --mescola, no time limit") << TimeLimit() << true << true << others << fullOthers;
}

void TestRandomPlay::childAtTheScreen()
{
    QFETCH(TimeLimit, limit);
    QFETCH(bool, learn);
    QFETCH(bool, shuffle);
    QFETCH(int, defaultEvents);
    QFETCH(int, fullEvents);
    const std::uint64_t seed = seedFromEnvironment();
    const long long total = eventsFromEnvironment(defaultEvents);
    qInfo("random play: seed %llu, %lld events (MRTUMBO_RANDOMPLAY_SEED=%llu MRTUMBO_RANDOMPLAY_EVENTS=%lld "
          "tst_randomplay 'childAtTheScreen:%s' to repeat)",
          static_cast<unsigned long long>(seed), total, static_cast<unsigned long long>(seed), total,
          QTest::currentDataTag());

    std::uint64_t praiseSeed = seed;
    splitmix(praiseSeed);
    const Play play{limit, gamemodel::Mode{learn, shuffle}};
    auto session = std::make_unique<Session>(praiseSeed, play);
    Player player(seed);
    player.newGame();
    QElapsedTimer clock;
    clock.start();

    std::optional<Mismatch> mismatch;
    long long n = 0;
    for (; n < total && !mismatch; ++n) {
        const int games = session->counts().games;
        const Event e = player.next(*session);
        mismatch = session->apply(e);
        if (session->counts().games != games)
            player.newGame();
    }
    if (!mismatch)
        mismatch = session->compare();

    if (mismatch) {
        const std::vector<Event> events = session->gameEvents();
        const std::uint64_t gameSeed = session->gamePraiseSeed();
        const std::array<QRect, 3> toolButtons = session->toolButtons();
        session.reset();
        // One message, so that no limit on the number of messages can cut it short.
        QString report = QStringLiteral("random play (seed %1): after event %2 of the run, event %3 of its game, "
                                        "%4 differs: %5")
                             .arg(seed)
                             .arg(n)
                             .arg(events.size())
                             .arg(mismatch->key, mismatch->detail);
        if (!replay(events, gameSeed, play)) {
            qInfo().noquote() << report;
            QFAIL("the mismatch did not show again when the game's events were replayed on a fresh screen");
        }
        const std::vector<Event> shortest = shrink(events, gameSeed, play, mismatch->key, toolButtons);
        QStringList log;
        const std::optional<Replayed> last = replay(shortest, gameSeed, play, &log);
        report += QStringLiteral("\nshortest replay found: %1 events from a fresh game screen (praise draws seeded "
                                 "with %2):")
                      .arg(shortest.size())
                      .arg(gameSeed);
        for (qsizetype i = 0; i < log.size();) {
            // A run of the same event shows as one line.
            qsizetype run = 1;
            auto text = [&](qsizetype j) { return log[j].section(u'.', 1); };
            while (i + run < log.size() && text(i + run) == text(i))
                ++run;
            report += u'\n' + (run == 1 ? log[i] : log[i] + QStringLiteral("   x%1").arg(run));
            i += run;
        }
        if (last)
            report += QStringLiteral("\nthen %1 differs: %2").arg(last->mismatch.key, last->mismatch.detail);
        qInfo().noquote() << report;
        QFAIL(qPrintable(QStringLiteral("the game screen and the model differ on %1").arg(mismatch->key)));
    }

    session->finishCounting();
    const Counts& c = session->counts();
    QStringList reached;
    for (int k = 0; k < gamemodel::kSteps; ++k)
        reached << QStringLiteral("%1:%2").arg(k).arg(c.reached[std::size_t(k)]);
    qInfo("random play: %lld events in %.1f s, %d games, %d completions (and %d after a time-out), %d time-outs "
          "(%d times VIA again after one), %d restarts, %d exits",
          c.events, double(clock.elapsed()) / 1000.0, c.games, c.completions, c.completionsAfterTimeOut, c.timeOuts,
          c.viaAfterTimeOut, c.restarts, c.exits);
    qInfo("games that reached step k: %s", qPrintable(reached.join(u' ')));
    if (learn || shuffle)
        qInfo("%d first and %d later wrong drops, rings: %d after a wrong drop and %d after 40 seconds, %d reasons, "
              "%d crystal goblets in the bin, recaps: %d at a completion and %d after a time-out, %d drawn boards",
              c.wrongDrops, c.wrongDropsNaming, c.ringsByWrongDrops, c.ringsByHint, c.reasons, c.crystalsInTheBin,
              c.recapsAtCompletion, c.recapsAfterTimeOut, c.boards);

    // A player that never gets far would test little: a run of this length must see the last
    // steps and every ending the time limit allows.
    if (total >= fullEvents) {
        QVERIFY(c.completions > 0);
        QVERIFY(c.reached[gamemodel::kSteps - 1] > 0);
        if (limit) {
            QVERIFY(c.completionsAfterTimeOut > 0);
            QVERIFY(c.timeOuts > 0);
            QVERIFY(c.viaAfterTimeOut > 0);
        }
        if (learn || shuffle) {
            QVERIFY(c.recapsAtCompletion > 0);
            if (limit)
                QVERIFY(c.recapsAfterTimeOut > 0);
        }
        if (learn) {
            QVERIFY(c.wrongDrops > 0);
            QVERIFY(c.wrongDropsNaming > 0);
            QVERIFY(c.ringsByWrongDrops > 0);
            QVERIFY(c.ringsByHint > 0);
            QVERIFY(c.reasons > 0);
            QVERIFY(c.crystalsInTheBin > 0);
        }
        if (shuffle)
            QVERIFY(c.boards == c.games && c.games > 1);   // every game on a board of its own seed, checked
    }
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
