// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game with the keyboard alone: the focus follows the action button as it changes, and
// the focused button shows a ring a child can see once the keyboard is in use.
#include "gamescreenfixture.h"
#include "keyfixture.h"
#include "model/gamemodel.h"

#include <QTimer>

using namespace fixture;

namespace {

const gamemodel::StepRow& modelStep(int k) { return gamemodel::stepTable()[std::size_t(k)]; }

// Every control that gains the focus while it is recorded, in order.
class FocusLog : public QObject {
public:
    FocusLog() { qApp->installEventFilter(this); }
    QStringList takeAll() { return std::exchange(m_names, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            m_names << watched->objectName();
        return false;
    }

private:
    QStringList m_names;
};

void press(GameScreen& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w.windowHandle(), key, modifiers);
}

// The arrow keys along a shortest path to a cell (cell = 10 * column + row, Up adds a row,
// Left a column).
void walkByKeys(GameScreen& w, int target)
{
    const int from = GameScreenProbe::rules(w).markerCell();
    for (int r = from % 10; r < target % 10; ++r)
        press(w, Qt::Key_Up);
    for (int r = from % 10; r > target % 10; --r)
        press(w, Qt::Key_Down);
    for (int c = from / 10; c < target / 10; ++c)
        press(w, Qt::Key_Left);
    for (int c = from / 10; c > target / 10; --c)
        press(w, Qt::Key_Right);
}

// The same path by clicks on the arrow buttons.
void walkByClicks(GameScreen& w, int target)
{
    while (GameScreenProbe::rules(w).markerCell() % 10 < target % 10)
        click(w, QStringLiteral("cmd_su"));
    while (GameScreenProbe::rules(w).markerCell() % 10 > target % 10)
        click(w, QStringLiteral("cmd_giu"));
    while (GameScreenProbe::rules(w).markerCell() / 10 < target / 10)
        click(w, QStringLiteral("cmd_sinistra"));
    while (GameScreenProbe::rules(w).markerCell() / 10 > target / 10)
        click(w, QStringLiteral("cmd_destra"));
}

// A grab of one control, as the child sees it.
QImage grabControl(QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The width of the solid black band that starts `inset` pixels inside each edge, measured
// along the middle of that edge; the narrowest of the four sides.
int ringWidth(const QImage& image, int inset)
{
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    auto band = [&](auto pixelAt) {
        int n = 0;
        while (n < std::min(image.width(), image.height()) / 2 && rgbAt(image, pixelAt(n).x(), pixelAt(n).y()) == 0)
            ++n;
        return n;
    };
    return std::min({
        band([&](int i) { return QPoint(midX, inset + i); }),
        band([&](int i) { return QPoint(midX, image.height() - 1 - inset - i); }),
        band([&](int i) { return QPoint(inset + i, midY); }),
        band([&](int i) { return QPoint(image.width() - 1 - inset - i, midY); }),
    });
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wholeGameByKeysAlone();
    void focusFollowsTheGame_data();
    void focusFollowsTheGame();
    void arrowsMoveTheSmileWhereverTheFocusIs_data();
    void arrowsMoveTheSmileWhereverTheFocusIs();
    void restartIsOneTabAwayAfterATimeOut();
    void focusRingOnlyForTheKeyboard_data();
    void focusRingOnlyForTheKeyboard();

private:
    std::unique_ptr<GameScreen> m_screen;
};

void TestKeyboard::init()
{
    failOnAnyWarning();
    m_screen = std::make_unique<GameScreen>([] { return 0; });
    m_screen->resize(1024, 640);
    m_screen->show();
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

void TestKeyboard::cleanup() { m_screen.reset(); }

// From VIA to ESCI with the keys alone: each press of the focused button leaves the focus on
// the button the game waits for next, reached directly, with no control focused on the way
// (a screen reader would read that one out). The three keys that press a button take turns.
void TestKeyboard::wholeGameByKeysAlone()
{
    GameScreen& w = *m_screen;
    int exits = 0;
    connect(&w, &GameScreen::exitRequested, this, [&] { ++exits; });
    FocusLog log;
    int presses = 0;
    QStringList expected;
    QStringList actual;
    // Presses the focused button, which should be `before`; the focus should then go straight
    // to `after`, or stay where it was. Each press gives a line of each account.
    auto pressFocused = [&](const QString& before, const QString& after) {
        auto line = [](const QString& pressed, const QStringList& gained, const QString& end) {
            return QStringLiteral("%1 pressed, focus gained by [%2], ends on %3").arg(pressed, gained.join(u' '), end);
        };
        expected << line(before, after == before ? QStringList() : QStringList{after}, after);
        const QString pressed = keyfixture::focusName();
        const keyfixture::PressKey& k = keyfixture::kPressKeys[std::size_t(presses++ % 3)];
        log.takeAll();
        press(w, k.key, k.modifiers);
        actual << line(pressed, log.takeAll(), keyfixture::focusName());
    };

    pressFocused(QStringLiteral("cmd_via"), QStringLiteral("cmd_via"));
    QCOMPARE(GameScreenProbe::rules(w).secondsLeft(), 200);
    for (int k = 0; k < gamemodel::kSteps; ++k) {
        const gamemodel::StepRow& s = modelStep(k);
        if (k > 0)
            pressFocused(str(s.pickUp), str(s.pickUp));   // AVANTI, now PRENDI
        walkByKeys(w, s.pickUpCell);
        pressFocused(str(s.pickUp), str(s.drop));         // PRENDI gives way to POSA
        walkByKeys(w, s.dropCell);
        const bool last = k == gamemodel::kSteps - 1;
        pressFocused(str(s.drop), last ? QStringLiteral("cmd_fine") : str(modelStep(k + 1).pickUp));
    }
    QVERIFY(shown(w, QStringLiteral("lbl_OK")));
    QCOMPARE(exits, 0);
    pressFocused(QStringLiteral("cmd_fine"), QStringLiteral("cmd_fine"));
    QCOMPARE(actual, expected);
    QCOMPARE(exits, 1);
}

// Wherever the focused button goes, the focus goes to the action button in sight, by mouse as
// by keys; where nothing takes its place (a time-out hides no button), it stays.
void TestKeyboard::focusFollowsTheGame_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");

    QTest::newRow("PRENDI clicked on the banana") << "prendi" << "cmd_posa";
    QTest::newRow("POSA clicked on the composter") << "posa" << "cmd_prendi1";
    QTest::newRow("the last POSA clicked") << "last posa" << "cmd_fine";
    QTest::newRow("CHIUDI of the rules pressed") << "close rules" << "cmd_via";
    QTest::newRow("CHIUDI of the credits pressed while carrying") << "close credits" << "cmd_posa";
    QTest::newRow("time-out") << "time-out" << "cmd_via";
}

void TestKeyboard::focusFollowsTheGame()
{
    QFETCH(QString, what);
    QFETCH(QString, expected);
    GameScreen& w = *m_screen;
    const gamemodel::StepRow& first = modelStep(0);

    if (what == u"prendi" || what == u"posa" || what == u"close credits" || what == u"time-out") {
        click(w, QStringLiteral("cmd_via"));
        walkByClicks(w, first.pickUpCell);
    }
    if (what == u"prendi" || what == u"posa" || what == u"close credits")
        click(w, QStringLiteral("cmd_via"));
    if (what == u"posa") {
        walkByClicks(w, first.dropCell);
        click(w, str(first.drop));
    } else if (what == u"last posa") {
        for (int k = 0; k < gamemodel::kSteps; ++k) {
            const gamemodel::StepRow& s = modelStep(k);
            click(w, str(s.pickUp));
            walkByClicks(w, s.pickUpCell);
            click(w, str(s.pickUp));
            walkByClicks(w, s.dropCell);
            click(w, str(s.drop));
        }
    } else if (what == u"close rules" || what == u"close credits") {
        const int position = what == u"close rules" ? 2 : 3;
        const QString close = position == 2 ? QStringLiteral("cmd_chiudi_info") : QStringLiteral("cmd_chiudi_autori");
        clickToolBar(w, position);
        QVERIFY(keyfixture::tabTo(w, close));
        press(w, Qt::Key_Space);
        QVERIFY(!shown(w, close));
    } else if (what == u"time-out") {
        runOutOfTime(w);
        QVERIFY(shown(w, QStringLiteral("lbl_OK")));
    }
    QCOMPARE(keyfixture::focusName(), expected);
}

// The arrow keys move the smile whatever control has the focus, and leave the focus where it
// is: a focused button would otherwise take them to move the focus. The keypad's arrows too.
void TestKeyboard::arrowsMoveTheSmileWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("moved");   // the marker's cell after the key, from cell 0

    QTest::newRow("Up on PRENDI") << "cmd_via" << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Left on an arrow button") << "cmd_destra" << int(Qt::Key_Left) << Qt::KeyboardModifiers() << 10;
    QTest::newRow("Up on a toolbar button") << "Toolbar1(2)" << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("keypad Up on PRENDI") << "cmd_via" << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
}

void TestKeyboard::arrowsMoveTheSmileWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, moved);
    GameScreen& w = *m_screen;
    press(w, Qt::Key_Return);   // VIA
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), 0);
    QVERIFY(keyfixture::tabTo(w, focus));
    press(w, Qt::Key(key), modifiers);
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), moved);
    QCOMPARE(keyfixture::focusName(), focus);
}

