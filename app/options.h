// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/preset.h"
#include "game/gamerules.h"
#include "ui/zoomchoice.h"
#include "voice/speaker.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What a teacher can choose for a run, on the command line or in a lab's preset.
struct Options {
    TimeLimit timeLimit = kDesignTimeLimit;
    ZoomChoice zoom;
    bool voice = false;   // the texts said aloud from the start
    int pace = kChildPace;   // the voice's words a minute
    bool learn = false;   // the game that teaches
    bool shuffle = false; // a new board each game
    std::optional<int> seed;   // the same board each game; implies shuffle
    GameMode gameMode() const { return {learn, shuffle || seed.has_value(), seed}; }
    bool kiosk = false;   // lab mode: full screen, and leaving a screen leads back to the index
    friend bool operator==(const Options&, const Options&) = default;
};

// How the program starts: with these options, or, when exitStatus is set, not at all. What it
// prints first: output on stdout (the help, the version), and at most one line of errors on
// stderr (a bad command line, or what of the preset was ignored). The messages are in the
// language loadTranslation() chose.
struct StartChoice {
    Options options;
    std::optional<int> exitStatus;
    QString output;
    QString errors;
    QStringList qtArguments;  // for QApplication: the program's name and Qt's options it is to see
};
// The arguments as main() got them, the program's name first; the command line wins over the
// preset. Qt's own options (-platform and the like) are accepted and handed to QApplication,
// but those about the window's size, title, icon, style and direction: the game's window
// settles those itself.
StartChoice chooseOptions(const QStringList& arguments, const Preset& preset);

// Every option of the command line, for the help and the manual page.
struct OptionHelp {
    QString shortName;   // "h", or none
    QString name;        // "tempo"
    QString valueName;   // "SECONDS|off", or none
    QString text;        // what it does, in a sentence or two
    bool presetKey;      // also a key of the preset
};
QList<OptionHelp> optionHelp();
// The option table's texts that the loaded catalogue has no translation for.
QStringList untranslatedOptionTexts();
