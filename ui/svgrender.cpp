// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/svgrender.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

QImage renderSvg(const QString& file, QSize deviceSize)
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

QImage pngDrawnAtBuild(const QString& resource, QSize deviceSize)
{
    if (!resource.startsWith(u":/") || !resource.endsWith(u".svg"))
        return {};
    const QString png = QStringLiteral(":/png/") + resource.sliced(2).chopped(4) + QStringLiteral(".png");
    if (!QFile::exists(png))
        return {};
    // The format is known: Qt need not load its image format plugins to guess it.
    QImageReader reader(png, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.size() == deviceSize ? reader.read() : QImage();
}
