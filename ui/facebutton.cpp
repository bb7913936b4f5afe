// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/facebutton.h"

#include "ui/bevel.h"
#include "ui/buttonkeys.h"
#include "ui/focusring.h"
#include "ui/fontstandin.h"
#include "ui/svgpixmap.h"

#include <QPainter>

// Keeps the design box in m_box so that each zoom places the button from the design's twips, not
// from its current, already rounded geometry.
FaceButton::FaceButton(const ControlSpec& design, QWidget* parent)
    : QPushButton(QString::fromUtf8(design.caption), parent)
    , m_face(toColor(design.back))
    , m_picture(design.picture ? QString::fromUtf8(design.picture) : QString())
    , m_pictureSize(design.pictureWidth, design.pictureHeight)
    , m_box(design.box)
{
    setGeometry(design.box.pixels());
    setFont(design.font());
    if (design.tooltip)
        setToolTip(QString::fromUtf8(design.tooltip));
    // A picture's tooltip names the button; one without gets its name from the screen's
    // accessible texts (DesignWindow checks it has one).
    if (!m_picture.isEmpty() && !toolTip().isEmpty())
        setAccessibleName(toolTip());
    // Tab alone gives it the focus; a click presses it but does not take the focus.
    setFocusPolicy(Qt::TabFocus);
}

void FaceButton::setZoom(double zoom)
{
    m_zoom = zoom;
    setGeometry(zoomedBox(m_box, zoom));
    update();
}

bool FaceButton::event(QEvent* event)
{
    // A key that sendReturnAsSpace handles never reaches QPushButton.
    return sendReturnAsSpace(this, event) || QPushButton::event(event);
}

QFont FaceButton::captionFont() const
{
    // The room inside the bevel at the design's size, not the zoomed one, because paintEvent draws
    // the caption through a painter scaled by m_zoom.
    const QSize inside = m_box.pixels().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth).size();
    return fittedStandIn(withInstalledFamily(font()), text(), inside, TextAlign::Centre, true);
}

void FaceButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const int line = zoomedLine(1, m_zoom);
    p.fillRect(r, m_face);
    if (isDown()) {
        drawSunkenBevel(p, r, line);
    } else {
        drawRaisedBevel(p, r, line);
    }
    // A pressed button moves its picture and caption one zoomed line right and down, so it looks
    // pushed in.
    const QPoint shift = isDown() ? QPoint(line, line) : QPoint(0, 0);

    if (!m_picture.isEmpty()) {
        const QSize size = zoomedSize(m_pictureSize, m_zoom);
        const QPixmap pm = svgPixmap(m_picture, size, devicePixelRatioF(), !isEnabled());
        const QRect target(QPoint(0, 0), size);
        p.drawPixmap(target.translated(r.center() - target.center() + shift), pm);
    }
    if (!text().isEmpty()) {
        // The caption is set at the design's size and drawn scaled, as the labels' are.
        p.save();
        p.translate(shift);
        p.scale(m_zoom, m_zoom);
        p.setFont(captionFont());
        p.setPen(isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
        // The box is divided by m_zoom so that, once scaled, it covers the whole widget: a button
        // 150 pixels wide at zoom 1.5 lays its caption out in 100.
        p.drawText(QRectF(0, 0, r.width() / m_zoom, r.height() / m_zoom), Qt::AlignCenter, text());
        p.restore();
    }
    if (hasFocus() && keyboardFocusShown(this)) {
        const int bevel = kBevelWidth * line;
        drawFocusRing(p, r.adjusted(bevel, bevel, -bevel, -bevel));
    } else if (hasFocus()) {
        QPen pen(Qt::black, line, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const int in = zoomedLine(4, m_zoom);
        p.drawRect(r.adjusted(in, in, -in - line, -in - line));
    }
}
