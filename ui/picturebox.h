// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layoutrow.h"

#include <QWidget>

// A picture at its own size, never stretched, optionally inside a sunken 2-pixel border.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const ControlSpec& design, QWidget* parent = nullptr);

    QString picture() const { return m_picture; }
    QAccessible::Role accessibleRole() const { return m_role; }
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture;
    bool m_sunken;
    QAccessible::Role m_role;
};
