// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shapebox.h"

#include <QPainter>
#include <QPainterPath>

// The design's back and fore become the fill and border, kTransparent becoming a transparent
// colour; with no role given, a screen reader is told it is a panel.
ShapeBox::ShapeBox(const ControlSpec& design, QWidget* parent)
    : QWidget(parent)
    , m_fill(toColor(design.back))
    , m_border(toColor(design.fore))
    , m_box(design.box)
    , m_borderPx(design.borderPx)
    , m_rounded(design.rounded)
    , m_role(design.role == QAccessible::NoRole ? QAccessible::Pane : design.role)
{
    setGeometry(design.box.pixels());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeBox::setZoom(double zoom)
{
    m_zoom = zoom;
    setGeometry(zoomedBox(m_box, zoom));
    update();
}

void ShapeBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF outer = rect();
    const int border = borderWidth();
    if (!m_rounded) {
        // The whole box takes the border colour and the fill is laid over all but a band `border`
        // wide, so the band left is the border; a border of 0 leaves the fill alone.
        p.fillRect(rect(), m_border);
        p.fillRect(rect().adjusted(border, border, -border, -border), m_fill);
        return;
    }
    // Corner radius grows with the shorter side, as rounded rectangles usually do.
    const qreal radius = std::min(outer.width(), outer.height()) / 6.0;
    // Smooths the curved corners.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath edge;
    edge.addRoundedRect(outer, radius, radius);
    p.fillPath(edge, m_border);
    const qreal b = border;
    QPainterPath fill;
    // The inner radius shrinks by the border so the ring keeps one width around the corners: a
    // 60×30 box has radius 5, and a border of 2 gives an inner radius of 3; a border of 6 or more
    // clamps it to 0, square inner corners.
    fill.addRoundedRect(outer.adjusted(b, b, -b, -b), std::max(radius - b, 0.0), std::max(radius - b, 0.0));
    p.fillPath(fill, m_fill);
}
