// Closing the program while a picture worker is still drawing.
//
// Pictures are drawn with Qt's raster engine, which hands large fills to a thread pool of Qt's
// own. The application object stops that pool on its way out; a worker still drawing after
// that started it again, and its thread outlived the program (seen as a leak and a wait
// condition used after its end, on a busy machine). So by the time Qt tears its painting down,
// no picture worker may be left running.
//
// The application object has to go within the test, so this program has its own main().
#include "threadstates.h"
#include "ui/svgpixmap.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A thread of this process, other than this one, running at the lowest priority: picture
// workers lower themselves to it, nothing else in the program does. Its id, or an empty string.
QString drawingWorker()
{
    const QString self = QString::number(gettid());
    const auto states = threadStates();
    for (auto it = states.begin(); it != states.end(); ++it)
        if (it.key() != self && it->state == 'R' && it->nice == 19)
            return it.key();
    return {};
}

QStringList threads() { return threadStates().keys(); }

// A thread that has been told to end may take a moment to leave the task list; one that has
// not been told keeps its place there however long one waits.
bool gone(const std::function<bool()>& isGone)
{
    const QDeadlineTimer patience(5000);
    while (!isGone()) {
        if (patience.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

QString worker;
bool workerEndedAtTeardown = false;

// Runs as the application object begins to go, before Qt stops its painting helpers. Added
// before the picture workers exist, so it runs after whatever they add (the later added runs
// first). The main thread waits here, so nothing later in the teardown can end the worker.
void lookAtTheWorker()
{
    workerEndedAtTeardown = gone([] { return !threads().contains(worker); });
}

int fail(const char* why)
{
    std::fprintf(stderr, "FAIL: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    auto* app = new QApplication(argc, argv);
    qAddPostRoutine(lookAtTheWorker);

    // The photograph this large takes a worker a good part of a second (much longer under
    // the sanitizers), so it is still being drawn when the application object goes. A second
    // one waits behind it where there is a single worker.
    const QString photo = u":/index/mr_tumbo.svg"_s;
    svgPrefetch(photo, QSize(2000, 2552), 1.0);
    svgPrefetch(photo, QSize(2001, 2553), 1.0);

    const QDeadlineTimer patience(10000);
    while ((worker = drawingWorker()).isEmpty()) {
        if (patience.hasExpired())
            return fail("no picture worker seen drawing");
        QThread::yieldCurrentThread();
    }
    delete app;

    if (!workerEndedAtTeardown)
        return fail("a picture worker was still running as the application object went");
    if (!gone([] { return threads().size() == 1; }))
        return fail("a thread outlived the application object");
    std::puts("PASS: no picture worker outlived the application object");
    return 0;
}
