// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The index screen: its design state, drawing order, rules overlay, focus and the
// signals of its three ways out.
#include "keyfixture.h"
#include "screenfixture.h"
#include "screens/indexscreen.h"
#include "ui/designlabel.h"
#include "ui/designtoolbar.h"
#include "ui/facebutton.h"
#include "ui/picturebox.h"
#include "ui/shapebox.h"
#include "ui/svgpixmap.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <QToolButton>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;

using namespace screenfixture;
using keyfixture::kPressKeys;

namespace {

// The part of `image` under `widget` (given in the window's coordinates) at dpr 1.
QImage regionOf(const QImage& image, const QWidget& window, const QWidget& widget)
{
    // Maps the control's top-left into the window's coordinates, which works however deeply it is
    // nested in the window's children. The result indexes `image` directly only when the grab was
    // taken at device pixel ratio 1, so that a logical pixel is one image pixel.
    const QRect r(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return image.copy(r);
}


// Looks a control up by its object name, for the lists of plain C strings in focus().
QWidget* named(const IndexScreen& w, const char* name)
{
    // Returns null for an unknown name and logs that name first, so a failing lookup shows which
    // control was asked for.
    QWidget* c = w.control(QString::fromUtf8(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

// Runs of spaces are part of the captions and count towards their lengths. For example, spaces(3)
// adds three characters to the rules text.
QString spaces(int n) { return QString(n, u' '); }

// A lone double quote, so the quoted words in the rules text can be joined as separate pieces.
const QString kDq = QStringLiteral("\"");

// The rules text, put together piece by piece.
QString rulesText()
{
    // The pieces are joined in order with the runs of 3, 47 and 37 spaces between sentences.
    // texts() checks that the whole comes to exactly 781 characters.
    return QStringLiteral("In questo gioco vengono messe alla prova le tue doti di prontezza e abilità, oltre che la "
                          "conoscenza dei diversi contenitori per la raccolta differenziata dei rifiuti.")
        + spaces(3) + QStringLiteral("In una sfida all'ultimo secondo dovrai ") + kDq + QStringLiteral("sfamare")
        + kDq + QStringLiteral(" Mr. Tumbo e i suoi amici, portando ad ognuno i ") + kDq + QStringLiteral("cibi")
        + kDq + QStringLiteral(" che preferisce.") + spaces(47)
        + QStringLiteral("Mr. Tumbo è un compostatore per la trasformazione dei rifiuti organici vegetali; i suoi "
                         "amici sono i cassonetti per la raccolta del vetro, della carta, della plastica, delle pile "
                         "scariche, dei medicinali scaduti,....")
        + spaces(37)
        + QStringLiteral("Se un cassonetto non ti risponde quando vi depositi un rifiuto che hai raccolto sul campo "
                         "di gioco, significa che non è quello giusto e che devi provarne un altro, fino a trovare "
                         "quello esatto.");
}

// Compares red, green and blue only; alpha is ignored. For example, (255,128,0) and (254,130,1)
// match with tolerance 2, but (255,128,0) and (252,128,0) do not.
bool sameColour(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether `picture` at `size`, drawn on a face of colour `face`, appears centred in the
// button's own grab (allowing the half pixel an odd difference leaves).
bool showsPictureCentred(QWidget& button, QColor face, const QString& picture, QSize size)
{
    // Builds the expected picture by filling it with the face colour and then painting the SVG
    // over it, so transparent parts of the picture are compared against the face.
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(face);
    {
        QPainter p(&expected);
        // The pixmap is made at ratio 1.0 to match a grab of the button taken at dpr 1.
        p.drawPixmap(0, 0, svgPixmap(picture, size, 1.0));
    }
    const QImage shot = grabImage(button);
    // Integer division rounds the offset down. For cmd_amici, a 65x65 button with a 60x58 picture,
    // this gives (2,3), although the true centre in x lies at 2.5.
    const QPoint nominal((button.width() - size.width()) / 2, (button.height() - size.height()) / 2);
    // Tries the rounded-down offset and one pixel further right and down, giving four candidates,
    // so either rounding of a half-pixel centre is accepted.
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            const QImage part = shot.copy(QRect(nominal + QPoint(dx, dy), size));
            bool same = true;
            // Every pixel must be within 2 per channel, which allows for antialiasing differences;
            // the loops stop at the first pixel that differs.
            for (int y = 0; y < size.height() && same; ++y)
                for (int x = 0; x < size.width() && same; ++x)
                    same = sameColour(part.pixelColor(x, y), expected.pixelColor(x, y), 2);
            // The first of the four offsets that matches everywhere is enough.
            if (same)
                return true;
        }
    }
    return false;
}

} // namespace

// Qt Test runs each private slot as a test; a slot named with _data supplies the rows for the slot
// of the same name without it.
class TestIndexScreen : public QObject {
    Q_OBJECT
private slots:
    void window();
    void placesInLargerWindow_data();
    void placesInLargerWindow();
    void buttons_data();
    void buttons();
    void buttonPictures_data();
    void buttonPictures();
    void labels_data();
    void labels();
    void texts_data();
    void texts();
    void greetingFontFallsBack();
    void photograph();
    void toolBar();
    void tooltipsShownOnlyWhereDesigned_data();
    void tooltipsShownOnlyWhereDesigned();
    void drawingOrder();
    void opaqueControlsLieOnTop_data();
    void opaqueControlsLieOnTop();
    void probePixels_data();
    void probePixels();
    void rulesOverlay_data();
    void rulesOverlay();
    void waysOut_data();
    void waysOut();
    void focus_data();
    void focus();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
};

void TestIndexScreen::window()
{
    IndexScreen w;
    // Constructed but not shown: these properties hold from construction on.
    QCOMPARE(w.objectName(), QStringLiteral("Form2"));
    QCOMPARE(w.windowTitle(), QStringLiteral("A che gioco giochiamo?"));
    // The navy background belongs to the client area, not to the window itself, and
    // autoFillBackground makes the client paint it.
    QCOMPARE(w.client()->palette().color(QPalette::Window), QColor(0x00, 0x00, 0x80));
    QVERIFY(w.client()->autoFillBackground());
    QVERIFY(w.testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(!w.windowIcon().pixmap(32, 32).isNull());
    QVERIFY(!w.menuWidget());
    // Once it is shown: until then it lets the window manager maximize it.
    w.showAsDesigned();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The flags are read only after showAsDesigned, since the screen keeps the maximize hint until
    // it is shown.
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

// Every control at its place and size, in pixels, and shown or hidden as it opens; the
// window is larger than the design area and nothing follows its size.
void TestIndexScreen::placesInLargerWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("shown");

    const QString button = QStringLiteral("FaceButton");
    const QString label = QStringLiteral("DesignLabel");
    // Rectangles are in the client area's coordinates, because placesInLargerWindow checks that
    // the client is each control's parent.
    QTest::newRow("cmd_amici") << u"cmd_amici"_s << button << QRect(656, 296, 65, 65) << true;
    // CHIUDI starts hidden, like the rules text in lbl_istruzioni, until cmd_info1 opens them.
    QTest::newRow("cmd_esci1") << u"cmd_esci1"_s << button << QRect(104, 504, 81, 33) << false;
    QTest::newRow("cmd_gioco1") << u"cmd_gioco1"_s << button << QRect(656, 200, 57, 49) << true;
    QTest::newRow("cmd_info1") << u"cmd_info1"_s << button << QRect(336, 208, 41, 41) << true;
    QTest::newRow("lbl_ciao") << u"lbl_ciao"_s << label << QRect(328, 280, 305, 137) << true;
    QTest::newRow("lbl_istruzioni") << u"lbl_istruzioni"_s << label << QRect(8, 112, 289, 441) << false;
    QTest::newRow("img_mr_tumbo") << u"img_mr_tumbo"_s << u"PictureBox"_s << QRect(32, 128, 254, 323) << true;
    QTest::newRow("lbl_titolo") << u"lbl_titolo"_s << label << QRect(88, 48, 601, 73) << true;
    QTest::newRow("lbl_gioco1") << u"lbl_gioco1"_s << label << QRect(384, 208, 265, 33) << true;
    QTest::newRow("Shape1") << u"Shape1"_s << u"ShapeBox"_s << QRect(304, 168, 449, 257) << true;
}

void TestIndexScreen::placesInLargerWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, rect);
    QFETCH(bool, shown);

    // The screen is shown, so isVisible reflects the real state; in a window never shown every
    // control would report false.
    const auto w = shownScreen<IndexScreen>();
    QWidget* c = w->control(name);
    QVERIFY(c);
    // The exact class name is compared, so a control of some other class that merely behaves like
    // the named one fails.
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), kind);
    QCOMPARE(c->parentWidget(), w->client());
    // Fixed geometry in a window larger than the design area is what shows that nothing follows
    // the window's size.
    QCOMPARE(c->geometry(), rect);
    QCOMPARE(c->isVisible(), shown);
    QVERIFY(c->isEnabled());
}

