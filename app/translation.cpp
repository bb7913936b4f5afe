// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/translation.h"

#include <QLocale>
#include <QTranslator>

namespace {
// Where the build puts the compiled catalogues among the resources.
const QString kCatalogues = QStringLiteral(":/i18n");
} // namespace

QTranslator& translation()
{
    static QTranslator translator;
    return translator;
}

void loadTranslation()
{
    // An English locale finds no catalogue and keeps the source texts (a failed load leaves
    // the translator empty).
    (void)translation().load(QLocale::system(), QStringLiteral("mrtumbo"), QStringLiteral("_"), kCatalogues);
}

QString said(const char* sourceText)
{
    const QString text = translation().translate("mrtumbo", sourceText);
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}
