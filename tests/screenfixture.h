// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <memory>

// Helpers shared by the tests of the index and friends screens.
namespace screenfixture {

// Larger than the 792 x 554 design area, so the background shows right of and below it.
inline constexpr QSize kLargeWindow(1100, 800);

// Shows the screen at kLargeWindow, active, as a child would see it.
template <class Screen> std::unique_ptr<Screen> shownScreen()
{
    auto w = std::make_unique<Screen>();
    w->resize(kLargeWindow);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("%s did not become active", qPrintable(w->objectName()));
    return w;
}

// With MRTUMBO_GRAB_DIR set, keeps a grab for looking at.
inline void keepGrab(const QPixmap& grab, const char* file)
{
    const QString dir = qEnvironmentVariable("MRTUMBO_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    grab.save(QDir(dir).filePath(QString::fromUtf8(file)));
}

// A grab as plain RGB pixels at one device pixel per pixel.
inline QImage asImage(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

inline QImage grabImage(QWidget& w) { return asImage(w.grab()); }

} // namespace screenfixture
