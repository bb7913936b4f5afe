// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/designwindow.h"

class QAction;
class QMenu;

// The friends screen, Form5: six containers introduce themselves. Nothing on it reacts
// to the mouse; its FILE menu (and F2, F4) leads back to the index or out.
class FriendsScreen : public DesignWindow {
    Q_OBJECT
public:
    explicit FriendsScreen(QWidget* parent = nullptr);

    QMenu* fileMenu() const { return m_fileMenu; }
    QAction* command(const QString& name) const;

signals:
    void indexRequested();
    void exitRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMenu* m_fileMenu = nullptr;
};
