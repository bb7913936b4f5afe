// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamescreen.h"
#include "gamescreenprobe.h"
#include "timertick.h"
#include "ui/designlabel.h"
#include "ui/designtoolbar.h"

#include <QAbstractButton>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

// Helpers shared by the tests that drive a real game screen.
namespace fixture {

inline QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// Fails the running test on any warning the program prints. The offscreen platform's own
// notes on what it cannot do for a window manager (size hints, raise, keyboard grabs) are
// no messages of ours.
inline void failOnAnyWarning()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support ).*")));
}

inline QWidget* widget(const DesignWindow& w, const QString& name)
{
    QWidget* found = w.control(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

inline QAbstractButton* button(const DesignWindow& w, const QString& name)
{
    auto* b = qobject_cast<QAbstractButton*>(widget(w, name));
    if (!b)
        qFatal("%s is no button", qPrintable(name));
    return b;
}

inline DesignLabel* label(const DesignWindow& w, const QString& name)
{
    auto* l = qobject_cast<DesignLabel*>(widget(w, name));
    if (!l)
        qFatal("%s is no label", qPrintable(name));
    return l;
}

// Visible to the child: shown itself, and its window too.
inline bool shown(const DesignWindow& w, const QString& name) { return widget(w, name)->isVisibleTo(&w); }

// A real left click in the middle of a control, as the mouse would give it.
inline void click(const DesignWindow& w, const QString& name)
{
    QTest::mouseClick(widget(w, name), Qt::LeftButton);
}

inline void clickToolBar(const GameScreen& w, int position)
{
    QTest::mouseClick(w.toolBar()->buttonAt(position), Qt::LeftButton);
}

// The names of the controls of a family that are visible, e.g. "Image1(37)".
inline QStringList visibleMembers(const DesignWindow& w, const QString& family, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1(%2)").arg(family).arg(i);
        if (shown(w, name))
            names << name;
    }
    return names;
}

// Grabs the client area, where every place of the layout is measured from.
inline QImage grabClient(const DesignWindow& w)
{
    return w.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

inline int countColour(const QImage& image, const QRect& area, QRgb rgb)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += rgbAt(image, x, y) == rgb;
    return n;
}

// Runs the countdown to its time-out, one tick at a time.
inline void runOutOfTime(GameScreen& w)
{
    while (timertick::tick(w, timertick::kCountdown)) {
    }
}

} // namespace fixture