// Face, caption, tooltip and what a screen reader says for each button.
void TestIndexScreen::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("accessibleName");

    // cmd_amici has neither caption nor tooltip, so only its accessible name identifies it.
    QTest::newRow("cmd_amici") << u"cmd_amici"_s << QColor(0xFF, 0xFF, 0xC0) << QString() << QString()
                               << u"Riciclaggio"_s;
    // The empty accessible name of cmd_esci1 is never compared, because its caption CHIUDI is not
    // empty and buttons() skips the check then.
    QTest::newRow("cmd_esci1") << u"cmd_esci1"_s << QColor(0xFF, 0xFF, 0x80) << u"CHIUDI"_s << QString()
                               << QString();
    QTest::newRow("cmd_gioco1") << u"cmd_gioco1"_s << QColor(0xFF, 0x80, 0x80) << QString()
                                << u"VAI AL GIOCO!"_s << u"VAI AL GIOCO!"_s;
    QTest::newRow("cmd_info1") << u"cmd_info1"_s << QColor(0xFF, 0xFF, 0xFF) << QString()
                               << u"INFORMAZIONI SUL GIOCO"_s << u"INFORMAZIONI SUL GIOCO"_s;
}

void TestIndexScreen::buttons()
{
    QFETCH(QString, name);
    QFETCH(QColor, face);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QString, accessibleName);

    IndexScreen w;
    auto* b = w.control<FaceButton>(name);
    QVERIFY(b);
    QCOMPARE(b->faceColor(), face);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->toolTip(), tooltip);
    QCOMPARE(b->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(b->font().pointSizeF(), 9.75);
    // Tab focus only, so a mouse click does not move the focus onto the button.
    QCOMPARE(b->focusPolicy(), Qt::TabFocus);
    // A button without a caption must still be named for a screen reader.
    if (caption.isEmpty())
        QCOMPARE(b->accessibleName(), accessibleName);
}

