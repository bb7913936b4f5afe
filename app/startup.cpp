// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/endsignals.h"
#include "app/focuskeeper.h"
#include "app/navigator.h"
#include "app/options.h"
#include "app/translation.h"
#include "ui/designstyle.h"
#include "ui/svgicon.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

// Until the first screen is up, a fatal message from Qt ends the program with one line and a
// failure status instead of Qt's abort, and nothing else is printed before it. While the
// application object is being made, Qt's chatter is dropped, except what its platform layer
// (qt.qpa.*) says: that is the reason when the platform cannot start. Messages after that are
// held, and passed on to Qt once the first screen is up.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
QStringList platformNotes;
bool applicationMade = false;
QList<HeldMessage> heldMessages;

QString startupFailure(const QString& fatal)
{
    // Qt's X11 layer says first when no display can be reached: the usual failure, told plainly.
    const QString noDisplay = QStringLiteral("could not connect to display");
    for (const QString& note : std::as_const(platformNotes)) {
        if (!note.startsWith(noDisplay))
            continue;
        const QString display = note.mid(noDisplay.size()).trimmed();
        if (display.isEmpty())
            return said(QT_TRANSLATE_NOOP("mrtumbo", "no graphical display is available (DISPLAY is not set)"));
        return said(QT_TRANSLATE_NOOP("mrtumbo", "cannot connect to the display %1")).arg(display);
    }
    QStringList reason;
    for (QString part : platformNotes + QStringList{fatal}) {
        part = part.simplified();
        if (!part.isEmpty() && !part.endsWith(u'.'))
            part += u'.';
        reason.append(part);
    }
    return reason.join(u' ');
}

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QString line =
            said(QT_TRANSLATE_NOOP("mrtumbo", "mrtumbo: cannot open a window: %1\n")).arg(startupFailure(message));
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (applicationMade)
        heldMessages.append({type, context.file, context.line, context.function, context.category, message});
    else if (type != QtDebugMsg && context.category && std::string_view(context.category).starts_with("qt.qpa."))
        platformNotes.append(message);
}

void passOnHeldMessages(QtMessageHandler handler)
{
    for (const HeldMessage& held : std::as_const(heldMessages))
        handler(held.type, QMessageLogContext(held.file, held.line, held.function, held.category), held.text);
    heldMessages.clear();
}

// Qt takes any number for QT_SCALE_FACTOR: at 0 or below, or a tiny fraction, every picture
// is empty and each paint complains; at tens the window's pixmaps take gigabytes. A value
// no screen can use is dropped, with one line that says so.
void dropNonsenseScaleFactor()
{
    constexpr double smallest = 0.25;
    constexpr double largest = 8;
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    if (value.isEmpty())
        return;
    bool ok = false;
    const double factor = value.toDouble(&ok);
    if (ok && std::isfinite(factor) && factor >= smallest && factor <= largest)
        return;
    qunsetenv("QT_SCALE_FACTOR");
    QByteArray shown = value.left(40);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    const QString line = said(QT_TRANSLATE_NOOP("mrtumbo", "mrtumbo: QT_SCALE_FACTOR ignored: \"%1%2\" is no scale "
                                                           "factor from %3 to %4\n"))
                             .arg(QString::fromLocal8Bit(shown), value.size() > shown.size() ? QStringLiteral("...") : QString(),
                                  QString::number(smallest), QString::number(largest));
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

} // namespace

void setUpApplication()
{
    QApplication::setStyle(new DesignStyle);
    QApplication::setWindowIcon(svgIcon({{QStringLiteral(":/icons/composter_32.svg"), QSize(32, 32)}}));
}

int runGame(int argc, char** argv)
{
    // Before the application object, so that the help, the version and a bad command line
    // need no display; in the user's language from the first line on.
    loadTranslation();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartChoice choice = chooseOptions(arguments, readPreset());
    std::fputs(choice.output.toLocal8Bit().constData(), stdout);
    std::fputs(choice.errors.toLocal8Bit().constData(), stderr);
    if (choice.exitStatus)
        return *choice.exitStatus;

    // Qt's accessibility bridge looks for a screen reader on the session bus as soon as a window
    // gets a text. Where a desktop session has a bus, screen readers reach the program through it;
    // where none runs, libdbus would start one (dbus-launch --autolaunch), which writes files, so
    // an address no transport accepts keeps it from trying.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    dropNonsenseScaleFactor();
    const QtMessageHandler qtHandler = qInstallMessageHandler(startupMessages);
    // Qt sees its own options only; the game's were read above.
    QList<QByteArray> qtArguments;
    for (const QString& argument : choice.qtArguments)
        qtArguments << argument.toLocal8Bit();
    QList<char*> qtArgv;
    for (QByteArray& argument : qtArguments)
        qtArgv << argument.data();
    qtArgv << nullptr;
    int qtArgc = int(qtArguments.size());
    QApplication app(qtArgc, qtArgv.data());
    applicationMade = true;
    QCoreApplication::installTranslator(&translation());
    setUpApplication();
    Navigator navigator(choice.options);
    // In a lab the session's end, a teacher's kill or a closed terminal ends the program as
    // the teacher's keys do, not halfway through whatever it was doing.
    std::optional<EndSignals> endSignals;
    if (choice.options.kiosk) {
        endSignals.emplace();
        QObject::connect(&*endSignals, &EndSignals::received, &navigator, &Navigator::end);
    }
    const FocusKeeper focusKeeper;
    navigator.start(Navigator::Screen::Index);
    qInstallMessageHandler(qtHandler);
    passOnHeldMessages(qtHandler);
    return QApplication::exec();
}
