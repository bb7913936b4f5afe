// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program prints, as a teacher sees it in a terminal: in Italian where the locale is
// Italian, in English otherwise. The real executable is run without a display, so that each run
// ends on its own: at once for the help and a bad command line, and on the missing display once
// the preset has been read. The locales need not be installed: the language is read from the
// environment.
#include "version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Each entry is a NAME=value string. messages() adds it to the child's environment after removing
// every language, display and scaling variable. So a row that holds only kC runs with LANG=C and
// nothing else chosen.
const QString kItalian = u"LANG=it_IT.UTF-8"_s;
const QString kC = u"LANG=C"_s;
// Ends the expected stderr of every preset row. With no DISPLAY, the program stops only after it
// has read and reported the preset, which is why those rows expect status 1.
const QString kNoDisplayC = u"mrtumbo: cannot open a window: no graphical display is available (DISPLAY is not set)\n"_s;
const QString kNoDisplayIt =
    u"mrtumbo: impossibile aprire una finestra: nessuno schermo grafico disponibile (DISPLAY non è impostata)\n"_s;

} // namespace

// Runs a copy of the real executable once per data row. It compares the exit code, the whole
// stderr and the chosen stdout lines with what the row expects.
class TestMessages : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all rows; every row starts the copy that it leaves in m_program.
    void initTestCase();
    void messages_data();
    void messages();

private:
    // Holds the executable copy for the whole run and is removed with the test object.
    QTemporaryDir m_dir;
    QString m_program;
};

void TestMessages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A copy that any user may run, for the run as nobody: the build may lie in a folder that
    // nobody cannot enter.
    m_program = m_dir.filePath(u"mrtumbo"_s);
    // QFile::copy does not overwrite an existing target, so the copy relies on the temporary
    // folder being fresh.
    QVERIFY(QFile::copy(QStringLiteral(MRTUMBO_EXECUTABLE), m_program));
    // Others may list and enter the folder so that another user can reach the copy, but only the
    // owner may write in it.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // The copy carries no write bit for anyone; it only needs to be read and run.
    QVERIFY(QFile::setPermissions(m_program, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                 | QFileDevice::ExeOther));
}

