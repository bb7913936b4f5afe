#include "ui/accessibletext.h"

#include "ui/designwindow.h"

void applyAccessibleTexts(DesignWindow& window, std::span<const AccessibleText> texts)
{
    for (const AccessibleText& t : texts) {
        QWidget* w = window.control(QString::fromUtf8(t.control));
        if (!w)
            continue;
        w->setAccessibleName(QString::fromUtf8(t.name));
        if (t.description)
            w->setAccessibleDescription(QString::fromUtf8(t.description));
    }
}
