// Build step: draws an SVG at the size it gives itself and writes the picture in the form
// the program compiles in (ui/svgrender.h).
//   mrtumbo_prerender <picture.svg> <output file>
#include "ui/svgrender.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: mrtumbo_prerender <picture.svg> <output file>\n", stderr);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QSvgRenderer renderer(svg);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "mrtumbo_prerender: %s is not a picture with a size of its own\n", argv[1]);
        return 1;
    }
    QDir().mkpath(QFileInfo(output).path());
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(prerenderedFile(renderSvg(svg, renderer.defaultSize()))) < 0 || !file.commit()) {
        std::fprintf(stderr, "mrtumbo_prerender: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