// Play may go on after a time-out, so the focus stays on the button the game waits for; the
// way to start again, RICOMINCIA, is the next stop of Tab, and Shift+Tab comes back.
void TestKeyboard::restartIsOneTabAwayAfterATimeOut()
{
    GameScreen& w = *m_screen;
    press(w, Qt::Key_Return);   // VIA
    runOutOfTime(w);
    QCOMPARE(keyfixture::focusName(), QStringLiteral("cmd_via"));
    press(w, Qt::Key_Tab);
    QCOMPARE(keyfixture::focusName(), QStringLiteral("cmd_ricomincia"));
    press(w, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(keyfixture::focusName(), QStringLiteral("cmd_via"));
}

// A mouse user sees the design's look: the focused button's faint dotted mark. Once a key is
// pressed, the focused button shows a solid black ring at least two pixels wide inside its
// bevel (a tool button at its edge); the next mouse press brings the design's look back, and
// any key the ring again.
void TestKeyboard::focusRingOnlyForTheKeyboard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QSize>("size");     // the button drawn at another size; empty: as designed
    QTest::addColumn<int>("inset");      // where the ring starts, inside the button's edge
    QTest::addColumn<int>("minWidth");

    QTest::newRow("VIA") << "cmd_via" << QSize() << 2 << 3;
    QTest::newRow("VIA drawn twice as large") << "cmd_via" << QSize(162, 66) << 2 << 6;
    QTest::newRow("arrow") << "cmd_sinistra" << QSize() << 2 << 4;
    QTest::newRow("the credits' small CHIUDI") << "cmd_chiudi_autori" << QSize() << 2 << 2;
    QTest::newRow("toolbar button") << "Toolbar1(2)" << QSize() << 0 << 3;
}

