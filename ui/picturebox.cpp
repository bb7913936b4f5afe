// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picturebox.h"

#include "ui/bevel.h"
#include "ui/svgpixmap.h"

#include <QPainter>

// A design without a picture leaves m_picture empty, so only the bevel, if any, is painted; with
// no role given, a screen reader is told the box is a graphic.
PictureBox::PictureBox(const ControlSpec& design, QWidget* parent)
    : QWidget(parent)
    , m_picture(design.picture ? QString::fromUtf8(design.picture) : QString())
    , m_box(design.box)
    , m_sunken(design.sunken)
    , m_role(design.role == QAccessible::NoRole ? QAccessible::Graphic : design.role)
{
    // Placed at zoom 1 until setZoom() moves it; mouse events pass through to the widget beneath,
    // and it never takes focus.
    setGeometry(design.box.pixels());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (design.tooltip)
        setAccessibleName(QString::fromUtf8(design.tooltip));
}

void PictureBox::setZoom(double zoom)
{
    m_zoom = zoom;
    setGeometry(zoomedBox(m_box, zoom));
    update();
}

// The bevel's lines thicken with the zoom, so the picture's inset does too: at zoom 2 each line is
// 2 pixels, and the inset is twice its design width.
int PictureBox::inset() const { return m_sunken ? kBevelWidth * zoomedLine(1, m_zoom) : 0; }

QRect PictureBox::pictureRect() const
{
    const int in = inset();
    return rect().adjusted(in, in, -in, -in);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_picture.isEmpty()) {
        // Drawn at exactly the size left inside the bevel, never stretched; svgPixmap() keeps each
        // size and pixel ratio, so repaints at one zoom do not draw the SVG again.
        const QRect target = pictureRect();
        p.drawPixmap(target.topLeft(), svgPixmap(m_picture, target.size(), devicePixelRatioF()));
    }
    if (m_sunken)
        drawSunkenBevel(p, rect(), zoomedLine(1, m_zoom));
}
