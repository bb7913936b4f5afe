#pragma once

#include <QPixmap>
#include <QString>

// Renders an SVG resource at a size in device-independent pixels, crisp at the given
// device pixel ratio. Each (picture, size, ratio, greyed) is rendered once and kept.
QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr, bool greyed = false);
