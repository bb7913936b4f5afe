#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

// Draws an SVG file or resource into a transparent image of the given size in device pixels
// (premultiplied ARGB32). Any thread may call it.
QImage renderSvg(const QString& file, QSize deviceSize);

// The largest pictures of the first screen are drawn when the program is built, at the size
// their SVG gives (the size a screen of pixel ratio 1 shows them at), by mrtumbo_prerender,
// and compiled in uncompressed under ":/prerendered/" followed by their own resource path.
// The file: "MRTP", then width and height as 32-bit little-endian numbers, a zero 32-bit
// word, and the image's pixels row after row, as renderSvg() gives them.
QByteArray prerenderedFile(const QImage& image);

struct PrerenderedPixels {
    QSize size;                       // empty unless the file is whole and well formed
    const uchar* pixels = nullptr;    // points into the file
};
PrerenderedPixels readPrerendered(QByteArrayView file);

// The picture drawn at build time for this resource, if it was drawn at this device size;
// a null image otherwise.
QImage prerenderedSvg(const QString& resource, QSize deviceSize);
