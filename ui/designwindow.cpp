// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/designwindow.h"

#include "ui/accessibletext.h"
#include "ui/designaccessible.h"
#include "ui/designlabel.h"
#include "ui/designtoolbar.h"
#include "ui/designtoolbutton.h"
#include "ui/facebutton.h"
#include "ui/picturebox.h"
#include "ui/shapebox.h"
#include "ui/svgicon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <ranges>

DesignWindow::DesignWindow(const WindowSpec& layout, QWidget* parent)
    // Asked with a maximize button until the window is first shown: a window manager that reads
    // the hints as what the window may do (xfwm4) would not maximize it otherwise.
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
    , m_client(new QWidget(this))
    , m_designSize(layout.design.pixels().size())
    , m_captionFont(layout.captionFont)
    , m_captionStandIn(layout.captionStandIn)
{
    installDesignAccessibility();
    setObjectName(QString::fromUtf8(layout.name));
    setWindowTitle(QString::fromUtf8(layout.caption));
    // A screen reader reads the title as the window's name: in its own words where they differ.
    if (const QString name = screenReaderText(windowTitle()); name != windowTitle())
        setAccessibleName(name);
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

    // Ctrl + plus also without Shift, where plus is the shifted key of "=", and on the keypad.
    QList<QKeySequence> zoomInKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    if (!zoomInKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)))
        zoomInKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    auto* zoomIn = new QShortcut(this);
    zoomIn->setKeys(zoomInKeys);
    connect(zoomIn, &QShortcut::activated, this,
            [this] { chooseZoom({.factor = std::min(zoomedIn(m_zoom), largestZoom())}); });
    auto* zoomOut = new QShortcut(QKeySequence::ZoomOut, this);
    connect(zoomOut, &QShortcut::activated, this, [this] { chooseZoom({.factor = zoomedOut(m_zoom)}); });
    auto* designSize = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    connect(designSize, &QShortcut::activated, this, [this] { chooseZoom({}); });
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
    auto* zoomable = dynamic_cast<Zoomable*>(w);
    m_zoomables.append(zoomable);
    if (m_zoom != 1)
        zoomable->setZoom(m_zoom);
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
    m_zoomables.append(m_toolBar);
    if (m_zoom != 1)
        m_toolBar->setZoom(m_zoom);
    m_controls.insert(m_toolBar->objectName(), m_toolBar);
    restack();
    return m_toolBar;
}

DesignToolButton* DesignWindow::addTrailingButton(const QString& name)
{
    auto* button = new DesignToolButton;
    button->setObjectName(name);
    if (m_toolBar) {
        m_toolBar->addTrailingButton(button);
    } else if (auto* bar = qobject_cast<QMenuBar*>(menuWidget())) {
        // The window's own child, not the menu bar's corner widget: a screen reader sees no
        // corner widget of a menu bar.
        const int side = bar->actions().isEmpty() ? 16 : bar->actionGeometry(bar->actions().constFirst()).height();
        button->setParent(this);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(16, 16));
        button->setFixedSize(side, side);
        m_onMenuBar = button;
        placeOnMenuBar();
    } else {
        qFatal("Screen %s has no toolbar or menu bar for the button %s", qPrintable(objectName()), qPrintable(name));
    }
    return button;
}

void DesignWindow::placeOnMenuBar()
{
    const QRect bar = menuWidget()->geometry();
    m_onMenuBar->move(bar.right() + 1 - m_onMenuBar->width(), bar.top() + (bar.height() - m_onMenuBar->height()) / 2);
    m_onMenuBar->raise();
}

void DesignWindow::restack()
{
    for (QWidget* button : std::as_const(m_buttons))
        button->raise();
    if (m_toolBar)
        m_toolBar->raise();
}

QWidget* DesignWindow::control(const QString& name) const
{
    QWidget* found = m_controls.value(name);
    if (!found)
        qFatal("Screen %s has no control named \"%s\"", qPrintable(objectName()), qPrintable(name));
    return found;
}

void DesignWindow::wrongClass(const QString& name, const char* className) const
{
    qFatal("Screen %s: control \"%s\" is no %s", qPrintable(objectName()), qPrintable(name), className);
}

