// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class GameRules;

// The pictures of the recap, drawn inside the recap panel below its caption: one row per
// container, its picture first, then the pictures of the items put in it. An item that
// needed help has a thick dashed frame, seen without colour; a line under the rows says so.
class RecapView : public QWidget {
    Q_OBJECT
public:
    // Follows the panel's size, whatever the zoom.
    explicit RecapView(QWidget* panel);
    void setRecap(const GameRules& rules);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Picture {
        QString svg;
        bool helped;
    };
    struct Row {
        QString container;
        QList<Picture> items;
    };
    QList<Row> m_rows;
};
