// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamescreen.h"

#include "game/gamelayout.h"
#include "ui/designlabel.h"
#include "ui/designtoolbar.h"
#include "ui/svgpixmap.h"

#include <QAbstractButton>
#include <QCursor>
#include <QShortcut>
#include <QTimer>

namespace {

struct TimerRow {
    GameRules::Timer which;
    const char* name;
    int intervalMs;
    Qt::TimerType type;
};

// The countdown keeps to the second over its many ticks; the two message delays need not.
constexpr std::array<TimerRow, 3> kTimers{{
    {GameRules::Timer::ItemText, "Timer1", 2500, Qt::CoarseTimer},
    {GameRules::Timer::Praise, "Timer2", 3000, Qt::CoarseTimer},
    {GameRules::Timer::Countdown, "Timer3", 1000, Qt::PreciseTimer},
}};

struct ArrowKey {
    Qt::Key key;
    Direction direction;
};
constexpr std::array<ArrowKey, 4> kArrowKeys{{
    {Qt::Key_Up, Direction::Up},
    {Qt::Key_Down, Direction::Down},
    {Qt::Key_Left, Direction::Left},
    {Qt::Key_Right, Direction::Right},
}};

} // namespace

GameScreen::GameScreen(GameRules::PraiseDraw drawPraise, TimeLimit timeLimit, QWidget* parent)
    : DesignWindow(gamelayout::kWindow, parent)
    , m_rules(std::move(drawPraise), timeLimit)
{
    const std::vector<ControlSpec> specs = gamelayout::controls();
    addControls(specs);
    m_toolBar = addDesignToolBar(gamelayout::kToolBar);
    setTabOrder(gamelayout::tabOrder());

    auto button = [this](const char* name) { return control<QAbstractButton>(QString::fromUtf8(name)); };
    auto widget = [this](const char* name) { return control(QString::fromUtf8(name)); };
    auto label = [this](const char* name) { return control<DesignLabel>(QString::fromUtf8(name)); };

    for (int cell = 0; cell < kCellCount; ++cell)
        m_markers[std::size_t(cell)] = control(QStringLiteral("Image1(%1)").arg(cell));
    for (const MoveRule& rule : kMoveRules) {
        QAbstractButton* arrow = button(rule.button);
        m_arrows[std::size_t(rule.direction)] = arrow;
        connect(arrow, &QAbstractButton::clicked, this, [this, d = rule.direction] { apply([&] { m_rules.move(d); }); });
    }
    for (int step = 0; step < kStepCount; ++step) {
        const Step& row = kSteps[std::size_t(step)];
        m_pickUps[std::size_t(step)] = button(row.pickUpButton);
        m_drops[std::size_t(step)] = button(row.dropButton);
        connect(m_pickUps[std::size_t(step)], &QAbstractButton::clicked, this,
                [this, step] { apply([&] { m_rules.clickPickUp(step); }); });
        connect(m_drops[std::size_t(step)], &QAbstractButton::clicked, this,
                [this, step] { apply([&] { m_rules.clickDrop(step); }); });
    }
    for (std::size_t i = 0; i < kContainers.size(); ++i)
        m_containers[i] = widget(kContainers[i].picture.name);
    for (std::size_t i = 0; i < kItems.size(); ++i)
        m_items[i] = widget(kItems[i].name);
    applyAccessibleTexts(*this, gamelayout::accessibleTexts());
    for (QWidget* marker : m_markers)
        marker->setAccessibleName(QStringLiteral("Smile"));

    m_countdown = label("lbl_cronometro");
    m_endLabel = label("lbl_OK");
    m_itemTextLabel = label("lbl_messaggio");
    m_praiseLabel = label("lbl_contenitori");
    m_rulesPanel = label("lbl_info");
    m_rulesPanel->setText(m_rules.rulesText());
    m_creditsPanel = widget("lbl_autori");
    m_closeRules = widget("cmd_chiudi_info");
    m_closeCredits = widget("cmd_chiudi_autori");
    m_exitButton = widget("cmd_fine");
    m_restartButton = widget("cmd_ricomincia");

    connect(button("cmd_chiudi_info"), &QAbstractButton::clicked, this, [this] { apply([&] { m_rules.closeRules(); }); });
    connect(button("cmd_chiudi_autori"), &QAbstractButton::clicked, this,
            [this] { apply([&] { m_rules.closeCredits(); }); });
    connect(button("cmd_fine"), &QAbstractButton::clicked, this, &GameScreen::exitRequested);
    connect(button("cmd_ricomincia"), &QAbstractButton::clicked, this, &GameScreen::restartRequested);
    connect(m_toolBar, &DesignToolBar::buttonClicked, this, &GameScreen::onToolBar);
    m_toolBar->setCursor(QCursor(svgPixmap(QString::fromUtf8(gamelayout::kToolBarPointer), QSize(32, 32), 1.0),
                                 gamelayout::kToolBarPointerHotSpot.x(), gamelayout::kToolBarPointerHotSpot.y()));

    for (const TimerRow& row : kTimers) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromUtf8(row.name));
        t->setInterval(row.intervalMs);
        t->setTimerType(row.type);
        connect(t, &QTimer::timeout, this, [this, which = row.which] { apply([&] { m_rules.tick(which); }); });
        m_timers[std::size_t(row.which)] = t;
    }

    // The arrow keys do what the arrow buttons do, and only while those are enabled.
    for (const ArrowKey& k : kArrowKeys) {
        auto* shortcut = new QShortcut(QKeySequence(k.key), this);
        connect(shortcut, &QShortcut::activated, this, [this, d = k.direction] {
            QAbstractButton* arrow = m_arrows[std::size_t(d)];
            if (arrow->isEnabled())
                arrow->click();
        });
    }

    m_pickUps.front()->setFocus();
}

