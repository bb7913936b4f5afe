// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures are drawn from their SVG once for each (picture, size, pixel ratio, look), at
// exactly that size and ratio, when something first asks for them (a paint), and then kept.
#include "ui/facebutton.h"
#include "ui/picturebox.h"
#include "ui/svgpixmap.h"
#include "ui/svgrender.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

// What the application's cache holds, read through its friendship: each picture as
// "resource WxH @ratio" (+ " greyed"), with its pixmap's cache key.
struct PictureCacheInspector {
    static QString describe(const QString& resource, QSize size, qreal dpr, bool greyed)
    {
        return u"%1 %2x%3 @%4%5"_s.arg(resource).arg(size.width()).arg(size.height()).arg(dpr)
            .arg(greyed ? u" greyed"_s : QString());
    }

    static QHash<QString, qint64> entries()
    {
        QHash<QString, qint64> found;
        const auto& pictures = PictureCache::instance().m_pictures;
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
            found.insert(describe(it.key().resource, it.key().size, it.key().dprMilli / 1000.0, it.key().greyed),
                         it->cacheKey());
        return found;
    }

    // The entries added since `before`, sorted.
    static QStringList added(const QHash<QString, qint64>& before)
    {
        QStringList newer;
        const auto now = entries();
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (!before.contains(it.key()))
                newer.append(it.key());
        newer.sort();
        return newer;
    }
};

namespace {

QImage asArgb(const QPixmap& pixmap)
{
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage greyed(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int g = 128 + qGray(p) / 2;
            image.setPixel(x, y, qRgba(g, g, g, qAlpha(p)));
        }
    return image;
}

const QString kPhoto = u":/index/mr_tumbo.svg"_s;
const QString kButtonPicture = u":/icons/arrow_up_32.svg"_s;

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void drawnOnceAtItsSizeAndRatio_data();
    void drawnOnceAtItsSizeAndRatio();
    void drawnWhenFirstPaintedThenKept();
};

// Each row asks for a (picture, size, ratio, look) nothing in this process has asked for yet.
void TestPictures::drawnOnceAtItsSizeAndRatio_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("greyedLook");
    QTest::addColumn<QSize>("deviceSize");
    QTest::newRow("icon, 1x") << u":/icons/smiley_16.svg"_s << QSize(16, 16) << 1.0 << false << QSize(16, 16);
    QTest::newRow("icon, 2x") << u":/icons/smiley_16.svg"_s << QSize(16, 16) << 2.0 << false << QSize(32, 32);
    QTest::newRow("icon at another size, 1x") << u":/icons/smiley_16.svg"_s << QSize(20, 20) << 1.0 << false << QSize(20, 20);
    QTest::newRow("1.25x rounds to whole pixels") << u":/icons/smiley_32.svg"_s << QSize(33, 31) << 1.25 << false << QSize(41, 39);
    QTest::newRow("greyed, 1x") << kButtonPicture << QSize(37, 37) << 1.0 << true << QSize(37, 37);
    QTest::newRow("greyed, 1.5x") << kButtonPicture << QSize(37, 37) << 1.5 << true << QSize(56, 56);
    QTest::newRow("photograph at its own size, 1x") << kPhoto << QSize(250, 319) << 1.0 << false << QSize(250, 319);
    QTest::newRow("photograph, 2x") << kPhoto << QSize(250, 319) << 2.0 << false << QSize(500, 638);
}

void TestPictures::drawnOnceAtItsSizeAndRatio()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    QFETCH(bool, greyedLook);
    QFETCH(QSize, deviceSize);
    const QString asked = PictureCacheInspector::describe(picture, size, dpr, greyedLook);
    const auto before = PictureCacheInspector::entries();
    QVERIFY2(!before.contains(asked), "the row is not new");

    const QPixmap first = svgPixmap(picture, size, dpr, greyedLook);
    QCOMPARE(first.size(), deviceSize);
    QCOMPARE(first.devicePixelRatio(), dpr);
    QCOMPARE(first.deviceIndependentSize(), QSizeF(deviceSize) / dpr);
    const QImage drawnNow = renderSvg(picture, deviceSize).convertToFormat(QImage::Format_ARGB32);
    // A pixmap keeps its pixels premultiplied: so must the expected greyed look.
    const QImage look = greyedLook ? greyed(drawnNow).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                             .convertToFormat(QImage::Format_ARGB32)
                                       : drawnNow;
    QCOMPARE(asArgb(first), look);

    // One picture more, or two for a greyed look: it is made from the normal one.
    QStringList expected{asked};
    const QString normal = PictureCacheInspector::describe(picture, size, dpr, false);
    if (greyedLook && !before.contains(normal))
        expected.append(normal);
    expected.sort();
    QCOMPARE(PictureCacheInspector::added(before), expected);

    // Asked again: the same pixmap, nothing drawn.
    const auto afterFirst = PictureCacheInspector::entries();
    const QPixmap second = svgPixmap(picture, size, dpr, greyedLook);
    QCOMPARE(second.cacheKey(), first.cacheKey());
    QCOMPARE(PictureCacheInspector::entries(), afterFirst);
}

// A screen's pictures are drawn by its first paint, not while it is built, and a second
// paint draws none again.
void TestPictures::drawnWhenFirstPaintedThenKept()
{
    QWidget host;
    host.resize(200, 200);
    // Sizes no other test asks for: a sunken 80 x 60 box shows a 76 x 56 picture.
    const ControlSpec box{.name = "img", .kind = ControlKind::Picture, .box = {0, 0, 1200, 900},
                          .picture = ":/index/mr_tumbo.svg", .sunken = true};
    const ControlSpec button{.name = "cmd", .kind = ControlKind::Button, .box = {1500, 0, 900, 900},
                             .picture = ":/icons/arrow_up_32.svg", .pictureWidth = 41, .pictureHeight = 43};
    auto* picture = new PictureBox(box, &host);
    auto* face = new FaceButton(button, &host);
    face->setGeometry(button.box.pixels());
    face->setEnabled(false);

    const auto before = PictureCacheInspector::entries();
    host.show();
    QCOMPARE(PictureCacheInspector::added(before), QStringList());

    host.grab();
    const qreal dpr = host.devicePixelRatioF();
    QStringList drawn{PictureCacheInspector::describe(kPhoto, QSize(76, 56), dpr, false),
                      PictureCacheInspector::describe(kButtonPicture, QSize(41, 43), dpr, false),
                      PictureCacheInspector::describe(kButtonPicture, QSize(41, 43), dpr, true)};
    drawn.sort();
    QCOMPARE(PictureCacheInspector::added(before), drawn);

    const auto afterFirstPaint = PictureCacheInspector::entries();
    picture->repaint();
    host.grab();
    QCOMPARE(PictureCacheInspector::entries(), afterFirstPaint);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
