#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

// For bench/run only: with MRTUMBO_BENCH_FIRST_FRAME set, a program prints the monotonic
// clock in nanoseconds once its first frame is painted and flushed, and ends at once with
// status 0. Header-only, so that the minimal yardstick program can use it unchanged.
class FirstFrameProbe : public QObject {
public:
    using QObject::QObject;

    static void installIfAsked(QCoreApplication& app)
    {
        if (qEnvironmentVariableIsSet("MRTUMBO_BENCH_FIRST_FRAME"))
            app.installEventFilter(new FirstFrameProbe(&app));
    }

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
    bool m_seen = false;
};
