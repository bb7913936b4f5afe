// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamescreen.h"

#include "game/gamelayout.h"
#include "game/gametexts.h"
#include "ui/announcer.h"
#include "ui/designlabel.h"
#include "ui/designtoolbar.h"
#include "ui/svgpixmap.h"

#include <QAbstractButton>
#include <QCursor>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// One row per timer that the screen creates: which rules timer it serves, the object name the
// QTimer gets, its interval in milliseconds and its Qt timer type. Only the rules timers listed in
// kTimers get a QTimer here, so sync never starts Hint or Played.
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

// Ties one keyboard key to the direction whose arrow button it clicks; the constructor turns each
// row into a shortcut.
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

// The controls one change of the game shows and hides.
class VisibilityChange {
public:
    void set(QWidget* control, bool visible);   // noted only where it differs from now
    void show() const;
    void hide() const;
    bool hides(const QWidget* control) const;
    // The controls to be shown, in the order set noted them; focusSuccessor takes the first of
    // these that accepts Tab focus.
    std::span<QWidget* const> shown() const { return m_shown; }

private:
    std::vector<QWidget*> m_shown;
    std::vector<QWidget*> m_hidden;
};

// A control is noted only when its state must change: isHidden() equal to visible means it is
// hidden but wanted, or shown but not wanted. A hidden control with visible true goes into
// m_shown, a shown one with visible true is skipped, so show and hide touch only real changes.
void VisibilityChange::set(QWidget* control, bool visible)
{
    if (control->isHidden() == visible)
        (visible ? m_shown : m_hidden).push_back(control);
}

void VisibilityChange::show() const
{
    for (QWidget* control : m_shown)
        control->show();
}

void VisibilityChange::hide() const
{
    for (QWidget* control : m_hidden)
        control->hide();
}

// A linear search of the controls to be hidden; sync asks it only about the widget that has the
// focus.
bool VisibilityChange::hides(const QWidget* control) const { return std::ranges::find(m_hidden, control) != m_hidden.end(); }

} // namespace

// Builds the controls from the layout, then looks each one up by its object name. Every click, key
// and timer tick is routed through apply, so the rules change first and the widgets follow.
GameScreen::GameScreen(GameRules::PraiseDraw drawPraise, TimeLimit timeLimit, QWidget* parent)
    : DesignWindow(gamelayout::kWindow, parent)
    , m_rules(std::move(drawPraise), timeLimit)
{
    addControls(gamelayout::controls());
    m_toolBar = addDesignToolBar(gamelayout::kToolBar);
    setTabOrder(gamelayout::tabOrder());

    auto button = [this](const char* name) { return control<QAbstractButton>(QString::fromUtf8(name)); };
    auto widget = [this](const char* name) { return control(QString::fromUtf8(name)); };
    auto label = [this](const char* name) { return control<DesignLabel>(QString::fromUtf8(name)); };

    // One marker picture per cell, named Image1(cell); sync shows only the one at the rules'
    // marker cell.
    for (int cell = 0; cell < kCellCount; ++cell)
        m_markers[std::size_t(cell)] = control(QStringLiteral("Image1(%1)").arg(cell));
    // m_arrows is indexed by direction, so the key shortcuts below can reach the same buttons.
    for (const MoveRule& rule : kMoveRules) {
        QAbstractButton* arrow = button(rule.button);
        m_arrows[std::size_t(rule.direction)] = arrow;
        connect(arrow, &QAbstractButton::clicked, this, [this, d = rule.direction] { apply([&] { m_rules.move(d); }); });
    }
    // The step index serves both buttons of a step, so pick-up and drop clicks reach the rules
    // with the index of that step's row.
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
    for (int cell = 0; cell < kCellCount; ++cell)
        m_tiles[std::size_t(cell)] = control(QStringLiteral("%1(%2)").arg(QString::fromUtf8(gamelayout::kTileFamily)).arg(cell));
    m_announcer = new Announcer(client());

    m_countdown = label(gamelayout::kCountdownLabel);
    m_endLabel = label(gamelayout::kEndLabel);
    m_itemTextLabel = label(gamelayout::kItemTextLabel);
    m_praiseLabel = label(gamelayout::kPraiseLabel);
    m_rulesPanel = label(gamelayout::kRulesPanel);
    // The rules text is set only here, since it depends on the time limit that the rules get at
    // construction, not on the play.
    m_rulesPanel->setText(m_rules.rulesText());
    m_creditsPanel = widget(gamelayout::kCreditsPanel);
    m_closeRules = widget(gamelayout::kCloseRulesButton);
    m_closeCredits = widget(gamelayout::kCloseCreditsButton);
    m_exitButton = widget(gamelayout::kExitButton);
    m_restartButton = widget(gamelayout::kRestartButton);

    connect(button(gamelayout::kCloseRulesButton), &QAbstractButton::clicked, this, [this] { apply([&] { m_rules.closeRules(); }); });
    connect(button(gamelayout::kCloseCreditsButton), &QAbstractButton::clicked, this,
            [this] { apply([&] { m_rules.closeCredits(); }); });
    // Exit and restart leave the rules untouched and go out as signals for the owner of the screen
    // to handle.
    connect(button(gamelayout::kExitButton), &QAbstractButton::clicked, this, &GameScreen::exitRequested);
    connect(button(gamelayout::kRestartButton), &QAbstractButton::clicked, this, &GameScreen::restartRequested);
    connect(m_toolBar, &DesignToolBar::buttonClicked, this, &GameScreen::onToolBar);
    m_toolBar->setCursor(QCursor(svgPixmap(QString::fromUtf8(gamelayout::kToolBarPointer), QSize(32, 32), 1.0),
                                 gamelayout::kToolBarPointerHotSpot.x(), gamelayout::kToolBarPointerHotSpot.y()));

    // The timers are created stopped; sync starts or stops them as the rules enable them.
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
            // click() emits clicked, so a key press takes exactly the path of a mouse click, and a
            // disabled arrow ignores its key.
            if (arrow->isEnabled())
                arrow->click();
        });
    }

    // The board gets its accessible names before any event, so a screen reader can read it in the
    // starting state.
    nameTheBoard();
    // The first pick-up button is step 0, the VIA button, which is what the child presses first.
    m_pickUps.front()->setFocus();
}

