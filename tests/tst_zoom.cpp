// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design drawn at a zoom: every place, size, caption and picture scales together, a
// screen too small for the design gets a zoom below 1 that fits it, "fit" fills a large one,
// and the keys and the moves between screens change and keep the zoom. The offscreen
// platform is given screens of the sizes classrooms have.
#include "app/navigator.h"
#include "app/startup.h"
#include "game/gamescreen.h"
#include "gamescreenfixture.h"
#include "screenfixture.h"
#include "screens/friendsscreen.h"
#include "screens/indexscreen.h"
#include "ui/designlabel.h"
#include "ui/designtoolbar.h"
#include "ui/facebutton.h"
#include "ui/picturebox.h"
#include "ui/svgrender.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace fixture;

namespace {

// For failure messages; QTest::toString hands back a string the caller must free.
QString shown(QSize s)
{
    return u"%1 x %2"_s.arg(s.width()).arg(s.height());
}

QString shown(const QRect& r)
{
    return u"%1 x %2 at (%3, %4)"_s.arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Screens side by side, in pixels of the desktop (a laptop at 150 % has 910 x 512 of them).
constexpr const char* kScreens = R"({"screens": [
    {"name": "desk", "x": 0, "y": 0, "width": 1280, "height": 800, "dpr": 1.0},
    {"name": "laptop", "x": 1280, "y": 0, "width": 910, "height": 512, "dpr": 1.5},
    {"name": "whiteboard", "x": 2190, "y": 0, "width": 1920, "height": 1080, "dpr": 1.0},
    {"name": "wall", "x": 4110, "y": 0, "width": 3840, "height": 2160, "dpr": 1.0},
    {"name": "tiny", "x": 7950, "y": 0, "width": 320, "height": 240, "dpr": 1.0}
]})";

constexpr QSize kDesign(792, 554);

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen named %s", qPrintable(name));
}

using MakeScreen = std::function<std::unique_ptr<DesignWindow>()>;

template <class Screen> MakeScreen maker()
{
    return [] { return std::unique_ptr<DesignWindow>(new Screen); };
}

const QList<std::pair<const char*, MakeScreen>>& allScreens()
{
    static const QList<std::pair<const char*, MakeScreen>> screens{
        {"index", maker<IndexScreen>()}, {"game", maker<GameScreen>()}, {"friends", maker<FriendsScreen>()}};
    return screens;
}

// Opens a screen as the program does, on the named screen.
std::unique_ptr<DesignWindow> opened(const MakeScreen& make, const QString& screen, ZoomChoice choice = {})
{
    auto w = make();
    w->setScreen(screenNamed(screen));
    w->setZoomChoice(choice);
    w->showAsDesigned();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("%s was not shown", qPrintable(w->objectName()));
    return w;
}

// The controls of the design, the toolbar apart.
QList<QWidget*> designControls(const DesignWindow& w)
{
    QList<QWidget*> controls;
    for (QWidget* c : w.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<DesignToolBar*>(c))
            controls << c;
    return controls;
}

// A rectangle's edges times a factor, rounded to whole pixels.
QRect scaled(const QRect& r, double zoom)
{
    auto edge = [zoom](int pixels) { return int(std::lround(pixels * zoom)); };
    return QRect(QPoint(edge(r.left()), edge(r.top())), QPoint(edge(r.right() + 1) - 1, edge(r.bottom() + 1) - 1));
}

// Where a control shows its text: the bounding box of the pixels inside `area` of a grab
// that stand out from the control's background.
QRect inkBox(const QImage& image, const QRect& area, QColor background)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                    + std::abs(c.blue() - background.blue())
                > 96)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The pixels of a grab where `picture` is opaque differ from it by at most this much.
int largestDifference(const QImage& grab, const QImage& picture)
{
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) < 255)
                continue;
            const QRgb g = grab.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(g)), std::abs(qGreen(p) - qGreen(g)),
                                std::abs(qBlue(p) - qBlue(g))});
        }
    }
    return largest;
}

