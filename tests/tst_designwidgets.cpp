// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The widget layer's work for a quick first frame: the style's toolbar overflow button,
// toolbar captions fitted with few font loads yet as large as they fit, the visible labels'
// text laid out as soon as a screen is shown, icons drawn from SVG only when asked for, and
// a missing font family's named stand-in asked for directly.
#include "game/gamescreen.h"
#include "gamescreenfixture.h"
#include "screens/friendsscreen.h"
#include "screens/indexscreen.h"
#include "ui/designlabel.h"
#include "ui/designstyle.h"
#include "ui/designtoolbar.h"
#include "ui/fontstandin.h"
#include "ui/svgicon.h"
#include "ui/svgpixmap.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool imageFormatPluginLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/imageformats/");
}

QImage asImage(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32);
}

int widestHint(const DesignToolBar& bar)
{
    int widest = 0;
    for (int position = 1; position <= bar.buttonCount(); ++position)
        widest = std::max(widest, bar.buttonAt(position)->sizeHint().width());
    return widest;
}

qreal captionPointSize(const DesignToolBar& bar) { return bar.buttonAt(1)->font().pointSizeF(); }

void setCaptionPointSize(DesignToolBar& bar, qreal size)
{
    for (int position = 1; position <= bar.buttonCount(); ++position) {
        QFont font = bar.buttonAt(position)->font();
        font.setPointSizeF(size);
        bar.buttonAt(position)->setFont(font);
    }
}

struct ToolBarCase {
    std::vector<ToolButtonSpec> buttons;
    int buttonWidth;
};

} // namespace

Q_DECLARE_METATYPE(ToolBarCase)
Q_DECLARE_METATYPE(std::function<DesignWindow*()>)

class TestDesignWidgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(new DesignStyle); }
    void init() { fixture::failOnAnyWarning(); }

    // First, while nothing else in this process has read an image file.
    void toolBarLoadsNoImagePlugin();
    void overflowButtonShowsOurPicture();
    void otherStandardIconsComeFromThePlatformStyle();
    void captionsFitAsLargeAsTheyCan_data();
    void captionsFitAsLargeAsTheyCan();
    void visibleLabelsLaidOutOnShow_data();
    void visibleLabelsLaidOutOnShow();
    void svgIconDrawsTheImageMadeForTheSize_data();
    void svgIconDrawsTheImageMadeForTheSize();
    void svgIconSizesAndLooks();
    void windowIconsAreTheDesignedPictures();
    void missingFamilyGivesWayToItsStandIn_data();
    void missingFamilyGivesWayToItsStandIn();
    void labelsDrawnInTheFamilyQtWouldSubstitute_data();
    void labelsDrawnInTheFamilyQtWouldSubstitute();
};

void TestDesignWidgets::toolBarLoadsNoImagePlugin()
{
    QVERIFY(!imageFormatPluginLoaded());
    IndexScreen screen;
    screen.showAsDesigned();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY2(!imageFormatPluginLoaded(), "opening the index screen loaded Qt's image format plugins");
}

void TestDesignWidgets::overflowButtonShowsOurPicture()
{
    QWidget client;
    client.resize(300, 100);
    const ToolButtonSpec buttons[]{{"ESCI", ":/icons/esci_16.svg"}};
    DesignToolBar bar({"Toolbar1", 630, QSize(64, 36), buttons}, &client);
    auto* overflow = bar.findChild<QToolButton*>(u"qt_toolbar_ext_button"_s);
    QVERIFY(overflow);
    const QPixmap ours = svgPixmap(u":/icons/more_16.svg"_s, QSize(16, 16), 1.0);
    QCOMPARE(asImage(overflow->icon().pixmap(QSize(16, 16), 1.0)), asImage(ours));
    // A vertical toolbar would show it turned a quarter to point down.
    const QIcon vertical = QApplication::style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
    QCOMPARE(asImage(vertical.pixmap(QSize(16, 16), 1.0)), asImage(ours).transformed(QTransform().rotate(90)));
}

void TestDesignWidgets::otherStandardIconsComeFromThePlatformStyle()
{
    const QImage ours = asImage(svgPixmap(u":/icons/more_16.svg"_s, QSize(16, 16), 1.0));
    for (const auto icon : {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_ArrowBack}) {
        const QIcon fromStyle = QApplication::style()->standardIcon(icon);
        QVERIFY(!fromStyle.isNull());
        QVERIFY(asImage(fromStyle.pixmap(QSize(16, 16), 1.0)) != ours);
    }
}