void TestMessages::messages_data()
{
    // Entries are added after messages() clears LANG, LANGUAGE, LC_ALL, LC_MESSAGES, the display
    // variables and QT_SCALE_FACTOR.
    QTest::addColumn<QStringList>("environment");  // besides no display and no language set
    // Split at spaces in messages(): "--zoom 9" gives two arguments, and an empty string gives
    // none.
    QTest::addColumn<QString>("arguments");
    // Any other bytes are written as the preset file. The exact words fifo, folder and unreadable
    // pick a kind of entry instead, and an empty array creates no preset at all.
    QTest::addColumn<QByteArray>("preset");         // the file's text, or fifo, folder, unreadable
    // 0 for help and version, 2 for a bad command line, 1 for runs that reach the missing display.
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("stdoutHas");     // lines the output holds
    // Compared whole, so any extra warning fails the row, and an empty string requires an empty
    // stderr.
    QTest::addColumn<QString>("stderr");            // all of it; @ stands for the preset's path

    // With this value messages() creates nothing at mrtumbo/mrtumbo.conf.
    const QByteArray none;
    QTest::newRow("help, C") << QStringList{kC} << u"--help"_s << none << 0
                             << QStringList{u"Usage: mrtumbo [options]"_s, u"Options:"_s,
                                            u"  -h, --help"_s, u"Shows this help and ends."_s,
                                            u"  --tempo <SECONDS|off>"_s}
                             << QString();
    QTest::newRow("help, Italian") << QStringList{kItalian} << u"--help"_s << none << 0
                                   << QStringList{u"Uso: mrtumbo [opzioni]"_s, u"Opzioni:"_s,
                                                  u"Mr. Tumbo: un gioco sulla raccolta differenziata dei rifiuti di casa."_s,
                                                  u"  -h, --help"_s, u"Mostra questo aiuto ed esce."_s,
                                                  u"  --tempo <SECONDI|off>"_s, u"Il tempo di una partita: da 60 a"_s}
                                   << QString();
    // LC_ALL set to Italian must win over LANG=C.
    QTest::newRow("help, LC_ALL Italian over LANG") << QStringList{kC, u"LC_ALL=it_IT.UTF-8"_s} << u"-h"_s << none << 0
                                                    << QStringList{u"Uso: mrtumbo [opzioni]"_s} << QString();
    // LC_MESSAGES alone, with a Swiss Italian locale, must give Italian over LANG=C: the language
    // part decides, not the country.
    QTest::newRow("help, LC_MESSAGES Italian") << QStringList{kC, u"LC_MESSAGES=it_CH.UTF-8"_s} << u"-h"_s << none
                                               << 0 << QStringList{u"Uso: mrtumbo [opzioni]"_s} << QString();
    // A language with no translation must fall back to English.
    QTest::newRow("help, German: English") << QStringList{u"LANG=de_DE.UTF-8"_s} << u"-h"_s << none << 0
                                           << QStringList{u"Usage: mrtumbo [options]"_s} << QString();
    // The expected line follows the version that version.h gives the build.
    QTest::newRow("version, Italian") << QStringList{kItalian} << u"--version"_s << none << 0
                                      << QStringList{u"mrtumbo "_s + QLatin1StringView(mrtumbo::kVersion)} << QString();

    QTest::newRow("unknown option, C") << QStringList{kC} << u"--nonsense"_s << none << 2 << QStringList()
                                       << u"mrtumbo: Unknown option 'nonsense'. Try 'mrtumbo --help' for more information.\n"_s;
    QTest::newRow("unknown option, Italian")
        << QStringList{kItalian} << u"--nonsense"_s << none << 2 << QStringList()
        << u"mrtumbo: Opzione sconosciuta 'nonsense'. Per saperne di più: 'mrtumbo --help'.\n"_s;
    QTest::newRow("missing value, Italian") << QStringList{kItalian} << u"--tempo"_s << none << 2 << QStringList()
                                            << u"mrtumbo: Manca il valore dopo '--tempo'. Per saperne di più: 'mrtumbo --help'.\n"_s;
    QTest::newRow("unexpected value, Italian")
        << QStringList{kItalian} << u"--voce=on"_s << none << 2 << QStringList()
        << u"mrtumbo: Valore inatteso dopo '--voce'. Per saperne di più: 'mrtumbo --help'.\n"_s;
    // 9 lies outside the accepted 0.5 to 4.
    QTest::newRow("bad value, C") << QStringList{kC} << u"--zoom 9"_s << none << 2 << QStringList()
                                  << u"mrtumbo: Bad value \"9\" for --zoom: expected a factor from 0.5 to 4, or fit. Try "
                                     "'mrtumbo --help' for more information.\n"_s;
    QTest::newRow("bad value, Italian") << QStringList{kItalian} << u"--zoom 9"_s << none << 2 << QStringList()
                                        << u"mrtumbo: Valore non valido \"9\" per --zoom: atteso un fattore da 0.5 a 4, "
                                           "oppure fit. Per saperne di più: 'mrtumbo --help'.\n"_s;
    QTest::newRow("an argument, Italian") << QStringList{kItalian} << u"lezione"_s << none << 2 << QStringList()
                                          << u"mrtumbo: Argomento inatteso \"lezione\". Per saperne di più: 'mrtumbo "
                                             "--help'.\n"_s;

    const QByteArray faulty("tempo 400\nzoom=fit\nvoce=forse\nlingua=it\n");
    QTest::newRow("bad preset lines, C")
        << QStringList{kC} << QString() << faulty << 1 << QStringList()
        << u"mrtumbo: ignored in the preset @: line 1: \"tempo 400\" is no key=value; line 3: voce \"forse\" (expected "
           "on or off); line 4: unknown key \"lingua\"\n"_s + kNoDisplayC;
    QTest::newRow("bad preset lines, Italian")
        << QStringList{kItalian} << QString() << faulty << 1 << QStringList()
        << u"mrtumbo: ignorato nel preset @: riga 1: \"tempo 400\" non è chiave=valore; riga 3: voce \"forse\" (atteso "
           "on oppure off); riga 4: chiave sconosciuta \"lingua\"\n"_s + kNoDisplayIt;
    QTest::newRow("a FIFO, C") << QStringList{kC} << QString() << QByteArray("fifo") << 1 << QStringList()
                               << u"mrtumbo: the preset @ is ignored: it is a pipe (FIFO), not a file\n"_s + kNoDisplayC;
    QTest::newRow("a FIFO, Italian") << QStringList{kItalian} << QString() << QByteArray("fifo") << 1 << QStringList()
                                     << u"mrtumbo: il preset @ è ignorato: è una pipe (FIFO), non un file\n"_s + kNoDisplayIt;
    QTest::newRow("a folder, Italian") << QStringList{kItalian} << QString() << QByteArray("folder") << 1
                                       << QStringList()
                                       << u"mrtumbo: il preset @ è ignorato: è una cartella, non un file\n"_s + kNoDisplayIt;
    // messages() writes a valid line for this row and removes every read bit, so only the
    // permission is at fault.
    QTest::newRow("unreadable, C") << QStringList{kC} << QString() << QByteArray("unreadable") << 1 << QStringList()
                                   << u"mrtumbo: the preset @ is ignored: it cannot be read: permission denied\n"_s
            + kNoDisplayC;
    QTest::newRow("unreadable, Italian")
        << QStringList{kItalian} << QString() << QByteArray("unreadable") << 1 << QStringList()
        << u"mrtumbo: il preset @ è ignorato: non si può leggere: permesso negato\n"_s + kNoDisplayIt;
    // The inherited QT_SCALE_FACTOR is removed and set here to 0, below the accepted 0.25.
    QTest::newRow("a scale factor, Italian")
        << QStringList{kItalian, u"QT_SCALE_FACTOR=0"_s} << QString() << none << 1 << QStringList()
        << u"mrtumbo: QT_SCALE_FACTOR ignorato: \"0\" non è un fattore di scala da 0.25 a 8\n"_s + kNoDisplayIt;
}

