// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaObject>
#include <QObject>
#include <QTimer>

// Drives the game screen's own timers, found by their object names, one tick at a time.
namespace timertick {

inline constexpr const char* kItemText = "Timer1";    // hides the item's text
inline constexpr const char* kPraise = "Timer2";      // hides the praise
inline constexpr const char* kCountdown = "Timer3";
inline constexpr const char* kPointerRest = "voiceRestTimer";   // a button's name said after the pointer rests
inline constexpr const char* kGuidance = "voiceGuidanceTimer";   // what to do next, said after a silence

inline QTimer* timer(const QObject& screen, const char* name)
{
    auto* found = screen.findChild<QTimer*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("no timer named %s", name);
    return found;
}

// One tick of a running timer, as the end of its interval gives it; a stopped timer gives
// none. Returns whether there was a tick.
inline bool tick(QTimer* timer)
{
    if (!timer->isActive())
        return false;
    QMetaObject::invokeMethod(timer, "timeout");
    return true;
}

inline bool tick(const QObject& screen, const char* name) { return tick(timer(screen, name)); }

} // namespace timertick
