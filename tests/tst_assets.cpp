// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The artwork: every picture compiled in loads at exactly its own size, renders crisply
// at 1x and 2x and has the background its kind needs; every picture the screens name is
// one of them at the size shown, and every one of them is shown somewhere.
#include "game/gamelayout.h"
#include "screens/friendslayout.h"
#include "screens/indexlayout.h"
#include "ui/svgpixmap.h"
#include "ui/svgrender.h"
#include "voice/voicecontrol.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Kind {
    BoardPicture,   // an item or container of the game board: an opaque square on its grey
    Icon,           // transparent around its drawing
    Illustration,   // a photograph-like picture filling its box
};

constexpr QRgb kBoardGrey = 0xE4E4E4;
constexpr QRgb kBoardGreyDark = 0xD6D6D6;

// Every picture of the program at its size in pixels, as the screens are drawn.
struct Asset {
    const char* resource;
    Kind kind;
    int width;
    int height;
    QRgb background = 0;   // board pictures: the grey that fills the whole box

    QSize size() const { return {width, height}; }
    QString path() const { return QString::fromUtf8(resource); }
};

constexpr Asset board(const char* resource, int side, QRgb grey = kBoardGrey)
{
    return {resource, Kind::BoardPicture, side, side, grey};
}
constexpr Asset icon(const char* resource, int width, int height = -1)
{
    return {resource, Kind::Icon, width, height < 0 ? width : height};
}
constexpr Asset illustration(const char* resource, int width, int height)
{
    return {resource, Kind::Illustration, width, height};
}

const Asset kAssets[]{
    // The game board: the eight containers, then the items.
    board(":/game/img_composter.svg", 43, kBoardGreyDark),
    board(":/game/img_vetro.svg", 42, kBoardGreyDark),
    board(":/game/img_pattumiera.svg", 42),
    board(":/game/img_cont_carta.svg", 42),
    board(":/game/img_cont_plastica.svg", 42),
    board(":/game/img_cont_medicine.svg", 42),
    board(":/game/img_cont_pile.svg", 42),
    board(":/game/img_cont_lattine.svg", 42),
    board(":/game/img_banana.svg", 43, kBoardGreyDark),
    board(":/game/img_bottiglia.svg", 41, kBoardGreyDark),
    board(":/game/img_bicchiere.svg", 42),
    board(":/game/img_rami.svg", 42),
    board(":/game/img_libro.svg", 42),
    board(":/game/img_carta_unta.svg", 42),
    board(":/game/img_piatto.svg", 42),
    board(":/game/img_sciroppo.svg", 42),
    board(":/game/img_lattina1.svg", 42),
    board(":/game/img_giornale.svg", 42),
    board(":/game/img_scatola.svg", 42),
    board(":/game/img_vaso.svg", 42),
    board(":/game/img_pila2.svg", 42),
    board(":/game/img_flacone2.svg", 42),
    board(":/game/img_foglie.svg", 42),
    board(":/game/img_vasetto.svg", 42),
    board(":/game/img_flacone1.svg", 42),
    board(":/game/img_gocce.svg", 42),
    board(":/game/img_pila1.svg", 42),
    board(":/game/img_arancia.svg", 42),
    board(":/game/img_lattina2.svg", 42),
    board(":/game/img_compresse.svg", 42),
    board(":/game/img_flacone3.svg", 42),

    // Window icons, button pictures, the toolbars' images, the marker, the toolbar's pointer
    // and the button a toolbar shows when its buttons do not fit.
    icon(":/icons/smiley_32.svg", 32),
    icon(":/icons/smiley_16.svg", 16),
    icon(":/icons/marker_32.svg", 32),
    icon(":/game/img_cerchio.svg", 73),
    icon(":/icons/clock_32.svg", 32),
    icon(":/icons/arrow_up_32.svg", 32),
    icon(":/icons/arrow_down_32.svg", 32),
    icon(":/icons/arrow_left_32.svg", 32),
    icon(":/icons/arrow_right_32.svg", 32),
    icon(":/icons/informazioni_16.svg", 16),
    icon(":/icons/esci_16.svg", 16),
    icon(":/icons/regole_16.svg", 16),
    icon(":/icons/pointer_hand_32.svg", 32),
    icon(":/icons/composter_32.svg", 32),
    icon(":/icons/gioco_32.svg", 32),
    icon(":/icons/notebook_32.svg", 32),
    icon(":/icons/recycling.svg", 60, 58),
    icon(":/icons/more_16.svg", 16),
    // The speaker button, voice on and off.
    icon(":/icons/voce_accesa_16.svg", 16),
    icon(":/icons/voce_spenta_16.svg", 16),

    // The index screen's photograph and the friends screen's six.
    illustration(":/index/mr_tumbo.svg", 250, 319),
    illustration(":/friends/carta.svg", 250, 188),
    illustration(":/friends/vetro.svg", 122, 170),
    illustration(":/friends/plastica.svg", 250, 188),
    illustration(":/friends/medicine.svg", 115, 200),
    illustration(":/friends/pile.svg", 101, 200),
    illustration(":/friends/lattine.svg", 110, 200),
};

