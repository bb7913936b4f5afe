#include "app/navigator.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Between closing one screen and opening the next no window is open; the program
    // ends only through an exit or when the open screen is closed from its frame.
    QApplication::setQuitOnLastWindowClosed(false);
    Navigator navigator;
    navigator.start(Navigator::Screen::Game);
    return QApplication::exec();
}
