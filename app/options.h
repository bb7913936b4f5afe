// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamerules.h"
#include "ui/zoomchoice.h"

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
    bool kiosk = false;   // lab mode: full screen, and leaving a screen leads back to the index
    friend bool operator==(const Options&, const Options&) = default;
};

// The preset an administrator may place for every user of a computer, in Qt's system scope
// (/etc/xdg/mrtumbo/mrtumbo.conf, or under the folders of XDG_CONFIG_DIRS): its keys and
// values as written, in the order Qt lists them; none where it cannot be read. The program
// only ever reads it.
struct Preset {
    QList<std::pair<QString, QString>> values;
    bool unreadable = false;
};
Preset readPreset();

// How the program starts: with these options, or, when exitStatus is set, not at all. What it
// prints first: output on stdout (the help, the version), and at most one line of errors on
// stderr (a bad command line, or what of the preset was ignored).
struct StartChoice {
    Options options;
    std::optional<int> exitStatus;
    QString output;
    QString errors;
};
// The arguments as main() got them, the program's name first; the command line wins over the
// preset. Qt's own options (-platform and the like) are left for QApplication.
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
