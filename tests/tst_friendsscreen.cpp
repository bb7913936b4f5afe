// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The friends screen: its six panels as laid out, their drawing order, and the FILE menu
// with its keys.
#include "keyfixture.h"
#include "screenfixture.h"
#include "screens/friendsscreen.h"
#include "ui/designlabel.h"
#include "ui/picturebox.h"
#include "ui/shapebox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>


#include <memory>

using namespace Qt::StringLiterals;

using namespace screenfixture;

namespace {

// Builds a run of n spaces so the expected texts can spell out each run of blanks inside a caption
// exactly; for example, spaces(6) and spaces(9) put six and nine blanks around "Attenzione!" in
// Label4.
QString spaces(int n) { return QString(n, u' '); }

// The client area's background, expected both from its palette in window() and at every olive
// probe pixel. The fills below are each shared by a ShapeBox and the DesignLabel lying on it; for
// example, kMint is the fill of Shape4 and the background of both Label4 and Label5.
const QColor kOlive(0x80, 0x80, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kMint(0xC0, 0xFF, 0xC0);
const QColor kOrange(0xFF, 0xC0, 0x80);
const QColor kPaleYellow(0xFF, 0xFF, 0xC0);
const QColor kGrey(0xE0, 0xE0, 0xE0);
const QColor kCyan(0xC0, 0xFF, 0xFF);
// The outer edges of a sunken border: dark grey at the top and left, white at the bottom and right.
const QColor kBevelTopLeft(0x80, 0x80, 0x80);
// Equal in value to kWhite. The probe rows use this name where they expect the bottom or right
// edge of a picture's border.
const QColor kBevelBottomRight(0xFF, 0xFF, 0xFF);

} // namespace

// Each slot builds its own FriendsScreen, either unshown or through shownScreen, so no state
// passes from one test to the next. Most slots take their cases from a matching _data table.
class TestFriendsScreen : public QObject {
    Q_OBJECT
private slots:
    void window();
    void placesInLargerWindow_data();
    void placesInLargerWindow();
    void labels_data();
    void labels();
    void texts_data();
    void texts();
    void panels_data();
    void panels();
    void pictures_data();
    void pictures();
    void drawingOrder();
    void labelsLieOnTop_data();
    void labelsLieOnTop();
    void probePixels_data();
    void probePixels();
    void tabReachesEveryText();
    void menuCommands_data();
    void menuCommands();
    void menuKeys_data();
    void menuKeys();
    void keysOnlyWhileTheScreenIsActive();
};

void TestFriendsScreen::window()
{
    const auto w = shownScreen<FriendsScreen>();
    QCOMPARE(w->objectName(), u"Form5"_s);
    QCOMPARE(w->windowTitle(), u"Gli amici di Mr. Tumbo"_s);
    QCOMPARE(w->client()->palette().color(QPalette::Window), kOlive);
    // The attribute is false, so no window icon was set on this window itself.
    QVERIFY(!w->testAttribute(Qt::WA_SetWindowIcon));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // The client area, where every place is counted from, begins below the menu bar.
    QMenuBar* bar = w->menuBar();
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    QVERIFY(bar->height() > 0);
    // geometry().bottom() is the bar's last pixel row, top + height - 1, so adding 1 gives the
    // first row below it. For example, a bar at y 0 and 22 pixels high has bottom 21, and the
    // client must then begin at y 22.
    QCOMPARE(w->client()->mapTo(w.get(), QPoint(0, 0)), QPoint(0, bar->geometry().bottom() + 1));
    QCOMPARE(w->client()->width(), kLargeWindow.width());
}

// Every control at its place and size in pixels, in a window larger than the design area.
void TestFriendsScreen::placesInLargerWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("rect");