// Each picture button shows its own picture, at its own size, in the middle of its face.
void TestIndexScreen::buttonPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");

    QTest::newRow("cmd_gioco1 smiley") << u"cmd_gioco1"_s << u":/icons/gioco_32.svg"_s << QSize(32, 32);
    QTest::newRow("cmd_info1 notebook") << u"cmd_info1"_s << u":/icons/notebook_32.svg"_s << QSize(32, 32);
    QTest::newRow("cmd_amici recycling") << u"cmd_amici"_s << u":/icons/recycling.svg"_s << QSize(60, 58);
}

void TestIndexScreen::buttonPictures()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    QFETCH(QSize, size);

    // Fails with the resource path named, so a missing resource is not mistaken for a drawing
    // difference.
    QVERIFY2(QFile::exists(picture), qPrintable(picture));
    IndexScreen w;
    auto* b = w.control<FaceButton>(name);
    QVERIFY(b);
    // The expected picture is drawn on the button's own face colour, so the comparison also holds
    // where the SVG is transparent.
    QVERIFY(showsPictureCentred(*b, b->faceColor(), picture, size));
}

void TestIndexScreen::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("centred");

    // A transparent background is given only by its alpha of 0; labels() does not compare the
    // colour channels behind it.
    const QColor none(Qt::transparent);
    const QString comic = QStringLiteral("Comic Sans MS");
    QTest::newRow("lbl_ciao") << u"lbl_ciao"_s << none << QColor(0x00, 0xFF, 0x00) << u"Lego"_s << 15.75
                              << false;
    QTest::newRow("lbl_istruzioni") << u"lbl_istruzioni"_s << QColor(0xFF, 0xFF, 0xC0) << QColor(Qt::black)
                                    << comic << 11.25 << false;
    QTest::newRow("lbl_titolo") << u"lbl_titolo"_s << none << QColor(Qt::white) << comic << 15.75 << true;
    QTest::newRow("lbl_gioco1") << u"lbl_gioco1"_s << QColor(0xFF, 0xFF, 0xC0) << QColor(0xFF, 0x00, 0x00)
                                << comic << 15.75 << true;
}

void TestIndexScreen::labels()
{
    QFETCH(QString, name);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, centred);

    IndexScreen w;
    auto* l = w.control<DesignLabel>(name);
    QVERIFY(l);
    // Alpha is compared first, and the full colour only for an opaque background, so a transparent
    // background passes whatever RGB it carries.
    QCOMPARE(l->backgroundColor().alpha(), back.alpha());
    if (back.alpha() != 0)
        QCOMPARE(l->backgroundColor(), back);
    QCOMPARE(l->textColor(), fore);
    QCOMPARE(l->font().family(), family);
    QCOMPARE(l->font().pointSizeF(), points);
    QVERIFY(!l->font().bold() && !l->font().italic() && !l->font().underline());
    // Only the centred case is told apart; any other alignment counts as not centred.
    QCOMPARE(l->alignment() == TextAlign::Centre, centred);
    // Labels keep their designed size rather than fitting to their text; the fixed geometries in
    // placesInLargerWindow depend on that.
    QVERIFY(!l->isFitted());
    QCOMPARE(l->focusPolicy(), Qt::NoFocus);
}

