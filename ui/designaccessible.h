// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DesignLabel;

// What a screen reader is told about the design's own widgets: a label is text, named by its
// caption unless it has a name of its own (a clock then gives its caption's number as value);
// a picture is an image and a shape a panel or whatever role its table gives; an announcer
// is a notification. Installed once, before the first window is built.
void installDesignAccessibility();

// Tells a screen reader that a label's caption changed: its name, where the caption names it,
// and a clock's value.
void announceCaption(DesignLabel& label);
