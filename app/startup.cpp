#include "app/startup.h"

#include "app/navigator.h"
#include "ui/designstyle.h"
#include "ui/svgicon.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

// While the platform starts, its own chatter is held back; if it cannot start (no display),
// the program says so in one line and ends with a failure status instead of aborting.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg) {
        std::fputs("mrtumbo: cannot open a window: no graphical display is available (is DISPLAY set?)\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

} // namespace

void setUpApplication()
{
    QApplication::setStyle(new DesignStyle);
    QApplication::setWindowIcon(svgIcon({{QStringLiteral(":/icons/composter_32.svg"), QSize(32, 32)}}));
}

int runGame(int argc, char** argv)
{
    // Qt's accessibility bridge looks for a screen reader on the session bus as soon as a window
    // gets a text. Where a desktop session has a bus, screen readers reach the program through it;
    // where none runs, libdbus would start one (dbus-launch --autolaunch), which writes files, so
    // an address no transport accepts keeps it from trying.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    setUpApplication();
    Navigator navigator;
    navigator.start(Navigator::Screen::Index);
    return QApplication::exec();
}
