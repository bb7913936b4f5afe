// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the screens open, move and answer a click, each up to the frame that shows the
// result, and what the program does while nobody plays. Runs offscreen; prints markdown
// tables. Options besides Google Benchmark's own:
//   --runs=N          timed runs of each measurement (median and max are reported)
//   --idle-seconds=S  how long each screen is watched doing nothing (0: skip)
#include "app/navigator.h"
#include "app/startup.h"
#include "game/board.h"
#include "game/gametexts.h"
#include "game/gamescreen.h"
#include "game/steptable.h"
#include "screens/friendsscreen.h"
#include "screens/indexscreen.h"
#include "gamescreenprobe.h"
#include "timertick.h"
#include "ui/designlabel.h"
#include "voice/espeakspeaker.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

int g_runs = 30;
int g_idleMs = 10000;

std::string str(const QString& s) { return s.toStdString(); }

QString nameOf(const QObject* o)
{
    const QString name = o->objectName();
    return name.isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : name;
}

// "a x3, b x1" from a tally of names.
QString tally(const std::map<QString, int>& counts)
{
    QStringList parts;
    for (const auto& [name, n] : counts)
        parts << QStringLiteral("%1 x%2").arg(name).arg(n);
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
}

bool belongsTo(const QObject* o, const QWidget* screen)
{
    if (o == screen->windowHandle())
        return true;
    for (; o; o = o->parent())
        if (o == screen)
            return true;
    return false;
}

// ---- Everything the application delivers passes one filter: paints and timer events.

struct Observed {
    int paints = 0;
    QRegion region;                    // painted, in the window's coordinates
    std::map<QString, int> painted;    // widget -> paint events
    int screenTimers = 0;              // timer events to the screen's own objects
    int otherTimers = 0;               // timer events to anything else in the process
    std::map<QString, int> timed;      // receiver -> timer events
};

class EventWatch : public QObject {
public:
    // Observes `window` (paints) and `screen` (timer events) from now on; quits `loop`,
    // if given, at the first paint of `window`, once its frame is complete.
    void watch(QWidget* window, Observed* into, QEventLoop* quitAtPaint = nullptr, const QObject* ignore = nullptr)
    {
        m_window = window;
        m_into = into;
        m_loop = quitAtPaint;
        m_ignore = ignore;
    }
    void stop() { watch(nullptr, nullptr); }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!m_into)
            return false;
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
            auto* w = static_cast<QWidget*>(receiver);
            if (m_window && w->window() == m_window) {
                ++m_into->paints;
                m_into->painted[nameOf(w)]++;
                m_into->region += static_cast<QPaintEvent*>(event)->region().translated(w->mapTo(m_window, QPoint()));
                if (m_loop)
                    m_loop->quit();   // the loop returns once this whole frame is painted and flushed
            }
        } else if (event->type() == QEvent::Timer && receiver != m_ignore) {
            if (m_window && belongsTo(receiver, m_window)) {
                ++m_into->screenTimers;
                m_into->timed[nameOf(receiver)]++;
            } else {
                ++m_into->otherTimers;
                m_into->timed[QStringLiteral("(other) ") + nameOf(receiver)]++;
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    Observed* m_into = nullptr;
    QEventLoop* m_loop = nullptr;
    const QObject* m_ignore = nullptr;
};

EventWatch* g_watch = nullptr;

// With --voice-speaking: the voice, and what it says during each measurement.
std::unique_ptr<Speaker> g_voice;
QString g_voiceText;

// CPU time of this thread: against the wall clock it shows when a measurement waited for
// something (the scheduler of a busy machine, a timer) rather than worked.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

struct Frame {
    double seconds = 0;
    double cpuSeconds = 0;
    Observed seen;
};

// Runs `action` and then the event loop until `window()` has painted its next frame, as
// the program's own loop would; times both. Paints during the action itself (a button's
// pressed look) are not the frame that shows the result.
Frame untilPainted(const std::function<void()>& action, const std::function<QWidget*()>& window)
{
    Frame frame;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });

    // The voice starts on the longest text just before the action, as a click that shows a
    // text would start it: its synthesis then runs beside the action.
    if (g_voice)
        g_voice->say(g_voiceText);
    const double cpuStart = threadCpuSeconds();
    const Clock::time_point start = Clock::now();
    action();
    g_watch->watch(window(), &frame.seen, &loop);
    timeout.start(5000);
    loop.exec();
    const Clock::time_point end = Clock::now();
    frame.cpuSeconds = threadCpuSeconds() - cpuStart;
    g_watch->stop();

    if (timedOut) {
        std::fprintf(stderr, "no frame within 5 s\n");
        std::exit(1);
    }
    frame.seconds = std::chrono::duration<double>(end - start).count();
    return frame;
}

