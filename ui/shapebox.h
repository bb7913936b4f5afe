// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layoutrow.h"

#include <QWidget>

// A filled rectangle, square or rounded, with its border drawn inside its bounds.
class ShapeBox : public QWidget {
    Q_OBJECT
public:
    explicit ShapeBox(const ControlSpec& design, QWidget* parent = nullptr);

    QColor fillColor() const { return m_fill; }
    QColor borderColor() const { return m_border; }
    int borderWidth() const { return m_borderPx; }
    bool isRounded() const { return m_rounded; }
    QAccessible::Role accessibleRole() const { return m_role; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_border;
    int m_borderPx;
    bool m_rounded;
    QAccessible::Role m_role;
};
