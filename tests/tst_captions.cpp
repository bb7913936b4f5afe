// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions broken into lines at spaces, never inside a word, and the labels fitted to theirs.
#include "ui/bevel.h"
#include "ui/captionlayout.h"
#include "ui/designlabel.h"
#include "ui/fontstandin.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// The message labels' font, as they draw it.
QFont messageFont()
{
    const ControlSpec message{.box = {}, .fontPt = 12, .fontFamily = "Comic Sans MS", .fallbackFamily = "Comic Neue"};
    return withInstalledFamily(message.font());
}

QStringList linesOf(const QTextLayout& layout)
{
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << layout.text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void linesAtTheExtremes_data();
    void linesAtTheExtremes();
    void linesFitTheirWidth_data();
    void linesFitTheirWidth();
    void fittedLabelSizes_data();
    void fittedLabelSizes();
};

// Where no word fits beside another each word has a line of its own, its spaces after it;
// where the whole caption fits it is one line.
void TestCaptions::linesAtTheExtremes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one word a line") << u"UN PIATTO ROTTO"_s << 1.0
                                     << QStringList{u"UN "_s, u"PIATTO "_s, u"ROTTO"_s};
    QTest::newRow("a run of spaces stays with its word") << u"Attenzione!   Io"_s << 1.0
                                                         << QStringList{u"Attenzione!   "_s, u"Io"_s};
    QTest::newRow("a word wider than the box is not broken") << u"ELETTRODOMESTICO"_s << 1.0
                                                             << QStringList{u"ELETTRODOMESTICO"_s};
    QTest::newRow("all on one line") << u"UN PIATTO ROTTO"_s << 2000.0 << QStringList{u"UN PIATTO ROTTO"_s};
    QTest::newRow("empty") << QString() << 100.0 << QStringList{QString()};
}

void TestCaptions::linesAtTheExtremes()
{
    QFETCH(QString, caption);
    QFETCH(qreal, width);
    QFETCH(QStringList, lines);

    const auto layout = layoutCaption(caption, messageFont(), width, TextAlign::Centre);
    QCOMPARE(linesOf(*layout), lines);
}

// At the widths the screens use: every line ends at a space, holds whole words, is no wider
// than the box unless it is a single word, and takes as many words as fit.
void TestCaptions::linesFitTheirWidth_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("width");

    QTest::newRow("a praise in the widest word's width")
        << u"PERFETTO, SEI UN VERO ESPERTO NELLA RACCOLTA DIFFERENZIATA."_s << 0.0;
    QTest::newRow("an item's name in the widest word's width")
        << u"UN FLACONCINO DI GOCCE PER IL MAL D'ORECCHIE"_s << 0.0;
    QTest::newRow("a friend's text in its label")
        << u"Le PILE ESAURITE avvelenano l'acqua e il terreno. Non disperderle, ma portale a me, che so come "
           "smaltirle in sicurezza."_s
        << 87.0;
    QTest::newRow("runs of spaces in a wide label")
        << u"prima di infilarlo nella mia grande bocca, togli le etichette di carta e tutte le parti "
           "metalliche.      Attenzione!         Io non mangio piatti rotti e altri oggetti di ceramica."_s
        << 199.0;
}

void TestCaptions::linesFitTheirWidth()
{
    QFETCH(QString, caption);
    QFETCH(qreal, width);

    const QFont font = messageFont();
    if (width == 0)
        width = widestWord(caption, font);
    const QFontMetricsF metrics(font);
    QVERIFY2(metrics.horizontalAdvance(caption) > 2 * width, "the caption must need several lines");

    const QStringList lines = linesOf(*layoutCaption(caption, font, width, TextAlign::Left));
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.join(QString()), caption);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString words = line.trimmed();
        QVERIFY2(!words.isEmpty(), qPrintable(u"line %1 is blank"_s.arg(i)));
        if (i + 1 < lines.size())
            QVERIFY2(line.endsWith(u' '), qPrintable(u"a word broken at \"%1\""_s.arg(line)));
        if (words.contains(u' '))
            QVERIFY2(metrics.horizontalAdvance(words) <= width, qPrintable(u"\"%1\" is too wide"_s.arg(words)));
        if (i + 1 < lines.size()) {
            const QString withNext = line + lines.at(i + 1).section(u' ', 0, 0, QString::SectionSkipEmpty);
            QVERIFY2(metrics.horizontalAdvance(withNext) > width,
                     qPrintable(u"\"%1\" would have fit"_s.arg(withNext)));
        }
    }
}

// A fitted label starts in its design box and comes back to it whenever its caption is
// emptied; a caption gives it the width of its widest word, if wider, and the height of
// its lines, its top-left corner staying where it is.
void TestCaptions::fittedLabelSizes_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("designBox");

    QTest::newRow("as built") << QStringList() << true;
    QTest::newRow("a caption") << QStringList{u"UN PIATTO ROTTO"_s} << false;
    QTest::newRow("a caption, then none") << QStringList{u"UN PIATTO ROTTO"_s, QString()} << true;
    QTest::newRow("a long caption, then a short one")
        << QStringList{u"UN FLACONCINO DI GOCCE PER IL MAL D'ORECCHIE"_s, u"UN PIATTO ROTTO"_s} << false;
}

void TestCaptions::fittedLabelSizes()
{
    QFETCH(QStringList, captions);
    QFETCH(bool, designBox);

    // lbl_messaggio of the game screen.
    const ControlSpec message{.name = "lbl_messaggio", .box = {4230, 3600, 195, 405}, .back = 0xC0C0FF, .fontPt = 12,
                              .caption = "", .visible = false, .align = TextAlign::Centre, .sunken = true,
                              .fitted = true, .fontFamily = "Comic Sans MS", .fallbackFamily = "Comic Neue"};
    const QRect design(282, 240, 13, 27);
    DesignLabel label(message);
    for (const QString& caption : captions)
        label.setText(caption);
    if (designBox) {
        QCOMPARE(label.geometry(), design);
        return;
    }
    const QString caption = label.text();
    const QFont font = label.drawingFont();
    const int frame = 2 * kBevelWidth;   // the sunken border either side
    QCOMPARE(label.pos(), design.topLeft());
    QCOMPARE(label.width(), std::max(design.width(), int(std::ceil(widestWord(caption, font))) + frame));
    const auto lines = layoutCaption(caption, font, label.width() - frame, TextAlign::Centre);
    QVERIFY(lines->lineCount() > 1);
    QCOMPARE(label.height(), int(std::ceil(layoutHeight(*lines))) + frame);
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
