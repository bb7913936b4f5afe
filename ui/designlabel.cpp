// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/designlabel.h"

#include "ui/bevel.h"
#include "ui/designaccessible.h"
#include "ui/captionlayout.h"
#include "ui/fontstandin.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

DesignLabel::DesignLabel(const ControlSpec& design, QWidget* parent)
    : QWidget(parent)
    , m_back(toColor(design.back))
    , m_fore(toColor(design.fore))
    , m_align(design.align)
    , m_sunken(design.sunken)
    , m_fitted(design.fitted)
    , m_role(design.role == QAccessible::NoRole ? QAccessible::StaticText : design.role)
    , m_box(design.box)
    , m_size(design.box.pixels().size())
{
    setFont(design.font());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(design.box.pixels());
    setText(QString::fromUtf8(design.caption));
}

DesignLabel::~DesignLabel() = default;

int DesignLabel::inset() const { return m_sunken ? kBevelWidth : 0; }

void DesignLabel::setZoom(double zoom)
{
    m_zoom = zoom;
    place();
    update();
}

// The label's box in pixels at its zoom, from the top-left corner its layout gives it.
void DesignLabel::place()
{
    setGeometry(zoomedBox({m_box.left, m_box.top, m_size.width() * kTwipsPerPixel, m_size.height() * kTwipsPerPixel},
                          m_zoom));
}

void DesignLabel::setText(const QString& caption)
{
    if (caption == m_caption && m_captionSet)
        return;
    m_captionSet = true;
    m_caption = caption;
    announceCaption(*this);
    if (m_fitted)
        fitToCaption();
    // Laid out when next painted: a hidden label may never be, and text is costly to lay out.
    m_layout.reset();
    update();
}

// Start from the design width each time, widen to the widest word, then take the height
// of the lines: the same caption always gives the same box. Without a caption there is
// nothing to fit, and the label keeps its design box.
void DesignLabel::fitToCaption()
{
    const QSize designSize = m_box.pixels().size();
    if (m_caption.isEmpty()) {
        m_size = designSize;
    } else {
        const int frame = 2 * inset();
        const QFont font = drawingFont();
        const int width = std::max(designSize.width(), int(std::ceil(widestWord(m_caption, font))) + frame);
        const auto lines = layoutCaption(m_caption, font, width - frame, m_align);
        const int height = std::max(int(std::ceil(layoutHeight(*lines))), QFontMetrics(font).height()) + frame;
        m_size = QSize(width, height);
    }
    place();
}

void DesignLabel::layOutCaption()
{
    if (!m_layout)
        m_layout = layoutCaption(m_caption, drawingFont(), captionBox().width(), m_align);
}

QRect DesignLabel::captionBox() const
{
    const int in = inset();
    return QRect(QPoint(0, 0), m_size).adjusted(in, in, -in, -in);
}

// A fitted label takes the size of its caption instead.
QFont DesignLabel::drawingFont() const
{
    const QFont drawn = withInstalledFamily(font());
    return m_fitted ? drawn : fittedStandIn(drawn, m_caption, captionBox().size(), m_align, false);
}

void DesignLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_back.alpha() != 0)
        p.fillRect(rect(), m_back);
    const int line = zoomedLine(1, m_zoom);
    const int in = m_sunken ? kBevelWidth * line : 0;
    p.save();
    p.setClipRect(rect().adjusted(in, in, -in, -in));
    p.scale(m_zoom, m_zoom);
    p.setPen(m_fore);
    layOutCaption();
    m_layout->draw(&p, QPointF(inset(), inset()));
    p.restore();
    if (m_sunken)
        drawSunkenBevel(p, rect(), line);
}