// Lets pending events and paints through, outside any measurement.
void drain()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void record(benchmark::State& state, const Frame& f)
{
    state.SetIterationTime(f.seconds);
    state.counters["cpu_ms"] = f.cpuSeconds * 1000;
    state.counters["paints"] = f.seen.paints;
}

// Free text shown below a measurement's row (its last run's), by the measurement's name.
std::map<std::string, std::string> g_notes;

// The measurement running now (benchmark::State does not carry its name here).
std::string g_running;

std::string family(const benchmark::State&) { return g_running; }

// ---- Opening a screen.

template <class Screen> void openScreen(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<Screen> screen;
        const Frame f = untilPainted(
            [&] {
                screen = std::make_unique<Screen>();
                screen->showAsDesigned();
            },
            [&] { return screen.get(); });
        record(state, f);
        screen.reset();
        drain();
    }
}

// ---- Moves between screens, through the navigator.

using S = Navigator::Screen;

std::unique_ptr<Navigator> g_navigator;

Navigator& navigator()
{
    if (!g_navigator) {
        g_navigator = std::make_unique<Navigator>();
        g_navigator->start(S::Index);
        drain();
    }
    return *g_navigator;
}

void move(benchmark::State& state, S from, S to)
{
    Navigator& nav = navigator();
    for (auto _ : state) {
        if (nav.currentScreen() != from || !nav.current()) {
            // As a child sees it: the screen the move starts from is on display.
            untilPainted([&] { nav.goTo(from); }, [&] { return nav.current(); });
            drain();
        }
        const Frame f = untilPainted([&] { nav.goTo(to); }, [&] { return nav.current(); });
        record(state, f);
        drain();
    }
}

// ---- A game played by the bench: untimed steps bring it to the state a measurement needs.

class Play {
public:
    GameScreen& screen()
    {
        if (!m_screen || GameScreenProbe::rules(*m_screen).stage() == GameRules::Stage::Finished)
            fresh();
        return *m_screen;
    }

    QAbstractButton* button(const char* name) const
    {
        return m_screen->control<QAbstractButton>(QString::fromUtf8(name));
    }

    // A click by program, not timed.
    void push(QAbstractButton* b)
    {
        b->click();
        settle();
    }

    void moveTo(int cell)
    {
        for (int guard = 0; GameScreenProbe::rules(*m_screen).markerCell() != cell && guard < 40; ++guard) {
            const int at = GameScreenProbe::rules(*m_screen).markerCell();
            const int dc = columnOf(cell) - columnOf(at);
            const int dr = rowOf(cell) - rowOf(at);
            const Direction d = dc > 0 ? Direction::Left : dc < 0 ? Direction::Right : dr > 0 ? Direction::Up : Direction::Down;
            button(moveRule(d).button)->click();
        }
        settle();
    }

    // Ready for a timed click on the pick-up button (carry == false) or the drop button.
    QAbstractButton* prepare(bool carry)
    {
        for (;;) {
            const GameRules& r = GameScreenProbe::rules(screen());
            const Step& step = kSteps[std::size_t(r.step())];
            switch (r.stage()) {
            case GameRules::Stage::Ready:
                push(button(step.pickUpButton));
                break;
            case GameRules::Stage::Next:
                if (r.markerCell() == step.pickUpCell())
                    moveTo(step.pickUpCell() == 0 ? 1 : step.pickUpCell() - 1);
                push(button(step.pickUpButton));   // AVANTI: the item appears
                break;
            case GameRules::Stage::Seek:
                moveTo(step.pickUpCell());
                if (!carry)
                    return button(step.pickUpButton);
                push(button(step.pickUpButton));
                break;
            case GameRules::Stage::Carry:
                moveTo(step.dropCell());
                if (carry)
                    return button(step.dropButton);
                push(button(step.dropButton));
                break;
            case GameRules::Stage::Finished:
                break;   // screen() starts a new game
            }
        }
    }

