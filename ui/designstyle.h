// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The platform's style with one change: the button a toolbar shows when its buttons do not
// fit has our own picture. The style's own is a PNG file, and reading the first PNG makes Qt
// load every image format and icon engine plugin it has at start-up, for a button that stays
// hidden while the window is wide enough for its toolbar.
class DesignStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
