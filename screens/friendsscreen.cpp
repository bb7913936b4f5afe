// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/friendsscreen.h"

#include "screens/friendslayout.h"

#include <QAction>
#include <QMenu>
#include <QKeyEvent>
#include <QMenuBar>

FriendsScreen::FriendsScreen(QWidget* parent)
    : DesignWindow(friendslayout::kWindow, parent)
{
    addControls(friendslayout::controls());
    applyAccessibleTexts(*this, friendslayout::accessibleTexts());

    // The client area begins below the menu bar.
    auto* bar = new QMenuBar(this);
    bar->setAccessibleName(QString::fromUtf8(friendslayout::kMenuBarName));
    setMenuBar(bar);
    const friendslayout::MenuSpec& menu = friendslayout::kFileMenu;
    m_fileMenu = bar->addMenu(QString::fromUtf8(menu.caption));
    m_fileMenu->setObjectName(QString::fromUtf8(menu.name));
    for (const friendslayout::MenuCommand& c : menu.commands) {
        QAction* action = m_fileMenu->addAction(QString::fromUtf8(c.caption));
        action->setObjectName(QString::fromUtf8(c.name));
        action->setShortcut(QKeySequence(c.shortcut));
        action->setShortcutVisibleInContextMenu(true);
        // Also on the window itself, so the key works whenever the window is active.
        addAction(action);
    }

    connect(command(QString::fromUtf8(friendslayout::kIndexCommand)), &QAction::triggered, this,
            &FriendsScreen::indexRequested);
    // Tab reaches every friend's text, for a screen reader to read; a click gives no focus, and
    // a text shows none.
    for (const char* name : friendslayout::textsTabOrder())
        control(QString::fromUtf8(name))->setFocusPolicy(Qt::TabFocus);
    setTabOrder(friendslayout::textsTabOrder());
    connect(command(QString::fromUtf8(friendslayout::kExitCommand)), &QAction::triggered, this,
            &FriendsScreen::exitRequested);
}

QAction* FriendsScreen::command(const QString& name) const
{
    for (QAction* action : m_fileMenu->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

// Escape goes back too, as from any page a child has opened. A key press that no control took,
// not a shortcut: a screen reader sees it first, as in any program.
void FriendsScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit indexRequested();
        return;
    }
    DesignWindow::keyPressEvent(event);
}
