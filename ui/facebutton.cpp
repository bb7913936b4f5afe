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

FaceButton::FaceButton(const ControlSpec& design, QWidget* parent)
    : QPushButton(QString::fromUtf8(design.caption), parent)
    , m_face(toColor(design.back))
    , m_picture(design.picture ? QString::fromUtf8(design.picture) : QString())
    , m_pictureSize(design.pictureWidth, design.pictureHeight)
{
    setFont(design.font());
    if (design.tooltip)
        setToolTip(QString::fromUtf8(design.tooltip));
    if (!m_picture.isEmpty())
        setAccessibleName(toolTip().isEmpty() ? QString::fromUtf8(design.name) : toolTip());
    setFocusPolicy(Qt::TabFocus);
}

bool FaceButton::event(QEvent* event)
{
    return sendReturnAsSpace(this, event) || QPushButton::event(event);
}

void FaceButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_face);
    if (isDown()) {
        drawSunkenBevel(p, r);
    } else {
        drawRaisedBevel(p, r);
    }
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);

    if (!m_picture.isEmpty()) {
        const QPixmap pm = svgPixmap(m_picture, m_pictureSize, devicePixelRatioF(), !isEnabled());
        const QRect target(QPoint(0, 0), m_pictureSize);
        p.drawPixmap(target.translated(r.center() - target.center() + shift), pm);
    }
    if (!text().isEmpty()) {
        p.setFont(withInstalledFamily(font()));
        p.setPen(isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
        p.drawText(r.translated(shift), Qt::AlignCenter, text());
    }
    if (hasFocus() && keyboardFocusShown(this)) {
        drawFocusRing(p, r.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth));
    } else if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
}
