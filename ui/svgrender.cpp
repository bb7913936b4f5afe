#include "ui/svgrender.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstring>

namespace {

constexpr char kMagic[4] = {'M', 'R', 'T', 'P'};
constexpr qsizetype kHeaderSize = 16;
constexpr quint32 kLargestSide = 16384;

} // namespace

QImage renderSvg(const QString& file, QSize deviceSize)
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

QByteArray prerenderedFile(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    QByteArray file(kHeaderSize + rowBytes * pixels.height(), '\0');
    char* out = file.data();
    std::memcpy(out, kMagic, sizeof kMagic);
    qToLittleEndian<quint32>(quint32(pixels.width()), out + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), out + 8);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(out + kHeaderSize + y * rowBytes, pixels.constScanLine(y), size_t(rowBytes));
    return file;
}

PrerenderedPixels readPrerendered(QByteArrayView file)
{
    if (file.size() < kHeaderSize || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(file.data() + 4);
    const quint32 height = qFromLittleEndian<quint32>(file.data() + 8);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide
        || qFromLittleEndian<quint32>(file.data() + 12) != 0
        || file.size() - kHeaderSize != qsizetype(width) * height * 4)
        return {};
    return {QSize(int(width), int(height)), reinterpret_cast<const uchar*>(file.data() + kHeaderSize)};
}

QImage prerenderedSvg(const QString& resource, QSize deviceSize)
{
    if (!resource.startsWith(u":/"))
        return {};
    const QResource file(QStringLiteral(":/prerendered/") + resource.sliced(2));
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const PrerenderedPixels found = readPrerendered(QByteArrayView(file.data(), file.size()));
    if (found.size != deviceSize)
        return {};
    // Compiled-in data lasts as long as the program: the image can use it where it lies,
    // if it lies where 32-bit pixels may.
    const QImage inPlace(found.pixels, deviceSize.width(), deviceSize.height(), deviceSize.width() * 4,
                         QImage::Format_ARGB32_Premultiplied);
    return reinterpret_cast<quintptr>(found.pixels) % alignof(quint32) == 0 ? inPlace : inPlace.copy();
}
