// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/endsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};
// [0] is written by the handler, [1] read by the event loop.
int g_sockets[2] = {-1, -1};

// Saves and restores errno so that the write cannot change the errno seen by the code the signal
// interrupted.
void onSignal(int signal)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // Async-signal-safe; a full socket already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals(QObject* parent)
    : QObject(parent)
{
    // The handler can only reach the one global pair, so a second live instance is refused.
    if (g_sockets[0] >= 0)
        qFatal("EndSignals: one at a time");
    // The socket is non-blocking, so the handler's write never blocks and the read loop stops once
    // the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_sockets) != 0)
        qFatal("EndSignals: no socket pair");
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls cut short by these signals resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

// Default handlers come back before the sockets close, so a late signal never writes to a closed
// descriptor.
EndSignals::~EndSignals()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    delete m_notifier;
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    // Resetting to -1 lets a later instance start.
    g_sockets[0] = g_sockets[1] = -1;
}

void EndSignals::readSignal()
{
    unsigned char byte = 0;
    // Drains every queued byte, so two signals that arrive before one activation emit received
    // twice.
    while (::read(g_sockets[1], &byte, 1) == 1)
        emit received(byte);
}