    const QString label = u"DesignLabel"_s;
    const QString picture = u"PictureBox"_s;
    const QString shape = u"ShapeBox"_s;
    // Each rect is x, y, width, height in client coordinates. Image6 spans x 553 to 666 and y 344
    // to 547, which the probe rows and the pictures test rely on.
    QTest::newRow("Image6") << u"Image6"_s << picture << QRect(553, 344, 114, 204);
    QTest::newRow("Label7") << u"Label7"_s << label << QRect(680, 344, 105, 201);
    QTest::newRow("Shape6") << u"Shape6"_s << shape << QRect(552, 336, 241, 217);
    QTest::newRow("Label6") << u"Label6"_s << label << QRect(448, 344, 89, 201);
    QTest::newRow("Image5") << u"Image5"_s << picture << QRect(344, 344, 105, 204);
    QTest::newRow("Label5") << u"Label5"_s << label << QRect(424, 16, 97, 169);
    QTest::newRow("Label4") << u"Label4"_s << label << QRect(312, 192, 201, 129);
    QTest::newRow("Image4") << u"Image4"_s << picture << QRect(296, 16, 126, 174);
    QTest::newRow("Label3") << u"Label3"_s << label << QRect(544, 16, 241, 113);
    QTest::newRow("Image3") << u"Image3"_s << picture << QRect(544, 136, 254, 192);
    QTest::newRow("Label2") << u"Label2"_s << label << QRect(128, 344, 193, 201);
    QTest::newRow("Image2") << u"Image2"_s << picture << QRect(8, 344, 119, 204);
    QTest::newRow("Label1") << u"Label1"_s << label << QRect(8, 216, 265, 105);
    QTest::newRow("Image1") << u"Image1"_s << picture << QRect(16, 16, 254, 192);
    QTest::newRow("Shape1") << u"Shape1"_s << shape << QRect(0, 8, 281, 321);
    // The negative x shows that a control's geometry is not clamped to the client area: Shape2's
    // left outline lies off the window.
    QTest::newRow("Shape2 starts left of the window") << u"Shape2"_s << shape << QRect(-8, 336, 337, 217);
    QTest::newRow("Shape3") << u"Shape3"_s << shape << QRect(536, 8, 257, 321);
    QTest::newRow("Shape4") << u"Shape4"_s << shape << QRect(288, 8, 241, 321);
    QTest::newRow("Shape5") << u"Shape5"_s << shape << QRect(336, 336, 209, 217);
}

void TestFriendsScreen::placesInLargerWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, rect);

    const auto w = shownScreen<FriendsScreen>();
    QWidget* c = w->control(name);
    QVERIFY(c);
    // className() is the most-derived class, so a subclass of the expected kind would also fail
    // this row.
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), kind);
    // Every control is a direct child of the client, not of its panel, which is why drawingOrder
    // can read the stacking from the client's child list alone.
    QCOMPARE(c->parentWidget(), w->client());
    QCOMPARE(c->geometry(), rect);
    // isVisible() only holds for a shown window, so this test uses shownScreen, while the property
    // tests below make do with an unshown screen.
    QVERIFY(c->isVisible());
}

void TestFriendsScreen::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("centred");

    // The centred column is compared as equality with TextAlign::Centre, so a false row accepts
    // any other alignment.
    QTest::newRow("Label1 paper") << u"Label1"_s << kWhite << true;
    QTest::newRow("Label2 medicines") << u"Label2"_s << kPaleYellow << false;
    QTest::newRow("Label3 plastics") << u"Label3"_s << kOrange << true;
    QTest::newRow("Label4 glass, below") << u"Label4"_s << kMint << true;
    QTest::newRow("Label5 glass, above") << u"Label5"_s << kMint << false;
    QTest::newRow("Label6 batteries") << u"Label6"_s << kGrey << false;
    QTest::newRow("Label7 cans") << u"Label7"_s << kCyan << false;
}

void TestFriendsScreen::labels()
{
    QFETCH(QString, name);
    QFETCH(QColor, back);
    QFETCH(bool, centred);

    // The screen is built but never shown: colours, alignment and font are checked as construction
    // leaves them.
    FriendsScreen w;
    auto* l = w.control<DesignLabel>(name);
    QVERIFY(l);
    QCOMPARE(l->backgroundColor(), back);
    QCOMPARE(l->textColor(), QColor(Qt::black));
    QCOMPARE(l->alignment() == TextAlign::Centre, centred);
    QCOMPARE(l->font().family(), u"Comic Sans MS"_s);
    QCOMPARE(l->font().pointSizeF(), 9.75);
    QVERIFY(!l->font().bold() && !l->font().italic() && !l->font().underline());
    // Not fitted, so each label keeps the designed box checked in placesInLargerWindow rather than
    // a size taken from its caption.
    QVERIFY(!l->isFitted());
}