// The captions character for character, with their runs of spaces.
void TestIndexScreen::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    // The title's caption ends with a trailing space, which is counted in its 86 characters.
    QTest::newRow("lbl_titolo")
        << u"lbl_titolo"_s
        << u"GIOCA CON MR. TUMBO E I SUOI AMICI PER IMPARARE LA RACCOLTA DIFFERENZIATA DEI RIFIUTI "_s << 86;
    QTest::newRow("lbl_gioco1") << u"lbl_gioco1"_s << u"MR. TUMBO and DUVOZAR"_s << 21;
    QTest::newRow("lbl_ciao") << u"lbl_ciao"_s
                              << u"Ciao, io sono Mr. Tumbo, il compostatore."_s + spaces(23)
                                     + u"Se vuoi conoscere i miei amici premi il pulsante a destra."_s
                              << 122;
    QTest::newRow("lbl_istruzioni") << u"lbl_istruzioni"_s << rulesText() << 781;
}

void TestIndexScreen::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, length);

    IndexScreen w;
    auto* l = w.control<DesignLabel>(name);
    QVERIFY(l);
    // A wrong expectation would otherwise make a correct label fail, or hide a wrong one.
    QCOMPARE(text.size(), length);   // the expectation itself is put together right
    QCOMPARE(l->text().size(), length);
    QCOMPARE(l->text(), text);
    // A screen reader reads the caption, its runs of spaces as one.
    QCOMPARE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name), text.simplified());
}

// "Lego" first; where it is not installed the playful substitute draws the greeting, and
// where neither is, the plain sans.
void TestIndexScreen::greetingFontFallsBack()
{
    IndexScreen w;
    auto* l = w.control<DesignLabel>(u"lbl_ciao"_s);
    QVERIFY(l);
    // Only the order of fallbacks is declared here; which family is actually drawn depends on the
    // fonts installed.
    QCOMPARE(l->font().families(), (QStringList{u"Lego"_s, u"Comfortaa"_s, u"sans-serif"_s}));

    const QStringList installed = QFontDatabase::families();
    // QFontInfo reports the family the font actually resolved to, not the family it asked for.
    const QString drawn = QFontInfo(l->font()).family();
    // The sans-serif fallback is not asserted: where Lego is absent the test expects Comfortaa, so
    // that font must be installed.
    if (installed.contains(u"Lego"_s))
        QCOMPARE(drawn, u"Lego"_s);
    else
        QCOMPARE(drawn, u"Comfortaa"_s);   // the project's package list installs fonts-comfortaa
}

void TestIndexScreen::photograph()
{
    IndexScreen w;
    auto* photo = w.control<PictureBox>(u"img_mr_tumbo"_s);
    QVERIFY(photo);
    QCOMPARE(photo->picture(), u":/index/mr_tumbo.svg"_s);
    QVERIFY(QFile::exists(photo->picture()));
    // 250 x 319 at its own size inside the 2-pixel sunken border.
    QCOMPARE(photo->pictureRect(), QRect(2, 2, 250, 319));
    QCOMPARE(photo->accessibleName(), u"Mr. Tumbo"_s);
    QCOMPARE(photo->focusPolicy(), Qt::NoFocus);
}

// Docked over the top, as wide as the window, with its one button at the left end.
void TestIndexScreen::toolBar()
{
    const auto w = shownScreen<IndexScreen>();
    DesignToolBar* bar = w->toolBar();
    QVERIFY(bar);
    QCOMPARE(bar->objectName(), u"Toolbar1"_s);
    QCOMPARE(w->control(u"Toolbar1"_s), bar);
    // The bar's width follows the large window, not the design area, unlike every control in
    // placesInLargerWindow.
    QCOMPARE(bar->geometry(), QRect(0, 0, kLargeWindow.width(), 42));
    QCOMPARE(bar->buttonCount(), 1);

    // Toolbar positions are counted from 1, so buttonAt(1) is the only button when buttonCount is
    // 1; other tests write it as Toolbar1(1).
    auto* esci = qobject_cast<QToolButton*>(bar->buttonAt(1));
    QVERIFY(esci);
    const QString caption = spaces(5) + u"ESCI"_s + spaces(6);
    // 5 + 4 + 6 = 15 checks that the expected caption itself is built right.
    QCOMPARE(caption.size(), 15);
    QCOMPARE(esci->text(), caption);
    QCOMPARE(esci->size(), QSize(64, 36));
    QVERIFY(esci->x() < 10);
    QCOMPARE(esci->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The door of ESCI, not another of the program's small pictures.
    const QImage shot = grabImage(*esci);
    // Checks that the door picture is present and that the two other 16-pixel pictures are absent,
    // so the wrong picture cannot pass.
    QVERIFY(showsPicture(shot, svgPixmap(u":/icons/esci_16.svg"_s, QSize(16, 16), 1.0)));
    for (const QString& other : {u":/icons/regole_16.svg"_s, u":/icons/informazioni_16.svg"_s})
        QVERIFY2(!showsPicture(shot, svgPixmap(other, QSize(16, 16), 1.0)), qPrintable(other));
}

// Resting the pointer shows a tooltip on the smiley and the notebook only.
void TestIndexScreen::tooltipsShownOnlyWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");

    QTest::newRow("cmd_gioco1") << u"cmd_gioco1"_s << u"VAI AL GIOCO!"_s;
    QTest::newRow("cmd_info1") << u"cmd_info1"_s << u"INFORMAZIONI SUL GIOCO"_s;
    QTest::newRow("cmd_amici") << u"cmd_amici"_s << QString();
    // Toolbar1(1) is not a control name; the test maps it to the toolbar's first button.
    QTest::newRow("toolbar ESCI") << u"Toolbar1(1)"_s << QString();
}

