// Draws every picture of the asset table onto one sheet, at its own size and at 4x, with
// its name, so the artwork can be judged side by side at the size the child sees.
// Usage: mrtumbo_contactsheet OUTPUT.png   (runs on the offscreen platform by default)
#include "ui/assettable.h"
#include "ui/svgpixmap.h"

#include <QDir>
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

const char* heading(AssetKind kind)
{
    switch (kind) {
    case AssetKind::BoardPicture: return "Board pictures (opaque, on their grey)";
    case AssetKind::Icon: return "Icons (transparent around; shown on the tile grey)";
    case AssetKind::Illustration: return "Illustrations";
    }
    return "";
}

// "game/img_banana  43 x 43"
QString caption(const Asset& asset)
{
    const QFileInfo file(asset.path().mid(2));
    return file.dir().dirName() + u'/' + file.completeBaseName() + QStringLiteral("  ")
        + QString::number(asset.width) + QStringLiteral(" \u00D7 ") + QString::number(asset.height);
}

QFont captionFont()
{
    QFont font;
    font.setPixelSize(13);
    return font;
}

// Both renderings side by side, the name underneath; a long name widens the cell.
QSize cellSize(const Asset& asset)
{
    const int pictures = asset.width + kGap + kZoom * asset.width;
    const int name = QFontMetrics(captionFont()).horizontalAdvance(caption(asset));
    return {std::max(pictures, name), kZoom * asset.height + kCaption};
}

void drawChecker(QPainter& p, QRect r)
{
    constexpr int square = 8;
    p.fillRect(r, QColor(0xEC, 0xEC, 0xEC));
    for (int y = r.top(); y <= r.bottom(); y += square)
        for (int x = r.left() + ((y - r.top()) / square % 2) * square; x <= r.right(); x += 2 * square)
            p.fillRect(QRect(x, y, square, square).intersected(r), QColor(0xD0, 0xD0, 0xD0));
}

void drawCell(QPainter& p, QPoint at, const Asset& asset)
{
    const QSize size = asset.size();
    const QRect real(at, size);
    const QRect zoomed(at + QPoint(size.width() + kGap, 0), size * kZoom);

    if (asset.kind == AssetKind::Icon) {
        p.fillRect(real, kIconGround);
        drawChecker(p, zoomed);
    }
    p.drawPixmap(real.topLeft(), svgPixmap(asset.path(), size, 1.0));
    // Rendered at 4 device pixels per pixel, as a dense screen gets it, not enlarged.
    QImage big = svgPixmap(asset.path(), size, kZoom).toImage();
    big.setDevicePixelRatio(1.0);
    p.drawImage(zoomed.topLeft(), big);

    // A hairline just outside each box shows where the picture ends.
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(real.adjusted(-1, -1, 0, 0));
    p.drawRect(zoomed.adjusted(-1, -1, 0, 0));

    p.setPen(Qt::black);
    p.drawText(QRect(at.x(), zoomed.bottom() + 4, cellSize(asset).width(), kCaption - 4),
               Qt::AlignLeft | Qt::AlignVCenter, caption(asset));
}

struct Placed {
    const Asset* asset;
    QPoint at;
};

// Lays the pictures out in rows, section by section; returns the sheet's height.
int layout(std::vector<Placed>& placed, std::vector<std::pair<AssetKind, int>>& headings)
{
    int y = kMargin;
    for (AssetKind kind : {AssetKind::BoardPicture, AssetKind::Icon, AssetKind::Illustration}) {
        headings.emplace_back(kind, y);
        y += kHeading;
        int x = kMargin;
        int rowHeight = 0;
        for (const Asset& asset : assets::kTable) {
            if (asset.kind != kind)
                continue;
            const QSize cell = cellSize(asset);
            if (x > kMargin && x + cell.width() > kSheetWidth - kMargin) {
                x = kMargin;
                y += rowHeight + kCellGap;
                rowHeight = 0;
            }
            placed.push_back({&asset, QPoint(x, y)});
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
    for (const Asset& asset : assets::kTable) {
        const QSvgRenderer renderer(asset.path());
        if (!renderer.isValid() || renderer.defaultSize() != asset.size()) {
            std::fprintf(stderr, "%s: does not load at %d x %d\n", asset.resource, asset.width, asset.height);
            ++broken;
        }
    }

    std::vector<Placed> placed;
    std::vector<std::pair<AssetKind, int>> headings;
    const int height = layout(placed, headings);

    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter p(&sheet);
    p.setFont(captionFont());
    for (const Placed& cell : placed)
        drawCell(p, cell.at, *cell.asset);

    QFont big = captionFont();
    big.setPixelSize(24);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::black);
    for (const auto& [kind, y] : headings)
        p.drawText(QRect(kMargin, y, kSheetWidth - 2 * kMargin, kHeading - 8), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(heading(kind)));
    p.end();

    const QString path = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!sheet.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s: %zu pictures\n", qPrintable(path), assets::kTable.size());
    return broken == 0 ? 0 : 1;
}