// The seven texts character for character; the brackets of Label3 are plain characters.
void TestFriendsScreen::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    // The length column counts every character, blanks included; for example, Label1's 196
    // includes the two spaces from spaces(2) before "rompile".
    QTest::newRow("Label1") << u"Label1"_s
                            << u"Ciao! Io mangio CARTA e CARTONE di tutti i tipi, purché siano puliti. E se vuoi "
                               "fare un bel lavoro, prima di darmi delle scatole, schiacciale o"_s
                                   + spaces(2) + u"rompile in pezzi piccoli, così ce ne stanno di più."_s
                            << 196;
    QTest::newRow("Label5") << u"Label5"_s
                            << u"Il VETRO si può riciclare tante e tante volte. Non disperderlo nell'ambiente, ma "
                               "portalo a me e fammi un piacere:"_s
                            << 113;
    QTest::newRow("Label4") << u"Label4"_s
                            << u"prima di infilarlo nella mia grande bocca, togli le etichette di carta e tutte le "
                               "parti metalliche."_s
                                   + spaces(6) + u"Attenzione!"_s + spaces(9)
                                   + u"Io non mangio piatti rotti e altri oggetti di ceramica."_s
                            << 180;
    QTest::newRow("Label3") << u"Label3"_s
                            << u"<PP> <PE> <PET> sono le sigle dei MATERIALI PLASTICI che posso mangiare e "
                               "riciclare. Controlla queste sigle sui flaconi, sulle bottiglie e portamene tanti. Ho "
                               "sempre una gran fame!"_s
                            << 180;
    QTest::newRow("Label2") << u"Label2"_s
                            << spaces(1)
                                   + u"Le MEDICINE scadute non fanno bene a nessuno; anzi, se usate male, sono "
                                     "dannose. Perciò non buttarle nella pattumiera,"_s
                                   + spaces(2)
                                   + u"non disperderle nell'acqua o nel terreno e non bruciarle. La cosa giusta da "
                                     "fare è darle a me, che conosco il modo per smaltirle senza pericoli per le "
                                     "persone e per l'ambiente."_s
                            << 297;
    QTest::newRow("Label6") << u"Label6"_s
                            << u"Le PILE ESAURITE avvelenano l'acqua e il terreno. Non disperderle, ma portale a me, "
                               "che so come smaltirle in sicurezza."_s
                            << 119;
    QTest::newRow("Label7") << u"Label7"_s
                            << u"Anche l'ALLUMINIO può essere riciclato infinite volte. Portami lattine e scatolette "
                               "di questo materiale e ne farò buon uso."_s
                            << 123;
}

void TestFriendsScreen::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, length);

    FriendsScreen w;
    auto* l = w.control<DesignLabel>(name);
    QVERIFY(l);
    QCOMPARE(text.size(), length);   // the expectation itself is put together right
    QCOMPARE(l->text().size(), length);
    QCOMPARE(l->text(), text);
    // A screen reader reads the caption, its runs of spaces as one.
    QCOMPARE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name), text.simplified());
}

// Opaque square panels with a one-pixel black outline.
void TestFriendsScreen::panels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("Shape1 paper") << u"Shape1"_s << kWhite;
    QTest::newRow("Shape2 medicines") << u"Shape2"_s << kPaleYellow;
    QTest::newRow("Shape3 plastics") << u"Shape3"_s << kOrange;
    QTest::newRow("Shape4 glass") << u"Shape4"_s << kMint;
    QTest::newRow("Shape5 batteries") << u"Shape5"_s << kGrey;
    QTest::newRow("Shape6 cans") << u"Shape6"_s << kCyan;
}

void TestFriendsScreen::panels()
{
    QFETCH(QString, name);
    QFETCH(QColor, fill);

    // All six panels share the outline colour, the width of 1 and the square corners; only the
    // fill differs between rows.
    FriendsScreen w;
    auto* s = w.control<ShapeBox>(name);
    QVERIFY(s);
    QCOMPARE(s->fillColor(), fill);
    QCOMPARE(s->borderColor(), QColor(Qt::black));
    QCOMPARE(s->borderWidth(), 1);
    QVERIFY(!s->isRounded());
}

