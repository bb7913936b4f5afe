#include "ui/svgpixmap.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>


namespace {

struct Key {
    QString resource;
    QSize size;
    int dprMilli;
    bool greyed;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& k, size_t seed = 0)
{
    return qHashMulti(seed, k.resource, k.size.width(), k.size.height(), k.dprMilli, k.greyed);
}

QImage render(const QString& resource, QSize deviceSize)
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

// The look of a disabled picture: grey, lighter, same transparency.
QImage greyedOut(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int g = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return image;
}

} // namespace

QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr, bool greyed)
{
    static QHash<Key, QPixmap> cache;
    const Key key{resource, size, qRound(dpr * 1000), greyed};
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    const QSize deviceSize(qRound(size.width() * dpr), qRound(size.height() * dpr));
    QImage image = render(resource, deviceSize);
    if (greyed)
        image = greyedOut(image);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    cache.insert(key, pixmap);
    return pixmap;
}
