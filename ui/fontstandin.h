// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layoutrow.h"

#include <QFont>
#include <QSizeF>

// The font to draw a text in: the given font, or, where its first family is not installed
// but a later one of its families is, a copy asking for that installed family alone, and
// where none is, for its last family alone (a generic one, such as kPlainSans). Qt would
// reach an installed family too, but only after asking the platform for substitutes of the
// missing family and then for fallbacks of the one it found, on the way to a screen's first
// frame; and the substitute it is given may be a face no caption should have.
QFont withInstalledFamily(const QFont& font);

// A font drawn as kPlainSans stands in for faces of other widths: it is made as large as its
// own size, or less, as lets the caption fit a box, broken into lines at spaces as a label
// breaks it, or on one line. Any other font comes back as it is: the faces a screen names
// fit its boxes by design.
QFont fittedStandIn(const QFont& drawn, const QString& caption, const QSizeF& box, TextAlign align, bool oneLine);
