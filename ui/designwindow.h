// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/layoutrow.h"
#include "ui/zoom.h"

#include <QHash>
#include <QMainWindow>
#include <QMetaObject>

#include <span>

class DesignToolBar;
class DesignToolButton;
class QScreen;
struct ToolBarSpec;

struct WindowSpec {
    const char* name;
    const char* caption;   // UTF-8
    Rgb background;
    const char* icon32 = nullptr;   // nullptr: the window sets no icon of its own
    const char* icon16 = nullptr;
    TwipRect design;                   // the designed client area
    const char* captionFont;           // of every caption that names no font of its own
    const char* captionStandIn;        // asked for where captionFont is not installed
};

// A top-level screen built from tables: a fixed-size design area on a background colour,
// shown maximized with a close box and no minimize or maximize button. Controls are
// placed relative to the client area and never moved; the whole design is drawn at the
// window's zoom (Ctrl + plus, Ctrl + minus, Ctrl + 0), never larger than the screen shows.
class DesignWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DesignWindow(const WindowSpec& layout, QWidget* parent = nullptr);

    QWidget* client() const { return m_client; }

    // Builds controls from a table written top first: where two overlap, the earlier lies
    // on top. Buttons always lie above labels, pictures and shapes, the toolbar above all.
    void addControls(std::span<const ControlSpec> topFirst);
    DesignToolBar* addDesignToolBar(const ToolBarSpec& layout);
    void setTabOrder(std::span<const char* const> names);
    // A button of the program's own, after all the tables give the screen: at the right end of
    // its toolbar or, on a screen with a menu bar instead, over the menu bar's right end, as
    // tall as the menus' titles. It shows only its picture and is the last stop of the Tab key.
    DesignToolButton* addTrailingButton(const QString& name);

    // The control of that name, of that class. A name the screen has not, or a control of
    // another class, is a mistake in the screen's tables: building the screen stops there, in
    // every build, with a message that names the control (qFatal).
    QWidget* control(const QString& name) const;
    template <class T> T* control(const QString& name) const
    {
        auto* found = qobject_cast<T*>(control(name));
        if (!found)
            wrongClass(name, T::staticMetaObject.className());
        return found;
    }

    // What a shown window covers: the desktop's work area (maximized), or the whole screen,
    // panels included (full screen).
    enum class Cover { WorkArea, WholeScreen };
    // Centres the restored window on the screen and shows it maximized, or full screen, with
    // the keyboard focus.
    void showAsDesigned(Cover cover = Cover::WorkArea);

    // The zoom asked for, and the one the design is drawn at: the choice, made smaller where
    // the screen has not the room for it.
    ZoomChoice zoomChoice() const { return m_zoomChoice; }
    void setZoomChoice(ZoomChoice choice);
    double zoom() const { return m_zoom; }

    // Whether the child is using the keyboard here: the last key or mouse button pressed in
    // this window was a key. The focused button then shows a ring a child can see.
    bool keyboardInUse() const { return m_keyboardInUse; }

signals:
    // The window was closed from its frame or by the system, not by the program.
    void closedByFrame();
    // The child asked for another zoom with the keys.
    void zoomChosen(ZoomChoice choice);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[noreturn]] void wrongClass(const QString& name, const char* className) const;
    QWidget* create(const ControlSpec& design);
    void restack();
    void chooseZoom(ZoomChoice choice);
    double largestZoom() const;
    QSize restoredSize() const;
    void updateZoom();
    void holdTheDesign();
    void followScreen(QScreen* screen);
    void dropMaximizeButton();
    void placeOnMenuBar();

    QWidget* m_client;
    QSize m_designSize;
    const char* m_captionFont;
    const char* m_captionStandIn;
    QHash<QString, QWidget*> m_controls;
    QList<QWidget*> m_buttons;
    DesignToolBar* m_toolBar = nullptr;
    DesignToolButton* m_onMenuBar = nullptr;
    QList<Zoomable*> m_zoomables;
    ZoomChoice m_zoomChoice;
    double m_zoom = 1;
    QMetaObject::Connection m_screenRoom;
    bool m_keyboardInUse = false;
};
