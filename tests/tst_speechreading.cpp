// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the voice is given to say for each text a screen shows.
#include "voice/speechreading.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSpeechReading : public QObject {
    Q_OBJECT
private slots:
    void spokenText_data();
    void spokenText();
    void spokenMarkup_data();
    void spokenMarkup();
    void joined_data();
    void joined();
};

void TestSpeechReading::spokenText_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    // The accents written as apostrophes, wherever the word stands in the sentence; words in
    // capitals keep their first capital only, so that espeak-ng reads them as words.
    QTest::newRow("time-out") << u"PECCATO, IL TEMPO E' SCADUTO. DEVI ESSERE PIU' VELOCE."_s
                              << u"Peccato, Il Tempo È Scaduto. Devi Essere Piú Veloce."_s;
    QTest::newRow("praise") << u"OTTIMO, E' PROPRIO QUELLO CHE FA PER ME."_s
                            << u"Ottimo, È Proprio Quello Che Fa Per Me."_s;
    QTest::newRow("accent first and last") << u"E' PIU'"_s << u"È Piú"_s;
    QTest::newRow("twice") << u"E' VERO? E' VERO."_s << u"È Vero? È Vero."_s;
    // An apostrophe that elides a vowel is read as written, and so is an E inside a word.
    QTest::newRow("elisions") << u"&TORNA ALL'INDICE"_s << u"&Torna All'Indice"_s;
    QTest::newRow("ear drops") << u"UN FLACONCINO DI GOCCE PER IL MAL D'ORECCHIE"_s
                               << u"Un Flaconcino Di Gocce Per Il Mal D'Orecchie"_s;
    QTest::newRow("E' ending a word") << u"PERCHE' CAFFE'"_s << u"Perche' Caffe'"_s;
    // A short word in capitals among lower-case ones: the first thing a child must press.
    QTest::newRow("VIA in a sentence") << u"Quando premi il pulsante VIA si attivano"_s
                                       << u"Quando premi il pulsante Via si attivano"_s;
    // The plastics' codes are spelled, each after a short pause; their E is the letter.
    QTest::newRow("plastics' codes")
        << u"<PP> <PE> <PET> sono le sigle dei MATERIALI PLASTICI"_s
        << u"pi pi, pi é, pi é tì sono le sigle dei Materiali Plastici"_s;
    QTest::newRow("codes out of order") << u"<PET> e <PP>"_s << u"pi é tì e pi pi,"_s;
    // Matched whatever the case: the greeting writes "Mr. Tumbo", the title "MR. TUMBO".
    QTest::newRow("greeting") << u"Ciao, io sono Mr. Tumbo, il compostatore."_s
                              << u"Ciao, io sono Mister Tumbo, il compostatore."_s;
    QTest::newRow("title") << u"GIOCA CON MR. TUMBO E I SUOI AMICI"_s << u"Gioca Con Mister Tumbo E I Suoi Amici"_s;
    QTest::newRow("lower case") << u"mr. tumbo"_s << u"mister Tumbo"_s;
    // The stress where espeak-ng puts it wrong; a capital beginning a sentence stays.
    QTest::newRow("stresses") << u"ma portale a me. Portale. schiacciale"_s
                              << u"ma pòrtale a me. Pòrtale. schiàcciale"_s;
    QTest::newRow("stresses in capitals") << u"UN BLISTER E UN DISPENSER"_s << u"Un Blìster E Un Dispènser"_s;
    QTest::newRow("only whole words") << u"portalettere importale"_s << u"portalettere importale"_s;
    // Texts with nothing to read differently pass through whole.
    QTest::newRow("credits, already accented")
        << u"Questo gioco è stato ideato dagli alunni"_s << u"Questo gioco è stato ideato dagli alunni"_s;
    QTest::newRow("empty") << QString() << QString();
}

// Each shown form is read as the table says, only as a whole word, and nothing else changes.
void TestSpeechReading::spokenText()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(speechreading::spokenText(shown), spoken);
}

void TestSpeechReading::spokenMarkup_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("markup");
    const QString pause = u" <break time=\"500ms\"/> "_s;
    QTest::newRow("paragraph breaks") << u"Uno.   Due.                       Tre."_s
                                      << u"Uno."_s + pause + u"Due."_s + pause + u"Tre."_s;
    // Two spaces are a line's end, not a paragraph's.
    QTest::newRow("two spaces") << u"schiacciale o  rompile"_s << u"schiàcciale o  rompile"_s;
    QTest::newRow("the text's own signs") << u"<PP> & <X>"_s << u"pi pi, &amp; &lt;X&gt;"_s;
}

// What espeak-ng is given: its markup only where the voice adds it.
void TestSpeechReading::spokenMarkup()
{
    QFETCH(QString, shown);
    QFETCH(QString, markup);
    QCOMPARE(speechreading::spokenMarkup(shown), markup);
}

void TestSpeechReading::joined_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a praise and the ending")
        << QStringList{u"COMPLIMENTI, HAI TROVATO IL CONTENITORE GIUSTO"_s, u"COMPLIMENTI !!! HAI TERMINATO"_s}
        << u"COMPLIMENTI, HAI TROVATO IL CONTENITORE GIUSTO. COMPLIMENTI !!! HAI TERMINATO"_s;
    QTest::newRow("already a sentence") << QStringList{u"Attenzione!"_s, u"Io no."_s} << u"Attenzione! Io no."_s;
    QTest::newRow("blanks left out") << QStringList{u" "_s, u"UNO "_s, QString(), u"DUE"_s} << u"UNO. DUE"_s;
}

// Texts said one after the other are heard as sentences.
void TestSpeechReading::joined()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, spoken);
    QCOMPARE(speechreading::joined(texts), spoken);
}

QTEST_APPLESS_MAIN(TestSpeechReading)
#include "tst_speechreading.moc"
