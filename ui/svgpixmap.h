#pragma once

#include <QPixmap>
#include <QString>

#include <chrono>

// Renders an SVG resource at a size in device-independent pixels, crisp at the given
// device pixel ratio, or takes the picture the build drew at that size (ui/svgrender.h).
// Each (picture, size, ratio) is rendered once and kept, and so is its greyed look, made
// from it.
QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr, bool greyed = false);

// Starts rendering a picture on a worker thread, so that a screen's pictures are drawn
// while its controls are built; svgPixmap() then takes the result, waiting for it if need
// be, or renders the picture itself if no worker has started on it yet. Small pictures
// (icons, button pictures) are started before any larger one still waiting.
void svgPrefetch(const QString& resource, QSize size, qreal dpr);

// How long svgPixmap() waits for a worker that has begun the picture it needs before it
// draws the picture itself (50 ms unless set). Once a worker has been that late, no more
// pictures are handed to workers; setting the patience hands them to workers again.
void svgSetWorkerPatience(std::chrono::milliseconds wait);