    // The two messages would be gone by the time a child clicks again; the countdown is
    // kept from ticking in the middle of a measurement (each event starts it again).
    void settle()
    {
        timertick::tick(*m_screen, timertick::kItemText);
        timertick::tick(*m_screen, timertick::kPraise);
        timertick::timer(*m_screen, timertick::kCountdown)->stop();
        drain();
    }

    // A new game with VIA pressed: the countdown runs and the arrows are enabled.
    void fresh()
    {
        m_screen.reset();
        drain();
        m_screen = std::make_unique<GameScreen>();
        untilPainted([&] { m_screen->showAsDesigned(); }, [&] { return m_screen.get(); });
        push(button("cmd_via"));
    }

private:
    std::unique_ptr<GameScreen> m_screen;
};

// One game for each measurement that plays one.
std::map<std::string, std::unique_ptr<Play>> g_plays;

Play& playFor(const benchmark::State& state)
{
    std::unique_ptr<Play>& p = g_plays[family(state)];
    if (!p)
        p = std::make_unique<Play>();
    return *p;
}

// Closes every screen the measurements have left open; all must go before the application.
void releaseAll()
{
    g_plays.clear();
    g_navigator.reset();
    drain();
}

Frame clickFrame(QAbstractButton* b)
{
    return untilPainted([&] { QTest::mouseClick(b, Qt::LeftButton); }, [&] { return b->window(); });
}

void clickArrow(benchmark::State& state)
{
    Play& play = playFor(state);
    for (auto _ : state) {
        GameScreen& screen = play.screen();
        // Back and forth between the two right-most columns.
        const bool left = columnOf(GameScreenProbe::rules(screen).markerCell()) == 0;
        const Frame f = clickFrame(play.button(moveRule(left ? Direction::Left : Direction::Right).button));
        record(state, f);
        play.settle();
    }
}

void clickPickUpOrDrop(benchmark::State& state, bool drop)
{
    Play& play = playFor(state);
    for (auto _ : state) {
        QAbstractButton* b = play.prepare(drop);
        const GameRules::Stage before = GameScreenProbe::rules(play.screen()).stage();
        const Frame f = clickFrame(b);
        if (GameScreenProbe::rules(play.screen()).stage() == before) {
            state.SkipWithError("the click changed nothing");
            break;
        }
        record(state, f);
        play.settle();
    }
}

void countdownTick(benchmark::State& state)
{
    Play& play = playFor(state);
    for (auto _ : state) {
        if (GameScreenProbe::rules(play.screen()).secondsLeft() < 3)
            play.fresh();
        GameScreen& screen = play.screen();
        // The countdown's timer is held stopped between measurements: its tick is given here.
        QTimer* countdown = timertick::timer(screen, timertick::kCountdown);
        const Frame f = untilPainted([&] { QMetaObject::invokeMethod(countdown, "timeout"); }, [&] { return &screen; });
        record(state, f);
        const QWidget* display = screen.control(QStringLiteral("lbl_cronometro"));
        const QRegion box(QRect(display->mapTo(&screen, QPoint()), display->size()));
        g_notes[family(state)] = str(QStringLiteral("painted: %1; only inside lbl_cronometro: %2")
                                        .arg(tally(f.seen.painted))
                                        .arg((f.seen.region - box).isEmpty() ? QStringLiteral("yes") : QStringLiteral("NO")));
        play.settle();
    }
}

// ---- Doing nothing.

