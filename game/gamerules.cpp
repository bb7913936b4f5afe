// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamerules.h"

#include "game/gametexts.h"
#include "game/praise.h"

#include <algorithm>

GameRules::GameRules(PraiseDraw drawPraise, TimeLimit timeLimit)
    : m_drawPraise(drawPraise ? std::move(drawPraise) : PraiseDraw([] { return ::drawPraise(); }))
    , m_timeLimit(timeLimit)
{
    Q_ASSERT(!timeLimit || *timeLimit > 0);
    for (std::size_t i = 0; i < kContainers.size(); ++i)
        m_containers[i] = kContainers[i].shownAtStart;
}

void GameRules::enable(Timer timer)
{
    TimerState& t = m_timers.at(index(timer));
    t.enabled = true;
    ++t.starts;
}

void GameRules::disable(Timer timer) { m_timers.at(index(timer)).enabled = false; }

void GameRules::move(Direction direction)
{
    if (m_arrowsEnabled)
        m_markerCell = moved(m_markerCell, direction);
}

// Only the one visible action button can be clicked; it is the button of the current step.
bool GameRules::isVisibleAction(bool drop, int step) const
{
    if (step != m_step)
        return false;
    switch (m_stage) {
    case Stage::Ready:
    case Stage::Seek:
    case Stage::Next:
        return !drop;
    case Stage::Carry:
        return drop;
    case Stage::Finished:
        return false;
    }
    return false;
}

bool GameRules::pickUpVisible(int step) const { return isVisibleAction(false, step); }
bool GameRules::dropVisible(int step) const { return isVisibleAction(true, step); }

// A pick-up button shows its design caption until its first click renames it PRENDI.
QString GameRules::pickUpCaption(int step) const
{
    const bool clicked = step < m_step || m_stage == Stage::Finished
        || (step == m_step && (m_stage == Stage::Seek || m_stage == Stage::Carry));
    if (clicked)
        return QString::fromUtf8(gametext::kPickUpCaption);
    return QString::fromUtf8(step == 0 ? gametext::kGoCaption : gametext::kNextCaption);
}

QString GameRules::rulesText() const
{
    const QString hurry = m_timeLimit ? QString::fromUtf8(gametext::kRulesHurry).arg(*m_timeLimit)
                                      : QString::fromUtf8(gametext::kRulesNoHurry);
    return QString::fromUtf8(gametext::kRulesHowTo) + QString::fromUtf8(gametext::kRulesBreak) + hurry;
}

bool GameRules::itemShown(ItemId item) const
{
    return m_stage == Stage::Seek && kSteps[m_step].item == item;
}

void GameRules::clickPickUp(int step)
{
    if (!isVisibleAction(false, step))
        return;
    if (step == 0) {
        if (m_timeLimit)
            startCountdown();
        m_arrowsEnabled = true;
    }
    for (const ContainerPhase& phase : kContainerPhases) {
        if (phase.step != step)
            continue;
        for (const ContainerChange& change : phase.changes)
            m_containers.at(static_cast<std::size_t>(change.container)) = change.shown;
    }
    m_stage = Stage::Seek;
    if (m_markerCell == kSteps[step].pickUpCell())
        pickUp(step);
}

void GameRules::pickUp(int step)
{
    m_itemTextShown = true;
    m_itemText = QString::fromUtf8(kSteps[step].itemText);
    announce(m_itemText);
    enable(Timer::ItemText);
    m_stage = Stage::Carry;
}

// A drop is judged by the marker's cell alone.
void GameRules::clickDrop(int step)
{
    if (!isVisibleAction(true, step) || m_markerCell != kSteps[step].dropCell())
        return;
    showPraise();
    if (step < kLastStep) {
        m_stage = Stage::Next;
        m_step = step + 1;
    } else {
        m_stage = Stage::Finished;
        complete();
    }
}

void GameRules::showPraise()
{
    m_praiseShown = true;
    m_praise = QString::fromUtf8(gametext::kPraises.at(m_drawPraise()));
    announce(m_praise);
    enable(Timer::Praise);
}

void GameRules::announce(const QString& text, bool inPassing)
{
    m_announcements << text;
    m_inPassing << inPassing;
}

void GameRules::startCountdown()
{
    m_secondsLeft = *m_timeLimit;
    m_countdownText = QString::number(m_secondsLeft);
    enable(Timer::Countdown);
}

void GameRules::tick(Timer timer)
{
    if (!timerEnabled(timer))
        return;
    switch (timer) {
    case Timer::ItemText:
        m_itemTextShown = false;
        disable(timer);
        break;
    case Timer::Praise:
        m_praiseShown = false;
        disable(timer);
        break;
    case Timer::Countdown:
        --m_secondsLeft;
        m_countdownText = QString::number(m_secondsLeft);
        if (std::ranges::find(kAnnouncedSecondsLeft, m_secondsLeft) != kAnnouncedSecondsLeft.end())
            announce(QString::fromUtf8(gametext::kSecondsLeft).arg(m_secondsLeft), true);
        if (m_secondsLeft == 0)
            timeOut();
        break;
    }
}

void GameRules::timeOut()
{
    disable(Timer::Countdown);
    m_countdownText = QString::fromUtf8(gametext::kBlankCountdown);
    m_endShown = true;
    m_endText = QString::fromUtf8(gametext::kTimeOut);
    announce(m_endText);
    m_exitButtonShown = true;
    m_restartButtonShown = true;
}

void GameRules::complete()
{
    m_endShown = true;
    m_endText = QString::fromUtf8(gametext::kCompleted);
    announce(m_endText);
    m_exitButtonShown = true;
    disable(Timer::Countdown);
}