// Each photograph at its own size inside a 2-pixel sunken border.
void TestFriendsScreen::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("Image1 paper") << u"Image1"_s << u":/friends/carta.svg"_s << QSize(250, 188)
                                  << u"Cassonetto della carta"_s;
    QTest::newRow("Image2 medicines") << u"Image2"_s << u":/friends/medicine.svg"_s << QSize(115, 200)
                                      << u"Contenitore delle medicine scadute"_s;
    QTest::newRow("Image3 plastics") << u"Image3"_s << u":/friends/plastica.svg"_s << QSize(250, 188)
                                     << u"Cassonetto della plastica"_s;
    QTest::newRow("Image4 glass") << u"Image4"_s << u":/friends/vetro.svg"_s << QSize(122, 170)
                                  << u"Campana del vetro"_s;
    QTest::newRow("Image5 batteries") << u"Image5"_s << u":/friends/pile.svg"_s << QSize(101, 200)
                                      << u"Contenitore delle pile esaurite"_s;
    QTest::newRow("Image6 cans") << u"Image6"_s << u":/friends/lattine.svg"_s << QSize(110, 200)
                                 << u"Contenitore delle lattine"_s;
}

void TestFriendsScreen::pictures()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(QString, accessibleName);

    FriendsScreen w;
    auto* p = w.control<PictureBox>(name);
    QVERIFY(p);
    QCOMPARE(p->picture(), picture);
    // The picture starts two pixels in on each side, so each box is the picture's size plus 4. For
    // example, Image1's 254x192 box holds a 250x188 picture, and Image5's 105x204 box holds a
    // 101x200 picture.
    QCOMPARE(p->pictureRect(), QRect(QPoint(2, 2), size));
    QCOMPARE(p->accessibleName(), accessibleName);

    // The cans picture stands beside its text and inside its panel.
    if (name == u"Image6"_s) {
        // Image6's right edge, at 553 + 114 - 1 = 666, lies left of Label7 at x 680. Shape6,
        // spanning x 552 to 792 and y 336 to 552, contains Image6's 553 to 666 and 344 to 547.
        QVERIFY(p->geometry().right() < w.control(u"Label7"_s)->x());
        QVERIFY(w.control(u"Shape6"_s)->geometry().contains(p->geometry()));
    }
}

// Bottom up, as the client area stacks its children.
void TestFriendsScreen::drawingOrder()
{
    // The client's children() list changes order when widgets are raised or lowered, so it reads
    // bottom to top.
    FriendsScreen w;
    const QStringList bottomUp{u"Shape5"_s, u"Shape4"_s, u"Shape3"_s, u"Shape2"_s, u"Shape1"_s,
                               u"Image1"_s, u"Label1"_s, u"Image2"_s, u"Label2"_s, u"Image3"_s,
                               u"Label3"_s, u"Image4"_s, u"Label4"_s, u"Label5"_s, u"Image5"_s,
                               u"Label6"_s, u"Shape6"_s, u"Label7"_s, u"Image6"_s};
    QStringList stacked;
    for (const QObject* child : w.client()->children()) {
        // Filtering by name ignores any other child, so only the relative order of these nineteen
        // controls is compared. Shape6 must lie above Label6 yet below Label7 and Image6.
        if (bottomUp.contains(child->objectName()))
            stacked << child->objectName();
    }
    QCOMPARE(stacked, bottomUp);
}

// Every text lies on its panel: the window shows exactly the label's own drawing.
void TestFriendsScreen::labelsLieOnTop_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestFriendsScreen::labelsLieOnTop()
{
    QFETCH(QString, name);

    // The label's rectangle is cut from a grab of the whole window and compared with the label's
    // own grab. Any sibling painted over the label would break the equality.
    const auto w = shownScreen<FriendsScreen>();
    QWidget* l = w->control(name);
    QVERIFY(l);
    const QImage window = asImage(w->grab());
    // mapTo gives the label's origin in window coordinates, including the menu bar's offset, so
    // the cut lines up with the label.
    const QImage seen = window.copy(QRect(l->mapTo(w.get(), QPoint(0, 0)), l->size()));
    QCOMPARE(seen, asImage(l->grab()));
}

