// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamerules.h"
#include "ui/designwindow.h"

#include <array>
#include <span>

class Announcer;
class DesignLabel;
class DesignToolBar;
class QAbstractButton;
class QTimer;
class RecapView;

// The game screen, Form1: shows what its rules say and forwards clicks and timer ticks
// to them. Each screen holds its own rules and timers and starts in the design state.
class GameScreen : public DesignWindow {
    Q_OBJECT
public:
    explicit GameScreen(GameRules::PraiseDraw drawPraise = {}, TimeLimit timeLimit = kDesignTimeLimit,
                        GameMode mode = {}, QWidget* parent = nullptr);

    DesignToolBar* toolBar() const { return m_toolBar; }
    // What the child is to do next, for the voice.
    QString whatToDoNext() const { return m_rules.whatToDoNext(); }

signals:
    void exitRequested();
    void restartRequested();

private:
    friend class GameScreenProbe;   // tests and benches read the rules through it

    template <class Event> void apply(Event&& event);
    void onToolBar(int command);
    void sync();
    QWidget* focusSuccessor(std::span<QWidget* const> justShown) const;
    void nameTheBoard();
    void tellTheChanges(const QWidget* focusBefore, const QString& focusNameBefore, bool itemShownBefore,
                        bool restartShownBefore);
    static QString accessibleNameOf(const QWidget* control);
    static void setNameOf(QWidget* control, const QString& name);

    GameRules m_rules;
    DesignToolBar* m_toolBar = nullptr;
    std::array<QWidget*, kCellCount> m_markers{};
    std::array<QWidget*, kCellCount> m_tiles{};
    std::array<QAbstractButton*, 4> m_arrows{};
    std::array<QAbstractButton*, kStepCount> m_pickUps{};
    std::array<QAbstractButton*, kStepCount> m_drops{};
    std::array<QWidget*, kContainers.size()> m_containers{};
    std::array<QWidget*, kItems.size()> m_items{};
    DesignLabel* m_countdown = nullptr;
    DesignLabel* m_endLabel = nullptr;
    DesignLabel* m_itemTextLabel = nullptr;
    DesignLabel* m_praiseLabel = nullptr;
    DesignLabel* m_rulesPanel = nullptr;
    QWidget* m_creditsPanel = nullptr;
    QWidget* m_closeRules = nullptr;
    QWidget* m_closeCredits = nullptr;
    QWidget* m_exitButton = nullptr;
    QWidget* m_restartButton = nullptr;
    // The learning and shuffled games' own controls; none in the usual game.
    DesignLabel* m_lessonLabel = nullptr;
    DesignLabel* m_recapPanel = nullptr;
    RecapView* m_recapView = nullptr;
    QWidget* m_recapButton = nullptr;
    QWidget* m_closeRecap = nullptr;
    std::array<QWidget*, kContainers.size()> m_rings{};
    std::array<QTimer*, GameRules::kTimerCount> m_timers{};   // none where the game has no use for it
    std::array<int, GameRules::kTimerCount> m_timerStarts{};
    Announcer* m_announcer = nullptr;
    qsizetype m_announced = 0;   // how many of the rules' announcements were said
    int m_toldCell = -1;         // where the screen reader was last told the smile is
};