void TestKeyboard::focusRingOnlyForTheKeyboard()
{
    QFETCH(QString, button);
    QFETCH(QSize, size);
    QFETCH(int, inset);
    QFETCH(int, minWidth);
    GameScreen& w = *m_screen;
    click(w, QStringLiteral("cmd_via"));   // the arrows take the focus once they are enabled
    clickToolBar(w, 3);                    // the credits' CHIUDI is shown
    QWidget* target = button.startsWith(u"Toolbar1") ? w.toolBar()->buttonAt(button.mid(9, 1).toInt())
                                                      : widget(w, button);
    if (size.isValid())
        target->resize(size);
    target->setFocus();
    QVERIFY(target->hasFocus());
    const QImage designLook = grabControl(target);
    QVERIFY(ringWidth(designLook, inset) < 2);

    press(w, Qt::Key_Tab);
    QVERIFY(keyfixture::tabTo(w, button));
    const QImage keyboardLook = grabControl(target);
    const int width = ringWidth(keyboardLook, inset);
    // Wide enough to see, and leaving the caption or picture inside it in sight.
    QVERIFY2(width >= minWidth && width <= std::min(target->width(), target->height()) / 4,
             qPrintable(QString::number(width)));

    // A click on a tile does nothing but tell the window the mouse is in use.
    QTest::mouseClick(widget(w, QStringLiteral("Shape1(55)")), Qt::LeftButton);
    QVERIFY(target->hasFocus());
    QCOMPARE(grabControl(target), designLook);

    // The arrow keys, which the window takes as shortcuts, are the keyboard too.
    press(w, Qt::Key_Up);
    QCOMPARE(ringWidth(grabControl(target), inset), width);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
