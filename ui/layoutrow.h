// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/twips.h"

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>

// 0xRRGGBB, or kTransparent for a label drawn without a background.
using Rgb = std::uint32_t;
inline constexpr Rgb kTransparent = 0xFF000000u;

inline QColor toColor(Rgb rgb) { return rgb == kTransparent ? QColor(Qt::transparent) : QColor::fromRgb(rgb); }

enum class ControlKind : std::uint8_t { Button, Label, Picture, Shape };

// The last family every caption asks for: fontconfig's plain, upright sans, by its generic
// name, which stands in where no face a control names is installed. Left to fontconfig, a
// missing family may come back as whatever it is aliased to, a script or serif face.
inline constexpr const char* kPlainSans = "sans-serif";
enum class TextAlign : std::uint8_t { Left, Centre };

// One control of a screen as its layout table gives it. Tables of these are the screens.
struct ControlSpec {
    const char* name = "";
    int index = -1;                // member of an indexed family when >= 0: "name(index)"
    ControlKind kind = ControlKind::Label;
    TwipRect box;
    Rgb back = kTransparent;       // button face, label background, shape fill
    Rgb fore = 0x000000;           // caption colour, shape border colour
    double fontPt = 9.75;
    const char* caption = "";      // UTF-8
    const char* picture = nullptr; // resource path of an SVG
    int pictureWidth = 0;          // a button's picture, in pixels
    int pictureHeight = 0;
    const char* tooltip = nullptr;
    bool visible = true;
    bool enabled = true;
    TextAlign align = TextAlign::Left;
    bool sunken = false;           // label: sunken single border; picture: sunken 2-pixel border
    bool fitted = false;           // label grows to its caption, keeping its top-left corner
    int borderPx = 0;              // shape border, drawn inside the bounds
    bool rounded = false;
    const char* fontFamily = nullptr;       // nullptr: its window's caption font
    const char* fallbackFamily = nullptr;   // asked for where fontFamily is not installed; then kPlainSans
    // What a screen reader is told the control is, where its kind does not say it: a label is
    // text, a picture an image, a shape a panel.
    QAccessible::Role role = QAccessible::NoRole;

    QString objectName() const
    {
        const QString base = QString::fromUtf8(name);
        return index < 0 ? base : base + u'(' + QString::number(index) + u')';
    }

    QFont font() const
    {
        QFont f;
        QStringList families{QString::fromUtf8(fontFamily)};
        if (fallbackFamily)
            families << QString::fromUtf8(fallbackFamily);
        f.setFamilies(families << QString::fromUtf8(kPlainSans));
        f.setPointSizeF(fontPt);
        return f;
    }
};
