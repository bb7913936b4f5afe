// The artwork: every picture of the asset table loads from the compiled-in resources at
// exactly its stated size, renders crisply at 1x and 2x, has the background its kind
// needs, and every picture the screens' tables name is one of them at the size shown.
#include "game/gamelayout.h"
#include "screens/friendslayout.h"
#include "screens/indexlayout.h"
#include "ui/assettable.h"
#include "ui/svgpixmap.h"
#include "ui/svgrender.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(const Asset*)

namespace {

// Sunken picture boxes draw a 2-pixel border around their picture.
constexpr int kSunkenFrame = 4;

void addAssetRows()
{
    QTest::addColumn<const Asset*>("asset");
    for (const Asset& asset : assets::kTable)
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

} // namespace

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
            case AssetKind::BoardPicture:
                QVERIFY(asset->background == assets::kBoardGrey || asset->background == assets::kBoardGreyDark);
                for (const QPoint corner : corners(image))
                    QCOMPARE(hex(image.pixel(corner)), hex(0xFF000000u | asset->background));
                [[fallthrough]];
            case AssetKind::Illustration:
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (qAlpha(image.pixel(x, y)) != 255)
                            QFAIL(qPrintable(u"see-through at %1,%2 at %3x"_s.arg(x).arg(y).arg(dpr)));
                break;
            case AssetKind::Icon:
                QCOMPARE(asset->background, kTransparent);
                for (const QPoint corner : corners(image))
                    QCOMPARE(qAlpha(image.pixel(corner)), 0);
                break;
            }
        }
    }

    // The smile that marks the child's cell must stay a yellow face on any picture.
    void markerFaceIsYellow()
    {
        const Asset* marker = assets::find(u":/icons/marker_32.svg");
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

    // The table, the files compiled in and the paths in it agree one to one.
    void tableListsEveryCompiledPicture()
    {
        QSet<QString> listed;
        for (const Asset& asset : assets::kTable) {
            QVERIFY2(!listed.contains(asset.path()), asset.resource);
            listed.insert(asset.path());
            QVERIFY2(QFile::exists(asset.path()), asset.resource);
            QCOMPARE(assets::find(asset.path()), &asset);
        }
        const QSet<QString> compiled = compiledPictures();
        const QStringList unlisted = (compiled - listed).values();
        QVERIFY2(unlisted.isEmpty(), qPrintable(u"not in the table: "_s + unlisted.join(u", ")));
        const QStringList missing = (listed - compiled).values();
        QVERIFY2(missing.isEmpty(), qPrintable(u"not compiled in: "_s + missing.join(u", ")));
        QVERIFY(!assets::find(u":/game/img_nothing.svg"));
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
            const Asset* asset = assets::find(svg);
            QVERIFY2(asset, qPrintable(svg + u" drawn at build, not in the asset table"_s));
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

    // Every picture a screen names is in the table, loads, and is shown at the table's
    // size: a picture box or button picture of another size would stretch it.
    void screensShowTablePictures_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("shownAt");

        const auto addWindow = [](const WindowSpec& window) {
            if (window.icon32)
                QTest::addRow("%s icon32", window.name) << QString::fromUtf8(window.icon32) << QSize(32, 32);
            if (window.icon16)
                QTest::addRow("%s icon16", window.name) << QString::fromUtf8(window.icon16) << QSize(16, 16);
        };
        const auto addToolBar = [](const char* screen, const ToolBarSpec& bar) {
            int position = 1;
            for (const ToolButtonSpec& button : bar.buttons)
                QTest::addRow("%s %s button %d", screen, bar.name, position++)
                    << QString::fromUtf8(button.icon16) << QSize(16, 16);
        };
        const auto addControls = [](const char* screen, const auto& controls) {
            for (const ControlSpec& c : controls) {
                if (!c.picture)
                    continue;
                QSize shownAt = c.box.pixels().size();
                if (c.kind == ControlKind::Button)
                    shownAt = QSize(c.pictureWidth, c.pictureHeight);
                else if (c.sunken)
                    shownAt -= QSize(kSunkenFrame, kSunkenFrame);
                QTest::addRow("%s %s", screen, qPrintable(c.objectName())) << QString::fromUtf8(c.picture) << shownAt;
            }
        };

        addWindow(gamelayout::kWindow);
        addToolBar("Form1", gamelayout::kToolBar);
        addControls("Form1", gamelayout::controls());
        addWindow(indexlayout::kWindow);
        addToolBar("Form2", indexlayout::kToolBar);
        addControls("Form2", indexlayout::controls());
        addWindow(friendslayout::kWindow);
        addControls("Form5", friendslayout::controls());
    }
    void screensShowTablePictures()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, shownAt);
        const Asset* asset = assets::find(resource);
        QVERIFY2(asset, qPrintable(resource + u" is not in the asset table"_s));
        QVERIFY(QSvgRenderer(resource).isValid());
        QCOMPARE(shownAt, asset->size());
    }
};

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
