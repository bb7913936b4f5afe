// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the program's start: a Qt Widgets program that shows one empty window
// of the game's size, maximized as the game's screens are. Built with MINIMAL_WITH_TEXT it
// also shows one line of text in the game's caption font, to tell what text alone costs.
// It ends at its first frame, reported by the same probe as the game's (bench/firstframe.cpp).
#include "bench/firstframeprobe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>



int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstFrameProbe::install(app);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(792, 554);
#ifdef MINIMAL_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("GIOCA CON MR. TUMBO"), &window);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(15.75);
    label->setFont(font);
    label->move(88, 48);
#endif
    window.showMaximized();
    return QApplication::exec();
}
