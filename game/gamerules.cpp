// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamerules.h"

#include "game/gametexts.h"
#include "game/lessons.h"
#include "game/praise.h"

#include <algorithm>
#include <string_view>

// With no drawPraise given the global one is used. Shuffle draws the board from the given seed,
// converted to std::uint32_t, or from the clock; any other mode plays the usual board.
GameRules::GameRules(PraiseDraw drawPraise, TimeLimit timeLimit, GameMode mode)
    : m_drawPraise(drawPraise ? std::move(drawPraise) : PraiseDraw([] { return ::drawPraise(); }))
    , m_timeLimit(timeLimit)
    , m_mode(mode)
    , m_arrangement(mode.shuffle ? Arrangement::drawn(mode.seed ? std::uint32_t(*mode.seed) : clockSeed())
                                 : Arrangement::usual())
{
    // A limit of 0 would start at 0 and tick to -1, so timeOut, which waits for exactly 0, would
    // never come.
    Q_ASSERT(!timeLimit || *timeLimit > 0);
    // Where a container may be asked about or take the crystal, every one stands from the start.
    for (std::size_t i = 0; i < kContainers.size(); ++i)
        m_containers[i] = kContainers[i].shownAtStart || !mode.usual();
}

// rulesText replaces this phrase in learn mode; if the phrase left the how-to text, the
// replacement would quietly do nothing, so the build stops instead.
static_assert(std::string_view(gametext::kRulesHowTo).find(gametext::kRulesNothingHappens) != std::string_view::npos);

// A place maps through the arrangement to its script row; learn mode takes that row's lesson
// container, the other modes the step's own.
ContainerId GameRules::containerOf(int place) const
{
    const int row = m_arrangement.row[std::size_t(place)];
    return m_mode.learn ? kStepLessons[std::size_t(row)].learnContainer : kSteps[std::size_t(row)].container;
}

int GameRules::dropCell(int place) const { return containerCell(containerOf(place)); }

// starts counts every enable, even of a timer already running.
void GameRules::enable(Timer timer)
{
    TimerState& t = m_timers.at(index(timer));
    t.enabled = true;
    ++t.starts;
}

void GameRules::disable(Timer timer) { m_timers.at(index(timer)).enabled = false; }

// Before the first pick-up the arrows do nothing; against an edge, moved keeps the cell.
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
    // Ready, Seek and Next show the pick-up button, Carry the drop button, Finished neither.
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
    // Every earlier step, every step once finished, and the current one in Seek or Carry. With
    // m_step 2 in Next, step 2 is not yet clicked and shows the next caption; step 0 in Ready
    // shows the go caption.
    const bool clicked = step < m_step || m_stage == Stage::Finished
        || (step == m_step && (m_stage == Stage::Seek || m_stage == Stage::Carry));
    if (clicked)
        return QString::fromUtf8(gametext::kPickUpCaption);
    return QString::fromUtf8(step == 0 ? gametext::kGoCaption : gametext::kNextCaption);
}

QString GameRules::rulesText() const
{
    // With a limit of 120 the hurry text gets 120 for its argument.
    const QString hurry = m_timeLimit ? QString::fromUtf8(gametext::kRulesHurry).arg(*m_timeLimit)
                                      : QString::fromUtf8(gametext::kRulesNoHurry);
    QString howTo = QString::fromUtf8(gametext::kRulesHowTo);
    if (m_mode.learn)
        howTo.replace(QString::fromUtf8(gametext::kRulesNothingHappens), QString::fromUtf8(gametext::kRulesLearnWrong));
    QString text = howTo + QString::fromUtf8(gametext::kRulesBreak) + hurry;
    // Learn and shuffle games add the recap paragraph.
    if (!m_mode.usual())
        text += QString::fromUtf8(gametext::kRulesBreak) + QString::fromUtf8(gametext::kRulesRecap);
    return text;
}

bool GameRules::itemShown(ItemId item) const
{
    // Only while seeking the current step's item; once it is carried it is hidden again.
    return m_stage == Stage::Seek && stepAt(m_step).item == item;
}

QString GameRules::whatToDoNext() const
{
    using namespace gametext;
    const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
    // An open panel comes first, then the restart button, then the stage.
    if (m_rulesOpen || m_creditsOpen || m_recapOpen)
        return text(kGuideClose);
    if (m_restartButtonShown)
        return text(kGuideRestart);
    switch (m_stage) {
    case Stage::Ready:
        return text(kGuideStart);
    case Stage::Seek:
        // Standing on the item already, the child is told to pick it up; otherwise the item's
        // text, trimmed, names what to seek.
        if (m_markerCell == itemCell(m_step))
            return text(kGuidePickUp);
        return text(kGuideSeek).arg(QString::fromUtf8(stepAt(m_step).itemText).trimmed());
    case Stage::Carry:
        return text(kGuideCarry);
    case Stage::Next:
        return text(kGuideNext);
    case Stage::Finished:
        return text(kGuideExit);
    }
    return {};
}