const Asset* findAsset(QStringView resource)
{
    for (const Asset& asset : kAssets)
        if (resource == QLatin1String(asset.resource))
            return &asset;
    return nullptr;
}

// Sunken picture boxes draw a 2-pixel border around their picture.
constexpr int kSunkenFrame = 4;

void addAssetRows()
{
    QTest::addColumn<const Asset*>("asset");
    for (const Asset& asset : kAssets)
        QTest::addRow("%s", asset.resource) << &asset;
}

QImage rendered(const Asset& asset, qreal dpr)
{
    QImage image = svgPixmap(asset.path(), asset.size(), dpr).toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The SVG drawn straight into an image of the given device size.
QImage drawnAt(const Asset& asset, QSize deviceSize)
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(asset.path());
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QList<QPoint> corners(const QImage& image)
{
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    return {{0, 0}, {r, 0}, {0, b}, {r, b}};
}

QString hex(QRgb argb)
{
    return u"#%1"_s.arg(argb, 8, 16, QLatin1Char('0')).toUpper();
}

// Every SVG compiled into the program, by resource path.
QSet<QString> compiledPictures()
{
    QSet<QString> found;
    for (const QString& dir : {u":/game"_s, u":/icons"_s, u":/index"_s, u":/friends"_s}) {
        QDirIterator it(dir, {u"*.svg"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.insert(it.next());
    }
    return found;
}

const QString kPhoto = u":/index/mr_tumbo.svg"_s;

// A picture as a screen shows it: where, which, at what size.
struct Shown {
    QString where;
    QString resource;
    QSize size;
};

// Every picture the screens' tables name, and the two the program shows apart from them.
QList<Shown> shownPictures()
{
    QList<Shown> all;
    const auto addWindow = [&](const WindowSpec& window) {
        const QString name = QString::fromUtf8(window.name);
        if (window.icon32)
            all.append({name + u" icon32"_s, QString::fromUtf8(window.icon32), QSize(32, 32)});
        if (window.icon16)
            all.append({name + u" icon16"_s, QString::fromUtf8(window.icon16), QSize(16, 16)});
    };
    const auto addToolBar = [&](const char* screen, const ToolBarSpec& bar) {
        int position = 1;
        for (const ToolButtonSpec& button : bar.buttons)
            all.append({u"%1 %2 button %3"_s.arg(QString::fromUtf8(screen), QString::fromUtf8(bar.name)).arg(position++),
                        QString::fromUtf8(button.icon16), QSize(16, 16)});
    };
    const auto addControls = [&](const char* screen, const auto& controls) {
        for (const ControlSpec& c : controls) {
            if (!c.picture)
                continue;
            QSize shownAt = c.box.pixels().size();
            if (c.kind == ControlKind::Button)
                shownAt = QSize(c.pictureWidth, c.pictureHeight);
            else if (c.sunken)
                shownAt -= QSize(kSunkenFrame, kSunkenFrame);
            all.append({QString::fromUtf8(screen) + u' ' + c.objectName(), QString::fromUtf8(c.picture), shownAt});
        }
    };

    addWindow(gamelayout::kWindow);
    addToolBar("Form1", gamelayout::kToolBar);
    addControls("Form1", gamelayout::controls());
    addControls("Form1 --impara", gamelayout::controls(Arrangement::usual(), true));
    all.append({u"Form1 Toolbar1 pointer"_s, QString::fromUtf8(gamelayout::kToolBarPointer), QSize(32, 32)});
    addWindow(indexlayout::kWindow);
    addToolBar("Form2", indexlayout::kToolBar);
    addControls("Form2", indexlayout::controls());
    addWindow(friendslayout::kWindow);
    addControls("Form5", friendslayout::controls());
    // Any toolbar too narrow for its buttons (tst_designwidgets shows it).
    all.append({u"toolbar overflow button"_s, u":/icons/more_16.svg"_s, QSize(16, 16)});
    all.append({u"speaker button, voice on"_s, QString::fromUtf8(kVoiceOnLook.icon16), QSize(16, 16)});
    all.append({u"speaker button, voice off"_s, QString::fromUtf8(kVoiceOffLook.icon16), QSize(16, 16)});
    return all;
}

} // namespace

Q_DECLARE_METATYPE(const Asset*)

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void loadsAtItsOwnSize_data() { addAssetRows(); }
    void loadsAtItsOwnSize()
    {
        QFETCH(const Asset*, asset);
        const QSvgRenderer renderer(asset->path());
        QVERIFY2(renderer.isValid(), asset->resource);
        QCOMPARE(renderer.defaultSize(), asset->size());
        // A view box of another size would scale the drawing instead of placing it 1:1.
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(asset->size())));
    }

    void rendersAtOneAndTwoTimes_data() { addAssetRows(); }
    void rendersAtOneAndTwoTimes()
    {
        QFETCH(const Asset*, asset);
        for (const qreal dpr : {1.0, 2.0}) {
            const QPixmap pixmap = svgPixmap(asset->path(), asset->size(), dpr);
            QCOMPARE(pixmap.devicePixelRatio(), dpr);
            QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(asset->size()));
            QCOMPARE(pixmap.size(), asset->size() * dpr);

            // Drawn at the device resolution, not a smaller picture enlarged.
            const QImage image = rendered(*asset, dpr);
            QVERIFY2(image == drawnAt(*asset, asset->size() * dpr), asset->resource);

            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) != 0;
            QVERIFY2(drawn, "nothing drawn");
        }
    }

    // Board pictures fill their square on their grey; icons let what lies beneath show
    // around them; illustrations stand in for photographs and fill their box.
    void backgroundSuitsItsKind_data() { addAssetRows(); }
    void backgroundSuitsItsKind()
    {
        QFETCH(const Asset*, asset);
        for (const qreal dpr : {1.0, 2.0}) {
            const QImage image = rendered(*asset, dpr);
            switch (asset->kind) {
            case Kind::BoardPicture:
                for (const QPoint corner : corners(image))
                    QCOMPARE(hex(image.pixel(corner)), hex(0xFF000000u | asset->background));
                [[fallthrough]];
            case Kind::Illustration:
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (qAlpha(image.pixel(x, y)) != 255)
                            QFAIL(qPrintable(u"see-through at %1,%2 at %3x"_s.arg(x).arg(y).arg(dpr)));
                break;
            case Kind::Icon:
                for (const QPoint corner : corners(image))
                    QCOMPARE(qAlpha(image.pixel(corner)), 0);
                break;
            }
        }
    }

    // The smile that marks the child's cell must stay a yellow face on any picture.
    void markerFaceIsYellow()
    {
        const Asset* marker = findAsset(u":/icons/marker_32.svg");
        QVERIFY(marker);
        for (const qreal dpr : {1.0, 2.0}) {
            const QImage image = rendered(*marker, dpr);
            const qreal radius = 12 * dpr;
            const QPointF centre(16 * dpr, 16 * dpr);
            int inside = 0;
            int yellow = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
                    if (QPointF::dotProduct(d, d) >= radius * radius)
                        continue;
                    ++inside;
                    yellow += image.pixel(x, y) == qRgb(0xFF, 0xFF, 0x00);
                }
            QVERIFY2(2 * yellow > inside, qPrintable(u"%1 of %2 yellow at %3x"_s.arg(yellow).arg(inside).arg(dpr)));
        }
    }

    // The pictures compiled in are exactly those of the list above.
    void everyCompiledPictureIsListed()
    {
        QSet<QString> listed;
        for (const Asset& asset : kAssets) {
            QVERIFY2(!listed.contains(asset.path()), asset.resource);
            listed.insert(asset.path());
        }
        const QSet<QString> compiled = compiledPictures();
        const QStringList unlisted = (compiled - listed).values();
        QVERIFY2(unlisted.isEmpty(), qPrintable(u"not in the list: "_s + unlisted.join(u", ")));
        const QStringList missing = (listed - compiled).values();
        QVERIFY2(missing.isEmpty(), qPrintable(u"not compiled in: "_s + missing.join(u", ")));
    }

    // What the build drew into PNG files is the SVG as drawn now, pixel for pixel, at the
    // picture's own size; the first screen's photograph is among them.
    void drawnAtBuildAsTheSvgDraws()
    {
        const QString prefix = u":/png/"_s;
        QStringList found;
        QDirIterator it(prefix, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString png = it.next();
            QVERIFY2(png.endsWith(u".png"), qPrintable(png));
            const QString svg = u":/"_s + png.sliced(prefix.size()).chopped(4) + u".svg"_s;
            const Asset* asset = findAsset(svg);
            QVERIFY2(asset, qPrintable(svg + u" drawn at build, not a picture of the program"_s));
            const QImage drawn = pngDrawnAtBuild(svg, asset->size());
            QVERIFY2(!drawn.isNull(), qPrintable(svg));
            QVERIFY2(drawn.convertToFormat(QImage::Format_ARGB32) == drawnAt(*asset, asset->size()), qPrintable(svg));
            found.append(svg);
        }
        QVERIFY2(found.contains(kPhoto), qPrintable(found.join(u", ")));
    }

    // Only at that size: at any other, or for a picture not drawn at build, svgPixmap() draws
    // the SVG itself (rendersAtOneAndTwoTimes checks what it gives).
    void drawnAtBuildOnlyAtItsOwnSize_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("deviceSize");
        QTest::addColumn<bool>("drawnAtBuild");
        QTest::newRow("photo at its own size") << kPhoto << QSize(250, 319) << true;
        QTest::newRow("photo at 2x") << kPhoto << QSize(500, 638) << false;
        QTest::newRow("photo a pixel wider") << kPhoto << QSize(251, 319) << false;
        QTest::newRow("photo on its side") << kPhoto << QSize(319, 250) << false;
        QTest::newRow("window icon") << u":/icons/composter_32.svg"_s << QSize(32, 32) << false;
        QTest::newRow("no such picture") << u":/index/nothing.svg"_s << QSize(250, 319) << false;
        QTest::newRow("a file, not a resource") << u"index/mr_tumbo.svg"_s << QSize(250, 319) << false;
        QTest::newRow("not an SVG") << u":/index/mr_tumbo"_s << QSize(250, 319) << false;
    }
    void drawnAtBuildOnlyAtItsOwnSize()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, deviceSize);
        QFETCH(bool, drawnAtBuild);
        const QImage image = pngDrawnAtBuild(resource, deviceSize);
        QCOMPARE(!image.isNull(), drawnAtBuild);
        if (drawnAtBuild)
            QCOMPARE(image.size(), deviceSize);
    }

    // Every picture a screen shows is in the list, loads, and is shown at its own size: a
    // picture box or button picture of another size would stretch it.
    void screensShowListedPictures_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("shownAt");
        for (const Shown& shown : shownPictures())
            QTest::newRow(qPrintable(shown.where)) << shown.resource << shown.size;
    }
    void screensShowListedPictures()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, shownAt);
        const Asset* asset = findAsset(resource);
        QVERIFY2(asset, qPrintable(resource + u" is not a picture of the program"_s));
        QVERIFY(QSvgRenderer(resource).isValid());
        QCOMPARE(shownAt, asset->size());
    }

    // No picture is compiled in that nothing shows.
    void everyPictureIsShown()
    {
        QSet<QString> shown;
        for (const Shown& s : shownPictures())
            shown.insert(s.resource);
        QStringList unused = (compiledPictures() - shown).values();
        unused.sort();
        QVERIFY2(unused.isEmpty(), qPrintable(u"shown nowhere: "_s + unused.join(u", ")));
    }
};

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
