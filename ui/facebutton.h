// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layoutrow.h"
#include "ui/zoom.h"

#include <QPushButton>

// A button whose face is painted flat in its own colour inside a raised bevel, with a
// centred caption and a centred picture that is greyed while the button is disabled.
class FaceButton : public QPushButton, public Zoomable {
    Q_OBJECT
public:
    explicit FaceButton(const ControlSpec& design, QWidget* parent = nullptr);

    QColor faceColor() const { return m_face; }
    // The font the caption is set in, at the design's size (see withInstalledFamily() and
    // fittedStandIn()).
    QFont captionFont() const;

    void setZoom(double zoom) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_face;
    QString m_picture;
    QSize m_pictureSize;   // at the design's size
    TwipRect m_box;
    double m_zoom = 1;
};
