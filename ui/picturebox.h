// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layoutrow.h"
#include "ui/zoom.h"

#include <QWidget>

// A picture at its own size, never stretched, optionally inside a sunken 2-pixel border; at
// another zoom, drawn again from its SVG at that zoom's size.
class PictureBox : public QWidget, public Zoomable {
    Q_OBJECT
public:
    explicit PictureBox(const ControlSpec& design, QWidget* parent = nullptr);

    QString picture() const { return m_picture; }
    QAccessible::Role accessibleRole() const { return m_role; }
    QRect pictureRect() const;

    void setZoom(double zoom) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int inset() const;

    QString m_picture;
    TwipRect m_box;
    bool m_sunken;
    QAccessible::Role m_role;
    double m_zoom = 1;
};
