// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/twips.h"
#include "ui/zoomchoice.h"

#include <QFont>
#include <QRect>
#include <QSize>

// A screen is drawn at a zoom factor of its design's own size: 1 is the design, and every
// place, size, font, border and picture scales together.

// The zoom a screen is drawn at for a choice, where `largest` is the largest zoom at which the
// design fits the room the screen has: the choice within the factors a user can ask for, and
// never larger than what fits, so nothing is ever off-screen.
double zoomFor(ZoomChoice choice, double largest);

// The largest zoom at which a design of `design` pixels fits `room` pixels, keeping its
// proportions.
double zoomToFit(QSize design, QSize room);

// One step larger or smaller than `current`, as Ctrl + plus and Ctrl + minus go.
double zoomedIn(double current);
double zoomedOut(double current);

// A box of a layout at a zoom, in pixels. Its edges are rounded, not its size, so that boxes
// that meet at the design's size meet at every zoom; at zoom 1 it is box.pixels().
QRect zoomedBox(const TwipRect& box, double zoom);

// A size in pixels of the design at a zoom.
QSize zoomedSize(QSize pixels, double zoom);

// A font of the design at a zoom.
QFont zoomedFont(QFont font, double zoom);

// The width of a line or border of the design at a zoom: never thinner than one pixel.
int zoomedLine(int pixels, double zoom);

// A control that draws itself at its window's zoom: it takes its place and size from its box
// in the layout, and draws its fonts, borders and pictures to match.
class Zoomable {
public:
    virtual void setZoom(double zoom) = 0;

protected:
    ~Zoomable() = default;
};
