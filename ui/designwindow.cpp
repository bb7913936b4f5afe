// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/designwindow.h"

#include "ui/designaccessible.h"
#include "ui/designlabel.h"
#include "ui/designtoolbar.h"
#include "ui/facebutton.h"
#include "ui/picturebox.h"
#include "ui/shapebox.h"
#include "ui/svgicon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QScreen>

#include <ranges>

DesignWindow::DesignWindow(const WindowSpec& layout, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_client(new QWidget(this))
    , m_designSize(layout.design.pixels().size())
    , m_captionFont(layout.captionFont)
    , m_captionStandIn(layout.captionStandIn)
{
    installDesignAccessibility();
    setObjectName(QString::fromUtf8(layout.name));
    setWindowTitle(QString::fromUtf8(layout.caption));
    if (layout.icon32) {
        QList<SvgIconImage> images{{QString::fromUtf8(layout.icon32), QSize(32, 32)}};
        if (layout.icon16)
            images.append({QString::fromUtf8(layout.icon16), QSize(16, 16)});
        setWindowIcon(svgIcon(images));
    }
    m_client->setObjectName(objectName() + QStringLiteral(".client"));
    m_client->setAutoFillBackground(true);
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, toColor(layout.background));
    m_client->setPalette(palette);
    m_client->setMinimumSize(1, 1);
    setCentralWidget(m_client);
    resize(m_designSize);
    // Keys and clicks go to the control under the focus or the pointer, not to the window.
    qApp->installEventFilter(this);
}

QWidget* DesignWindow::create(const ControlSpec& row)
{
    ControlSpec design = row;
    if (!design.fontFamily) {
        design.fontFamily = m_captionFont;
        design.fallbackFamily = m_captionStandIn;
    }
    QWidget* w = nullptr;
    switch (design.kind) {
    case ControlKind::Button: {
        auto* button = new FaceButton(design, m_client);
        button->setGeometry(design.box.pixels());
        m_buttons.append(button);
        w = button;
        break;
    }
    case ControlKind::Label:
        w = new DesignLabel(design, m_client);
        break;
    case ControlKind::Picture:
        w = new PictureBox(design, m_client);
        break;
    case ControlKind::Shape:
        w = new ShapeBox(design, m_client);
        break;
    }
    w->setObjectName(design.objectName());
    w->setEnabled(design.enabled);
    w->setVisible(design.visible);
    m_controls.insert(w->objectName(), w);
    return w;
}

void DesignWindow::addControls(std::span<const ControlSpec> topFirst)
{
    // A child created later lies above the ones before it, so build from the bottom up.
    for (const ControlSpec& design : std::views::reverse(topFirst))
        create(design);
    restack();
}

DesignToolBar* DesignWindow::addDesignToolBar(const ToolBarSpec& layout)
{
    m_toolBar = new DesignToolBar(layout, m_client);
    m_controls.insert(m_toolBar->objectName(), m_toolBar);
    restack();
    return m_toolBar;
}

void DesignWindow::restack()
{
    for (QWidget* button : std::as_const(m_buttons))
        button->raise();
    if (m_toolBar)
        m_toolBar->raise();
}

void DesignWindow::setTabOrder(std::span<const char* const> names)
{
    QWidget* previous = nullptr;
    for (const char* name : names) {
        QWidget* w = control(QString::fromUtf8(name));
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void DesignWindow::showAsDesigned()
{
    QSize size = m_designSize;
    if (const QWidget* menu = menuWidget())
        size.rheight() += menu->sizeHint().height();
    resize(size);
    if (const QScreen* screen = this->screen()) {
        QRect area(QPoint(0, 0), size);
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    showMaximized();
    // A window manager hands the focus to a new window; without one nobody does, and the
    // keys would go on to the screen that has just closed.
    activateWindow();
    // The window system takes a while to map a new window and ask for its first paint: the
    // visible labels lay out their text meanwhile instead of in that paint.
    for (DesignLabel* label : m_client->findChildren<DesignLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisible())
            label->layOutCaption();
}

void DesignWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closedByFrame();
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* event)
{
    bool key = false;
    switch (event->type()) {
    // A key the window takes as a shortcut, such as an arrow, reaches the focused control
    // only as a shortcut override.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        key = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        break;
    default:
        return false;
    }
    if (key != m_keyboardInUse && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        m_keyboardInUse = key;
        // The style draws its own focus marks after a Tab until the focus moves by other means;
        // a mouse press ends them as it ends the ring.
        if (!key)
            setAttribute(Qt::WA_KeyboardFocusChange, false);
        if (QWidget* focus = focusWidget())
            focus->update();
    }
    return false;
}
