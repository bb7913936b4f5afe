// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QTimer;
class QWindow;

// Asks for the keyboard's focus back when a window manager that restarts has left it on no
// window at all: the old one leaves the focus nowhere as it goes, and the new one, taking the
// windows into its frames, gives it to nobody, so a child's keys would go nowhere. Where another
// program's window has the focus, it is left there. Each window keeps its own focused control,
// so the keys go on where they were. Only on X11; elsewhere it does nothing.
class FocusKeeper : public QObject, public QAbstractNativeEventFilter {
public:
    explicit FocusKeeper(QObject* parent = nullptr);
    ~FocusKeeper() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void look();
    bool noWindowHasTheFocus() const;

    QPointer<QWindow> m_window;   // the window of ours that had the focus last
    QTimer* m_look = nullptr;
    int m_looks = 0;
};
