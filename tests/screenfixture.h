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

// Whether `shot` shows `picture` somewhere, every opaque pixel of it as it is.
inline bool showsPicture(const QImage& shot, const QPixmap& picture)
{
    if (picture.isNull())
        qFatal("no picture to look for");
    const QImage p = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int top = 0; top + p.height() <= shot.height(); ++top) {
        for (int left = 0; left + p.width() <= shot.width(); ++left) {
            bool same = true;
            for (int y = 0; y < p.height() && same; ++y)
                for (int x = 0; x < p.width() && same; ++x)
                    same = qAlpha(p.pixel(x, y)) < 255 || (shot.pixel(left + x, top + y) & 0xFFFFFF) == (p.pixel(x, y) & 0xFFFFFF);
            if (same)
                return true;
        }
    }
    return false;
}

} // namespace screenfixture
