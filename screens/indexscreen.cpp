// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/indexscreen.h"

#include "screens/indexlayout.h"
#include "ui/announcer.h"
#include "ui/designlabel.h"
#include "ui/designtoolbar.h"

#include <QAbstractButton>

IndexScreen::IndexScreen(QWidget* parent)
    : DesignWindow(indexlayout::kWindow, parent)
{
    addControls(indexlayout::controls());
    m_toolBar = addDesignToolBar(indexlayout::kToolBar);
    setTabOrder(indexlayout::tabOrder());

    applyAccessibleTexts(*this, indexlayout::accessibleTexts());

    auto button = [this](const char* name) { return control<QAbstractButton>(QString::fromUtf8(name)); };
    m_rulesText = control(QString::fromUtf8(indexlayout::kRulesText));
    m_closeRules = control(QString::fromUtf8(indexlayout::kCloseRulesButton));

    connect(button(indexlayout::kRulesButton), &QAbstractButton::clicked, this, &IndexScreen::openRules);
    connect(button(indexlayout::kCloseRulesButton), &QAbstractButton::clicked, this, &IndexScreen::closeRules);
    connect(button(indexlayout::kGameButton), &QAbstractButton::clicked, this, &IndexScreen::gameRequested);
    connect(button(indexlayout::kFriendsButton), &QAbstractButton::clicked, this, &IndexScreen::friendsRequested);
    // The toolbar has the one button, ESCI.
    connect(m_toolBar, &DesignToolBar::buttonClicked, this, &IndexScreen::exitRequested);

    // A screen reader reads the greeting as the screen opens, and the rules as they open.
    auto* announcer = new Announcer(client());
    announcer->tellWhenShown(control(QString::fromUtf8(indexlayout::kGreeting)));
    announcer->tellWhenShown(m_rulesText);

    control(QString::fromUtf8(indexlayout::kFirstFocus))->setFocus();
}

void IndexScreen::useLearningRules()
{
    auto* rules = control<DesignLabel>(QString::fromUtf8(indexlayout::kRulesText));
    rules->setText(rules->text().replace(QString::fromUtf8(indexlayout::kRulesSilentContainer),
                                         QString::fromUtf8(indexlayout::kRulesLearnContainer)));
}

// Neither handler looks at the current state: opening twice leaves the rules open.
void IndexScreen::openRules()
{
    m_rulesText->show();
    m_closeRules->show();
}

void IndexScreen::closeRules()
{
    m_closeRules->hide();
    m_rulesText->hide();
}
