// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/svgicon.h"

#include "ui/svgpixmap.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <utility>

namespace {

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QList<SvgIconImage> images)
        : m_images(std::move(images))
    {
        // Sorted by width so that imageFor() meets the smallest image large enough first.
        std::ranges::sort(m_images, {}, [](const SvgIconImage& i) { return i.size.width(); });
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // QIcon asks with the size in device pixels.
    QPixmap scaledPixmap(const QSize& deviceSize, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        if (m_images.isEmpty() || deviceSize.isEmpty())
            return {};
        // The device size is turned back into logical pixels for svgPixmap(), which multiplies
        // again: 48×48 device pixels at scale 2 ask for a 24×24 picture drawn crisp at ratio 2.
        const QSize size(qRound(deviceSize.width() / scale), qRound(deviceSize.height() / scale));
        QPixmap pixmap = svgPixmap(imageFor(size).resource, size, scale);
        // QApplication::style() needs a widget application; without one, and for the normal look,
        // the plain picture is returned. The icon's state is ignored throughout.
        if (mode == QIcon::Normal || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return pixmap;
        // The other looks (disabled, selected) as the style makes them for any icon.
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is drawn at the painter's own device pixel ratio, or 1 where it has no
        // device.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Any size can be drawn exactly, so the size asked for is the size given.
        return m_images.isEmpty() ? QSize() : size;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const SvgIconImage& image : std::as_const(m_images))
            sizes.append(image.size);
        return sizes;
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_images); }
    QString key() const override { return QStringLiteral("mrtumbo-svg"); }
    bool isNull() override { return m_images.isEmpty(); }

private:
    const SvgIconImage& imageFor(QSize size) const
    {
        // With images of 16 and 32 wide, 24 picks the 32 image and 64 falls through to the
        // largest, 32; scaledPixmap() has already ruled out an empty list.
        for (const SvgIconImage& image : m_images)
            if (image.size.width() >= size.width() && image.size.height() >= size.height())
                return image;
        return m_images.back();
    }

    QList<SvgIconImage> m_images;   // smallest first
};

} // namespace

QIcon svgIcon(QList<SvgIconImage> images)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(std::move(images)));
}