void TestIndexScreen::tooltipsShownOnlyWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);

    const auto w = shownScreen<IndexScreen>();
    // The toolbar's button is reached through the bar, and every other name through control().
    QWidget* target = name == u"Toolbar1(1)"_s ? w->toolBar()->buttonAt(1) : w->control(name);
    QVERIFY(target);
    // Any tooltip left over from an earlier row is hidden, and QTRY_VERIFY waits until it is gone
    // before the event is sent.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    const QPoint at = target->rect().center();
    // A tooltip event is sent straight to the target at its centre, instead of waiting for the
    // pointer's hover delay.
    QHelpEvent event(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    // An empty expected tip means that no tooltip may appear at all.
    QCOMPARE(QToolTip::isVisible(), !tip.isEmpty());
    if (!tip.isEmpty())
        QCOMPARE(QToolTip::text(), tip);
    QToolTip::hideText();
}

// Bottom up, as the client area stacks its children: the panel, the labels and the
// picture in their order, then the buttons, the toolbar above everything.
void TestIndexScreen::drawingOrder()
{
    IndexScreen w;
    // The list includes Toolbar1, since the toolbar is also a child of the client area.
    const QStringList bottomUp{u"Shape1"_s,    u"lbl_gioco1"_s, u"lbl_titolo"_s, u"img_mr_tumbo"_s,
                               u"lbl_istruzioni"_s, u"lbl_ciao"_s, u"cmd_info1"_s, u"cmd_gioco1"_s,
                               u"cmd_esci1"_s, u"cmd_amici"_s, u"Toolbar1"_s};
    QStringList stacked;
    // Qt keeps sibling widgets' children() in stacking order, bottom first, so this order is the
    // drawing order; other children not in the list are skipped.
    for (const QObject* child : w.client()->children()) {
        if (bottomUp.contains(child->objectName()))
            stacked << child->objectName();
    }
    QCOMPARE(stacked, bottomUp);
}

// Where an opaque control overlaps others, the window shows exactly that control's own
// drawing: the rules text over the photograph, CHIUDI over the rules text, the heading
// and the buttons over the blue panel.
void TestIndexScreen::opaqueControlsLieOnTop_data()
{
    QTest::addColumn<QString>("name");
    // Rows with no covering control compare the whole box.
    QTest::addColumn<QString>("coveredBy");   // a control lying above it, whose box is left out

    // With the rules open, CHIUDI lies on the rules text, so its box is excluded when the rules
    // text is compared.
    QTest::newRow("lbl_istruzioni over img_mr_tumbo") << u"lbl_istruzioni"_s << u"cmd_esci1"_s;
    QTest::newRow("cmd_esci1 over lbl_istruzioni") << u"cmd_esci1"_s << QString();
    QTest::newRow("lbl_gioco1 over Shape1") << u"lbl_gioco1"_s << QString();
    QTest::newRow("cmd_gioco1 over Shape1") << u"cmd_gioco1"_s << QString();
    QTest::newRow("cmd_amici over Shape1") << u"cmd_amici"_s << QString();
    QTest::newRow("cmd_info1 over Shape1") << u"cmd_info1"_s << QString();
}

