#include "ui/svgpixmap.h"

#include "ui/svgrender.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <utility>

namespace {

struct Key {
    QString resource;
    QSize size;
    int dprMilli;
    bool greyed;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& k, size_t seed = 0)
{
    return qHashMulti(seed, k.resource, k.size.width(), k.size.height(), k.dprMilli, k.greyed);
}

constexpr int kSmallPictureArea = 64 * 64;   // device pixels

QSize deviceSize(QSize size, qreal dpr) { return {qRound(size.width() * dpr), qRound(size.height() * dpr)}; }

// A QImage may be made on any thread; a QPixmap only on the main one.
QImage render(const QString& resource, QSize deviceSize)
{
    QImage image = prerenderedSvg(resource, deviceSize);
    return image.isNull() ? renderSvg(resource, deviceSize) : image;
}

// The look of a disabled picture: grey, lighter, same transparency.
QImage greyedOut(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int g = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return image;
}

// A render handed to a worker. Whoever claims it first renders: the worker, or svgPixmap()
// when it needs the picture before any worker has begun.
struct Prefetch {
    QString resource;
    QSize deviceSize;
    std::atomic<bool> claimed{false};
    std::promise<QImage> promise;
};

QHash<Key, QPixmap>& cache()
{
    static QHash<Key, QPixmap> pixmaps;
    return pixmaps;
}

QHash<Key, std::shared_ptr<Prefetch>>& prefetches()
{
    static QHash<Key, std::shared_ptr<Prefetch>> pending;
    return pending;
}

// A picture is needed only by the first paint, and the main thread, the X server and the
// window manager all have work on the way there: on a machine of two cores, a worker drawing
// at their priority slowed the first frame by a few milliseconds. So a worker yields to them,
// as far as it can: should other programs' load stall it, svgPixmap() stops waiting for it
// soon (see renderOrTake()).
void lowerThisWorkersPriority()
{
#ifdef Q_OS_LINUX
    static thread_local bool lowered = false;
    if (!lowered) {
        lowered = true;
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    }
#endif
}

QPointer<QThreadPool> workerPool;

// The raster engine hands large fills to a thread pool of Qt's own, which the application
// object stops on its way out; a worker still drawing after that would start it again and
// leave a thread running past the end of the program. So the workers stop first, as the
// application object begins to go: pictures not begun are dropped, one being drawn is finished.
void stopWorkers()
{
    if (workerPool) {
        workerPool->clear();
        workerPool->waitForDone();
    }
}

// Workers leave the main thread a core of its own: it builds and paints the screen meanwhile.
QThreadPool& workers()
{
    if (!workerPool) {
        workerPool = new QThreadPool(QCoreApplication::instance());
        workerPool->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        qAddPostRoutine(stopWorkers);
    }
    return *workerPool;
}

std::chrono::milliseconds patience{50};

// Set once a worker has kept the main thread waiting past its patience: other programs are
// keeping the machine busy, and a worker that yields to them would keep the main thread
// waiting picture after picture. From then on pictures are drawn where they are needed.
bool workersLate = false;

QImage renderOrTake(const Key& key, QSize deviceSize)
{
    const std::shared_ptr<Prefetch> prefetch = prefetches().take(key);
    if (prefetch && prefetch->claimed.exchange(true)) {
        // A worker has begun. It yields to everything else: should other programs keep the
        // machine busy, it could take long, and past a short wait the picture is drawn here.
        // The worker's late result then goes nowhere (the promise outlives this future).
        std::future<QImage> result = prefetch->promise.get_future();
        if (!workersLate && result.wait_for(patience) == std::future_status::ready)
            return result.get();
        workersLate = true;
    }
    return render(key.resource, deviceSize);
}

} // namespace

QPixmap svgPixmap(const QString& resource, QSize size, qreal dpr, bool greyed)
{
    const Key key{resource, size, qRound(dpr * 1000), greyed};
    if (auto it = cache().constFind(key); it != cache().constEnd())
        return *it;

    // The greyed look is made from the picture itself, rendered once.
    QImage image = greyed ? greyedOut(svgPixmap(resource, size, dpr).toImage())
                          : renderOrTake(key, deviceSize(size, dpr));
    // Handed over, not shared: a shared image would be copied whole on its way into the pixmap.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    cache().insert(key, pixmap);
    return pixmap;
}

void svgPrefetch(const QString& resource, QSize size, qreal dpr)
{
    const Key key{resource, size, qRound(dpr * 1000), false};
    const QSize device = deviceSize(size, dpr);
    if (workersLate || cache().contains(key) || prefetches().contains(key)
        || !prerenderedSvg(resource, device).isNull())
        return;
    auto prefetch = std::make_shared<Prefetch>();
    prefetch->resource = resource;
    prefetch->deviceSize = device;
    prefetches().insert(key, prefetch);
    // Icons and button pictures take a fraction of a millisecond each and the first frame
    // needs them as much as a photograph: they go before any large picture still waiting.
    const int area = prefetch->deviceSize.width() * prefetch->deviceSize.height();
    const int priority = area <= kSmallPictureArea ? 1 : 0;
    workers().start([prefetch] {
        lowerThisWorkersPriority();
        if (!prefetch->claimed.exchange(true))
            prefetch->promise.set_value(render(prefetch->resource, prefetch->deviceSize));
    }, priority);
}

void svgSetWorkerPatience(std::chrono::milliseconds wait)
{
    patience = wait;
    workersLate = false;
}
