// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/recapview.h"

#include "game/gamerules.h"
#include "game/gametexts.h"
#include "ui/svgpixmap.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace {
// At the design's size, in pixels: the panel is 464 x 336.
constexpr int kDesignWidth = 464;
constexpr int kTop = 40;        // below the caption's line
// Each row is 32 pixels: the 28-pixel picture plus a 4-pixel gap.
constexpr int kRowHeight = 32;
constexpr int kPicture = 28;
constexpr int kGap = 4;
} // namespace

RecapView::RecapView(QWidget* panel)
    : QWidget(panel)
{
    // Clicks pass through to the panel beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The panel's resizes arrive in eventFilter, which keeps this view covering the whole panel.
    panel->installEventFilter(this);
    setGeometry(panel->rect());
}

bool RecapView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Calls the base filter, so the panel still gets its resize.
    return QWidget::eventFilter(watched, event);
}

void RecapView::setRecap(const GameRules& rules)
{
    const GameRules::Recap recap = rules.recap();
    // Rebuilds every row: one per container in kContainers order, its items in the order of
    // recap.places, with the help flag looked up by step place.
    m_rows.clear();
    for (std::size_t c = 0; c < kContainers.size(); ++c) {
        Row row{QString::fromUtf8(kContainers[c].picture.svg), {}};
        for (const int place : recap.places[c])
            row.items.append({QString::fromUtf8(item(rules.stepAt(place).item).svg), recap.helped[std::size_t(place)]});
        m_rows.append(row);
    }
    update();
}

void RecapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Scale from the design width: a 928-pixel-wide view gives zoom 2, doubling every coordinate
    // below.
    const double zoom = double(width()) / kDesignWidth;
    p.scale(zoom, zoom);
    // The zoom is folded into the ratio so the SVGs render at their drawn size, not stretched.
    const qreal dpr = devicePixelRatioF() * zoom;
    const QSize size(kPicture, kPicture);
    int y = kTop;
    for (const Row& row : std::as_const(m_rows)) {
        int x = 16;
        p.drawPixmap(QRect(QPoint(x, y), size), svgPixmap(row.container, size, dpr));
        // The divider sits 8 pixels before the first item: 16 + 28 = 44, line at 48, items from
        // 56.
        x += kPicture + 3 * kGap;
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(x - 2 * kGap, y, x - 2 * kGap, y + kPicture);
        for (const Picture& picture : row.items) {
            p.drawPixmap(QRect(QPoint(x, y), size), svgPixmap(picture.svg, size, dpr));
            if (picture.helped) {
                p.setPen(QPen(Qt::black, 3, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRect(x - 2, y - 2, kPicture + 4, kPicture + 4));
            }
            // The 6-pixel spacing leaves 2 pixels between frames, which stick out 2 pixels on each
            // side.
            x += kPicture + kGap + 2;
        }
        y += kRowHeight;
    }
    // What the frame means.
    p.setPen(QPen(Qt::black, 3, Qt::DashLine));
    // Below the last row, with the same pen as the item frames.
    p.drawRect(QRect(16, y + 6, 16, 16));
    p.setPen(QColor(0x00, 0x00, 0xC0));
    QFont f = font();
    f.setPointSizeF(9);
    p.setFont(f);
    p.drawText(QRect(40, y + 4, kDesignWidth - 56, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(gametext::kRecapLegend));
}
