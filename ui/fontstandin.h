// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The font to draw a text in: the given font, or, where its first family is not installed
// but a later one of its families is, a copy asking for that installed family alone. Qt would
// reach the same family, but only after asking the platform for substitutes of the missing
// family and then for fallbacks of the one it found, on the way to a screen's first frame.
QFont withInstalledFamily(const QFont& font);
