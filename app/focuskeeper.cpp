// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/focuskeeper.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// After a window is taken out of a frame or into one, the focus is looked at every half second,
// for ten seconds at most, while no window has it: a new window manager takes a moment to start
// and to take the windows in.
constexpr int kLookEveryMs = 500;
constexpr int kLooks = 20;

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

FocusKeeper::FocusKeeper(QObject* parent)
    : QObject(parent)
{
    if (!x11Connection())
        return;
    m_look = new QTimer(this);
    m_look->setSingleShot(true);
    m_look->setInterval(kLookEveryMs);
    connect(m_look, &QTimer::timeout, this, &FocusKeeper::look);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (window)
            m_window = window;
    });
    qGuiApp->installNativeEventFilter(this);
}

FocusKeeper::~FocusKeeper()
{
    if (m_look)
        qGuiApp->removeNativeEventFilter(this);
}

// A window manager that starts or ends moves each window in or out of its frame.
bool FocusKeeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType == "xcb_generic_event_t"
        && (static_cast<xcb_generic_event_t*>(message)->response_type & 0x7F) == XCB_REPARENT_NOTIFY) {
        m_looks = 0;
        m_look->start();
    }
    return false;
}

void FocusKeeper::look()
{
    // A window has the focus (a screen just opened, as a rule): nothing to give back.
    if (!m_window || !m_window->isVisible() || (m_window->windowStates() & Qt::WindowMinimized)
        || !noWindowHasTheFocus())
        return;
    m_window->requestActivate();
    // Until a window manager is there to give it, the request may go unheard.
    if (++m_looks < kLooks)
        m_look->start();
}

bool FocusKeeper::noWindowHasTheFocus() const
{
    xcb_connection_t* connection = x11Connection();
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool none = reply && (reply->focus == XCB_NONE || reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT);
    std::free(reply);
    return none;
}