void GameRules::clickPickUp(int step)
{
    if (!isVisibleAction(false, step))
        return;
    // The first click starts the countdown when there is a limit; without one, only learn and
    // shuffle games count played seconds. Either way the arrows come to life.
    if (step == 0) {
        if (m_timeLimit)
            startCountdown();
        else if (!m_mode.usual())
            enable(Timer::Played);
        m_arrowsEnabled = true;
    }
    // Containers change along the script only in the usual game; in the other modes every one
    // stands from the start.
    for (const ContainerPhase& phase : kContainerPhases) {
        if (phase.step != step || !m_mode.usual())
            continue;
        for (const ContainerChange& change : phase.changes)
            m_containers.at(static_cast<std::size_t>(change.container)) = change.shown;
    }
    m_stage = Stage::Seek;
    // If the marker already stands on the item, the click picks it up at once.
    if (m_markerCell == itemCell(step))
        pickUp(step);
}

void GameRules::pickUp(int step)
{
    m_itemTextShown = true;
    m_itemText = QString::fromUtf8(stepAt(step).itemText);
    announce(m_itemText);
    // The ItemText timer's next tick hides the text again.
    enable(Timer::ItemText);
    m_stage = Stage::Carry;
    m_lessonShown = false;
    // The Hint timer shows the ring on its tick if the item is still carried.
    if (m_mode.learn)
        enable(Timer::Hint);
}

// A drop is judged by the marker's cell alone.
void GameRules::clickDrop(int step)
{
    if (!isVisibleAction(true, step))
        return;
    // Only the marker's cell counts; a wrong cell outside learn mode changes nothing and leaves
    // the stage in Carry.
    if (m_markerCell != dropCell(step)) {
        if (m_mode.learn)
            wrongDrop(step);
        return;
    }
    showPraise();
    if (m_mode.learn) {
        disable(Timer::Hint);
        m_ring.reset();
        // The reason comes from the script row this place plays, not from the place itself.
        m_lesson = QString::fromUtf8(kStepLessons[std::size_t(m_arrangement.row[std::size_t(step)])].reason);
        m_lessonShown = true;
        say(m_lesson);
    }
    // After a drop before the last, the next step waits in Next; the last drop finishes the game.
    if (step < kLastStep) {
        m_stage = Stage::Next;
        m_step = step + 1;
    } else {
        m_stage = Stage::Finished;
        complete();
    }
}

// A drop on a container that does not take the item tells what that one takes, and from the
// second on, where the item goes; the right container is then marked. Elsewhere nothing happens.
void GameRules::wrongDrop(int step)
{
    std::optional<std::size_t> here;
    for (std::size_t i = 0; i < kContainers.size(); ++i) {
        // Only containers shown now count, so a hidden one on the marker's cell takes no drop.
        if (m_containers[i] && m_arrangement.containerCell[i] == m_markerCell)
            here = i;
    }
    if (!here)
        return;
    // The first wrong drop tells only what this container takes; from the second, tries >= 2 adds
    // where the item goes and the ring.
    const int tries = ++m_wrongDrops[std::size_t(step)];
    m_lesson = QString::fromUtf8(kContainerLessons[*here].here);
    if (tries >= 2) {
        const StepLesson& lesson = kStepLessons[std::size_t(m_arrangement.row[std::size_t(step)])];
        m_lesson += u' ' + QString::fromUtf8(lesson.subject) + u' '
            + QString::fromUtf8(containerLesson(containerOf(step)).where) + u'.';
        showRing(step);
    }
    m_lessonShown = true;
    say(m_lesson);
}

void GameRules::showRing(int step)
{
    m_ring = containerOf(step);
    // Kept per step so the recap counts this place as helped.
    m_ringShown[std::size_t(step)] = true;
    // The ring is up, so the hint timer has nothing left to do.
    disable(Timer::Hint);
}

void GameRules::say(const QString& text) { announce(text); }

void GameRules::openRecap()
{
    // The usual game has no recap.
    if (m_mode.usual())
        return;
    m_recapOpen = true;
    say(recapText());
}