// The only path by which the screen changes the rules: after each event, sync brings every widget
// in line with the new state.
template <class Event> void GameScreen::apply(Event&& event)
{
    event();
    sync();
}

// The int from the toolbar is cast to a command; a value that matches no case does nothing.
void GameScreen::onToolBar(int command)
{
    switch (gamelayout::ToolCommand(command)) {
    case gamelayout::ToolCommand::Exit:
        emit exitRequested();
        break;
    case gamelayout::ToolCommand::Rules:
        apply([&] { m_rules.openRules(); });
        break;
    case gamelayout::ToolCommand::Credits:
        apply([&] { m_rules.openCredits(); });
        break;
    }
}

// Brings every control in line with the rules; unchanged controls are left untouched.
void GameScreen::sync()
{
    const GameRules& r = m_rules;
    VisibilityChange change;
    for (int cell = 0; cell < kCellCount; ++cell)
        change.set(m_markers[std::size_t(cell)], cell == r.markerCell());
    for (QAbstractButton* arrow : m_arrows)
        arrow->setEnabled(r.arrowsEnabled());
    for (int step = 0; step < kStepCount; ++step) {
        QAbstractButton* pickUp = m_pickUps[std::size_t(step)];
        // The caption is set on every sync, because the same button can read VIA, PRENDI or AVANTI
        // depending on the stage.
        pickUp->setText(r.pickUpCaption(step));
        change.set(pickUp, r.pickUpVisible(step));
        change.set(m_drops[std::size_t(step)], r.dropVisible(step));
    }
    for (std::size_t i = 0; i < kItems.size(); ++i)
        change.set(m_items[i], r.itemShown(ItemId(i)));
    for (std::size_t i = 0; i < kContainers.size(); ++i)
        change.set(m_containers[i], r.containerShown(ContainerId(i)));

    m_countdown->setText(r.countdownText());
    m_endLabel->setText(r.endMessage());
    change.set(m_endLabel, r.endMessageShown());
    change.set(m_exitButton, r.exitButtonShown());
    change.set(m_restartButton, r.restartButtonShown());

    m_itemTextLabel->setText(r.itemText());
    change.set(m_itemTextLabel, r.itemTextShown());
    m_praiseLabel->setText(r.praise());
    change.set(m_praiseLabel, r.praiseShown());

    change.set(m_rulesPanel, r.rulesOpen());
    change.set(m_closeRules, r.rulesOpen());
    change.set(m_creditsPanel, r.creditsOpen());
    change.set(m_closeCredits, r.creditsOpen());

    // New controls show before old ones hide, so that the focus passes straight from a button
    // that goes to the one that takes over, and a screen reader hears no control in between.
    QWidget* focus = focusWidget();
    change.show();
    // The focus is moved only when its widget is about to hide; if no successor is found, no focus
    // is set here.
    if (change.hides(focus)) {
        if (QWidget* next = focusSuccessor(change.shown()))
            next->setFocus(Qt::OtherFocusReason);
    }
    change.hide();

    nameTheBoard();
    const QStringList& said = r.announcements();
    // The rules' list only grows, so m_announced counts what has been said. With 5 already said
    // and 7 in the list, mid(5) yields the last two, which are joined with a space into one
    // announcement, and m_announced becomes 7.
    if (said.size() > m_announced) {
        m_announcer->announce(said.mid(m_announced).join(u' '));
        m_announced = said.size();
    }

    for (const TimerRow& row : kTimers) {
        const std::size_t i = std::size_t(row.which);
        QTimer* t = m_timers[i];
        // A disabled timer is stopped. An enabled one is started again when the rules counted a
        // new enabling since the last sync, or when it is not running. For example, with starts at
        // 3 against a stored 2, start() restarts its interval even while it is active.
        if (!r.timerEnabled(row.which)) {
            t->stop();
        } else if (r.timerStarts(row.which) != m_timerStarts[i] || !t->isActive()) {
            t->start();
        }
        // Stored on every pass, so the same enabling never restarts a timer twice.
        m_timerStarts[i] = r.timerStarts(row.which);
    }
}

