// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application-wide settings every screen is built with: the style and the program's
// icon. runGame() makes them; a bench or tool that builds screens itself calls this once
// its QApplication exists.
void setUpApplication();

// Starts the program on the index screen and runs it until an exit; returns the exit status.
int runGame(int argc, char** argv);
