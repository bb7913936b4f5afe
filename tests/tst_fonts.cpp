// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions in each set of fonts a school PC may have: the family each caption is drawn in,
// and every caption inside its box. CTest runs it once per set, named by the first argument:
//   system      the fonts the game's package brings (Comic Neue, Comfortaa);
//   dejavu      only what fonts-dejavu-core installs;
//   dejavu+urw  that and the URW fonts, whose aliases make "Comic Sans MS" a calligraphic
//               italic for a program that asks fontconfig for it by name.
// The two private sets are a fontconfig file this test writes before Qt starts, with the
// system's rules and only those font files.
#include "game/gamescreen.h"
#include "game/gametexts.h"
#include "screens/friendsscreen.h"
#include "screens/indexscreen.h"
#include "ui/bevel.h"
#include "ui/captionlayout.h"
#include "ui/designlabel.h"
#include "ui/facebutton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct FontSet {
    const char* name;
    QStringList files;             // none: the system's fonts
    const char* captionFamily;     // what a caption resolves to
    const char* greetingFamily;    // what the index's greeting resolves to
};

const QString kDejaVu = u"/usr/share/fonts/truetype/dejavu/"_s;
const QStringList kDejaVuCore{kDejaVu + u"DejaVuSans.ttf"_s,      kDejaVu + u"DejaVuSans-Bold.ttf"_s,
                              kDejaVu + u"DejaVuSansMono.ttf"_s,  kDejaVu + u"DejaVuSansMono-Bold.ttf"_s,
                              kDejaVu + u"DejaVuSerif.ttf"_s,     kDejaVu + u"DejaVuSerif-Bold.ttf"_s};
const QString kUrw = u"/usr/share/fonts/opentype/urw-base35"_s;

const FontSet kFontSets[]{
    {"system", {}, "Comic Neue", "Comfortaa"},
    {"dejavu", kDejaVuCore, "DejaVu Sans", "DejaVu Sans"},
    {"dejavu+urw", kDejaVuCore + QStringList{kUrw}, "DejaVu Sans", "DejaVu Sans"},
};
const FontSet* g_fontSet = nullptr;

// Links the files (or every file of a folder) into a folder of their own and points
// fontconfig at a configuration that has the system's rules and only that folder.
void useOnlyTheseFonts(const QStringList& files, const QTemporaryDir& dir)
{
    const QString fonts = dir.filePath(u"fonts"_s);
    QDir().mkpath(fonts);
    for (const QString& path : files) {
        QStringList each{path};
        if (QFileInfo(path).isDir()) {
            each.clear();
            for (const QFileInfo& f : QDir(path).entryInfoList(QDir::Files))
                each << f.filePath();
        }
        if (each.isEmpty())
            qFatal("no font file in %s: its package is in the test section of tools/debian-packages.txt", qPrintable(path));
        for (const QString& file : each)
            if (!QFile::link(file, fonts + u'/' + QFileInfo(file).fileName()))
                qFatal("cannot link %s: its package is in the test section of tools/debian-packages.txt",
                       qPrintable(file));
    }
    QFile conf(dir.filePath(u"fonts.conf"_s));
    if (!conf.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(conf.fileName()));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                              "  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                              "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n")
                   .arg(fonts, dir.filePath(u"cache"_s))
                   .toUtf8());
    conf.close();
    qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());
}

// The screens as the program opens them, and the game with the longest and with no time limit,
// whose rules panels say so.
using MakeScreen = std::function<DesignWindow*()>;
const std::pair<const char*, MakeScreen> kScreens[]{
    {"index", [] { return new IndexScreen; }},
    {"friends", [] { return new FriendsScreen; }},
    {"game", [] { return new GameScreen; }},
    {"game of 3600 s", [] { return new GameScreen({}, 3600); }},
    {"game without a limit", [] { return new GameScreen({}, std::nullopt); }},
};

// The captions a control takes while the game is played, beyond the one it opens with.
QStringList laterCaptions(const QString& control)
{
    auto texts = [](auto&& list) {
        QStringList out;
        for (const char* text : list)
            out << QString::fromUtf8(text);
        return out;
    };
    if (control == u"lbl_OK")
        return texts(std::array{gametext::kTimeOut, gametext::kCompleted});
    if (control == u"lbl_contenitori")
        return texts(gametext::kPraises);
    if (control == u"lbl_messaggio") {
        QStringList items;
        for (const Step& step : kSteps)
            items << QString::fromUtf8(step.itemText);
        return items;
    }
    if (control == u"lbl_cronometro")
        return {u"3600"_s};
    if (control.startsWith(u"cmd_via") || control.startsWith(u"cmd_prendi"))
        return texts(std::array{gametext::kPickUpCaption});
    return {};
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void captionFamilies_data();
    void captionFamilies();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();

private:
    void addRows(bool everyCaption);
};

