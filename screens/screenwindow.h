// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/designwindow.h"

// What every screen's window shares: the size it is designed at and the font of its captions.
// Each screen's layout adds its name, caption, colour and icons.
namespace screenwindow {

inline constexpr TwipRect kDesign{0, 0, 11880, 8310};
// Debian's fonts-comic-neue serves "Comic Sans MS" through an alias; asked for by name where
// the alias is not installed.
inline constexpr const char* kCaptionFont = "Comic Sans MS";
inline constexpr const char* kCaptionStandIn = "Comic Neue";

} // namespace screenwindow
