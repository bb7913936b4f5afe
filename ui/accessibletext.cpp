// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibletext.h"

#include "ui/designwindow.h"

void applyAccessibleTexts(DesignWindow& window, std::span<const AccessibleText> texts)
{
    for (const AccessibleText& t : texts) {
        QWidget* w = window.control(QString::fromUtf8(t.control));
        // Spaces around a caption place it on the screen; they are no words to read out.
        w->setAccessibleName(QString::fromUtf8(t.name).trimmed());
        if (t.description)
            w->setAccessibleDescription(QString::fromUtf8(t.description));
    }
}
