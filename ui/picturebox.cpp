#include "ui/picturebox.h"

#include "ui/bevel.h"
#include "ui/svgpixmap.h"

#include <QPainter>

PictureBox::PictureBox(const ControlSpec& spec, QWidget* parent)
    : QWidget(parent)
    , m_picture(spec.picture ? QString::fromUtf8(spec.picture) : QString())
    , m_sunken(spec.sunken)
{
    setGeometry(spec.box.pixels());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8(spec.tooltip ? spec.tooltip : spec.name));
}

QRect PictureBox::pictureRect() const
{
    const int in = m_sunken ? kBevelWidth : 0;
    return rect().adjusted(in, in, -in, -in);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_picture.isEmpty()) {
        const QRect target = pictureRect();
        p.drawPixmap(target.topLeft(), svgPixmap(m_picture, target.size(), devicePixelRatioF()));
    }
    if (m_sunken)
        drawSunkenBevel(p, rect());
}
