#include "app/startup.h"

#include "app/navigator.h"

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

int runGame(int argc, char** argv)
{
    QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/composter_32.svg")));
    Navigator navigator;
    navigator.start(Navigator::Screen::Index);
    return QApplication::exec();
}