void TestDesignWidgets::captionsFitAsLargeAsTheyCan_data()
{
    QTest::addColumn<ToolBarCase>("toolBar");
    QTest::addRow("short caption, default size")
        << ToolBarCase{{{"ESCI", ":/icons/esci_16.svg"}}, 64};
    QTest::addRow("index: caption padded with spaces")
        << ToolBarCase{{{"     ESCI      ", ":/icons/esci_16.svg"}}, 64};
    QTest::addRow("game: the widest of three decides")
        << ToolBarCase{{{"    ESCI    ", ":/icons/esci_16.svg"},
                        {"REGOLE DEL GIOCO", ":/icons/regole_16.svg"},
                        {"INFORMAZIONI", ":/icons/informazioni_16.svg"}},
                       112};
    QTest::addRow("too long for any size: the smallest")
        << ToolBarCase{{{"UNA DIDASCALIA TROPPO LUNGA PER UN PULSANTE COSI STRETTO", ":/icons/esci_16.svg"}}, 64};
}

void TestDesignWidgets::captionsFitAsLargeAsTheyCan()
{
    QFETCH(ToolBarCase, toolBar);
    QWidget client;
    client.resize(800, 100);
    DesignToolBar bar({"Toolbar1", 630, QSize(toolBar.buttonWidth, 36), toolBar.buttons}, &client);
    const qreal natural = QApplication::font().pointSizeF();
    const qreal fitted = captionPointSize(bar);
    for (int position = 1; position <= bar.buttonCount(); ++position)
        QCOMPARE(bar.buttonAt(position)->font().pointSizeF(), fitted);

    if (fitted > DesignToolBar::kSmallestCaptionPt)
        QVERIFY2(widestHint(bar) <= toolBar.buttonWidth, qPrintable(u"%1 pt"_s.arg(fitted)));
    else
        QCOMPARE(fitted, DesignToolBar::kSmallestCaptionPt);
    // Half a point larger would not fit, unless it is already the default size.
    if (fitted < natural) {
        setCaptionPointSize(bar, fitted + 0.5);
        QVERIFY2(widestHint(bar) > toolBar.buttonWidth, qPrintable(u"%1 pt would fit too"_s.arg(fitted + 0.5)));
    }
}

void TestDesignWidgets::visibleLabelsLaidOutOnShow_data()
{
    QTest::addColumn<std::function<DesignWindow*()>>("make");
    QTest::addRow("index") << std::function<DesignWindow*()>([] { return new IndexScreen; });
    QTest::addRow("game") << std::function<DesignWindow*()>([] { return new GameScreen; });
    QTest::addRow("friends") << std::function<DesignWindow*()>([] { return new FriendsScreen; });
}

// Right after being shown, before any paint: every visible label has its text laid out,
// and no hidden one has spent the time.
void TestDesignWidgets::visibleLabelsLaidOutOnShow()
{
    QFETCH(std::function<DesignWindow*()>, make);
    const std::unique_ptr<DesignWindow> screen(make());
    const auto labels = screen->client()->findChildren<DesignLabel*>();
    QVERIFY(!labels.isEmpty());
    for (const DesignLabel* label : labels)
        QVERIFY2(!label->isCaptionLaidOut(), qPrintable(label->objectName()));
    screen->showAsDesigned();
    int visible = 0;
    for (const DesignLabel* label : labels) {
        QCOMPARE(label->isCaptionLaidOut(), label->isVisible());
        visible += label->isVisible();
    }
    QVERIFY(visible > 0);
    QVERIFY(visible <= labels.size());
}

// Of a 32 and a 16 pixel drawing, a size is drawn from the smallest made for at least that
// size, else the largest, at exactly the size asked for and the pixel ratio asked for.
void TestDesignWidgets::svgIconDrawsTheImageMadeForTheSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QString>("drawnFrom");
    QTest::newRow("16") << 16 << 1.0 << u":/icons/smiley_16.svg"_s;
    QTest::newRow("32") << 32 << 1.0 << u":/icons/smiley_32.svg"_s;
    QTest::newRow("12, below the smallest") << 12 << 1.0 << u":/icons/smiley_16.svg"_s;
    QTest::newRow("24, between the two") << 24 << 1.0 << u":/icons/smiley_32.svg"_s;
    QTest::newRow("64, above the largest") << 64 << 1.0 << u":/icons/smiley_32.svg"_s;
    QTest::newRow("16 at twice the pixels") << 16 << 2.0 << u":/icons/smiley_16.svg"_s;
    QTest::newRow("32 at one and a half") << 32 << 1.5 << u":/icons/smiley_32.svg"_s;
}

void TestDesignWidgets::svgIconDrawsTheImageMadeForTheSize()
{
    QFETCH(int, size);
    QFETCH(qreal, dpr);
    QFETCH(QString, drawnFrom);
    // Listed largest first: the icon must not depend on the order it is given.
    const QIcon icon = svgIcon({{u":/icons/smiley_32.svg"_s, QSize(32, 32)}, {u":/icons/smiley_16.svg"_s, QSize(16, 16)}});
    const QPixmap pixmap = icon.pixmap(QSize(size, size), dpr);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    QCOMPARE(pixmap.size(), QSize(qRound(size * dpr), qRound(size * dpr)));
    QCOMPARE(asImage(pixmap), asImage(svgPixmap(drawnFrom, QSize(size, size), dpr)));
}

