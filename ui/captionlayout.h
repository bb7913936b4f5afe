// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layoutrow.h"

#include <QFont>
#include <QString>

#include <memory>

class QTextLayout;

// A caption broken into lines at spaces to fit a width, drawn from the top. Runs of
// spaces stay characters of the text; a word is never broken, however wide it is.
std::unique_ptr<QTextLayout> layoutCaption(const QString& caption, const QFont& font,
                                           qreal width, TextAlign align);

// The width of the widest single word of a caption.
qreal widestWord(const QString& caption, const QFont& font);

// The height of the laid-out lines.
qreal layoutHeight(const QTextLayout& layout);
