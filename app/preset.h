// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// The preset an administrator may place for every user of a computer: mrtumbo/mrtumbo.conf
// in the first folder of XDG_CONFIG_DIRS that has one (/etc/xdg without it). One key=value a
// line; a teacher's slip in one line never costs the others. The program only ever reads it.
struct PresetLine {
    int number;     // from 1, as an editor counts
    QString key;    // empty where the line is no key=value
    QString value;  // the line itself where it is no key=value
    friend bool operator==(const PresetLine&, const PresetLine&) = default;
};
struct Preset {
    QString path;              // the file read, or refused; empty where there is none
    QList<PresetLine> lines;   // its key=value lines, and the lines that are none, in order
    QString refused;           // why the whole file was not read, or empty
};

// Reads the preset's text, as the file would hold it.
QList<PresetLine> parsePreset(const QByteArray& text);
// Reads the file at path. Anything but a regular file of a sensible size is refused at once,
// and nothing here waits for a writer (a FIFO) or a device.
Preset readPresetFile(const QString& path);
// Finds and reads the preset.
Preset readPreset();