// Single pixels of the grabbed window, in client coordinates: the olive strips between the
// panels and beyond the design area, each panel's fill and outline, and where controls overlap.
void TestFriendsScreen::probePixels_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    const QColor black(Qt::black);
    // Each point is in client coordinates. For example, (284, 100) lies between Shape1's right
    // outline at 280 and Shape4's left one at 288, and (532, 100) lies between Shape4's right
    // outline at 528 and Shape3's left one at 536.
    QTest::newRow("olive above the top row") << QPoint(100, 3) << kOlive;
    QTest::newRow("olive between paper and glass") << QPoint(284, 100) << kOlive;
    QTest::newRow("olive between glass and plastics") << QPoint(532, 100) << kOlive;
    QTest::newRow("olive between the rows") << QPoint(100, 332) << kOlive;
    QTest::newRow("olive between medicines and batteries") << QPoint(332, 440) << kOlive;
    QTest::newRow("olive between batteries and cans") << QPoint(548, 440) << kOlive;
    // Shape3 ends at x 792, and Image3 only reaches column 797 from y 136 downwards, so at y 50
    // the background shows.
    QTest::newRow("olive right of the plastics panel") << QPoint(795, 50) << kOlive;
    QTest::newRow("olive right of the design area") << QPoint(1000, 300) << kOlive;
    QTest::newRow("olive below the design area") << QPoint(400, 700) << kOlive;

    QTest::newRow("paper fill") << QPoint(4, 100) << kWhite;
    QTest::newRow("glass fill") << QPoint(292, 100) << kMint;
    QTest::newRow("plastics fill") << QPoint(540, 100) << kOrange;
    // Shape2 starts at x -8, so its left outline lies off the window and column 0 already falls
    // inside its fill. At y 100, the same column 0 is Shape1's black outline.
    QTest::newRow("medicines fill at the window's edge") << QPoint(0, 440) << kPaleYellow;
    QTest::newRow("medicines fill") << QPoint(4, 440) << kPaleYellow;
    QTest::newRow("batteries fill") << QPoint(340, 440) << kGrey;
    QTest::newRow("cans fill beside the picture") << QPoint(670, 440) << kCyan;
    QTest::newRow("cans fill below the picture") << QPoint(600, 550) << kCyan;

    // Shape1's outlines lie on its edge pixels: right at 0 + 281 - 1 = 280 and bottom at 8 + 321 -
    // 1 = 328.
    QTest::newRow("paper outline left") << QPoint(0, 100) << black;
    QTest::newRow("paper outline top") << QPoint(100, 8) << black;
    QTest::newRow("paper outline right") << QPoint(280, 100) << black;
    QTest::newRow("paper outline bottom") << QPoint(100, 328) << black;
    QTest::newRow("medicines outline top") << QPoint(100, 336) << black;
    QTest::newRow("medicines outline right") << QPoint(328, 440) << black;
    QTest::newRow("cans outline right") << QPoint(792, 440) << black;
    QTest::newRow("cans outline left, beside the picture") << QPoint(552, 440) << black;
    QTest::newRow("plastics outline bottom") << QPoint(540, 328) << black;

    // Each picture's border lies over its panel.
    QTest::newRow("Image1 on its panel") << QPoint(16, 16) << kBevelTopLeft;
    QTest::newRow("Image2 on its panel") << QPoint(8, 344) << kBevelTopLeft;
    QTest::newRow("Image3 on its panel") << QPoint(544, 136) << kBevelTopLeft;
    QTest::newRow("Image4 on its panel") << QPoint(296, 16) << kBevelTopLeft;
    QTest::newRow("Image5 on its panel") << QPoint(344, 344) << kBevelTopLeft;
    QTest::newRow("Image6 on its panel") << QPoint(553, 344) << kBevelTopLeft;
    // The corner pixel is 553 + 114 - 1 = 666 and 344 + 204 - 1 = 547, the last column and row of
    // Image6's box.
    QTest::newRow("Image6 bottom-right corner") << QPoint(666, 547) << kBevelBottomRight;
    // Label6 covers the outermost column of Image5's border.
    QTest::newRow("Label6 over Image5's right edge") << QPoint(448, 440) << kBevelTopLeft;
    // Column 447 is the second column in from Image5's right edge, so it shows the border's inner
    // colour rather than the outer one.
    QTest::newRow("Image5's border left of Label6") << QPoint(447, 440) << QColor(0xD4, 0xD0, 0xC8);
    // Image3 reaches past its panel, over the background.
    QTest::newRow("Image3 beyond the plastics panel") << QPoint(797, 200) << kBevelBottomRight;
}

void TestFriendsScreen::probePixels()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);

    const auto w = shownScreen<FriendsScreen>();
    const QImage image = asImage(w->grab());
    // keepGrab gets a second grab and a file name; the pixel check reads only the first grab.
    keepGrab(w->grab(), "friends.png");
    // Mapping to the window adds the menu bar's height, so, for example, client point (100, 3) is
    // read just below the bar.
    QCOMPARE(image.pixelColor(w->client()->mapTo(w.get(), at)), colour);
}

