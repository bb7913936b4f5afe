#include "app/navigator.h"

#include "game/gamescreen.h"

#include <QCoreApplication>
#include <QTimer>

Navigator::Navigator(QObject* parent)
    : QObject(parent)
{
}

Navigator::~Navigator() { delete m_current.data(); }

void Navigator::start(Screen first) { open(first); }

DesignWindow* Navigator::create(Screen screen)
{
    switch (screen) {
    case Screen::Game:
    case Screen::Index:
    case Screen::Friends: {
        auto* game = new GameScreen;
        connect(game, &GameScreen::exitRequested, this, &Navigator::exit);
        connect(game, &GameScreen::restartRequested, this, [this] { goTo(Screen::Game); });
        return game;
    }
    }
    return nullptr;
}

void Navigator::open(Screen screen)
{
    DesignWindow* window = create(screen);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(window, &DesignWindow::closedByFrame, this, &Navigator::exit);
    m_current = window;
    m_screen = screen;
    window->showAsDesigned();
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
    // Into the game the new screen opens before the index closes; every other move closes first.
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
    if (m_exiting)
        return;
    m_exiting = true;
    close(m_current);
    m_current = nullptr;
    emit exited();
    QCoreApplication::exit(0);
}