void TestMessages::messages()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, arguments);
    QFETCH(QByteArray, preset);
    QFETCH(int, status);
    QFETCH(QStringList, stdoutHas);
    QFETCH(QString, stderr);

    // A fresh config folder per row, given to the child through XDG_CONFIG_DIRS, so no preset from
    // the machine or from an earlier row is read.
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // Others may pass through this folder but not list it, which is enough for a run as another
    // user to open the preset by its path.
    QVERIFY(QFile::setPermissions(config.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    QVERIFY(QDir(config.path()).mkpath(u"mrtumbo"_s));
    QVERIFY(QFile::setPermissions(config.filePath(u"mrtumbo"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                      | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    const QString path = config.filePath(u"mrtumbo/mrtumbo.conf"_s);
    // For this row the file's contents are replaced below, so the row's text only selects the
    // case.
    const bool unreadable = preset == "unreadable";
    if (preset == "fifo") {
        // No one writes to this FIFO, so opening it for reading blocks; the 60-second wait below
        // catches a program that opens it without checking its kind.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (preset == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (!preset.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(unreadable ? QByteArray("tempo=400\n") : preset);
        file.close();
        // The unreadable file keeps only WriteOwner, so no one but root can read it. The others
        // are readable by everyone, so the run as another user can read them.
        QVERIFY(QFile::setPermissions(path, unreadable ? QFileDevice::WriteOwner
                                                       : QFileDevice::ReadOwner | QFileDevice::ReadOther));
    }

    // Starting from the test's own environment keeps PATH and the rest. The loop then removes
    // every variable that could choose a language, a display or a scale.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY",
                             "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        env.remove(QString::fromLatin1(name));
    // Points the search for system config folders at the temporary folder, where the preset lies
    // under mrtumbo/.
    env.insert(u"XDG_CONFIG_DIRS"_s, config.path());
    // section(u'=', 1) keeps everything after the first '=', so a value holding '=' survives
    // whole.
    for (const QString& assignment : std::as_const(environment))
        env.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    // Root reads any file: the unreadable preset is read as nobody, the way a pupil's account
    // would read it.
    if (unreadable && ::geteuid() == 0) {
        // Runs in the child after the fork and before exec. setgid comes first because once setuid
        // has dropped root, the group can no longer be changed. On failure the child exits with 99
        // and prints nothing, so the stderr and status checks fail.
        process.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
    }
    // Empty parts are dropped, so an empty arguments string starts the program with no arguments.
    process.start(m_program, arguments.split(u' ', Qt::SkipEmptyParts));
    QVERIFY(process.waitForStarted());
    // A run that waits on the preset never ends on its own; this is far beyond any machine's
    // start-up without a display.
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits once more after kill so the killed process is collected before QProcess goes out
        // of scope.
        process.waitForFinished();
        QFAIL("the program did not end: something in the preset blocked it");
    }
    // After a crash the exit code carries no meaning, so this is checked first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Each @ in the expected text becomes this row's preset path. replace works on a copy, so the
    // fetched value stays as it is.
    QCOMPARE(err, QString(stderr).replace(u'@', path));
    QCOMPARE(process.exitCode(), status);
    for (const QString& line : std::as_const(stdoutHas))
        QVERIFY2(out.split(u'\n').contains(line) || out.contains(line), qPrintable(u"missing: "_s + line + u"\nin:\n"_s + out));
    // Rows that list no lines, such as the error rows, require stdout to be empty.
    if (stdoutHas.isEmpty())
        QCOMPARE(out, QString());
}

// Uses QCoreApplication: nothing here opens a window, and no display is set.
QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