bool pressZoomKeys(DesignWindow& w, const QString& keys)
{
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        return false;
    for (const QChar key : keys) {
        switch (key.unicode()) {
        case '+': QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier); break;
        case '=': QTest::keyClick(&w, Qt::Key_Equal, Qt::ControlModifier); break;
        case 'k': QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier); break;
        case '-': QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier); break;
        case '0': QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier); break;
        default: return false;
        }
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(MakeScreen)
Q_DECLARE_METATYPE(ZoomChoice)

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }

    void zoomForAChoice_data();
    void zoomForAChoice();
    void stepsOfTheKeys_data();
    void stepsOfTheKeys();
    void boxesThatMeetKeepMeeting();
    void everyControlScales_data();
    void everyControlScales();
    void captionsScaleWithTheirBoxes_data();
    void captionsScaleWithTheirBoxes();
    void picturesDrawnAgainFromTheirSvg_data();
    void picturesDrawnAgainFromTheirSvg();
    void clicksLandWhereControlsAreDrawn_data();
    void clicksLandWhereControlsAreDrawn();
    void theDesignFitsTheScreen_data();
    void theDesignFitsTheScreen();
    void restoredWindowFitsTheScreen_data();
    void restoredWindowFitsTheScreen();
    void keysZoomInOutAndBack_data();
    void keysZoomInOutAndBack();
    void movesKeepTheZoom();
    void anotherScreenKeepsTheChoice();
};

// The zoom a choice gives, where the screen has room for the design up to `largest`.
void TestZoom::zoomForAChoice_data()
{
    QTest::addColumn<ZoomChoice>("choice");
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("design size where it fits") << ZoomChoice{} << 1.4 << 1.0;
    QTest::newRow("design size on a small screen") << ZoomChoice{} << 0.9 << 0.9;
    QTest::newRow("a factor with room for it") << ZoomChoice{.factor = 2} << 2.4 << 2.0;
    QTest::newRow("a factor larger than fits") << ZoomChoice{.factor = 2} << 1.4 << 1.4;
    QTest::newRow("a factor below the range") << ZoomChoice{.factor = 0.2} << 1.4 << 0.5;
    QTest::newRow("a factor above the range") << ZoomChoice{.factor = 9} << 12.0 << 4.0;
    QTest::newRow("a factor that is no number") << ZoomChoice{.factor = nan} << 1.4 << 1.0;
    QTest::newRow("fit on a whiteboard") << ZoomChoice{.fit = true} << 1.9 << 1.9;
    QTest::newRow("fit on a small screen") << ZoomChoice{.fit = true} << 0.9 << 0.9;
    QTest::newRow("fit on a wall") << ZoomChoice{.fit = true} << 6.0 << 4.0;
    QTest::newRow("never below half size") << ZoomChoice{} << 0.3 << 0.5;
    QTest::newRow("fit with no room known") << ZoomChoice{.fit = true} << nan << 1.0;
}

void TestZoom::zoomForAChoice()
{
    QFETCH(ZoomChoice, choice);
    QFETCH(double, largest);
    QFETCH(double, expected);
    QCOMPARE(zoomFor(choice, largest), expected);
}

// Ctrl + plus and Ctrl + minus go a step at a time, from wherever the zoom is.
void TestZoom::stepsOfTheKeys_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    QTest::newRow("design size") << 1.0 << 1.25 << 0.9;
    QTest::newRow("smallest") << 0.5 << 0.6 << 0.5;
    QTest::newRow("largest") << 4.0 << 4.0 << 3.5;
    QTest::newRow("between steps, below 1") << 0.93 << 1.0 << 0.9;
    QTest::newRow("between steps, above 1") << 1.3 << 1.5 << 1.25;
    QTest::newRow("a hair below a step") << 1.2499999999 << 1.5 << 1.0;
    QTest::newRow("a hair above a step") << 0.9000000001 << 1.0 << 0.8;
}

void TestZoom::stepsOfTheKeys()
{
    QFETCH(double, from);
    QFETCH(double, in);
    QFETCH(double, out);
    QCOMPARE(zoomedIn(from), in);
    QCOMPARE(zoomedOut(from), out);
}

// Board tiles and panels that touch at the design's size touch at every zoom, with no gap
// and no overlap, and at zoom 1 every box is the design's own.
void TestZoom::boxesThatMeetKeepMeeting()
{
    const TwipRect left{7200, 6480, 720, 720};
    const TwipRect right{7920, 6480, 720, 720};
    const TwipRect below{7200, 7200, 720, 720};
    QCOMPARE(zoomedBox(left, 1), QRect(480, 432, 48, 48));
    for (double zoom = 0.5; zoom <= 4; zoom += 0.07) {
        const QString at = u"zoom %1"_s.arg(zoom);
        QVERIFY2(zoomedBox(left, zoom).right() + 1 == zoomedBox(right, zoom).left(), qPrintable(at));
        QVERIFY2(zoomedBox(left, zoom).bottom() + 1 == zoomedBox(below, zoom).top(), qPrintable(at));
        QVERIFY2(std::abs(zoomedBox(left, zoom).width() - 48 * zoom) <= 1, qPrintable(at));
    }
}

