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
    // Every picture is compiled in and named by a table: one that cannot be drawn is a mistake
    // in a table or in the artwork.
    if (!renderer.isValid())
        qFatal("The picture %s cannot be drawn: there is no such SVG, or it is broken", qPrintable(file));
    QPainter painter(&image);
    renderer.render(&painter);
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
