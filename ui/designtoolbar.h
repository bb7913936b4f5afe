// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/twips.h"
#include "ui/zoom.h"

#include <QToolBar>

class DesignToolButton;

#include <span>

struct ToolButtonSpec {
    const char* caption;   // UTF-8, spaces kept
    const char* icon16;    // resource path of the 16 x 16 image shown above the caption
    int command = 0;       // what the button does, in its screen's own numbering
};

struct ToolBarSpec {
    const char* name;
    int heightTwips;
    QSize buttonSize;      // pixels
    std::span<const ToolButtonSpec> buttons;
};

// A toolbar docked over the top edge of a window's client area and stretched to its
// width. It tells a click by the command its table gives the button.
class DesignToolBar : public QToolBar, public Zoomable {
    Q_OBJECT
public:
    DesignToolBar(const ToolBarSpec& layout, QWidget* client);

    // The table's buttons, counted from 1 at the left.
    QWidget* buttonAt(int position) const;
    int buttonCount() const;

    // Puts a button of the program's own after the table's: square, as tall as they are, with
    // its picture at their pictures' size. It has no position, keeps its tooltip, and is the
    // last stop of the Tab key.
    void addTrailingButton(DesignToolButton* button);

    // Captions are never made smaller than this to fit their buttons, at the design's size.
    static constexpr qreal kSmallestCaptionPt = 6.0;

    // Its height, its buttons with their pictures and captions all grow with the zoom; it
    // stays as wide as the client area.
    void setZoom(double zoom) override;

signals:
    void buttonClicked(int command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitCaptions(int buttonWidth, QFont font, qreal smallest);

    int m_heightTwips = 0;
    QSize m_buttonSize;   // at the design's size
    QList<DesignToolButton*> m_buttons;   // the table's, left to right
    QList<DesignToolButton*> m_trailing;
};