void idle(benchmark::State& state, S which, bool via)
{
    releaseAll();   // nothing but the watched screen is open
    for (auto _ : state) {
        std::unique_ptr<DesignWindow> screen;
        switch (which) {
        case S::Index: screen = std::make_unique<IndexScreen>(); break;
        case S::Game: screen = std::make_unique<GameScreen>(); break;
        case S::Friends: screen = std::make_unique<FriendsScreen>(); break;
        }
        untilPainted([&] { screen->showAsDesigned(); }, [&] { return screen.get(); });
        if (via)
            clickFrame(screen->control<QAbstractButton>(QStringLiteral("cmd_via")));

        // Half a second to let the start go by, then nothing but watching.
        QEventLoop loop;
        QTimer end;
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
        end.start(500);
        loop.exec();

        Observed seen;
        g_watch->watch(screen.get(), &seen, nullptr, &end);
        end.start(g_idleMs);
        loop.exec();
        g_watch->stop();

        state.SetIterationTime(g_idleMs / 1000.0);
        state.counters["screen_timers"] = seen.screenTimers;
        state.counters["other_timers"] = seen.otherTimers;
        state.counters["paints"] = seen.paints;
        QString note = QStringLiteral("timer events: %1; painted: %2").arg(tally(seen.timed), tally(seen.painted));
        if (via) {
            const QWidget* display = screen->control(QStringLiteral("lbl_cronometro"));
            const QRegion box(QRect(display->mapTo(screen.get(), QPoint()), display->size()));
            note += QStringLiteral("; only inside lbl_cronometro: %1")
                        .arg((seen.region - box).isEmpty() ? QStringLiteral("yes") : QStringLiteral("NO"));
        }
        g_notes[family(state)] = str(note);
        screen.reset();
        drain();
    }
}

// ---- Report: markdown tables of medians.

class TableReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::printf("%s: ERROR %s\n", run.run_name.function_name.c_str(), run.error_message.c_str());
                m_failed = true;
                continue;
            }
            Row& row = m_rows[run.run_name.function_name];
            if (row.order < 0)
                row.order = int(m_rows.size());
            row.runs = run.repetitions;
            const bool single = run.run_type == Run::RT_Iteration;
            if (single || run.aggregate_name == "median") {
                row.median = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters)
                    row.counters[name] = counter.value;
            }
            if (single || run.aggregate_name == "max")
                row.max = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        std::vector<std::pair<std::string, Row>> rows(m_rows.begin(), m_rows.end());
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.order < b.second.order; });

        std::printf("\n| Measurement (offscreen) | Median ms | Max ms | CPU ms, median | Runs | Paint events | Target |\n");
        std::printf("|---|---:|---:|---:|---:|---:|---|\n");
        for (const auto& [name, row] : rows) {
            if (name.rfind("idle", 0) == 0)
                continue;
            std::string target = "-";
            if (name.rfind("open", 0) != 0)
                target = row.median < 16.0 ? "< 16 ms: met" : "< 16 ms: MISSED";
            std::printf("| %s | %.2f | %.2f | %.2f | %lld | %.0f | %s |\n", name.c_str(), row.median, row.max,
                        row.counter("cpu_ms"), static_cast<long long>(row.runs), row.counter("paints"), target.c_str());
        }
        for (const auto& [name, row] : rows)
            if (name.rfind("idle", 0) != 0 && g_notes.count(name))
                std::printf("\n%s: %s\n", name.c_str(), g_notes[name].c_str());

        bool anyIdle = false;
        for (const auto& [name, row] : rows) {
            if (name.rfind("idle", 0) != 0)
                continue;
            if (!anyIdle) {
                std::printf("\n| Idle for %g s (offscreen) | Timer events to the screen | Other timer events | Paint events | Expected |\n",
                            g_idleMs / 1000.0);
                std::printf("|---|---:|---:|---:|---|\n");
                anyIdle = true;
            }
            const bool countdown = name.find("countdown") != std::string::npos;
            std::printf("| %s | %.0f | %.0f | %.0f | %s |\n", name.c_str(), row.counter("screen_timers"),
                        row.counter("other_timers"), row.counter("paints"),
                        countdown ? "about 1 of each per second, lbl_cronometro only" : "none");
        }
        for (const auto& [name, row] : rows)
            if (name.rfind("idle", 0) == 0 && g_notes.count(name))
                std::printf("\n%s: %s\n", name.c_str(), g_notes[name].c_str());
    }

    bool failed() const { return m_failed; }