void TestIndexScreen::opaqueControlsLieOnTop()
{
    QFETCH(QString, name);
    QFETCH(QString, coveredBy);

    const auto w = shownScreen<IndexScreen>();
    // Opens the rules first, so lbl_istruzioni and cmd_esci1 are shown for every row.
    w->control<QAbstractButton>(u"cmd_info1"_s)->click();
    QWidget* c = w->control(name);

    const QImage window = grabImage(*w);
    keepGrab(w->grab(), "index-rules.png");
    // What the window shows in the control's box, to compare with the control's own drawing.
    const QImage seen = regionOf(window, *w, *c);
    const QImage own = grabImage(*c);
    QCOMPARE(seen.size(), own.size());

    QRect hole;
    if (!coveredBy.isEmpty()) {
        QWidget* top = w->control(coveredBy);
        // Moves the covering control's box into the covered control's coordinates. For example,
        // CHIUDI at (104,504) less lbl_istruzioni at (8,112) gives (96,392) with size 81x33.
        hole = top->geometry().translated(-c->pos());
    }
    // With no covering control, hole is an empty QRect that contains no point, so every pixel is
    // compared.
    int differing = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            // Pixels must be exactly equal; one differing pixel fails the row.
            if (!hole.contains(x, y) && seen.pixel(x, y) != own.pixel(x, y))
                ++differing;
        }
    }
    QCOMPARE(differing, 0);
}

// Single pixels of the grabbed window: the navy beyond the design area, the rounded panel,
// the sunken borders, the heading's background, the greeting standing on the panel.
void TestIndexScreen::probePixels_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    const QColor navy(0x00, 0x00, 0x80);
    const QColor blue(0x00, 0x00, 0xC0);
    const QColor grey(0xE0, 0xE0, 0xE0);
    QTest::newRow("navy right of the design area") << QPoint(1000, 300) << navy;
    QTest::newRow("navy below the design area") << QPoint(400, 700) << navy;
    // This point lies beyond the design area, so the client's navy must fill the whole window, not
    // only the design area.
    QTest::newRow("navy far corner") << QPoint(1099, 799) << navy;
    // The toolbar ends at y 41 and the title starts at y 48, so y 45 shows the background.
    QTest::newRow("navy between toolbar and title") << QPoint(20, 45) << navy;
    // Inside lbl_istruzioni's box, which is hidden until the rules open.
    QTest::newRow("navy where the rules text would be") << QPoint(15, 500) << navy;
    QTest::newRow("panel fill") << QPoint(400, 190) << blue;
    QTest::newRow("panel fill below the greeting") << QPoint(500, 418) << blue;
    // Shape1 spans x 304 to 752 and y 168 to 424; its left border covers x 304 to 308 and the fill
    // starts at 309.
    QTest::newRow("panel border left, outer") << QPoint(304, 296) << grey;
    QTest::newRow("panel border left, inner") << QPoint(308, 296) << grey;
    QTest::newRow("panel fill just inside the left border") << QPoint(309, 296) << blue;
    QTest::newRow("panel border top") << QPoint(500, 170) << grey;
    QTest::newRow("panel border right") << QPoint(750, 296) << grey;
    QTest::newRow("panel border bottom") << QPoint(500, 424) << grey;
    QTest::newRow("navy just outside the panel") << QPoint(303, 296) << navy;
    // Just inside the panel's box but outside its rounded corner, so the navy shows through.
    QTest::newRow("navy in the rounded corner") << QPoint(305, 169) << navy;
    QTest::newRow("navy in the bottom-right corner") << QPoint(751, 423) << navy;
    QTest::newRow("lbl_gioco1 background") << QPoint(388, 224) << QColor(0xFF, 0xFF, 0xC0);
    // A sunken border is dark grey on the left and top and white on the right and bottom, as the
    // lbl_gioco1 and photo rows show.
    QTest::newRow("lbl_gioco1 sunken border, left") << QPoint(384, 224) << QColor(0x80, 0x80, 0x80);
    QTest::newRow("lbl_gioco1 sunken border, right") << QPoint(648, 224) << QColor(Qt::white);
    QTest::newRow("photo's sunken border, left") << QPoint(32, 300) << QColor(0x80, 0x80, 0x80);
    QTest::newRow("photo's sunken border, bottom") << QPoint(150, 450) << QColor(Qt::white);
    // Inside lbl_greeting's box (x 328 to 632, y 280 to 416) and clear of its text, where the
    // panel's blue shows through.
    QTest::newRow("greeting has no background") << QPoint(631, 415) << blue;
}

void TestIndexScreen::probePixels()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);

    const auto w = shownScreen<IndexScreen>();
    const QImage image = grabImage(*w);
    keepGrab(w->grab(), "index.png");
    // The points are in the client's coordinates and are mapped into the window's, so the toolbar
    // or any offset of the client is allowed for.
    const QPoint p = w->client()->mapTo(w.get(), at);
    QCOMPARE(image.pixelColor(p), colour);
}

