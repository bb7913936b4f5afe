// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

// One drawing of an icon: an SVG resource drawn for a size in device-independent pixels.
struct SvgIconImage {
    QString resource;
    QSize size;
};

// An icon drawn from its SVG images only when a size of it is first asked for, each drawing
// then kept (svgPixmap()). Asked for a size, it draws the smallest of its images made for at
// least that size (else the largest) at exactly that size, crisp at the device pixel ratio
// asked for.
QIcon svgIcon(QList<SvgIconImage> images);
