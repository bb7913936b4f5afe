// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/arrangement.h"
#include "game/board.h"
#include "game/steptable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The seconds a game gives the child, or none: without a limit VIA starts no countdown, its
// box stays empty and time never runs out.
using TimeLimit = std::optional<int>;
inline constexpr int kDesignTimeLimit = 200;

// The seconds left at which a screen reader is told how much time remains.
inline constexpr std::array<int, 3> kAnnouncedSecondsLeft{60, 30, 10};

// The rules of the game screen, with no window: the marker, the script of 24 steps, the
// countdown and its two endings, the two feedback messages and the two overlays. The
// screen forwards clicks and timer ticks here and shows what these observables say.
class GameRules {
public:
    // Where the script stands. Ready: nothing started. Seek k: item k is on the board.
    // Next k: item k is not shown yet (AVANTI). Carry k: item k is picked up (POSA).
    enum class Stage { Ready, Seek, Next, Carry, Finished };
    // The screen's Timer1, Timer2 and Timer3: the first two hide a message, the third counts down.
    // In the learning and shuffled games two more: Hint marks the right container of an item
    // carried too long, Played counts the seconds of a game with no time limit.
    enum class Timer { ItemText, Praise, Countdown, Hint, Played };
    static constexpr int kTimerCount = 5;

    using PraiseDraw = std::function<int()>;
    explicit GameRules(PraiseDraw drawPraise = {}, TimeLimit timeLimit = kDesignTimeLimit, GameMode mode = {});

    // Events.
    void move(Direction direction);
    void clickPickUp(int step);   // step 0 is cmd_via
    void clickDrop(int step);
    void tick(Timer timer);
    void openRules() { m_rulesOpen = true; }
    void closeRules() { m_rulesOpen = false; }
    void openCredits() { m_creditsOpen = true; }
    void closeCredits() { m_creditsOpen = false; }
    void openRecap();
    void closeRecap() { m_recapOpen = false; }

    // Observables.
    // How to play, in the words of the rules panel, which name the time limit.
    QString rulesText() const;
    int markerCell() const { return m_markerCell; }
    int secondsLeft() const { return m_secondsLeft; }
    Stage stage() const { return m_stage; }
    int step() const { return m_step; }
    bool arrowsEnabled() const { return m_arrowsEnabled; }

    bool pickUpVisible(int step) const;
    bool dropVisible(int step) const;
    QString pickUpCaption(int step) const;
    bool itemShown(ItemId item) const;
    bool containerShown(ContainerId id) const { return m_containers.at(static_cast<std::size_t>(id)); }

    QString countdownText() const { return m_countdownText; }
    bool endMessageShown() const { return m_endShown; }
    QString endMessage() const { return m_endText; }
    bool exitButtonShown() const { return m_exitButtonShown; }
    bool restartButtonShown() const { return m_restartButtonShown; }

    // The name of the item picked up last, and the praise of the last right drop.
    bool itemTextShown() const { return m_itemTextShown; }
    QString itemText() const { return m_itemText; }
    bool praiseShown() const { return m_praiseShown; }
    QString praise() const { return m_praise; }

    bool rulesOpen() const { return m_rulesOpen; }
    bool creditsOpen() const { return m_creditsOpen; }

    // The learning and shuffled games.
    const GameMode& mode() const { return m_mode; }
    const Arrangement& arrangement() const { return m_arrangement; }
    // The script's row that a place of this game plays, and where its item and container lie.
    const Step& stepAt(int place) const { return kSteps[std::size_t(m_arrangement.row[std::size_t(place)])]; }
    ContainerId containerOf(int place) const;
    int itemCell(int place) const { return m_arrangement.itemCell[std::size_t(stepAt(place).item)]; }
    int dropCell(int place) const;
    int containerCell(ContainerId id) const { return m_arrangement.containerCell[std::size_t(id)]; }

    // A short lesson (the container's contents at a wrong drop, the reason after a praise).
    bool lessonShown() const { return m_lessonShown; }
    QString lesson() const { return m_lesson; }
    // The container marked with a ring, if any.
    std::optional<ContainerId> ring() const { return m_ring; }

    // What the game has been so far: for each container the places dropped in it, and for
    // each place whether it needed help (a wrong drop or a ring).
    struct Recap {
        std::array<std::vector<int>, kContainers.size()> places;
        std::array<bool, kStepCount> helped{};
        int rightFirstTime = 0;
        int seconds = 0;
    };
    Recap recap() const;
    QString recapScore() const;   // how many right at the first try, and the time
    QString recapText() const;    // the score, then what went in each container
    bool recapOpen() const { return m_recapOpen; }
    bool recapButtonShown() const { return m_recapButtonShown; }

    // What the child is to do next, in a few words for the ear (gametext::kGuide...).
    QString whatToDoNext() const;

    // What a screen reader is to say, in order, wherever the focus is: each item picked up,
    // each praise, the end of the game and the seconds left at a few moments. Only grows.
    const QStringList& announcements() const { return m_announcements; }
    // For each announcement, whether it is news that may wait (the seconds left).
    const QList<bool>& announcedInPassing() const { return m_inPassing; }

    // A timer runs while enabled; each enabling counts, so that a timer enabled again while
    // it runs starts its interval afresh.
    bool timerEnabled(Timer timer) const { return m_timers.at(index(timer)).enabled; }
    int timerStarts(Timer timer) const { return m_timers.at(index(timer)).starts; }

private:
    void announce(const QString& text, bool inPassing = false);

    struct TimerState {
        bool enabled = false;
        int starts = 0;
    };
    static std::size_t index(Timer timer) { return static_cast<std::size_t>(timer); }
    void enable(Timer timer);
    void disable(Timer timer);

    bool isVisibleAction(bool drop, int step) const;
    void startCountdown();
    void pickUp(int step);
    void showPraise();
    void timeOut();
    void complete();
    void wrongDrop(int step);
    void showRing(int step);
    void say(const QString& text);

    PraiseDraw m_drawPraise;
    TimeLimit m_timeLimit;
    GameMode m_mode;
    Arrangement m_arrangement;

    int m_markerCell = 0;
    int m_secondsLeft = 0;
    Stage m_stage = Stage::Ready;
    int m_step = 0;
    bool m_arrowsEnabled = false;
    std::array<bool, kContainers.size()> m_containers;

    QString m_countdownText;
    bool m_endShown = false;
    QString m_endText;
    bool m_exitButtonShown = false;
    bool m_restartButtonShown = false;

    bool m_itemTextShown = false;
    QString m_itemText;
    bool m_praiseShown = false;
    QString m_praise;

    bool m_rulesOpen = false;
    bool m_creditsOpen = false;

    bool m_lessonShown = false;
    QString m_lesson;
    std::optional<ContainerId> m_ring;
    std::array<int, kStepCount> m_wrongDrops{};
    std::array<bool, kStepCount> m_ringShown{};
    int m_secondsPlayed = 0;   // by the countdown, or by the clock of a game with no time limit
    bool m_recapOpen = false;
    bool m_recapButtonShown = false;

    QStringList m_announcements;
    QList<bool> m_inPassing;
    std::array<TimerState, kTimerCount> m_timers{};
};
