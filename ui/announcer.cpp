// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcer.h"

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Hidden and shown again, so that the same words said twice are heard twice.
void Announcer::announce(const QString& text, bool inPassing)
{
    hide();
    setAccessibleName(text);
    show();
    emit announced(text, inPassing);
}