// cmd_info1 opens the rules over the photograph, CHIUDI closes them; neither toggles.
void TestIndexScreen::rulesOverlay_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("open");

    QTest::newRow("as it opens") << QStringList() << false;
    QTest::newRow("open") << QStringList{u"cmd_info1"_s} << true;
    QTest::newRow("open twice stays open") << QStringList{u"cmd_info1"_s, u"cmd_info1"_s} << true;
    QTest::newRow("close") << QStringList{u"cmd_info1"_s, u"cmd_esci1"_s} << false;
    QTest::newRow("reopen") << QStringList{u"cmd_info1"_s, u"cmd_esci1"_s, u"cmd_info1"_s} << true;
    QTest::newRow("open twice, close once")
        << QStringList{u"cmd_info1"_s, u"cmd_info1"_s, u"cmd_esci1"_s} << false;
}

void TestIndexScreen::rulesOverlay()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, open);

    const auto w = shownScreen<IndexScreen>();
    auto* rules = w->control<DesignLabel>(u"lbl_istruzioni"_s);
    QWidget* chiudi = w->control(u"cmd_esci1"_s);
    // The photograph's region as the window shows it before any click, kept to compare with after.
    const QImage closedPhoto = regionOf(grabImage(*w), *w, *w->control(u"img_mr_tumbo"_s));

    for (const QString& name : clicks) {
        QWidget* b = w->control(name);
        // A hidden button cannot be clicked, so each click in the sequence must land on a shown
        // button.
        QVERIFY2(b->isVisible(), qPrintable(name));
        // A real mouse click at the centre, going through the same path a user's click takes.
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

    QCOMPARE(rules->isVisible(), open);
    QCOMPARE(chiudi->isVisible(), open);
    QCOMPARE(rules->text(), rulesText());
    // The photograph is covered, never hidden; nothing else changes.
    QVERIFY(w->control(u"img_mr_tumbo"_s)->isVisible());
    QVERIFY(w->control(u"cmd_info1"_s)->isVisible());
    const QImage window = grabImage(*w);
    const QImage photo = regionOf(window, *w, *w->control(u"img_mr_tumbo"_s));
    // While the rules are open they cover part of the photograph, so its region must differ from
    // before; while closed it must be identical.
    QCOMPARE(photo == closedPhoto, !open);
    // The rules text's sunken border, or the navy where it is not.
    const QColor edge = window.pixelColor(w->client()->mapTo(w.get(), QPoint(8, 500)));
    QCOMPARE(edge, open ? QColor(0x80, 0x80, 0x80) : QColor(0x00, 0x00, 0x80));
}

// The three ways out are signals, and they work with the rules open as well.
void TestIndexScreen::waysOut_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("rulesOpen");
    // Exactly one signal fires, once; the other two must stay at zero.
    QTest::addColumn<int>("expected");   // 0 game, 1 friends, 2 exit

    for (const bool open : {false, true}) {
        const char* state = open ? "rules open" : "rules closed";
        QTest::addRow("cmd_gioco1, %s", state) << u"cmd_gioco1"_s << open << 0;
        QTest::addRow("cmd_amici, %s", state) << u"cmd_amici"_s << open << 1;
        QTest::addRow("toolbar ESCI, %s", state) << u"Toolbar1(1)"_s << open << 2;
    }
}

void TestIndexScreen::waysOut()
{
    QFETCH(QString, button);
    QFETCH(bool, rulesOpen);
    QFETCH(int, expected);

    const auto w = shownScreen<IndexScreen>();
    // The spies are attached before the rules are opened, so opening the rules is shown to emit
    // none of the three signals.
    QSignalSpy game(w.get(), &IndexScreen::gameRequested);
    QSignalSpy friends(w.get(), &IndexScreen::friendsRequested);
    QSignalSpy exit(w.get(), &IndexScreen::exitRequested);
    if (rulesOpen)
        w->control<QAbstractButton>(u"cmd_info1"_s)->click();

    QWidget* target = button == u"Toolbar1(1)"_s ? w->toolBar()->buttonAt(1) : w->control(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());

    QCOMPARE(game.count(), expected == 0 ? 1 : 0);
    QCOMPARE(friends.count(), expected == 1 ? 1 : 0);
    QCOMPARE(exit.count(), expected == 2 ? 1 : 0);
    // A way out leaves the rules as they were: open if they were open, closed if they were closed.
    QCOMPARE(w->control(u"lbl_istruzioni"_s)->isVisible(), rulesOpen);
}