private:
    struct Row {
        int order = -1;
        double median = NAN;
        double max = NAN;
        int64_t runs = 0;
        std::map<std::string, double> counters;
        double counter(const std::string& name) const
        {
            const auto it = counters.find(name);
            return it == counters.end() ? NAN : it->second;
        }
    };
    std::map<std::string, Row> m_rows;
    bool m_failed = false;
};

double maxOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

void registerAll()
{
    auto timed = [](const char* name, auto fn, int runs) {
        return benchmark::RegisterBenchmark(name, [name, fn](benchmark::State& state) {
                   g_running = name;
                   fn(state);
               })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(runs)
            ->ComputeStatistics("max", maxOf)
            ->ReportAggregatesOnly(true);
    };
    // The first of each is the cold one: fonts, pictures and caches met for the first time.
    timed("open IndexScreen, first time", openScreen<IndexScreen>, 1);
    timed("open GameScreen, first time", openScreen<GameScreen>, 1);
    timed("open FriendsScreen, first time", openScreen<FriendsScreen>, 1);
    timed("open IndexScreen", openScreen<IndexScreen>, g_runs);
    timed("open GameScreen", openScreen<GameScreen>, g_runs);
    timed("open FriendsScreen", openScreen<FriendsScreen>, g_runs);
    timed("move Index -> Game", [](benchmark::State& s) { move(s, S::Index, S::Game); }, g_runs);
    timed("move Game -> Game (RICOMINCIA)", [](benchmark::State& s) { move(s, S::Game, S::Game); }, g_runs);
    timed("move Index -> Friends", [](benchmark::State& s) { move(s, S::Index, S::Friends); }, g_runs);
    timed("move Friends -> Index", [](benchmark::State& s) { move(s, S::Friends, S::Index); }, g_runs);
    timed("click an arrow", clickArrow, g_runs);
    timed("click PRENDI (pick-up)", [](benchmark::State& s) { clickPickUpOrDrop(s, false); }, g_runs);
    timed("click POSA (drop)", [](benchmark::State& s) { clickPickUpOrDrop(s, true); }, g_runs);
    timed("countdown tick", countdownTick, g_runs);
    if (g_idleMs > 0) {
        timed("idle: index", [](benchmark::State& s) { idle(s, S::Index, false); }, 1);
        timed("idle: friends", [](benchmark::State& s) { idle(s, S::Friends, false); }, 1);
        timed("idle: game before VIA", [](benchmark::State& s) { idle(s, S::Game, false); }, 1);
        timed("idle: game, countdown running", [](benchmark::State& s) { idle(s, S::Game, true); }, 1);
    }
}

// Takes our own options out of argv.
void parseOptions(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            g_runs = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strncmp(argv[i], "--idle-seconds=", 15) == 0)
            g_idleMs = int(std::atof(argv[i] + 15) * 1000);
        else if (std::strcmp(argv[i], "--voice-speaking") == 0)
            g_voice = makeSpeaker();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();   // as the game does before its first screen
    // Screens come and go here with no window left open in between.
    QApplication::setQuitOnLastWindowClosed(false);
    EventWatch watch;
    g_watch = &watch;
    app.installEventFilter(&watch);

    benchmark::Initialize(&argc, argv);
    parseOptions(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    if (g_voice) {
        if (g_voice->start() != VoiceFault::None) {
            std::fprintf(stderr, "--voice-speaking: the voice cannot start here (no sound server?)\n");
            return 2;
        }
        g_voiceText = QString::fromUtf8(gametext::kRulesHowTo) + QString::fromUtf8(gametext::kRulesBreak)
            + QString::fromUtf8(gametext::kRulesHurry).arg(200);
    }
    registerAll();
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    releaseAll();
    g_voice.reset();
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