template <class Event> void GameScreen::apply(Event&& event)
{
    event();
    sync();
}

void GameScreen::onToolBar(int position)
{
    switch (position) {
    case 1:
        emit exitRequested();
        break;
    case 2:
        apply([&] { m_rules.openRules(); });
        break;
    case 3:
        apply([&] { m_rules.openCredits(); });
        break;
    default:
        break;
    }
}

// Brings every control in line with the rules; unchanged controls are left untouched.
void GameScreen::sync()
{
    const GameRules& r = m_rules;
    for (int cell = 0; cell < kCellCount; ++cell)
        m_markers[std::size_t(cell)]->setVisible(cell == r.markerCell());
    for (QAbstractButton* arrow : m_arrows)
        arrow->setEnabled(r.arrowsEnabled());
    for (int step = 0; step < kStepCount; ++step) {
        QAbstractButton* pickUp = m_pickUps[std::size_t(step)];
        pickUp->setText(r.pickUpCaption(step));
        pickUp->setVisible(r.pickUpVisible(step));
        m_drops[std::size_t(step)]->setVisible(r.dropVisible(step));
    }
    for (std::size_t i = 0; i < kItems.size(); ++i)
        m_items[i]->setVisible(r.itemShown(ItemId(i)));
    for (std::size_t i = 0; i < kContainers.size(); ++i)
        m_containers[i]->setVisible(r.containerShown(ContainerId(i)));

    m_countdown->setText(r.countdownText());
    m_endLabel->setText(r.endMessage());
    m_endLabel->setVisible(r.endMessageShown());
    m_exitButton->setVisible(r.exitButtonShown());
    m_restartButton->setVisible(r.restartButtonShown());

    m_itemTextLabel->setText(r.itemText());
    m_itemTextLabel->setVisible(r.itemTextShown());
    m_praiseLabel->setText(r.praise());
    m_praiseLabel->setVisible(r.praiseShown());

    m_rulesPanel->setVisible(r.rulesOpen());
    m_closeRules->setVisible(r.rulesOpen());
    m_creditsPanel->setVisible(r.creditsOpen());
    m_closeCredits->setVisible(r.creditsOpen());

    for (const TimerRow& row : kTimers) {
        const std::size_t i = std::size_t(row.which);
        QTimer* t = m_timers[i];
        if (!r.timerEnabled(row.which)) {
            t->stop();
        } else if (r.timerStarts(row.which) != m_timerStarts[i] || !t->isActive()) {
            t->start();
        }
        m_timerStarts[i] = r.timerStarts(row.which);
    }
}
