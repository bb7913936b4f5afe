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
    , m_designSize(design.box.pixels().size())
{
    setFont(design.font());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(design.box.pixels());
    setText(QString::fromUtf8(design.caption));
}

DesignLabel::~DesignLabel() = default;

int DesignLabel::inset() const { return m_sunken ? kBevelWidth : 0; }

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
    if (m_caption.isEmpty()) {
        resize(m_designSize);
        return;
    }
    const int frame = 2 * inset();
    const QFont font = drawingFont();
    const int width = std::max(m_designSize.width(), int(std::ceil(widestWord(m_caption, font))) + frame);
    const auto lines = layoutCaption(m_caption, font, width - frame, m_align);
    const int height = std::max(int(std::ceil(layoutHeight(*lines))), QFontMetrics(font).height()) + frame;
    resize(width, height);
}

void DesignLabel::layOutCaption()
{
    if (!m_layout)
        m_layout = layoutCaption(m_caption, drawingFont(), width() - 2 * inset(), m_align);
}

QFont DesignLabel::drawingFont() const { return withInstalledFamily(font()); }

void DesignLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_back.alpha() != 0)
        p.fillRect(rect(), m_back);
    const int in = inset();
    p.save();
    p.setClipRect(rect().adjusted(in, in, -in, -in));
    p.setPen(m_fore);
    layOutCaption();
    m_layout->draw(&p, QPointF(in, in));
    p.restore();
    if (m_sunken)
        drawSunkenBevel(p, rect());
}