// A row per captioned control of each screen: the screen, the control's name, a caption.
void TestFonts::addRows(bool everyCaption)
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    for (const auto& [screenName, make] : kScreens) {
        const std::unique_ptr<DesignWindow> screen(make());
        for (QWidget* w : screen->client()->findChildren<QWidget*>()) {
            QString caption;
            if (auto* label = qobject_cast<DesignLabel*>(w))
                caption = label->text();
            else if (auto* button = qobject_cast<FaceButton*>(w))
                caption = button->text();
            else
                continue;
            QStringList captions{caption};
            if (everyCaption)
                captions += laterCaptions(w->objectName());
            captions.removeAll(QString());
            captions.removeDuplicates();
            for (const QString& c : std::as_const(captions))
                QTest::addRow("%s, %s: %s", screenName, qPrintable(w->objectName()), qPrintable(c.left(30)))
                    << make << w->objectName() << c;
        }
    }
}

QFont drawnFont(QWidget* w)
{
    if (auto* label = qobject_cast<DesignLabel*>(w))
        return label->drawingFont();
    return qobject_cast<FaceButton*>(w)->captionFont();
}

// Comic Neue where it is installed, otherwise a plain upright sans: never the script or serif
// face fontconfig may offer for "Comic Sans MS"; the greeting keeps its own chain.
void TestFonts::captionFamilies_data() { addRows(false); }

void TestFonts::captionFamilies()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    const std::unique_ptr<DesignWindow> screen(make());
    QWidget* w = screen->control(control);
    const QFontInfo info(drawnFont(w));
    const char* expected = control == u"lbl_ciao" ? g_fontSet->greetingFamily : g_fontSet->captionFamily;
    QCOMPARE(info.family(), QString::fromUtf8(expected));
    QCOMPARE(info.style(), QFont::StyleNormal);
}

// Each caption, as its control draws it, within the box: a label's lines below each other no
// taller than the box and no word wider than it; a button's caption on its one line. A label
// fitted to its caption stays on its screen.
void TestFonts::captionsFitTheirBoxes_data() { addRows(true); }

void TestFonts::captionsFitTheirBoxes()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    const std::unique_ptr<DesignWindow> screen(make());
    QWidget* w = screen->control(control);
    if (auto* label = qobject_cast<DesignLabel*>(w)) {
        label->setText(caption);
        const QFont font = label->drawingFont();
        if (label->isFitted()) {
            screen->layout()->activate();   // the client area takes its size
            QVERIFY2(screen->client()->rect().contains(label->geometry()),
                     qPrintable(QDebug::toString(label->geometry()) + QDebug::toString(screen->client()->rect())));
            return;
        }
        const QRect box = label->captionBox();
        const auto lines = layoutCaption(caption, font, box.width(), label->alignment());
        QVERIFY2(widestWord(caption, font) <= box.width(),
                 qPrintable(u"a word %1 px wide in a box %2 px wide"_s.arg(widestWord(caption, font)).arg(box.width())));
        QVERIFY2(layoutHeight(*lines) <= box.height(),
                 qPrintable(u"%1 lines, %2 px tall, in a box %3 px tall"_s.arg(lines->lineCount())
                                .arg(layoutHeight(*lines))
                                .arg(box.height())));
        return;
    }
    auto* button = qobject_cast<FaceButton*>(w);
    button->setText(caption);
    const QFontMetricsF metrics(button->captionFont());
    const QRect box = button->rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
    QVERIFY2(metrics.horizontalAdvance(caption) <= box.width(),
             qPrintable(u"%1 px wide in %2"_s.arg(metrics.horizontalAdvance(caption)).arg(box.width())));
    QVERIFY2(metrics.height() <= box.height(), qPrintable(u"%1 px tall in %2"_s.arg(metrics.height()).arg(box.height())));
}

int main(int argc, char** argv)
{
    const char* name = argc > 1 ? argv[1] : "";
    for (const FontSet& set : kFontSets)
        if (std::strcmp(set.name, name) == 0)
            g_fontSet = &set;
    if (!g_fontSet) {
        std::fprintf(stderr, "usage: %s system|dejavu|dejavu+urw [Qt Test options]\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    if (!g_fontSet->files.isEmpty())
        useOnlyTheseFonts(g_fontSet->files, dir);
    std::vector<char*> rest{argv[0]};
    rest.insert(rest.end(), argv + 2, argv + argc);
    int restCount = int(rest.size());
    QApplication app(restCount, rest.data());
    TestFonts test;
    return QTest::qExec(&test, restCount, rest.data());
}

#include "tst_fonts.moc"
