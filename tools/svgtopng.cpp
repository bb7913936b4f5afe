// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: draws an SVG into a PNG, so that what the build makes of a picture can never
// drift from its artwork: the program's icon for the icon theme, and the pictures the program
// would take long to draw (ui/svgrender.h), with the program's own drawing code.
//   mrtumbo_svgtopng INPUT.svg OUTPUT.png [SIDE]
// Without SIDE, at the size the SVG gives itself; with it, a square SVG as a square of that side.
#include "ui/svgrender.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool anyPixel(const QImage& image, bool (*test)(QRgb))
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                return true;
    return false;
}

bool hasVisiblePixel(const QImage& image)
{
    return anyPixel(image, [](QRgb p) { return qAlpha(p) != 0; });
}

bool isOpaque(const QImage& image)
{
    return !anyPixel(image, [](QRgb p) { return qAlpha(p) != 255; });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: mrtumbo_svgtopng INPUT.svg OUTPUT.png [SIDE]\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QSvgRenderer renderer(input);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "mrtumbo_svgtopng: %s is not a picture with a size of its own\n", argv[1]);
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (argc == 4) {
        bool ok = false;
        const int side = QString::fromLocal8Bit(argv[3]).toInt(&ok);
        if (!ok || side < 1 || side > 4096) {
            std::fprintf(stderr, "mrtumbo_svgtopng: bad side '%s'\n", argv[3]);
            return 2;
        }
        if (size.width() != size.height()) {
            std::fprintf(stderr, "mrtumbo_svgtopng: %s is not square\n", argv[1]);
            return 1;
        }
        size = QSize(side, side);
    }

    QImage image = renderSvg(input, size);
    // A valid file that draws nothing would install an invisible picture: refuse it here.
    if (!hasVisiblePixel(image)) {
        std::fprintf(stderr, "mrtumbo_svgtopng: %s draws as an empty image\n", argv[1]);
        return 1;
    }
    // An opaque picture needs no alpha channel: a smaller file, read and drawn faster.
    if (isOpaque(image))
        image = image.convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QFileInfo(output).path());
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "mrtumbo_svgtopng: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