GameRules::Recap GameRules::recap() const
{
    Recap r;
    // Places already dropped: with m_step 3, places 0 to 2; once finished, all kStepCount.
    const int done = m_stage == Stage::Finished ? kStepCount : m_step;
    for (int place = 0; place < done; ++place) {
        r.places[std::size_t(containerOf(place))].push_back(place);
        // A place counts as helped after any wrong drop or a ring, whether from the hint timer or
        // a second try.
        const bool helped = m_wrongDrops[std::size_t(place)] > 0 || m_ringShown[std::size_t(place)];
        r.helped[std::size_t(place)] = helped;
        if (!helped)
            ++r.rightFirstTime;
    }
    r.seconds = m_secondsPlayed;
    return r;
}

QString GameRules::recapScore() const
{
    const Recap r = recap();
    // Fills right-first-time, the number of steps and the seconds played, in that order.
    return QString::fromUtf8(gametext::kRecapScore).arg(r.rightFirstTime).arg(kStepCount).arg(r.seconds);
}

QString GameRules::recapText() const
{
    const Recap r = recap();
    QString text = recapScore();
    // Containers are listed by index, each with its items in place order; a container that took
    // nothing is left out.
    for (std::size_t c = 0; c < kContainers.size(); ++c) {
        if (r.places[c].empty())
            continue;
        QStringList items;
        for (const int place : r.places[c]) {
            QString name = QString::fromUtf8(stepAt(place).itemText).trimmed();
            if (r.helped[std::size_t(place)])
                name += QString::fromUtf8(gametext::kRecapHelped);
            items << name;
        }
        text += u' ' + QString::fromUtf8(kContainerLessons[c].where) + QStringLiteral(": ") + items.join(QStringLiteral(", ")) + u'.';
    }
    return text;
}

void GameRules::showPraise()
{
    m_praiseShown = true;
    // at() rejects an index outside kPraises.
    m_praise = QString::fromUtf8(gametext::kPraises.at(m_drawPraise()));
    announce(m_praise);
    enable(Timer::Praise);
}

void GameRules::announce(const QString& text, bool inPassing)
{
    // The two lists grow together, so each announcement's in-passing flag sits at the same index.
    m_announcements << text;
    m_inPassing << inPassing;
}

void GameRules::startCountdown()
{
    // Only the seconds left restart; m_secondsPlayed keeps counting on.
    m_secondsLeft = *m_timeLimit;
    m_countdownText = QString::number(m_secondsLeft);
    enable(Timer::Countdown);
}

void GameRules::tick(Timer timer)
{
    // A tick of a disabled timer is ignored.
    if (!timerEnabled(timer))
        return;
    switch (timer) {
    // ItemText, Praise and Hint fire once, then disable themselves; Played and Countdown keep
    // ticking.
    case Timer::ItemText:
        m_itemTextShown = false;
        disable(timer);
        break;
    case Timer::Praise:
        m_praiseShown = false;
        disable(timer);
        break;
    case Timer::Hint:
        if (m_stage == Stage::Carry)
            showRing(m_step);
        disable(timer);
        break;
    case Timer::Played:
        ++m_secondsPlayed;
        break;
    case Timer::Countdown:
        --m_secondsLeft;
        ++m_secondsPlayed;   // VIA pressed again starts the countdown afresh, not the time used
        m_countdownText = QString::number(m_secondsLeft);
        // Only the seconds listed in kAnnouncedSecondsLeft are spoken, and in passing.
        if (std::ranges::find(kAnnouncedSecondsLeft, m_secondsLeft) != kAnnouncedSecondsLeft.end())
            announce(QString::fromUtf8(gametext::kSecondsLeft).arg(m_secondsLeft), true);
        // With a limit of 60, the sixtieth tick brings the count to 0 and ends the time.
        if (m_secondsLeft == 0)
            timeOut();
        break;
    }
}

void GameRules::timeOut()
{
    // The stage stays as it was, so the buttons and arrows still work after the time is up.
    disable(Timer::Countdown);
    m_countdownText = QString::fromUtf8(gametext::kBlankCountdown);
    m_endShown = true;
    m_endText = QString::fromUtf8(gametext::kTimeOut);
    announce(m_endText);
    m_exitButtonShown = true;
    m_restartButtonShown = true;
    // Play may go on: an item still carried gets its hint all the same.
    m_recapButtonShown = !m_mode.usual();
}

// The exit button always shows; restart, the recap button and the recap itself only outside the
// usual game.
void GameRules::complete()
{
    m_endShown = true;
    m_endText = QString::fromUtf8(gametext::kCompleted);
    announce(m_endText);
    m_exitButtonShown = true;
    // Both timers stop, so the recap's seconds stay as they were at the last drop.
    disable(Timer::Countdown);
    disable(Timer::Played);
    if (!m_mode.usual()) {
        m_restartButtonShown = true;
        m_recapButtonShown = true;
        openRecap();
    }
}