// A screen reader reads each tile by its row and column, and the smile by the cell it stands
// on, each followed by what lies there; an item by the words of its step.
void GameScreen::nameTheBoard()
{
    const GameRules& r = m_rules;
    // For each cell, the words for what lies on it: a shown container, or the item of the current
    // step.
    std::array<QString, kCellCount> there;
    for (std::size_t i = 0; i < kContainers.size(); ++i) {
        if (r.containerShown(ContainerId(i)))
            there[std::size_t(kContainers[i].picture.cell)] = QString::fromUtf8(kContainers[i].accessibleName);
    }
    // Only the current step's item can be on the board, so only its pick-up cell and its picture
    // are named.
    const Step& step = kSteps[std::size_t(r.step())];
    if (r.itemShown(step.item)) {
        const QString text = QString::fromUtf8(step.itemText).trimmed();
        there[std::size_t(step.pickUpCell())] = text;
        setNameOf(m_items[std::size_t(step.item)], text);
    }
    auto place = [](const char* format, int cell) {
        return QString::fromUtf8(format).arg(rowFromTop(cell)).arg(columnFromLeft(cell));
    };
    auto lying = [](const QString& where, const QString& what) {
        // With nothing there the name is just the place, for example "Riga 2, colonna 3" without a
        // colon.
        return what.isEmpty() ? where : QString::fromUtf8(gametext::kWhatLiesThere).arg(where, what);
    };
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::size_t i = std::size_t(cell);
        const bool smile = cell == r.markerCell();
        QStringList onTile;
        if (smile)
            onTile << QString::fromUtf8(gametext::kSmileThere);
        if (!there[i].isEmpty())
            onTile << there[i];
        // A tile lists the smile first, then what lies there, joined by ", ".
        setNameOf(m_tiles[i], lying(place(gametext::kTileName, cell), onTile.join(QStringLiteral(", "))));
        // A marker names what lies under it only when it is the one at the smile's cell; the
        // others carry only their place.
        setNameOf(m_markers[i], lying(place(gametext::kSmileName, cell), smile ? there[i] : QString()));
    }
}

void GameScreen::setNameOf(QWidget* control, const QString& name)
{
    // The name is set only when it differs, so an unchanged name is not set again on every sync.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

// The keys go on playing the game: the action button in sight takes the focus (PRENDI, POSA
// and AVANTI appear where the one before was), and where there is none, the button just shown
// (ESCI at the end of the game).
QWidget* GameScreen::focusSuccessor(std::span<QWidget* const> justShown) const
{
    // Steps are scanned in order and a step's pick-up is checked before its drop; the first
    // visible one takes the focus.
    for (int step = 0; step < kStepCount; ++step) {
        if (m_rules.pickUpVisible(step))
            return m_pickUps[std::size_t(step)];
        if (m_rules.dropVisible(step))
            return m_drops[std::size_t(step)];
    }
    for (QWidget* shown : justShown) {
        // Only a control that accepts Tab focus qualifies, so a label just shown is passed over.
        if (shown->focusPolicy() & Qt::TabFocus)
            return shown;
    }
    // Null when nothing fits, and sync then leaves the focus alone.
    return nullptr;
}
