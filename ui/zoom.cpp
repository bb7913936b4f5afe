// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Finer below the design's size, where a small screen needs just a little less, coarser above.
constexpr std::array kZoomSteps{0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0};
static_assert(kZoomSteps.front() == kSmallestZoom && kZoomSteps.back() == kLargestZoom);

// Factors worked out from sizes land a hair off a step; such a factor counts as the step.
constexpr double kSameFactor = 1e-6;

int rounded(double pixels) { return int(std::lround(pixels)); }

} // namespace

double zoomFor(ZoomChoice choice, double largest)
{
    double wanted = choice.fit ? largest : choice.factor;
    if (!std::isfinite(wanted))
        wanted = 1;
    if (std::isfinite(largest))
        wanted = std::min(wanted, largest);
    return std::clamp(wanted, kSmallestZoom, kLargestZoom);
}

double zoomToFit(QSize design, QSize room)
{
    if (design.isEmpty())
        return kLargestZoom;
    return std::min(double(room.width()) / design.width(), double(room.height()) / design.height());
}

double zoomedIn(double current)
{
    for (const double step : kZoomSteps)
        if (step > current + kSameFactor)
            return step;
    return kLargestZoom;
}

double zoomedOut(double current)
{
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
        if (*step < current - kSameFactor)
            return *step;
    return kSmallestZoom;
}

QRect zoomedBox(const TwipRect& box, double zoom)
{
    auto edge = [zoom](int twips) { return rounded(twips * zoom / kTwipsPerPixel); };
    const int left = edge(box.left);
    const int top = edge(box.top);
    return QRect(left, top, edge(box.left + box.width) - left, edge(box.top + box.height) - top);
}

QSize zoomedSize(QSize pixels, double zoom)
{
    return QSize(rounded(pixels.width() * zoom), rounded(pixels.height() * zoom));
}

QFont zoomedFont(QFont font, double zoom)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, rounded(font.pixelSize() * zoom)));
    return font;
}

int zoomedLine(int pixels, double zoom) { return pixels <= 0 ? 0 : std::max(1, rounded(pixels * zoom)); }
