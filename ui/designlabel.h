// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layoutrow.h"
#include "ui/zoom.h"

#include <QWidget>

#include <memory>

class QTextLayout;

// A label drawn on the window's surface: opaque or transparent, optionally in a sunken
// border, its caption broken at spaces from the top of the box and cut off below it.
// A fitted label keeps its top-left corner and takes the size of its caption instead, or
// its design size while it has none. At another zoom the caption keeps the design's lines:
// it is laid out at the design's size and drawn scaled.
class DesignLabel : public QWidget, public Zoomable {
    Q_OBJECT
public:
    explicit DesignLabel(const ControlSpec& design, QWidget* parent = nullptr);
    ~DesignLabel() override;

    QString text() const { return m_caption; }
    void setText(const QString& caption);

    QColor backgroundColor() const { return m_back; }
    QColor textColor() const { return m_fore; }
    TextAlign alignment() const { return m_align; }
    bool isFitted() const { return m_fitted; }
    QAccessible::Role accessibleRole() const { return m_role; }

    // Lays the caption out now instead of at the next paint; does nothing if it already is.
    void layOutCaption();
    bool isCaptionLaidOut() const { return m_layout != nullptr; }

    // The font the caption is laid out in, at the design's size: font(), or where its family
    // is not installed, the stand-in the layout names for it (the one Qt would substitute,
    // reached directly), or, where none is, the plain sans at a size at which the caption fits.
    QFont drawingFont() const;
    // Where the caption is laid out, at the design's size: inside the border.
    QRect captionBox() const;

    void setZoom(double zoom) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int inset() const;
    void fitToCaption();
    void place();

    QString m_caption;
    QColor m_back;
    QColor m_fore;
    TextAlign m_align;
    bool m_sunken;
    bool m_fitted;
    QAccessible::Role m_role;
    TwipRect m_box;
    QSize m_size;   // at the design's size: the box's, or a fitted label's own
    double m_zoom = 1;
    bool m_captionSet = false;
    std::unique_ptr<QTextLayout> m_layout;   // made at the first paint after a new caption
};
