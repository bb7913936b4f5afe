// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Draws an SVG file or resource into a transparent image of the given size in device pixels
// (premultiplied ARGB32).
QImage renderSvg(const QString& file, QSize deviceSize);

// A picture that takes long to draw is drawn from its SVG when the program is built, at the
// size the SVG gives itself (the size a screen of pixel ratio 1 shows it at), and compiled
// in as a PNG under ":/png/": ":/index/mr_tumbo.svg" as ":/png/index/mr_tumbo.png".
// That picture if the build drew one for this resource at this device size; a null image
// otherwise.
QImage pngDrawnAtBuild(const QString& resource, QSize deviceSize);