// Tab reaches each friend's text, for a screen reader to read it, in reading order: the top
// row of panels from the left, then the bottom row; the speaker button last. A click gives no
// control the focus, and a focused text looks as before.
void TestFriendsScreen::tabReachesEveryText()
{
    const auto w = shownScreen<FriendsScreen>();
    const QStringList texts{u"Label1"_s, u"Label5"_s, u"Label4"_s, u"Label3"_s, u"Label2"_s, u"Label6"_s, u"Label7"_s};
    // Covers every descendant. No widget may take focus by click. Tab focus is allowed exactly for
    // the seven texts, and any button is exempt from that rule.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->isWindow())
            continue;   // the FILE menu's popup, shown only while open
        QVERIFY2(!(c->focusPolicy() & Qt::ClickFocus), qPrintable(c->objectName()));
        QVERIFY2(bool(c->focusPolicy() & Qt::TabFocus) == texts.contains(c->objectName())
                     || qobject_cast<QAbstractButton*>(c),
                 qPrintable(c->objectName()));
    }
    // Taken before any focus moves, so the final comparison shows that a focused text is drawn the
    // same as before.
    const QImage before = w->grab().toImage();
    // Two rounds from the first text, whatever else (the speaker button) lies between them.
    QVERIFY(keyfixture::tabTo(*w, u"Label1"_s));
    QStringList walk{u"Label1"_s};
    // The walk stops at 14 entries, two rounds of seven texts, and the 40-press cap ends the loop
    // if some text is never reached. The comparison below then fails instead of the loop running
    // forever.
    for (int presses = 0; presses < 40 && walk.size() < 2 * texts.size(); ++presses) {
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        if (texts.contains(keyfixture::focusName()))
            walk << keyfixture::focusName();
    }
    // Two whole rounds in order show that the chain goes on from Label7 back to Label1.
    QCOMPARE(walk, texts + texts);
    QCOMPARE(w->grab().toImage(), before);
}

// The two commands of FILE: access letters, shortcuts shown beside the captions.
void TestFriendsScreen::menuCommands_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");

    // Position is the index into the menu's actions. The ampersand marks T and E as access
    // letters, the same letters menuKeys presses after Alt+F.
    QTest::newRow("TORNA ALL'INDICE") << 0 << u"mnuFileIndice"_s << u"&TORNA ALL'INDICE"_s << u"F2"_s;
    QTest::newRow("ESCI") << 1 << u"mnuFileEsci"_s << u"&ESCI"_s << u"F4"_s;
}

void TestFriendsScreen::menuCommands()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, key);

    FriendsScreen w;
    const QList<QAction*> titles = w.menuBar()->actions();
    QCOMPARE(titles.size(), 1);
    QCOMPARE(titles.first()->text(), u"&FILE"_s);
    QMenu* file = w.fileMenu();
    QCOMPARE(titles.first()->menu(), file);
    QCOMPARE(file->objectName(), u"mnuFile"_s);
    QCOMPARE(w.findChild<QMenu*>(u"mnuFile"_s), file);

    const QList<QAction*> commands = file->actions();
    // Exactly two actions: a separator would count as an action and change this size.
    QCOMPARE(commands.size(), 2);   // no separators
    QAction* a = commands.at(position);
    QCOMPARE(a->objectName(), name);
    QCOMPARE(w.command(name), a);
    QCOMPARE(a->text(), caption);
    // NativeText gives the key as the platform writes it, here the plain names F2 and F4.
    QCOMPARE(a->shortcut().toString(QKeySequence::NativeText), key);
    QVERIFY(a->isEnabled() && a->isVisible() && !a->isCheckable());
    QVERIFY(a->isShortcutVisibleInContextMenu());
}