// Every control keeps its place and size in the design, times the zoom; the toolbar grows in
// height and stays as wide as the window.
void TestZoom::everyControlScales_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<double>("zoom");
    for (const auto& [name, make] : allScreens())
        for (const double zoom : {0.6, 1.5, 2.75})
            QTest::addRow("%s at %g", name, zoom) << make << zoom;
}

void TestZoom::everyControlScales()
{
    QFETCH(MakeScreen, make);
    QFETCH(double, zoom);
    const auto w = opened(make, u"wall"_s);
    QCOMPARE(w->zoom(), 1.0);
    QHash<QWidget*, QRect> atDesignSize;
    for (QWidget* c : designControls(*w))
        atDesignSize.insert(c, c->geometry());
    DesignToolBar* toolBar = w->findChild<DesignToolBar*>();
    const QSize toolBarAtDesignSize = toolBar ? toolBar->size() : QSize();
    const QSize toolButtonAtDesignSize = toolBar ? toolBar->buttonAt(1)->size() : QSize();

    w->setZoomChoice({.factor = zoom});
    QCOMPARE(w->zoom(), zoom);
    for (auto it = atDesignSize.cbegin(); it != atDesignSize.cend(); ++it)
        QCOMPARE(it.key()->geometry(), scaled(*it, zoom));
    if (toolBar) {
        QCOMPARE(toolBar->width(), w->client()->width());
        QVERIFY(std::abs(toolBar->height() - toolBarAtDesignSize.height() * zoom) <= 1);
        QVERIFY(std::abs(toolBar->buttonAt(1)->width() - toolButtonAtDesignSize.width() * zoom) <= 1);
        QVERIFY(std::abs(toolBar->iconSize().width() - 16 * zoom) <= 1);
    }
    // Back at the design's size, everything is where it was.
    w->setZoomChoice({});
    for (auto it = atDesignSize.cbegin(); it != atDesignSize.cend(); ++it)
        QCOMPARE(it.key()->geometry(), *it);
}

// Every caption in sight grows and shrinks with its box: the text drawn keeps its place in
// the box and its lines, so it is drawn where the design has it, times the zoom.
void TestZoom::captionsScaleWithTheirBoxes_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<double>("zoom");
    for (const auto& [name, make] : allScreens())
        for (const double zoom : {0.6, 2.0})
            QTest::addRow("%s at %g", name, zoom) << make << zoom;
}

void TestZoom::captionsScaleWithTheirBoxes()
{
    QFETCH(MakeScreen, make);
    QFETCH(double, zoom);
    const auto w = opened(make, u"wall"_s);
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();   // no focus mark among the letters

    struct Caption {
        QWidget* control;
        QColor background;
        QRect box;   // in the control, at the design's size
    };
    QList<Caption> captions;
    const QImage atDesignSize = screenfixture::grabImage(*w->client());
    for (QWidget* c : designControls(*w)) {
        if (!c->isVisible())
            continue;
        const QColor window = w->client()->palette().color(QPalette::Window);
        if (auto* label = qobject_cast<DesignLabel*>(c); label && !label->text().isEmpty())
            captions.append({c, label->backgroundColor().alpha() ? label->backgroundColor() : window, {}});
        else if (auto* button = qobject_cast<FaceButton*>(c); button && !button->text().isEmpty())
            captions.append({c, button->faceColor(), {}});
    }
    QVERIFY(!captions.isEmpty());
    // Inside the borders: a label's are two lines, of a pixel at the design's size; a sixth
    // of a button's height is clear of its bevel and focus mark.
    auto textArea = [](QWidget* c, double zoom) {
        const int in = qobject_cast<FaceButton*>(c) ? c->height() / 6 : 2 * std::max(1, int(std::lround(zoom))) + 1;
        return c->geometry().adjusted(in, in, -in, -in);
    };
    for (Caption& caption : captions) {
        caption.box = inkBox(atDesignSize, textArea(caption.control, 1), caption.background).translated(-caption.control->pos());
        QVERIFY2(!caption.box.isEmpty(), qPrintable(caption.control->objectName()));
    }

    w->setZoomChoice({.factor = zoom});
    const QImage zoomed = screenfixture::grabImage(*w->client());

    for (const Caption& caption : std::as_const(captions)) {
        const QRect box = inkBox(zoomed, textArea(caption.control, zoom), caption.background).translated(-caption.control->pos());
        const QRect expected = scaled(caption.box, zoom);
        // Letters are drawn to whole pixels: a pixel or two either way, and a little more on
        // long lines.
        const int slack = 2 + int(0.03 * std::max(expected.width(), expected.height()));
        const QString what = u"%1: %2 expected about %3"_s.arg(caption.control->objectName())
                                 .arg(shown(box), shown(expected));
        QVERIFY2(std::abs(box.left() - expected.left()) <= slack && std::abs(box.right() - expected.right()) <= slack
                     && std::abs(box.top() - expected.top()) <= slack
                     && std::abs(box.bottom() - expected.bottom()) <= slack,
                 qPrintable(what));
    }
}