void DesignWindow::setTabOrder(std::span<const char* const> names)
{
    QWidget* previous = nullptr;
    for (const char* name : names) {
        QWidget* w = control(QString::fromUtf8(name));
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void DesignWindow::setZoomChoice(ZoomChoice choice)
{
    m_zoomChoice = choice;
    updateZoom();
}

void DesignWindow::chooseZoom(ZoomChoice choice)
{
    setZoomChoice(choice);
    emit zoomChosen(choice);
}

// The room the design has: once the window manager has shown the window maximized or full
// screen, its client area; until then, or where it is not maximized, the screen's available area less the window's
// frame and menu bar.
double DesignWindow::largestZoom() const
{
    QSize room;
    if ((isMaximized() || isFullScreen()) && windowHandle() && windowHandle()->isExposed()) {
        room = m_client->size();
    } else if (const QScreen* screen = this->screen()) {
        room = screen->availableGeometry().size() - (frameGeometry().size() - geometry().size());
        if (const QWidget* menu = menuWidget())
            room.rheight() -= menu->sizeHint().height();
    } else {
        return kLargestZoom;
    }
    return zoomToFit(m_designSize, room);
}

QSize DesignWindow::restoredSize() const
{
    QSize size = zoomedBox({0, 0, m_designSize.width() * kTwipsPerPixel, m_designSize.height() * kTwipsPerPixel}, m_zoom)
                     .size();
    if (const QWidget* menu = menuWidget())
        size.rheight() += menu->sizeHint().height();
    return size;
}

void DesignWindow::updateZoom()
{
    const double zoom = zoomFor(m_zoomChoice, largestZoom());
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    for (Zoomable* control : std::as_const(m_zoomables))
        control->setZoom(zoom);
    // A window not maximized holds the design as it grows and shrinks. Once it exists, after
    // the event that changed the zoom: a window being shown has sent its size to its layout.
    if (!testAttribute(Qt::WA_WState_Created))
        holdTheDesign();
    else
        QMetaObject::invokeMethod(this, &DesignWindow::holdTheDesign, Qt::QueuedConnection);
}

void DesignWindow::holdTheDesign()
{
    if (!isMaximized() && !isFullScreen())
        resize(restoredSize());
}

void DesignWindow::followScreen(QScreen* screen)
{
    disconnect(m_screenRoom);
    if (screen)
        m_screenRoom = connect(screen, &QScreen::availableGeometryChanged, this, &DesignWindow::updateZoom);
    updateZoom();
}

void DesignWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_screenRoom) {
        // A button that shows only a picture has a name for a screen reader from its tooltip or
        // from the screen's accessible texts; without one a screen reader would read nothing.
        for (const QWidget* button : std::as_const(m_buttons)) {
            if (static_cast<const FaceButton*>(button)->text().isEmpty() && button->accessibleName().isEmpty())
                qFatal("Screen %s: the button \"%s\" shows only a picture and has no name", qPrintable(objectName()),
                       qPrintable(button->objectName()));
        }
        connect(windowHandle(), &QWindow::screenChanged, this, &DesignWindow::followScreen);
        followScreen(windowHandle()->screen());
    }
}

void DesignWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    updateZoom();
}

void DesignWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        updateZoom();
}

void DesignWindow::showAsDesigned(Cover cover)
{
    updateZoom();
    const QSize size = restoredSize();
    resize(size);
    if (const QScreen* screen = this->screen()) {
        QRect area(QPoint(0, 0), size);
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    if (cover == Cover::WholeScreen)
        showFullScreen();
    else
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

// Once the window manager has placed the window, maximized, the maximize button goes: window
// managers that honour the hints take it away from the title bar and leave the window as it is.
void DesignWindow::dropMaximizeButton()
{
    const Qt::WindowFlags flags = windowFlags() & ~Qt::WindowMaximizeButtonHint;
    overrideWindowFlags(flags);
    windowHandle()->setFlags(flags);
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_onMenuBar && watched == menuWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeOnMenuBar();
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()
        && (windowFlags() & Qt::WindowMaximizeButtonHint))
        dropMaximizeButton();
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
