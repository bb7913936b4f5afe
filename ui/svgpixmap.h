// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

// A picture drawn from its SVG resource at a size in device-independent pixels, crisp at the
// given device pixel ratio; greyed, the look of a disabled control made from it. Each is
// drawn once, the first time something asks for it (a paint, mostly), and then kept.
QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr, bool greyed = false);

// The pictures drawn so far, one for each (picture, size, pixel ratio, look). The application
// object owns it, so the pictures go with the application; svgPixmap() is its one way in.
class PictureCache : public QObject {
    Q_OBJECT
    friend QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr, bool greyed);
    friend struct PictureCacheInspector;   // tests look at what has been drawn

    explicit PictureCache(QObject* application);
    // The application's cache, made the first time it is needed.
    static PictureCache& instance();
    QPixmap picture(const QString& resource, QSize size, qreal dpr, bool greyed);

    struct Key {
        QString resource;
        QSize size;
        int dprMilli;
        bool greyed;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.resource, k.size.width(), k.size.height(), k.dprMilli, k.greyed);
        }
    };
    QHash<Key, QPixmap> m_pictures;
};