// Pictures are drawn again from their SVG at the zoomed size and the screen's pixel ratio,
// crisp, not a smaller drawing stretched.
void TestZoom::picturesDrawnAgainFromTheirSvg_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<double>("zoom");
    for (const auto& [name, make] : allScreens()) {
        QTest::addRow("%s at 2", name) << make << u"wall"_s << 2.0;
        QTest::addRow("%s at 0.7, 150 %%", name) << make << u"laptop"_s << 0.7;
    }
}

void TestZoom::picturesDrawnAgainFromTheirSvg()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, screen);
    QFETCH(double, zoom);
    const auto w = opened(make, screen, {.factor = zoom});
    QCOMPARE(w->zoom(), zoom);
    const qreal dpr = w->devicePixelRatioF();
    int checked = 0;
    for (QWidget* c : designControls(*w)) {
        auto* box = qobject_cast<PictureBox*>(c);
        if (!box || !box->isVisible() || box->picture().isEmpty())
            continue;
        const QRect area = box->pictureRect();
        const QImage drawn = renderSvg(box->picture(), area.size() * dpr);
        QImage grab = box->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(grab.size(), drawn.size());
        QVERIFY2(largestDifference(grab, drawn.convertToFormat(QImage::Format_ARGB32)) <= 2,
                 qPrintable(box->objectName()));
        ++checked;
    }
    QVERIFY(checked > 0);
}

// A click lands on the control drawn under the pointer, wherever the zoom puts it: VIA starts
// the game, and the arrows then carry the marker to the far corners of the board.
void TestZoom::clicksLandWhereControlsAreDrawn_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<ZoomChoice>("choice");
    QTest::newRow("laptop at 150 %") << u"laptop"_s << ZoomChoice{};
    QTest::newRow("smallest") << u"desk"_s << ZoomChoice{.factor = 0.5};
    QTest::newRow("whiteboard, fit") << u"whiteboard"_s << ZoomChoice{.fit = true};
}

void TestZoom::clicksLandWhereControlsAreDrawn()
{
    QFETCH(QString, screen);
    QFETCH(ZoomChoice, choice);
    const auto w = opened(maker<GameScreen>(), screen, choice);
    auto& game = static_cast<GameScreen&>(*w);
    const double zoom = w->zoom();
    QVERIFY(zoom != 1.0);
    // The middle of a box of the design, in twips, where the zoom draws it in the client area.
    auto clickAt = [&](int left, int top, int width, int height) {
        const QPoint at(int((left + width / 2) * zoom / 15), int((top + height / 2) * zoom / 15));
        QWidget* under = w->client()->childAt(at);
        QVERIFY(under);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(w->client(), at));
    };
    auto marker = [&] { return GameScreenProbe::rules(game).markerCell(); };
    clickAt(9720, 5760, 1215, 495);   // VIA
    QVERIFY(GameScreenProbe::rules(game).arrowsEnabled());
    for (int i = 0; i < 9; ++i)
        clickAt(9720, 2400, 855, 735);   // up
    QCOMPARE(marker(), 9);
    for (int i = 0; i < 9; ++i)
        clickAt(9120, 3240, 855, 735);   // left
    QCOMPARE(marker(), 99);
    for (int i = 0; i < 9; ++i)
        clickAt(9720, 4080, 855, 735);   // down
    QCOMPARE(marker(), 90);
    for (int i = 0; i < 9; ++i)
        clickAt(10200, 3240, 855, 735);   // right
    QCOMPARE(marker(), 0);
}

