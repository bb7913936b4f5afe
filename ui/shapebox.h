// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layoutrow.h"
#include "ui/zoom.h"

#include <QWidget>

// A filled rectangle, square or rounded, with its border drawn inside its bounds.
class ShapeBox : public QWidget, public Zoomable {
    Q_OBJECT
public:
    explicit ShapeBox(const ControlSpec& design, QWidget* parent = nullptr);

    QColor fillColor() const { return m_fill; }
    QColor borderColor() const { return m_border; }
    int borderWidth() const { return zoomedLine(m_borderPx, m_zoom); }
    bool isRounded() const { return m_rounded; }
    QAccessible::Role accessibleRole() const { return m_role; }

    void setZoom(double zoom) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_border;
    TwipRect m_box;
    int m_borderPx;   // at the design's size
    bool m_rounded;
    QAccessible::Role m_role;
    double m_zoom = 1;
};
