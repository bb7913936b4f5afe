// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <deque>

class QTimer;

// Says texts to a screen reader without moving the keyboard focus, each in turn.
//
// Qt 6.4 has no announcement event, and its AT-SPI bridge drops QAccessible::Alert; what it
// passes on is an object appearing. Each text is the name of a notification, drawn nowhere and
// never focused, that appears: a screen reader speaks a notification as it appears, wherever
// the focus is. A screen reader reads the name when it gets to the event and treats a second
// event from the same object as replacing the first, so the texts take turns among a few
// notifications, and each waits until the one before has had the time to be said.
//
// For the game's own messages, use announce(); for what the screen reader alone needs (where
// the smile is, a button's new name, a panel's text), tell().
// One notification: drawn nowhere and never focused; its accessible role is a notification.
class AnnouncerNote : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncerNote(QWidget* parent);
};

class Announcer : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        Event,   // said in turn, after what was said before
        Place,   // where the child is: a newer place replaces one not yet said, and cuts one being said
    };

    // The notifications are made children of `parent`, which also owns the announcer.
    explicit Announcer(QWidget* parent);

    // A message of the game: to the screen reader, and to whoever else tells them (the voice).
    // `inPassing`: news that may wait, such as the seconds left, rather than what the child
    // must hear whole.
    void announce(const QString& text, bool inPassing = false);
    // To the screen reader alone.
    void tell(const QString& text, Kind kind = Kind::Event);
    // Tells a control's name each time the program shows it (a panel's text as it opens).
    void tellWhenShown(QWidget* control);

    // The time a screen reader takes to say a text, near enough: the next text waits this long.
    static int sayingTimeMs(const QString& text);

    // The texts waiting for their turn, the next first. Nothing is said before the window
    // has been shown, and then not before the screen reader has had the time to say the
    // window and its focus.
    QStringList waiting() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The words of announce(), as they are given (the screen's own wording), for the voice.
    void announced(const QString& text, bool inPassing);

private:
    struct Text {
        QString words;
        Kind kind;
    };
    void release();

    std::array<QWidget*, 4> m_notes{};
    std::size_t m_next = 0;
    std::deque<Text> m_waiting;
    QTimer* m_turn;   // running while the last text released is being said
    Kind m_lastKind = Kind::Event;
    bool m_opened = false;   // the window has been shown
};
