// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class QTranslator;

// The program's own messages (the help, the command line's errors, what is wrong with the
// preset or the display) come in the user's language where we have a catalogue for it, Italian
// today, and in English otherwise. The game's screens are Italian whatever the locale.
//
// The messages are needed before there is an application object (the help and a bad command
// line need no display), and Qt installs translators only on one, so they are looked up in our
// catalogue directly: each is marked QT_TRANSLATE_NOOP("mrtumbo", "...") for lupdate and
// passed through said(). Once the application exists, the same catalogue is installed on it.

// Loads the catalogue of the system's language (LC_ALL, LC_MESSAGES, LANG, or LANGUAGE's list)
// from the resources; English, the source texts, where none fits. Safe to call again.
void loadTranslation();
// The message in the loaded language.
QString said(const char* sourceText);
// The loaded catalogue, to install on the application.
QTranslator& translation();
