// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcer.h"

#include "ui/accessibletext.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace {

// A screen reader's usual pace, with a little room: about 14 characters a second.
constexpr int kPauseMs = 300;
constexpr int kPerCharacterMs = 70;
// A new window: its title and its focused control, said by the screen reader itself.
constexpr int kOpeningMs = 2000;

} // namespace

AnnouncerNote::AnnouncerNote(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

Announcer::Announcer(QWidget* parent)
    : QObject(parent)
    , m_turn(new QTimer(this))
{
    setObjectName(QStringLiteral("announcer"));
    for (std::size_t i = 0; i < m_notes.size(); ++i) {
        m_notes[i] = new AnnouncerNote(parent);
        m_notes[i]->setObjectName(QStringLiteral("announcerNote%1").arg(i));
    }
    m_turn->setObjectName(QStringLiteral("announcerTurn"));
    m_turn->setSingleShot(true);
    connect(m_turn, &QTimer::timeout, this, &Announcer::release);
    parent->window()->installEventFilter(this);
}

void Announcer::tellWhenShown(QWidget* control) { control->installEventFilter(this); }

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // Shown by the program, not again as a window comes back from being minimized.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) {
        if (!m_opened) {
            m_opened = true;
            m_turn->start(kOpeningMs);
        }
    } else if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget)) {
        tell(iface->text(QAccessible::Name));
    }
    return false;
}

int Announcer::sayingTimeMs(const QString& text) { return kPauseMs + kPerCharacterMs * int(text.size()); }

void Announcer::announce(const QString& text, bool inPassing)
{
    tell(text);
    emit announced(text, inPassing);
}

void Announcer::tell(const QString& text, Kind kind)
{
    const QString words = screenReaderText(text);
    if (words.isEmpty())
        return;
    if (kind == Kind::Place) {
        std::erase_if(m_waiting, [](const Text& t) { return t.kind == Kind::Place; });
        // A place being said is out of date: the new one need not wait for it.
        if (m_turn->isActive() && m_lastKind == Kind::Place && m_waiting.empty())
            m_turn->stop();
    }
    m_waiting.push_back({words, kind});
    if (m_opened && !m_turn->isActive())
        release();
}

QStringList Announcer::waiting() const
{
    QStringList words;
    for (const Text& t : m_waiting)
        words << t.words;
    return words;
}

// The next text appears, in a notification of its own. Hidden and shown again, so that the
// same words said twice are heard twice.
void Announcer::release()
{
    if (m_waiting.empty())
        return;
    const Text text = m_waiting.front();
    m_waiting.pop_front();
    QWidget* note = m_notes[m_next];
    m_next = (m_next + 1) % m_notes.size();
    note->hide();
    note->setAccessibleName(text.words);
    note->show();
    m_lastKind = text.kind;
    m_turn->start(sayingTimeMs(text.words));
}