void TestDesignWidgets::svgIconSizesAndLooks()
{
    const QIcon icon = svgIcon({{u":/icons/smiley_32.svg"_s, QSize(32, 32)}, {u":/icons/smiley_16.svg"_s, QSize(16, 16)}});
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    QCOMPARE(icon.actualSize(QSize(24, 24)), QSize(24, 24));

    // A disabled button shows the look the style makes of any icon, not the normal picture.
    const QPixmap normal = icon.pixmap(QSize(16, 16), 1.0);
    const QPixmap disabled = icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled);
    QStyleOption option;
    option.palette = QApplication::palette();
    const QPixmap generated = QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option);
    QVERIFY(asImage(disabled) != asImage(normal));
    QCOMPARE(asImage(disabled), asImage(generated));

    // Painted into a rectangle, the drawing for that rectangle's size.
    QImage canvas(16, 16, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(0, 0, 16, 16));
    }
    QCOMPARE(canvas.convertToFormat(QImage::Format_ARGB32), asImage(normal));

    QVERIFY(svgIcon({}).isNull());
    QVERIFY(svgIcon({}).pixmap(QSize(16, 16)).isNull());
}

// What the window system shows for each screen: its own drawings, at their own sizes.
void TestDesignWidgets::windowIconsAreTheDesignedPictures()
{
    IndexScreen index;
    QCOMPARE(asImage(index.windowIcon().pixmap(QSize(32, 32), 1.0)),
             asImage(svgPixmap(u":/icons/composter_32.svg"_s, QSize(32, 32), 1.0)));
    GameScreen game;
    QCOMPARE(asImage(game.windowIcon().pixmap(QSize(32, 32), 1.0)),
             asImage(svgPixmap(u":/icons/smiley_32.svg"_s, QSize(32, 32), 1.0)));
    QCOMPARE(asImage(game.windowIcon().pixmap(QSize(16, 16), 1.0)),
             asImage(svgPixmap(u":/icons/smiley_16.svg"_s, QSize(16, 16), 1.0)));
}

void TestDesignWidgets::missingFamilyGivesWayToItsStandIn_data()
{
    const QStringList installed = QFontDatabase::families();
    QVERIFY(installed.contains(u"Comfortaa"_s) && installed.contains(u"Comic Neue"_s));
    const QString missing = u"No Such Family Anywhere"_s;
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("first installed") << QStringList{u"Comic Neue"_s, u"Comfortaa"_s} << QStringList{u"Comic Neue"_s, u"Comfortaa"_s};
    QTest::newRow("first missing, stand-in installed") << QStringList{missing, u"Comfortaa"_s} << QStringList{u"Comfortaa"_s};
    QTest::newRow("the first installed of several") << QStringList{missing, u"Also Missing"_s, u"Comic Neue"_s, u"Comfortaa"_s} << QStringList{u"Comic Neue"_s};
    QTest::newRow("named in other letter case") << QStringList{missing, u"comfortaa"_s} << QStringList{u"comfortaa"_s};
    QTest::newRow("none installed: the last alone") << QStringList{missing, u"Also Missing"_s} << QStringList{u"Also Missing"_s};
    QTest::newRow("none installed: the plain sans") << QStringList{missing, u"sans-serif"_s} << QStringList{u"sans-serif"_s};
    QTest::newRow("no stand-in named: left to the platform") << QStringList{missing} << QStringList{missing};
}

void TestDesignWidgets::missingFamilyGivesWayToItsStandIn()
{
    QFETCH(QStringList, families);
    QFETCH(QStringList, asked);
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(15.75);
    const QFont drawn = withInstalledFamily(font);
    QCOMPARE(drawn.families(), asked);
    QCOMPARE(drawn.pointSizeF(), 15.75);
    QCOMPARE(drawn.weight(), font.weight());
    QCOMPARE(drawn.italic(), font.italic());
}

// The shortcut must land on the family Qt itself would have drawn each label in: the
// greeting's "Lego" or its stand-in, the captions' "Comic Sans MS" or what it is aliased to.
void TestDesignWidgets::labelsDrawnInTheFamilyQtWouldSubstitute_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("greeting") << u"lbl_ciao"_s << u"Lego"_s;
    QTest::newRow("title") << u"lbl_titolo"_s << u"Comic Sans MS"_s;
    QTest::newRow("game button's label") << u"lbl_gioco1"_s << u"Comic Sans MS"_s;
    QTest::newRow("rules, hidden") << u"lbl_istruzioni"_s << u"Comic Sans MS"_s;
}

void TestDesignWidgets::labelsDrawnInTheFamilyQtWouldSubstitute()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    IndexScreen w;
    auto* label = w.control<DesignLabel>(name);
    QVERIFY(label);
    QCOMPARE(label->font().family(), family);
    QCOMPARE(QFontInfo(label->drawingFont()).family(), QFontInfo(label->font()).family());
    QCOMPARE(label->drawingFont().pointSizeF(), label->font().pointSizeF());
}

QTEST_MAIN(TestDesignWidgets)
#include "tst_designwidgets.moc"
