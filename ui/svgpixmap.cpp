// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/svgpixmap.h"

#include "ui/svgrender.h"

#include <QCoreApplication>
#include <QImage>

#include <utility>

namespace {

// The look of a disabled picture: grey, lighter, same transparency.
QImage greyedOut(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int g = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return image;
}

QImage drawn(const QString& resource, QSize deviceSize)
{
    QImage image = pngDrawnAtBuild(resource, deviceSize);
    return image.isNull() ? renderSvg(resource, deviceSize) : image;
}

} // namespace

QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr, bool greyed)
{
    return PictureCache::instance().picture(resource, size, dpr, greyed);
}

PictureCache::PictureCache(QObject* application)
    : QObject(application)
{
}

PictureCache& PictureCache::instance()
{
    QCoreApplication* application = QCoreApplication::instance();
    Q_ASSERT_X(application, "PictureCache", "pictures need the application object");
    auto* cache = application->findChild<PictureCache*>(QString(), Qt::FindDirectChildrenOnly);
    return cache ? *cache : *new PictureCache(application);
}

QPixmap PictureCache::picture(const QString& resource, QSize size, qreal dpr, bool greyed)
{
    const Key key{resource, size, qRound(dpr * 1000), greyed};
    if (auto it = m_pictures.constFind(key); it != m_pictures.constEnd())
        return *it;

    // The greyed look is made from the picture itself, drawn once.
    const QSize deviceSize(qRound(size.width() * dpr), qRound(size.height() * dpr));
    QImage image = greyed ? greyedOut(picture(resource, size, dpr, false).toImage()) : drawn(resource, deviceSize);
    // Handed over, not shared: a shared image would be copied whole on its way into the pixmap.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    m_pictures.insert(key, pixmap);
    return pixmap;
}
