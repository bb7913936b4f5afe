// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/designtoolbar.h"

#include "ui/designtoolbutton.h"
#include "ui/svgicon.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QIcon>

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

    for (const ToolButtonSpec& b : layout.buttons) {
        const qsizetype position = m_buttons.size() + 1;
        auto* button = new DesignToolButton(this);
        button->setObjectName(objectName() + u'(' + QString::number(position) + u')');
        button->setIcon(svgIcon({{QString::fromUtf8(b.icon16), QSize(16, 16)}}));
        // The caption keeps its spaces: they centre it. It shows no tooltip, which would only
        // repeat it.
        button->setText(QString::fromUtf8(b.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(iconSize());
        button->setFixedSize(layout.buttonSize);
        button->setAccessibleName(QString::fromUtf8(b.caption).trimmed());
        addWidget(button);
        m_buttons.append(button);
        connect(button, &QToolButton::clicked, this, [this, command = b.command] { emit buttonClicked(command); });
    }
    fitCaptions(layout.buttonSize.width(), font(), kSmallestCaptionPt);
}

void DesignToolBar::addTrailingButton(DesignToolButton* button)
{
    addWidget(button);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(iconSize());
    // As the table's buttons are now, at the toolbar's zoom.
    const int side = m_buttons.isEmpty() ? m_buttonSize.height() : m_buttons.constFirst()->height();
    button->setFixedSize(side, side);
    m_trailing.append(button);
}

void DesignToolBar::setZoom(double zoom)
{
    const QSize button = zoomedSize(m_buttonSize, zoom);
    setIconSize(zoomedSize(QSize(16, 16), zoom));
    resize(width(), zoomedBox({0, 0, 0, m_heightTwips}, zoom).height());
    const QFont natural = zoomedFont(font(), zoom);
    for (DesignToolButton* b : std::as_const(m_buttons)) {
        b->setIconSize(iconSize());
        b->setFixedSize(button);
        b->setFont(natural);
    }
    for (DesignToolButton* trailing : std::as_const(m_trailing)) {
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
    auto widestHint = [&] {
        int widest = 0;
        for (const DesignToolButton* b : std::as_const(m_buttons))
            widest = std::max(widest, b->sizeHint().width());
        return widest;
    };
    const qreal natural = font.pointSizeF();
    const int naturalWidth = widestHint();
    if (naturalWidth <= buttonWidth || natural <= smallest)
        return;
    // A tool button is as wide as its caption and a space either side, plus fixed margins.
    const QFontMetricsF metrics(font);
    qreal widestText = 0;
    for (const DesignToolButton* b : std::as_const(m_buttons))
        widestText = std::max(widestText, metrics.horizontalAdvance(b->text()));
    widestText += 2 * metrics.horizontalAdvance(u' ');
    const qreal margins = naturalWidth - widestText;
    qreal size = std::floor(2 * natural * (buttonWidth - margins) / widestText) / 2;
    size = std::max(smallest, std::min(size, natural - 0.5));
    for (;;) {
        font.setPointSizeF(size);
        for (DesignToolButton* b : std::as_const(m_buttons))
            b->setFont(font);
        if (widestHint() <= buttonWidth || size <= smallest)
            return;
        size -= 0.5;
    }
}

QWidget* DesignToolBar::buttonAt(int position) const { return m_buttons.value(position - 1); }

int DesignToolBar::buttonCount() const { return int(m_buttons.size()); }

// Stays as wide as the client area whatever the window's size.
bool DesignToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        resize(parentWidget()->width(), height());
    return QToolBar::eventFilter(watched, event);
}