// Opened maximized, a screen draws the design at the zoom its choice gives where it fits, and
// the largest that fits where it would not: nothing is ever cut off. "fit" fills the room as
// far as the design's proportions allow; beyond the design, the window's own colour.
void TestZoom::theDesignFitsTheScreen_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<ZoomChoice>("choice");
    QTest::addColumn<bool>("fills");   // the design reaches the room's bottom or right edge
    QTest::addColumn<double>("atMost");
    QTest::addColumn<double>("atLeast");
    for (const auto& [name, make] : allScreens()) {
        QTest::addRow("%s, desk", name) << make << u"desk"_s << ZoomChoice{} << false << 1.0 << 1.0;
        QTest::addRow("%s, laptop at 150 %%", name) << make << u"laptop"_s << ZoomChoice{} << true << 0.95 << 0.85;
        QTest::addRow("%s, whiteboard", name) << make << u"whiteboard"_s << ZoomChoice{} << false << 1.0 << 1.0;
        QTest::addRow("%s, whiteboard, fit", name) << make << u"whiteboard"_s << ZoomChoice{.fit = true} << true
                                                   << 2.0 << 1.8;
        QTest::addRow("%s, desk at 3", name) << make << u"desk"_s << ZoomChoice{.factor = 3} << true << 1.5 << 1.3;
        QTest::addRow("%s, laptop, fit", name) << make << u"laptop"_s << ZoomChoice{.fit = true} << true << 0.95
                                               << 0.85;
        QTest::addRow("%s, wall, fit", name) << make << u"wall"_s << ZoomChoice{.fit = true} << true << 4.0 << 3.7;
    }
}

void TestZoom::theDesignFitsTheScreen()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, screen);
    QFETCH(ZoomChoice, choice);
    QFETCH(bool, fills);
    QFETCH(double, atMost);
    QFETCH(double, atLeast);
    const auto w = opened(make, screen, choice);
    QVERIFY(w->isMaximized());
    const double zoom = w->zoom();
    QVERIFY2(zoom >= atLeast && zoom <= atMost, qPrintable(QString::number(zoom)));

    const QRect room = w->client()->rect();
    QVERIFY(w->frameGeometry().height() <= w->screen()->availableGeometry().height());
    // Some panels start left of the window by design; none ends beyond it.
    for (QWidget* c : w->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isVisibleTo(w.get()))
            QVERIFY2(c->geometry().right() <= room.right() && c->geometry().bottom() <= room.bottom(),
                     qPrintable(c->objectName()));
    }
    const QSize design = zoomedSize(kDesign, zoom);
    QVERIFY(design.width() <= room.width() && design.height() <= room.height());
    if (fills)
        QVERIFY2(room.width() - design.width() <= 1 || room.height() - design.height() <= 1,
                 qPrintable(u"%1 in %2"_s.arg(shown(design), shown(room.size()))));

    const QImage shot = screenfixture::grabImage(*w->client());
    const QColor background = w->client()->palette().color(QPalette::Window);
    if (room.width() > design.width())
        QCOMPARE(shot.pixelColor(shot.width() - 1, shot.height() - 1), background);
    if (room.height() > design.height())
        QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 1), background);
}

// Where the window is not maximized (a window manager that will not, or none), the window
// holds the design at its zoom, and the zoom is the largest at which the window, frame and
// menu bar included, fits the screen.
void TestZoom::restoredWindowFitsTheScreen_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<ZoomChoice>("choice");
    for (const auto& [name, make] : allScreens()) {
        QTest::addRow("%s, laptop at 150 %%", name) << make << u"laptop"_s << ZoomChoice{};
        QTest::addRow("%s, desk at 3", name) << make << u"desk"_s << ZoomChoice{.factor = 3};
        QTest::addRow("%s, whiteboard, fit", name) << make << u"whiteboard"_s << ZoomChoice{.fit = true};
    }
}

void TestZoom::restoredWindowFitsTheScreen()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, screen);
    QFETCH(ZoomChoice, choice);
    const auto w = make();
    w->setScreen(screenNamed(screen));
    w->move(screenNamed(screen)->availableGeometry().topLeft());
    w->setZoomChoice(choice);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QSize available = w->screen()->availableGeometry().size();
    const QSize window = w->frameGeometry().size();
    QVERIFY2(window.width() <= available.width() && window.height() <= available.height(),
             qPrintable(u"%1 on %2"_s.arg(shown(window), shown(available))));
    QVERIFY2(available.width() - window.width() <= 1 || available.height() - window.height() <= 1,
             qPrintable(u"%1 on %2"_s.arg(shown(window), shown(available))));
    QTRY_COMPARE(w->client()->size(), zoomedSize(kDesign, w->zoom()));
}

