// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture compiled into the program onto one sheet, at its own size and at 4x,
// with its name, so the artwork can be judged side by side at the size the child sees.
// Usage: mrtumbo_contactsheet OUTPUT.png   (runs on the offscreen platform by default)
#include "ui/svgpixmap.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kZoom = 4;
constexpr int kSheetWidth = 2600;
constexpr int kMargin = 24;
constexpr int kGap = 12;          // between the two renderings of one picture
constexpr int kCellGap = 28;      // between pictures
constexpr int kCaption = 22;      // the name line under a picture
constexpr int kHeading = 44;

const QColor kPaper(0xF4, 0xF4, 0xF0);
// Icons are drawn on the board's tile grey, as the marker and the clock are seen in the
// game; the enlarged copy lies on a checkerboard so its transparent parts show.
const QColor kIconGround(0xE0, 0xE0, 0xE0);

// The sheet's sections, by the folder a picture is compiled in from.
struct Section {
    const char* heading;
    QStringList folders;
    bool icons;
};
const Section kSections[]{
    {"Board pictures (opaque, on their grey)", {QStringLiteral(":/game")}, false},
    {"Icons (transparent around; shown on the tile grey)", {QStringLiteral(":/icons")}, true},
    {"Illustrations", {QStringLiteral(":/index"), QStringLiteral(":/friends")}, false},
};

struct Picture {
    QString path;
    QSize size;   // the SVG's own
    bool icon;
};

// "game/img_banana  43 x 43"
QString caption(const Picture& picture)
{
    const QFileInfo file(picture.path.mid(2));
    return file.dir().dirName() + u'/' + file.completeBaseName() + QStringLiteral("  ")
        + QString::number(picture.size.width()) + QStringLiteral(" \u00D7 ") + QString::number(picture.size.height());
}

QFont captionFont()
{
    QFont font;
    font.setPixelSize(13);
    return font;
}

// Both renderings side by side, the name underneath; a long name widens the cell.
QSize cellSize(const Picture& picture)
{
    const int pictures = picture.size.width() + kGap + kZoom * picture.size.width();
    const int name = QFontMetrics(captionFont()).horizontalAdvance(caption(picture));
    return {std::max(pictures, name), kZoom * picture.size.height() + kCaption};
}

void drawChecker(QPainter& p, QRect r)
{
    constexpr int square = 8;
    p.fillRect(r, QColor(0xEC, 0xEC, 0xEC));
    for (int y = r.top(); y <= r.bottom(); y += square)
        for (int x = r.left() + ((y - r.top()) / square % 2) * square; x <= r.right(); x += 2 * square)
            p.fillRect(QRect(x, y, square, square).intersected(r), QColor(0xD0, 0xD0, 0xD0));
}

void drawCell(QPainter& p, QPoint at, const Picture& picture)
{
    const QSize size = picture.size;
    const QRect real(at, size);
    const QRect zoomed(at + QPoint(size.width() + kGap, 0), size * kZoom);

    if (picture.icon) {
        p.fillRect(real, kIconGround);
        drawChecker(p, zoomed);
    }
    p.drawPixmap(real.topLeft(), svgPixmap(picture.path, size, 1.0));
    // Rendered at 4 device pixels per pixel, as a dense screen gets it, not enlarged.
    QImage big = svgPixmap(picture.path, size, kZoom).toImage();
    big.setDevicePixelRatio(1.0);
    p.drawImage(zoomed.topLeft(), big);

    // A hairline just outside each box shows where the picture ends.
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(real.adjusted(-1, -1, 0, 0));
    p.drawRect(zoomed.adjusted(-1, -1, 0, 0));

    p.setPen(Qt::black);
    p.drawText(QRect(at.x(), zoomed.bottom() + 4, cellSize(picture).width(), kCaption - 4),
               Qt::AlignLeft | Qt::AlignVCenter, caption(picture));
}

struct Placed {
    Picture picture;
    QPoint at;
};

// The SVGs of a section, in the order of their paths.
std::vector<QString> svgsOf(const Section& section)
{
    std::vector<QString> paths;
    for (const QString& folder : section.folders) {
        QDirIterator it(folder, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.push_back(it.next());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Lays the pictures out in rows, section by section; returns the sheet's height. A picture
// that does not load is named on stderr and counted in `broken`.
int layout(std::vector<Placed>& placed, std::vector<std::pair<const char*, int>>& headings, int& broken)
{
    int y = kMargin;
    for (const Section& section : kSections) {
        headings.emplace_back(section.heading, y);
        y += kHeading;
        int x = kMargin;
        int rowHeight = 0;
        for (const QString& path : svgsOf(section)) {
            const QSvgRenderer renderer(path);
            if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
                std::fprintf(stderr, "%s: does not load\n", qPrintable(path));
                ++broken;
                continue;
            }
            const Picture picture{path, renderer.defaultSize(), section.icons};
            const QSize cell = cellSize(picture);
            if (x > kMargin && x + cell.width() > kSheetWidth - kMargin) {
                x = kMargin;
                y += rowHeight + kCellGap;
                rowHeight = 0;
            }
            placed.push_back({picture, QPoint(x, y)});
            x += cell.width() + kCellGap;
            rowHeight = std::max(rowHeight, cell.height());
        }
        y += rowHeight + kCellGap + kMargin;
    }
    return y;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mrtumbo_contactsheet OUTPUT.png\n");
        return 2;
    }

    int broken = 0;
    std::vector<Placed> placed;
    std::vector<std::pair<const char*, int>> headings;
    const int height = layout(placed, headings, broken);

    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter p(&sheet);
    p.setFont(captionFont());
    for (const Placed& cell : placed)
        drawCell(p, cell.at, cell.picture);

    QFont big = captionFont();
    big.setPixelSize(24);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::black);
    for (const auto& [heading, y] : headings)
        p.drawText(QRect(kMargin, y, kSheetWidth - 2 * kMargin, kHeading - 8), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(heading));
    p.end();

    const QString path = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!sheet.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s: %zu pictures\n", qPrintable(path), placed.size());
    return broken == 0 ? 0 : 1;
}
