// The widget layer's work for a quick first frame: the style's toolbar overflow button,
// toolbar captions fitted with few font loads yet as large as they fit, and the visible
// labels' text laid out as soon as a screen is shown.
#include "game/gamescreen.h"
#include "gamescreenfixture.h"
#include "screens/friendsscreen.h"
#include "screens/indexscreen.h"
#include "ui/designlabel.h"
#include "ui/designstyle.h"
#include "ui/designtoolbar.h"
#include "ui/svgpixmap.h"

#include <QApplication>
#include <QFile>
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

QTEST_MAIN(TestDesignWidgets)
#include "tst_designwidgets.moc"
