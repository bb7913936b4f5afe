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
};

void TestSpeechReading::spokenText_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    // The accents written as apostrophes, wherever the word stands in the sentence.
    QTest::newRow("time-out") << u"PECCATO, IL TEMPO E' SCADUTO. DEVI ESSERE PIU' VELOCE."_s
                              << u"PECCATO, IL TEMPO è SCADUTO. DEVI ESSERE più VELOCE."_s;
    QTest::newRow("praise") << u"OTTIMO, E' PROPRIO QUELLO CHE FA PER ME."_s
                            << u"OTTIMO, è PROPRIO QUELLO CHE FA PER ME."_s;
    QTest::newRow("accent first and last") << u"E' PIU'"_s << u"è più"_s;
    QTest::newRow("twice") << u"E' VERO? E' VERO."_s << u"è VERO? è VERO."_s;
    // An apostrophe that elides a vowel is read as written, and so is an E inside a word.
    QTest::newRow("elisions") << u"&TORNA ALL'INDICE"_s << u"&TORNA ALL'INDICE"_s;
    QTest::newRow("ear drops") << u"UN FLACONCINO DI GOCCE PER IL MAL D'ORECCHIE"_s
                               << u"UN FLACONCINO DI GOCCE PER IL MAL D'ORECCHIE"_s;
    QTest::newRow("E' ending a word") << u"PERCHE' CAFFE'"_s << u"PERCHE' CAFFE'"_s;
    // The plastics' codes are spelled, each after a short pause.
    QTest::newRow("plastics' codes")
        << u"<PP> <PE> <PET> sono le sigle dei MATERIALI PLASTICI"_s
        << u"pi pi, pi e, pi e ti sono le sigle dei MATERIALI PLASTICI"_s;
    QTest::newRow("codes out of order") << u"<PET> e <PP>"_s << u"pi e ti e pi pi,"_s;
    QTest::newRow("greeting") << u"GIOCA CON MR. TUMBO E I SUOI AMICI PER IMPARARE LA RACCOLTA"_s
                              << u"GIOCA CON mister Tumbo E I SUOI AMICI PER IMPARARE LA RACCOLTA"_s;
    QTest::newRow("title") << u"MR. TUMBO and DUVOZAR"_s << u"mister Tumbo and DUVOZAR"_s;
    // Texts with nothing to read differently pass through whole.
    QTest::newRow("item name") << u"UN LIBRO MALANDATO"_s << u"UN LIBRO MALANDATO"_s;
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

QTEST_APPLESS_MAIN(TestSpeechReading)
#include "tst_speechreading.moc"
