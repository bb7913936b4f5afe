// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/designwindow.h"

class DesignToolBar;

// The index screen, Form2: Mr. Tumbo's welcome, with a rules text that opens over the
// photograph. Every way out of the screen is a signal; the navigation answers it.
class IndexScreen : public DesignWindow {
    Q_OBJECT
public:
    explicit IndexScreen(QWidget* parent = nullptr);

    DesignToolBar* toolBar() const { return m_toolBar; }
    // The rules of the learning game, where a wrong container tells what it takes.
    void useLearningRules();

signals:
    void gameRequested();
    void friendsRequested();
    void exitRequested();

private:
    void openRules();
    void closeRules();

    DesignToolBar* m_toolBar = nullptr;
    QWidget* m_rulesText = nullptr;
    QWidget* m_closeRules = nullptr;
};
