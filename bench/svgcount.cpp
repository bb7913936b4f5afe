// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Counts SVG rendering without touching the program: this executable defines the
// renderer's constructors, load(QString) and render(QPainter*) itself, counts each call and
// hands it on to Qt Svg's own. Calls from the program's code bind here at link time; the
// icon engine plugin binds here too, since the executable exports its symbols. No Qt Svg
// header is included: these definitions carry the mangled names that header would declare.
#include "bench/svgcount.h"

#include <QHash>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>
#include <QString>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Safe for calls from any thread.
QMutex g_lock;
SvgStats g_stats;
QHash<const void*, QString> g_pictureOf;   // renderer -> what it loaded
QHash<QString, int> g_rendersOf;           // "picture @ WxH" -> renders

void* next(const char* symbol)
{
    void* real = dlsym(RTLD_NEXT, symbol);
    if (!real) {
        std::fprintf(stderr, "svgcount: %s not found\n", symbol);
        std::abort();
    }
    return real;
}

template <class Fn> Fn nextAs(const char* symbol) { return reinterpret_cast<Fn>(next(symbol)); }

void constructed(const void* renderer, const QString& picture)
{
    const QMutexLocker locker(&g_lock);
    ++g_stats.renderers;
    g_pictureOf.insert(renderer, picture);
}

} // namespace

SvgStats svgStats()
{
    const QMutexLocker locker(&g_lock);
    return g_stats;
}

QStringList svgRepeatedRenders()
{
    const QMutexLocker locker(&g_lock);
    QStringList repeated;
    for (auto it = g_rendersOf.cbegin(); it != g_rendersOf.cend(); ++it)
        if (it.value() > 1)
            repeated << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    repeated.sort();
    return repeated;
}

// QSvgRenderer(const QString&, QObject*)
extern "C" void _ZN12QSvgRendererC1ERK7QStringP7QObject(void* self, const QString& file, void* parent)
{
    static const auto real = nextAs<void (*)(void*, const QString&, void*)>(__func__);
    real(self, file, parent);
    constructed(self, file);
}

// QSvgRenderer(const QByteArray&, QObject*)
extern "C" void _ZN12QSvgRendererC1ERK10QByteArrayP7QObject(void* self, const void* data, void* parent)
{
    static const auto real = nextAs<void (*)(void*, const void*, void*)>(__func__);
    real(self, data, parent);
    constructed(self, QStringLiteral("<data>"));
}

// QSvgRenderer(QXmlStreamReader*, QObject*)
extern "C" void _ZN12QSvgRendererC1EP16QXmlStreamReaderP7QObject(void* self, void* reader, void* parent)
{
    static const auto real = nextAs<void (*)(void*, void*, void*)>(__func__);
    real(self, reader, parent);
    constructed(self, QStringLiteral("<stream>"));
}

// QSvgRenderer(QObject*)
extern "C" void _ZN12QSvgRendererC1EP7QObject(void* self, void* parent)
{
    static const auto real = nextAs<void (*)(void*, void*)>(__func__);
    real(self, parent);
    constructed(self, QStringLiteral("<empty>"));
}

// bool QSvgRenderer::load(const QString&)
extern "C" bool _ZN12QSvgRenderer4loadERK7QString(void* self, const QString& file)
{
    static const auto real = nextAs<bool (*)(void*, const QString&)>(__func__);
    {
        const QMutexLocker locker(&g_lock);
        g_pictureOf.insert(self, file);
    }
    return real(self, file);
}

// void QSvgRenderer::render(QPainter*)
extern "C" void _ZN12QSvgRenderer6renderEP8QPainter(void* self, QPainter* painter)
{
    static const auto real = nextAs<void (*)(void*, QPainter*)>(__func__);
    QMutexLocker locker(&g_lock);
    ++g_stats.renders;
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    const QString key = QStringLiteral("%1 @ %2x%3")
                            .arg(g_pictureOf.value(self, QStringLiteral("?")))
                            .arg(device ? device->width() : 0)
                            .arg(device ? device->height() : 0);
    if (++g_rendersOf[key] == 1)
        ++g_stats.distinctRenders;
    locker.unlock();
    real(self, painter);
}