// Ctrl + plus, Ctrl + minus and Ctrl + 0 zoom in, out and back to the design's size, on every
// screen and never beyond what the screen shows.
void TestZoom::keysZoomInOutAndBack_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("keys");   // + Ctrl plus, = Ctrl =, k Ctrl keypad plus, - Ctrl minus, 0 Ctrl 0
    QTest::addColumn<double>("expected");   // 0: as large as the screen shows; -1: a step less
    for (const auto& [name, make] : allScreens()) {
        QTest::addRow("%s: in", name) << make << u"desk"_s << u"+"_s << 1.25;
        QTest::addRow("%s: in with =", name) << make << u"desk"_s << u"="_s << 1.25;
        QTest::addRow("%s: in on the keypad", name) << make << u"desk"_s << u"k"_s << 1.25;
        QTest::addRow("%s: in up to the screen", name) << make << u"desk"_s << u"+++"_s << 0.0;
        QTest::addRow("%s: out", name) << make << u"desk"_s << u"-"_s << 0.9;
        QTest::addRow("%s: out to the smallest", name) << make << u"desk"_s << u"-------"_s << 0.5;
        QTest::addRow("%s: in and back", name) << make << u"desk"_s << u"+0"_s << 1.0;
        QTest::addRow("%s: out, in", name) << make << u"desk"_s << u"--+"_s << 0.9;
        QTest::addRow("%s: small screen, in", name) << make << u"laptop"_s << u"+"_s << 0.0;
        QTest::addRow("%s: small screen, out", name) << make << u"laptop"_s << u"-"_s << -1.0;
        QTest::addRow("%s: small screen, back", name) << make << u"laptop"_s << u"--0"_s << 0.0;
    }
}

void TestZoom::keysZoomInOutAndBack()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, screen);
    QFETCH(QString, keys);
    QFETCH(double, expected);
    const auto w = opened(make, screen);
    const double largest = zoomToFit(kDesign, w->client()->size());
    QVERIFY(pressZoomKeys(*w, keys));
    if (expected == 0.0)
        expected = largest;
    else if (expected < 0)
        expected = zoomedOut(largest);
    QCOMPARE(w->zoom(), expected);
    // What the keys choose is what the child sees, and goes on so to the next screen, larger or
    // not; Ctrl + 0 asks for the design's size.
    QCOMPARE(w->zoomChoice(), keys.endsWith(u'0') ? ZoomChoice{} : ZoomChoice{.factor = expected});
}

// The zoom chosen with the keys goes on to the screens the child moves to.
void TestZoom::movesKeepTheZoom()
{
    Navigator navigator;
    navigator.start(Navigator::Screen::Index);
    QVERIFY(QTest::qWaitForWindowActive(navigator.current()));
    QVERIFY(pressZoomKeys(*navigator.current(), u"+"_s));
    QCOMPARE(navigator.current()->zoom(), 1.25);
    for (const auto next : {Navigator::Screen::Friends, Navigator::Screen::Index, Navigator::Screen::Game}) {
        navigator.goTo(next);
        QCOMPARE(navigator.current()->zoom(), 1.25);
        QCOMPARE(navigator.current()->zoomChoice(), (ZoomChoice{.factor = 1.25}));
    }
    QVERIFY(pressZoomKeys(*navigator.current(), u"0"_s));
    navigator.goTo(Navigator::Screen::Game);
    QCOMPARE(navigator.current()->zoom(), 1.0);
    navigator.exit();
}

// A window taken to a smaller screen shrinks to fit it, and back on the larger one it shows
// the zoom that was chosen again.
void TestZoom::anotherScreenKeepsTheChoice()
{
    const auto w = opened(maker<IndexScreen>(), u"desk"_s, {.factor = 1.25});
    QCOMPARE(w->zoom(), 1.25);
    // The window manager maximizes it again on the screen it is taken to.
    auto takeTo = [&](const QString& screen) {
        w->setScreen(screenNamed(screen));
        w->showNormal();
        w->showMaximized();
    };
    takeTo(u"laptop"_s);
    QTRY_VERIFY(w->zoom() < 1.0);
    QVERIFY(zoomedSize(kDesign, w->zoom()).height() <= w->client()->height());
    takeTo(u"desk"_s);
    QTRY_COMPARE(w->zoom(), 1.25);
}

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    QFile config(dir.filePath(u"screens.json"_s));
    if (!dir.isValid() || !config.open(QIODevice::WriteOnly) || config.write(kScreens) < 0)
        qFatal("cannot write the screens' description");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    setUpApplication();
    TestZoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