// The smiley holds the focus when the screen opens; Tab goes through the buttons in the
// designed order, passing CHIUDI only while it is shown, and last the toolbar's ESCI.
void TestIndexScreen::focus_data()
{
    QTest::addColumn<bool>("rulesOpen");
    QTest::addColumn<QStringList>("order");

    // Each list ends on cmd_gioco1, where the focus starts, so the Tab chain is a closed loop of
    // exactly that many stops.
    QTest::newRow("rules closed") << false
                                  << QStringList{u"cmd_info1"_s, u"cmd_amici"_s, u"Toolbar1(1)"_s,
                                                 u"cmd_gioco1"_s};
    QTest::newRow("rules open") << true
                                << QStringList{u"cmd_info1"_s, u"cmd_esci1"_s, u"cmd_amici"_s,
                                               u"Toolbar1(1)"_s, u"cmd_gioco1"_s};
}

void TestIndexScreen::focus()
{
    QFETCH(bool, rulesOpen);
    QFETCH(QStringList, order);

    const auto w = shownScreen<IndexScreen>();
    // The focus is checked before the rules are opened, which shows where the focus lies when the
    // screen opens.
    QCOMPARE(keyfixture::focusName(), u"cmd_gioco1"_s);
    if (rulesOpen)
        w->control<QAbstractButton>(u"cmd_info1"_s)->click();

    // tabWalk is given exactly the length of the expected list, so the walk comes back to the
    // start with no extra stops.
    QCOMPARE(keyfixture::tabWalk(*w, int(order.size())), order);
    // The passive controls never take the focus; named() logs any name it cannot find.
    for (const char* passive : {"lbl_ciao", "lbl_istruzioni", "img_mr_tumbo", "lbl_titolo", "lbl_gioco1",
                                "Shape1"})
        QCOMPARE(named(*w, passive)->focusPolicy(), Qt::NoFocus);
}

// With the keyboard alone every way out and the rules are reached: Tab brings the focus to a
// button, and Space, Return or keypad Enter press it as Space does, acting when let go.
void TestIndexScreen::keysPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("rulesOpen");
    QTest::addColumn<QStringList>("after");

    for (const keyfixture::PressKey& k : kPressKeys) {
        // The lambda captures the current key k, so the five buttons are repeated once for each
        // key in kPressKeys.
        auto row = [&](const char* button, bool rulesOpen, const QStringList& after) {
            QTest::addRow("%s, %s", button, k.name) << QString::fromUtf8(button) << int(k.key) << int(k.modifiers)
                                                    << rulesOpen << after;
        };
        row("cmd_gioco1", false, {u"game"_s, u"rules closed"_s});
        row("cmd_info1", false, {u"rules open"_s});
        // CHIUDI is shown only while the rules are open, so this row is the only one that starts
        // with them open.
        row("cmd_esci1", true, {u"rules closed"_s});
        row("cmd_amici", false, {u"friends"_s, u"rules closed"_s});
        // The name is Toolbar1(1); no row press the toolbar by another position.
        row("Toolbar1(1)", false, {u"exit"_s, u"rules closed"_s});
    }
}

void TestIndexScreen::keysPressTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, rulesOpen);
    QFETCH(QStringList, after);

    const auto w = shownScreen<IndexScreen>();
    QSignalSpy game(w.get(), &IndexScreen::gameRequested);
    QSignalSpy friends(w.get(), &IndexScreen::friendsRequested);
    QSignalSpy exit(w.get(), &IndexScreen::exitRequested);
    QWidget* rules = w->control(u"lbl_istruzioni"_s);
    // Lists the signals seen so far in a fixed order, and then the state of the rules, so two
    // states compare as lists.
    auto happened = [&] {
        QStringList h;
        if (game.count())
            h << u"game"_s;
        if (friends.count())
            h << u"friends"_s;
        if (exit.count())
            h << u"exit"_s;
        h << (rules->isVisible() ? u"rules open"_s : u"rules closed"_s);
        return h;
    };
    if (rulesOpen)
        w->control<QAbstractButton>(u"cmd_info1"_s)->click();
    // The state after any setup click; a key press alone must not change it.
    const QStringList before = happened();

    // The button is reached by Tab, as a keyboard user reaches it, rather than by setFocus.
    QVERIFY(keyfixture::tabTo(*w, button));
    auto* target = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    QVERIFY(target);
    // The key is sent to the window, so it reaches whatever widget holds the focus.
    QTest::keyPress(w->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A press only pushes the button down; nothing acts until the key is released.
    QVERIFY(target->isDown());
    QCOMPARE(happened(), before);
    QTest::keyRelease(w->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!target->isDown());
    // The action happens on release, giving the listed signal and state of the rules.
    QCOMPARE(happened(), after);
}

// QTEST_MAIN creates the application object and then runs every test slot in the order it is
// declared.
QTEST_MAIN(TestIndexScreen)
#include "tst_indexscreen.moc"
