#include "ui/designstyle.h"

#include "ui/svgpixmap.h"

#include <QIcon>
#include <QTransform>

QIcon DesignStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    QIcon icon;
    for (const qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap = svgPixmap(QStringLiteral(":/icons/more_16.svg"), QSize(16, 16), dpr);
        if (which == SP_ToolBarVerticalExtensionButton) {
            pixmap = pixmap.transformed(QTransform().rotate(90));
            pixmap.setDevicePixelRatio(dpr);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}
