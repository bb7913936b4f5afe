// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// A second, independent account of the game screen, written from the game's own rules in
// the old style: every control has a visible flag, an enabled flag and a caption, and each
// button's handler carries its step's constants. Nothing of the program's classes is used,
// so a fault shared by the two would have to be written twice.
//
// It takes what a child can do (a press and release of a mouse button at a point of the
// client area, a key, a tick of an enabled timer) and predicts everything that shows.
//
// It knows the two ways of playing beyond the usual one too: the learning game, which tells
// why at every drop and marks the right container, and the game on a board arranged afresh.
// Either one brings the recap and every container in sight from the start. Of the program it
// reads only the learning game's sentences (which container takes what, the reasons); where
// the crystal goblet goes and every rule of play it states itself. A drawn board it is given.
namespace gamemodel {

// Hint: 40 seconds of carrying one item; Played: a second of a game with no time limit.
enum class Timer { Timer1, Timer2, Timer3, Hint, Played };
enum class Outcome { None, Exit, Restart };
enum class Kind { Button, ToolButton, Label, Picture, Tile };

struct Control {
    QString name;
    Kind kind;
    QRect box;              // pixels in the client area; buttons and tool buttons only
    bool visible = false;
    bool enabled = true;
    QString caption;
    bool captionKnown = true;   // false where the wording is the program's own (the credits)
};

inline constexpr int kCells = 100;
inline constexpr int kSteps = 24;
inline constexpr int kCountdown = 200;

struct StepRow {
    const char* pickUp;
    const char* item;
    int pickUpCell;
    const char* text;
    const char* drop;
    int dropCell;
    const char* container;
};
const std::array<StepRow, kSteps>& stepTable();

struct Mode {
    bool learn = false;     // a wrong drop tells, a right one explains, a ring marks the way
    bool shuffle = false;   // the board below is drawn afresh
    bool usual() const { return !learn && !shuffle; }
};

// Where a game's things lie: which row of the step table each of its 24 places plays, and
// the cell of every item and container picture, by name.
struct Board {
    std::array<int, kSteps> row{};
    QHash<QString, int> cell;
};
// The board of the step table: its rows in order, each thing on its own cell.
Board usualBoard();
// What a drawn board must keep to, or an empty text.
QString boardFault(const Board& board);

class GameModel {
public:
    using PraiseDraw = std::function<int()>;

    // The tool buttons' boxes in the client area, left to right: their exact places inside
    // the toolbar are the program's own choice, so the model is told them. A game lasts
    // `limit` seconds; without one VIA starts no countdown.
    GameModel(PraiseDraw drawPraise, const std::array<QRect, 3>& toolButtons, std::optional<int> limit = kCountdown,
              Mode mode = {}, Board board = usualBoard());

    // Events. A click is a press and a release of the left button at the same point.
    Outcome clickAt(QPoint p);
    Outcome doubleClickAt(QPoint p);            // two clicks as fast as the system counts a double click
    Outcome dragAt(QPoint press, QPoint release);   // left button pressed at one point, released at another
    Outcome otherButtonAt(QPoint p);            // right or middle button
    Outcome key(int qtKey, bool shift = false, bool control = false);
    void tick(Timer timer);                     // a tick of a disabled timer is not delivered
    Outcome click(const QString& name);         // a click on a control by name: only a shown, enabled button acts

    // Observables.
    int posizione() const { return m_posizione; }
    int secondiRimasti() const { return m_secondi; }
    bool timerEnabled(Timer t) const { return m_timers[std::size_t(t)]; }
    QString focus() const { return m_focus; }
    const std::vector<Control>& controls() const { return m_controls; }
    const Control& control(const QString& name) const { return m_controls[std::size_t(indexOf(name))]; }
    int indexOf(const QString& name) const;   // the control's place in controls()
    bool shown(const QString& name) const { return control(name).visible; }

    // The button a press at p lands on (shown buttons lie above everything else), or empty.
    QString buttonAt(QPoint p) const;

    // What the game waits for: the visible action button and the cell the marker must be on
    // for it to act (-1: it acts anywhere). None once the game is finished.
    struct Goal {
        QString button;
        int cell;
    };
    std::optional<Goal> goal() const;

    const Mode& mode() const { return m_mode; }
    const Board& board() const { return m_board; }
    // The containers' pictures, in the order of their rings img_cerchio(0) to (7).
    static const std::array<const char*, 8>& containers();
    // The drops of each place's item on a container that does not take it.
    const std::array<int, kSteps>& wrongTries() const { return m_wrongTries; }
    // While an item is carried: the container that takes it.
    std::optional<QString> carriedTo() const;
    // The learning game's message beside the board, and the recap.
    QString lesson() const { return control(QStringLiteral("lbl_lezione")).caption; }
    // What a screen reader reads of the recap beside its caption: what went where.
    QString recapDescription() const { return m_recapDescription; }
    // The cell a picture of the board stands on: an item, a container or a container's ring.
    std::optional<int> cellOf(const QString& picture) const;

private:
    Control& at(const QString& name) { return m_controls[std::size_t(indexOf(name))]; }
    void add(Control c);
    void show(const QString& name);
    void hide(const QString& name);
    void setCaption(const QString& name, const QString& caption) { at(name).caption = caption; }
    void enableTimer(Timer t) { m_timers[std::size_t(t)] = true; }
    void disableTimer(Timer t) { m_timers[std::size_t(t)] = false; }

    bool focusable(const QString& name) const;
    void moveFocus(bool forward);
    void restartFollowsTheFocus();
    void handOnFocus();
    Outcome activate(const QString& name);
    Outcome press(const QString& name);   // what a button does, before the focus is settled

    // Handlers.
    void arrow(int which);
    void via();
    void pickUpButton(int k);
    void pickUpSequence(int k);
    void dropButton(int k);
    void messaggioContenitore();
    void countdownStart();
    void timeOut();
    void completion();
    void wrongDrop(int k);
    void markTheWay(int k);
    void openRecap();
    void closeRecap();
    void refreshRecap();

    // A place of the game: the row of the step table it plays, its item's cell, the
    // container that takes its item and that container's cell.
    const StepRow& rowAt(int k) const { return kStepTableAt(m_board.row[std::size_t(k)]); }
    static const StepRow& kStepTableAt(int row);
    int itemCell(int k) const;
    QString containerAt(int k) const;
    int dropCell(int k) const { return m_board.cell.value(containerAt(k)); }

    PraiseDraw m_draw;
    std::optional<int> m_limit;
    Mode m_mode;
    Board m_board;
    int m_carried = -1;                        // the place whose item is carried, or -1
    std::array<int, kSteps> m_wrongTries{};
    std::array<bool, kSteps> m_markedFor{};    // the ring showed the way for this place
    std::vector<int> m_dropped;                // places dropped right, in order
    QString m_ring;                            // the container with the ring, or empty
    bool m_recapOffered = false;
    int m_secondsUsed = 0;
    QString m_recapDescription;
    std::vector<Control> m_controls;
    QHash<QString, int> m_index;
    std::vector<QString> m_tabOrder;   // the keyboard's order through the buttons
    int m_posizione = 0;
    int m_secondi = 0;
    std::array<bool, 5> m_timers{};
    QString m_focus;
    bool m_focusHidden = false;
    std::vector<QString> m_justShown;
};

} // namespace gamemodel
