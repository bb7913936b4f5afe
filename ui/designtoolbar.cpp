// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/designtoolbar.h"

#include "ui/buttonkeys.h"
#include "ui/focusring.h"
#include "ui/svgicon.h"

#include <QAction>
#include <QEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

DesignToolBar::DesignToolBar(const ToolBarSpec& layout, QWidget* client)
    : QToolBar(client)
{
    setObjectName(QString::fromUtf8(layout.name));
    setMovable(false);
    setFloatable(false);
    setAutoFillBackground(true);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setGeometry(0, 0, client->width(), px(layout.heightTwips));
    client->installEventFilter(this);
    m_heightTwips = layout.heightTwips;
    m_buttonSize = layout.buttonSize;

    int position = 0;
    for (const ToolButtonSpec& b : layout.buttons) {
        ++position;
        const QIcon icon = svgIcon({{QString::fromUtf8(b.icon16), QSize(16, 16)}});
        QAction* action = addAction(icon, QString::fromUtf8(b.caption));
        action->setIconText(action->text());   // keep the caption's spaces: they centre it
        QWidget* button = widgetForAction(action);
        button->setObjectName(objectName() + u'(' + QString::number(position) + u')');
        button->setFixedSize(layout.buttonSize);
        button->setAccessibleName(QString::fromUtf8(b.caption).trimmed());
        // A toolbar's buttons usually take no focus; these are the last stops of the Tab key.
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        connect(action, &QAction::triggered, this, [this, position] { emit buttonClicked(position); });
    }
    m_tableButtons = layout.buttons.size();
    fitCaptions(layout.buttonSize.width(), font(), kSmallestCaptionPt);
}

void DesignToolBar::addTrailingButton(QToolButton* button)
{
    addWidget(button);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(iconSize());
    // As the table's buttons are now, at the toolbar's zoom.
    const int side = m_tableButtons > 0 ? buttonAt(1)->height() : m_buttonSize.height();
    button->setFixedSize(side, side);
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
    m_trailing.append(button);
}

QList<QAction*> DesignToolBar::tableActions() const { return actions().first(m_tableButtons); }

void DesignToolBar::setZoom(double zoom)
{
    const QSize button = zoomedSize(m_buttonSize, zoom);
    setIconSize(zoomedSize(QSize(16, 16), zoom));
    resize(width(), zoomedBox({0, 0, 0, m_heightTwips}, zoom).height());
    const QFont natural = zoomedFont(font(), zoom);
    for (QAction* action : tableActions()) {
        QWidget* w = widgetForAction(action);
        w->setFixedSize(button);
        w->setFont(natural);
    }
    for (QToolButton* trailing : std::as_const(m_trailing)) {
        trailing->setIconSize(iconSize());
        trailing->setFixedSize(button.height(), button.height());
    }
    fitCaptions(button.width(), natural, kSmallestCaptionPt * zoom);
}

// Captions keep the platform's default family, at `font`'s size; where the longest one would
// be cut short in a button of the fixed width, all of them get a smaller size, in half points,
// down to `smallest`. Each size
// tried is one more font to load, so the size to try first is worked out from the default
// one: a caption's width grows in step with the font's size, its button's margins do not.
void DesignToolBar::fitCaptions(int buttonWidth, QFont font, qreal smallest)
{
    const QList<QAction*> list = tableActions();
    auto widestHint = [&] {
        int widest = 0;
        for (QAction* action : list)
            widest = std::max(widest, widgetForAction(action)->sizeHint().width());
        return widest;
    };
    const qreal natural = font.pointSizeF();
    const int naturalWidth = widestHint();
    if (naturalWidth <= buttonWidth || natural <= smallest)
        return;
    // A tool button is as wide as its caption and a space either side, plus fixed margins.
    const QFontMetricsF metrics(font);
    qreal widestText = 0;
    for (QAction* action : list)
        widestText = std::max(widestText, metrics.horizontalAdvance(action->iconText()));
    widestText += 2 * metrics.horizontalAdvance(u' ');
    const qreal margins = naturalWidth - widestText;
    qreal size = std::floor(2 * natural * (buttonWidth - margins) / widestText) / 2;
    size = std::max(smallest, std::min(size, natural - 0.5));
    for (;;) {
        font.setPointSizeF(size);
        for (QAction* action : list)
            widgetForAction(action)->setFont(font);
        if (widestHint() <= buttonWidth || size <= smallest)
            return;
        size -= 0.5;
    }
}

QWidget* DesignToolBar::buttonAt(int position) const
{
    const auto list = tableActions();
    if (position < 1 || position > list.size())
        return nullptr;
    return widgetForAction(list.at(position - 1));
}

int DesignToolBar::buttonCount() const { return int(m_tableButtons); }

// Stays as wide as the client area whatever the window's size; its buttons show no
// tooltip (a tool button would otherwise repeat its caption), take Return as Space and,
// where the keyboard is in use, show the focus ring over the style's drawing.
bool DesignToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            resize(parentWidget()->width(), height());
        return QToolBar::eventFilter(watched, event);
    }
    auto* button = static_cast<QWidget*>(watched);
    if ((event->type() == QEvent::ToolTip && !m_trailing.contains(qobject_cast<QToolButton*>(button))) || sendReturnAsSpace(button, event))
        return true;
    if (event->type() == QEvent::Paint && button->hasFocus() && keyboardFocusShown(button)) {
        static_cast<QObject*>(button)->event(event);
        QPainter painter(button);
        drawFocusRing(painter, button->rect());
        return true;
    }
    return QToolBar::eventFilter(watched, event);
}
