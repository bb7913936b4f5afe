// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/designstyle.h"

#include "ui/svgicon.h"
#include "ui/svgpixmap.h"

#include <QIcon>
#include <QTransform>

QIcon DesignStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const QString picture = QStringLiteral(":/icons/more_16.svg");
    // Drawn only if the button is ever shown: while the toolbar is as wide as its window, never.
    if (which == SP_ToolBarHorizontalExtensionButton)
        return svgIcon({{picture, QSize(16, 16)}});
    QIcon icon;
    for (const qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap = svgPixmap(picture, QSize(16, 16), dpr).transformed(QTransform().rotate(90));
        pixmap.setDevicePixelRatio(dpr);
        icon.addPixmap(pixmap);
    }
    return icon;
}
