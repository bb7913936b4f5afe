// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A thousand moves between the screens through the real navigator, as a child who plays
// all afternoon: after each move exactly one window is open, and once warm the program's
// resident memory stays flat. Under the sanitized build LeakSanitizer checks the run at exit;
// there freed memory sits in quarantine, so resident memory is only printed, and a hundred
// rounds show any leak as well as a thousand. MRTUMBO_ROUNDTRIPS_ROUNDS sets another number
// of rounds per batch, for a longer run.
#include "app/navigator.h"
#include "gamescreenfixture.h"
#include "screens/friendslayout.h"
#include "screens/friendsscreen.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QPointer>

#include <functional>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

using namespace fixture;
using Screen = Navigator::Screen;

namespace {

constexpr int kWarmUp = 50;
constexpr int kRounds = kSanitized ? 100 : 1000;
constexpr qint64 kAllowedGrowth = 1 << 20;

int roundsPerBatch()
{
    const QByteArray text = qgetenv("MRTUMBO_ROUNDTRIPS_ROUNDS");
    if (text.isEmpty())
        return kRounds;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n <= 0)
        qFatal("MRTUMBO_ROUNDTRIPS_ROUNDS must be a positive number, not %s", text.constData());
    return n;
}

// Resident set size as the kernel counts it, in bytes.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read /proc/self/status");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    qFatal("no VmRSS in /proc/self/status");
}

// The offscreen platform notes on every show that it cannot pass size hints to a window
// manager; a thousand such lines would only fill the log and the test's own memory.
QtMessageHandler qtestHandler = nullptr;
void dropSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support propagateSizeHints")))
        qtestHandler(type, context, message);
}

// Lets the event loop paint the new screen and destroy the one the move closed.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int visibleTopLevels()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible();
    return n;
}

} // namespace

class TestRoundTrips : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { failOnAnyWarning(); }

    void indexFriendsIndex();
    void ricominciaAfterTimeOut();

private:
    void measure(const char* what, const std::function<void()>& round);
    void expectOnly(Navigator& nav, Screen screen);
};

void TestRoundTrips::initTestCase()
{
    qtestHandler = qInstallMessageHandler(dropSizeHintNotes);
    // Qt's style keeps the panels it draws in its pixmap cache, keyed by each widget's palette,
    // so every new screen adds entries until the cache's 10 MiB cap. Without that cache what
    // stays is what the program keeps.
    QPixmapCache::setCacheLimit(0);
}

void TestRoundTrips::expectOnly(Navigator& nav, Screen screen)
{
    settle();
    QVERIFY(nav.current());
    QCOMPARE(nav.currentScreen(), screen);
    QVERIFY(nav.current()->isVisible());
    QCOMPARE(visibleTopLevels(), 1);
}

// Runs a round kWarmUp times, then a batch of rounds (kRounds) more, and compares resident memory
// after the warm-up with that at the end. A cache met for the first time late in the run
// (glyphs of a size not drawn before, an allocator arena) can add a one-off step; a leak
// grows again in every batch. So a batch that grows too much is followed by one more, and
// the test fails only when that one grows too.
void TestRoundTrips::measure(const char* what, const std::function<void()>& round)
{
    for (int i = 0; i < kWarmUp && !QTest::currentTestFailed(); ++i)
        round();
    qint64 growth = 0;
    const int rounds = roundsPerBatch();
    for (int batch = 1; batch <= 2; ++batch) {
        const qint64 before = residentBytes();
        for (int i = 0; i < rounds && !QTest::currentTestFailed(); ++i)
            round();
        if (QTest::currentTestFailed())
            return;
        growth = residentBytes() - before;
        qInfo("%s: %d rounds after %d to warm up (batch %d); resident %.1f MiB, then %+lld KiB%s", what, rounds,
              kWarmUp, batch, before / 1048576.0, growth / 1024,
              kSanitized ? " (sanitized build: leaks are checked at exit)" : "");
        if (kSanitized || growth < kAllowedGrowth)
            return;
    }
    QVERIFY2(growth < kAllowedGrowth, qPrintable(QStringLiteral("resident memory grew by %1 KiB in two batches running").arg(growth / 1024)));
}

// Back through the FILE menu's command, the one F2 triggers.
void TestRoundTrips::indexFriendsIndex()
{
    Navigator nav;
    nav.start(Screen::Index);
    expectOnly(nav, Screen::Index);
    measure("index -> friends -> index", [&] {
        click(*nav.current(), QStringLiteral("cmd_amici"));
        expectOnly(nav, Screen::Friends);
        if (QTest::currentTestFailed())
            return;
        auto* friends = qobject_cast<FriendsScreen*>(nav.current());
        QVERIFY(friends);
        QAction* indice = friends->command(QString::fromUtf8(friendslayout::kIndexCommand));
        QVERIFY(indice);
        indice->trigger();
        expectOnly(nav, Screen::Index);
    });
}

void TestRoundTrips::ricominciaAfterTimeOut()
{
    Navigator nav;
    nav.start(Screen::Index);
    click(*nav.current(), QStringLiteral("cmd_gioco1"));
    expectOnly(nav, Screen::Game);
    measure("RICOMINCIA after a time-out", [&] {
        QPointer<GameScreen> game = qobject_cast<GameScreen*>(nav.current());
        QVERIFY(game);
        click(*game, QStringLiteral("cmd_via"));
        for (int i = 0; i < 200; ++i)
            timertick::tick(*game, timertick::kCountdown);
        QCOMPARE(GameScreenProbe::rules(*game).secondsLeft(), 0);
        QVERIFY(shown(*game, QStringLiteral("cmd_ricomincia")));
        click(*game, QStringLiteral("cmd_ricomincia"));
        expectOnly(nav, Screen::Game);
        QVERIFY(!game);   // the old game is gone, not merely hidden
    });
}

QTEST_MAIN(TestRoundTrips)
#include "tst_roundtrips.moc"
