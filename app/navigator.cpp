// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/navigator.h"

#include "game/gamelayout.h"
#include "game/gamescreen.h"
#include "screens/friendslayout.h"
#include "screens/friendsscreen.h"
#include "screens/indexlayout.h"
#include "screens/indexscreen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QShortcut>
#include <QTimer>

Navigator::Navigator(const Options& options, SpeakerFactory makeSpeaker, QObject* parent)
    : QObject(parent)
    , m_options(options)
    , m_voice(std::move(makeSpeaker))
{
    m_voice.setPace(options.pace);
    m_voice.setOn(options.voice);
    // Between closing one screen and opening the next no window is open; the program
    // ends only through an exit or when the open screen is closed from its frame.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The desktop ends the session: nothing here refuses, and the windows may close.
    if (m_options.kiosk) {
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { m_ending = true; });
        connect(qGuiApp, &QGuiApplication::aboutToQuit, this, [this] { m_ending = true; });
        // On the application, the filter sees the close events of every screen, and a quit.
        qGuiApp->installEventFilter(this);
    }
}

QKeySequence Navigator::teacherKeys()
{
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Q));
}

Navigator::~Navigator() { delete m_current.data(); }

void Navigator::start(Screen first) { open(first); }

DesignWindow* Navigator::create(Screen screen)
{
    switch (screen) {
    case Screen::Index: {
        auto* index = new IndexScreen;
        if (m_options.learn)
            index->useLearningRules();
        connect(index, &IndexScreen::gameRequested, this, [this] { goTo(Screen::Game); });
        connect(index, &IndexScreen::friendsRequested, this, [this] { goTo(Screen::Friends); });
        connect(index, &IndexScreen::exitRequested, this, &Navigator::exit);
        m_voice.attach(*index, indexlayout::spokenTexts(), [] { return QString::fromUtf8(indexlayout::kGuidance); });
        return index;
    }
    case Screen::Game: {
        auto* game = new GameScreen({}, m_options.timeLimit, m_options.gameMode());
        connect(game, &GameScreen::exitRequested, this, &Navigator::exit);
        connect(game, &GameScreen::restartRequested, this, [this] { goTo(Screen::Game); });
        m_voice.attach(*game, gamelayout::spokenTexts(), [game] { return game->whatToDoNext(); });
        return game;
    }
    case Screen::Friends: {
        auto* friends = new FriendsScreen;
        connect(friends, &FriendsScreen::indexRequested, this, [this] { goTo(Screen::Index); });
        connect(friends, &FriendsScreen::exitRequested, this, &Navigator::exit);
        m_voice.attach(*friends, friendslayout::spokenTexts(), [] { return QString::fromUtf8(friendslayout::kGuidance); });
        return friends;
    }
    }
    return nullptr;
}

void Navigator::open(Screen screen)
{
    DesignWindow* window = create(screen);
    connect(window, &DesignWindow::closedByFrame, this, &Navigator::exit);
    if (m_options.kiosk) {
        auto* teacher = new QShortcut(teacherKeys(), window);
        connect(teacher, &QShortcut::activated, this, &Navigator::end);
    }
    // A child who needed a larger screen needs it on the next screen too: the zoom chosen with
    // the keys is the run's, not the screen's.
    window->setZoomChoice(m_options.zoom);
    connect(window, &DesignWindow::zoomChosen, this, [this](ZoomChoice choice) { m_options.zoom = choice; });
    m_current = window;
    m_currentObject = window;
    m_screen = screen;
    window->showAsDesigned(m_options.kiosk ? DesignWindow::Cover::WholeScreen : DesignWindow::Cover::WorkArea);
    emit screenOpened(window);
}

// The screen may be closing from inside one of its own handlers: hide it and stop its
// timers now, and let the event loop destroy it once that handler has returned.
void Navigator::close(DesignWindow* screen)
{
    if (!screen)
        return;
    screen->disconnect(this);
    for (QTimer* timer : screen->findChildren<QTimer*>())
        timer->stop();
    screen->hide();
    screen->deleteLater();
}

void Navigator::goTo(Screen next)
{
    if (m_exiting)
        return;
    DesignWindow* old = m_current;
    m_voice.stop();
    // Into the game the new screen opens before the index closes, so the index stays on the
    // desktop while the game, the largest screen, is built; every other move closes first, so
    // that never two screens wait for the child at once (tst_navigation holds both orders).
    if (m_screen == Screen::Index && next == Screen::Game) {
        open(next);
        close(old);
    } else {
        close(old);
        open(next);
    }
}

void Navigator::exit()
{
    if (m_options.kiosk && !m_ending)
        backToIndex();
    else
        end();
}

void Navigator::backToIndex()
{
    if (m_screen != Screen::Index)
        goTo(Screen::Index);
}

// A close the lab mode refuses before the window closes: the child's, from the window's frame or
// its keys. The session's end (the session manager saving, or a quit asked of the application)
// lets the windows go.
bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp) {
        // Asked of the application from outside (the session manager): the program ends.
        if (event->type() == QEvent::Quit) {
            m_ending = true;
            end();
        }
        return false;
    }
    if (event->type() != QEvent::Close || watched != m_currentObject || m_ending || m_exiting
        || qGuiApp->isSavingSession())
        return false;
    event->ignore();
    // After the close event is done with: the move destroys the window it was sent to.
    QMetaObject::invokeMethod(this, &Navigator::backToIndex, Qt::QueuedConnection);
    return true;
}

void Navigator::end()
{
    if (m_exiting)
        return;
    m_exiting = true;
    m_voice.stop();
    close(m_current);
    m_current = nullptr;
    m_currentObject = nullptr;
    emit exited();
    QGuiApplication::exit(0);
}
