// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the program can speak, run through the readings table and espeak-ng's own
// phonemes (its Italian voice, in IPA): no word is spelled letter by letter unless it is meant
// to be, and the words espeak-ng stresses wrongly by itself are stressed right.
#include "game/gamerules.h"
#include "game/gamescreen.h"
#include "game/gametexts.h"
#include "game/steptable.h"
#include "screens/friendslayout.h"
#include "screens/friendsscreen.h"
#include "screens/indexlayout.h"
#include "screens/indexscreen.h"
#include "ui/designlabel.h"
#include "voice/speechreading.h"
#include "voice/voicecontrol.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a window can say: its labels' captions, and its buttons' captions, names and
// descriptions.
void addTextsOf(QWidget& window, QStringList& texts)
{
    for (auto* label : window.findChildren<DesignLabel*>())
        texts << label->text();
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        texts << button->text();
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button))
            texts << face->text(QAccessible::Name) << face->text(QAccessible::Description);
    }
}

QStringList everySpokenText()
{
    QStringList texts;
    {
        IndexScreen index;
        addTextsOf(index, texts);
        FriendsScreen friends;
        addTextsOf(friends, texts);
        GameScreen game;
        addTextsOf(game, texts);
        GameScreen untimed({}, std::nullopt);
        addTextsOf(untimed, texts);
    }
    texts << QString::fromUtf8(gametext::kTimeOut) << QString::fromUtf8(gametext::kCompleted);
    for (const char* praise : gametext::kPraises)
        texts << QString::fromUtf8(praise);
    for (int seconds : kAnnouncedSecondsLeft)
        texts << QString::fromUtf8(gametext::kSecondsLeft).arg(seconds);
    for (const char* caption : {gametext::kGoCaption, gametext::kPickUpCaption, gametext::kNextCaption, gametext::kDropCaption})
        texts << QString::fromUtf8(caption);
    for (const Step& step : kSteps)
        texts << QString::fromUtf8(step.itemText);
    // What to do next, on each screen and at each moment of a game.
    texts << QString::fromUtf8(indexlayout::kGuidance) << QString::fromUtf8(friendslayout::kGuidance);
    for (const char* guidance : {gametext::kGuideStart, gametext::kGuidePickUp, gametext::kGuideCarry, gametext::kGuideNext,
                                 gametext::kGuideRestart, gametext::kGuideExit, gametext::kGuideClose})
        texts << QString::fromUtf8(guidance);
    for (const Step& step : kSteps)
        texts << QString::fromUtf8(gametext::kGuideSeek).arg(QString::fromUtf8(step.itemText).trimmed());
    texts << QString::fromUtf8(kVoiceOnLook.name) << QString::fromUtf8(kVoiceOffLook.name);
    texts.removeIf([](const QString& text) { return text.trimmed().isEmpty(); });
    texts.removeDuplicates();
    return texts;
}

// espeak-ng's phonemes for a text, as the voice says it.
QString phonemes(const QString& shown)
{
    QProcess espeak;
    espeak.start(u"espeak-ng"_s, {u"-q"_s, u"--ipa"_s, u"-v"_s, u"it"_s, u"--"_s, speechreading::spokenText(shown)});
    if (!espeak.waitForFinished(20000) || espeak.exitCode() != 0)
        return {};
    return QString::fromUtf8(espeak.readAllStandardOutput()).simplified();
}

// Words that are spelled letter by letter on purpose, as espeak-ng writes them: the plastics'
// codes read as letters. None today beyond those, which the readings table writes out.
const QStringList kSpelledOnPurpose{};

// A word spelled out: espeak-ng stresses each letter's name, so one word carries several
// stresses ("vˌʊˌiːˈaː" for VIA read as letters). An Italian word has one, or a secondary
// stress before its main one in a long word (at least two syllables before it).
bool spelledOut(const QString& word)
{
    const qsizetype stresses = word.count(u'ˈ') + word.count(u'ˌ');
    if (stresses < 2)
        return false;
    // The letters' names are a syllable each: stresses at most two phonemes apart.
    static const QRegularExpression closeStresses(u"[ˈˌ][^ˈˌ]{1,3}[ˈˌ]"_s);
    return closeStresses.match(word).hasMatch();
}

} // namespace

class TestSpokenTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noWordSpelledOut_data();
    void noWordSpelledOut();
    void stresses_data();
    void stresses();

private:
    QStringList m_texts;
};

void TestSpokenTexts::initTestCase()
{
    m_texts = everySpokenText();
    QVERIFY2(m_texts.size() > 40, qPrintable(m_texts.join(u'\n')));
    QVERIFY2(!phonemes(u"ciao"_s).isEmpty(), "espeak-ng with its Italian voice is needed");
}

void TestSpokenTexts::noWordSpelledOut_data()
{
    QTest::addColumn<QString>("text");
    for (const QString& text : everySpokenText())
        QTest::newRow(qPrintable(text.left(40))) << text;
}

void TestSpokenTexts::noWordSpelledOut()
{
    QFETCH(QString, text);
    const QString ipa = phonemes(text);
    QVERIFY(!ipa.isEmpty());
    QStringList spelled;
    for (const QString& word : ipa.split(u' ', Qt::SkipEmptyParts)) {
        if (spelledOut(word) && !kSpelledOnPurpose.contains(word))
            spelled << word;
    }
    QVERIFY2(spelled.isEmpty(), qPrintable(u"spelled out: %1 in \"%2\" (%3)"_s.arg(spelled.join(u", "), text, ipa)));
}

void TestSpokenTexts::stresses_data()
{
    // A word as a text writes it, and how it must sound wherever a spoken text has it.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("sound");
    QTest::newRow("VIA, a word") << u"VIA"_s << u"vˈia"_s;
    QTest::newRow("Mr. Tumbo, Italian") << u"Mr. Tumbo"_s << u"mˈister tˈumbo"_s;
    QTest::newRow("MR. TUMBO") << u"MR. TUMBO"_s << u"mˈister tˈumbo"_s;
    QTest::newRow("portale (take them)") << u"portale"_s << u"pˈɔrtale"_s;
    QTest::newRow("schiacciale") << u"schiacciale"_s << u"skjˈatʃːale"_s;
    QTest::newRow("BLISTER") << u"BLISTER"_s << u"blˈister"_s;
    QTest::newRow("DISPENSER") << u"DISPENSER"_s << u"dispˈɛnser"_s;
    QTest::newRow("<PET>, the letters") << u"<PET>"_s << u"pˈi ˈe tˈi"_s;
    QTest::newRow("<PE>") << u"<PE>"_s << u"pˈi ˈe"_s;
    QTest::newRow("PIU', stressed") << u"PIU'"_s << u"pjˈu"_s;
}

// Every spoken text that has the word sounds it as the row says; a row no text has is a
// mistake in the table.
void TestSpokenTexts::stresses()
{
    QFETCH(QString, word);
    QFETCH(QString, sound);
    const QRegularExpression asWord(u"(?<![\\p{L}\\p{N}])"_s + QRegularExpression::escape(word) + u"(?![\\p{L}\\p{N}])"_s,
                                    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    int found = 0;
    for (const QString& text : m_texts) {
        if (!asWord.match(text).hasMatch())
            continue;
        ++found;
        const QString ipa = phonemes(text);
        QVERIFY2(ipa.contains(sound), qPrintable(u"\"%1\" is heard %2"_s.arg(text, ipa)));
    }
    QVERIFY2(found > 0, "no spoken text has the word");
}

QTEST_MAIN(TestSpokenTexts)
#include "tst_spokentexts.moc"
