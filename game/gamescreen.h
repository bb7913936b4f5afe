#pragma once

#include "game/gamerules.h"
#include "ui/designwindow.h"

#include <array>

class DesignLabel;
class DesignToolBar;
class QAbstractButton;
class QTimer;

// The game screen, Form1: shows what its rules say and forwards clicks and timer ticks
// to them. Each screen holds its own rules and timers and starts in the design state.
class GameScreen : public DesignWindow {
    Q_OBJECT
public:
    explicit GameScreen(GameRules::PraiseDraw drawPraise = {}, QWidget* parent = nullptr);

    const GameRules& rules() const { return m_rules; }
    DesignToolBar* toolBar() const { return m_toolBar; }

signals:
    void exitRequested();
    void restartRequested();

private:
    template <class Event> void apply(Event&& event);
    void onToolBar(int position);
    void sync();

    GameRules m_rules;
    DesignToolBar* m_toolBar = nullptr;
    std::array<QWidget*, kCellCount> m_markers{};
    std::array<QAbstractButton*, 4> m_arrows{};
    std::array<QAbstractButton*, kStepCount> m_pickUps{};
    std::array<QAbstractButton*, kStepCount> m_drops{};
    std::array<QWidget*, kContainers.size()> m_containers{};
    std::array<QWidget*, kItems.size()> m_items{};
    DesignLabel* m_display = nullptr;
    DesignLabel* m_endLabel = nullptr;
    DesignLabel* m_messaggio = nullptr;
    DesignLabel* m_contenitori = nullptr;
    QWidget* m_info = nullptr;
    QWidget* m_autori = nullptr;
    QWidget* m_chiudiInfo = nullptr;
    QWidget* m_chiudiAutori = nullptr;
    QWidget* m_fine = nullptr;
    QWidget* m_ricomincia = nullptr;
    std::array<QTimer*, 3> m_timers{};
    std::array<int, 3> m_timerStarts{};
};
