// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

// For the start bench: once the program's first frame has been painted and flushed (its first
// paint event, then the event loop's next turn), prints the monotonic clock in nanoseconds and
// ends the program at once with status 0.
class FirstFrameProbe : public QObject {
public:
    static void install(QCoreApplication& app) { app.installEventFilter(new FirstFrameProbe(&app)); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !std::exchange(m_seen, true))
            QTimer::singleShot(0, this, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                std::_Exit(0);
            });
        return false;
    }

private:
    using QObject::QObject;
    bool m_seen = false;
};