// Real key presses: F2 and F4 with the menu closed; Alt+F opens FILE, T or E choose in it,
// Esc closes it and nothing happens. Letters alone do nothing while the menu is closed.
void TestFriendsScreen::menuKeys_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("exit");
    QTest::addColumn<bool>("menuOpenAfter");

    // The index and exit columns are how many times indexRequested and exitRequested must have
    // been emitted after the keys.
    QTest::newRow("F2") << QStringList{u"F2"_s} << 1 << 0 << false;
    QTest::newRow("F4") << QStringList{u"F4"_s} << 0 << 1 << false;
    QTest::newRow("Alt+F opens FILE") << QStringList{u"Alt+F"_s} << 0 << 0 << true;
    QTest::newRow("Alt+F, T") << QStringList{u"Alt+F"_s, u"T"_s} << 1 << 0 << false;
    QTest::newRow("Alt+F, E") << QStringList{u"Alt+F"_s, u"E"_s} << 0 << 1 << false;
    QTest::newRow("Alt+F, Esc") << QStringList{u"Alt+F"_s, u"Esc"_s} << 0 << 0 << false;
    // Esc with the menu closed counts once as a request for the index, while after Alt+F it only
    // closes the menu.
    QTest::newRow("Esc goes back to the index") << QStringList{u"Esc"_s} << 1 << 0 << false;
    QTest::newRow("T with the menu closed") << QStringList{u"T"_s} << 0 << 0 << false;
    QTest::newRow("E with the menu closed") << QStringList{u"E"_s} << 0 << 0 << false;
}

void TestFriendsScreen::menuKeys()
{
    QFETCH(QStringList, keys);
    QFETCH(int, index);
    QFETCH(int, exit);
    QFETCH(bool, menuOpenAfter);

    const auto w = shownScreen<FriendsScreen>();
    // The screen must be the active window, since the keysOnlyWhileTheScreenIsActive case shows F2
    // and F4 do nothing otherwise.
    QVERIFY(QApplication::activeWindow() == w.get());
    QSignalSpy indexSpy(w.get(), &FriendsScreen::indexRequested);
    QSignalSpy exitSpy(w.get(), &FriendsScreen::exitRequested);
    QMenu* file = w->fileMenu();

    for (const QString& k : keys) {
        // Takes the first key combination of the parsed sequence; "Alt+F" gives key F with the Alt
        // modifier.
        const QKeyCombination combo = QKeySequence::fromString(k)[0];
        // While the FILE popup is open, keys must go to it, so the T, E or Esc that follows Alt+F
        // reaches the menu rather than the screen.
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : w.get();
        QTest::keyClick(target, combo.key(), combo.keyboardModifiers());
        if (k == u"Alt+F"_s) {
            // The popup opens through event processing, so the check waits for it instead of
            // testing at once.
            QTRY_VERIFY(file->isVisible());
            QCOMPARE(QApplication::activePopupWidget(), file);
            keepGrab(w->grab(), "friends-menu-bar.png");
            keepGrab(file->grab(), "friends-menu.png");
        }
    }

    // Waits as well, since choosing or escaping closes the popup asynchronously.
    QTRY_COMPARE(file->isVisible(), menuOpenAfter);
    QCOMPARE(indexSpy.count(), index);
    QCOMPARE(exitSpy.count(), exit);
    // Closes a popup left open, as in the Alt+F row, so the next row does not start with an active
    // popup.
    if (file->isVisible())
        file->close();
}

// F2 and F4 belong to the friends screen: while another window of the program is the
// active one they do nothing, and once the screen is active again they work.
void TestFriendsScreen::keysOnlyWhileTheScreenIsActive()
{
    const auto w = shownScreen<FriendsScreen>();
    QSignalSpy indexSpy(w.get(), &FriendsScreen::indexRequested);
    QSignalSpy exitSpy(w.get(), &FriendsScreen::exitRequested);

    // A second top-level window of the same process, used to take activation away from the screen.
    QWidget other;
    other.resize(300, 200);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Sent to the other window's handle, so the keys arrive while the friends screen is inactive.
    QTest::keyClick(other.windowHandle(), Qt::Key_F2);
    QTest::keyClick(other.windowHandle(), Qt::Key_F4);
    QCOMPARE(indexSpy.count(), 0);
    QCOMPARE(exitSpy.count(), 0);

    // Only once the screen is active again do the same two keys emit one signal each.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w->windowHandle(), Qt::Key_F2);
    QCOMPARE(indexSpy.count(), 1);
    QTest::keyClick(w->windowHandle(), Qt::Key_F4);
    QCOMPARE(exitSpy.count(), 1);
}

// Creates the application and runs the private slots in the order they are declared, each
// data-driven slot once per row.
QTEST_MAIN(TestFriendsScreen)
#include "tst_friendsscreen.moc"
