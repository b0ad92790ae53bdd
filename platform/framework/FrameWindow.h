// SPDX-License-Identifier: MIT
// Inside of the frame, shared by the frame, its bars and its menus: the Qt
// window a frame lives in, and the texts the string table gives commands.
#pragma once

#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QString>
#include <QThread>
#include <QTimer>

#include "Frame.h"
#include "ResourceTypes.h"
#include "WndImpl.h"

// The window, with its frame, within the free area of its screen; a
// remembered place is moved onto it too.
void AfxFitFrameOnScreen(QWidget* window, bool keepPlaceOnScreen);

class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(CFrameWnd* frame) : m_frame(frame) {}
    CFrameWnd* m_frame;  // null once the frame is gone

    // Runs a command for the frame, if it is still there; the keyboard then
    // goes back to the view, as it does after a menu on the desktop.
    void Command(UINT nID) {
        if (m_frame) {
            m_frame->OnCommand(nID);
        }
        if (m_frame && m_frame->GetActiveView()) {
            QWidget* view = m_frame->GetActiveView()->GetImpl()->widget;
            if (view && view->isVisible()) {
                view->setFocus(Qt::OtherFocusReason);
            }
        }
    }

    // Closing deletes this window, its menus and its view, so it never
    // happens inside one of their events: it is posted, once, and runs from
    // the top of the event loop. A posted call goes with the window.
    void PostClose() {
        if (m_closePosted || !m_frame) {
            return;
        }
        m_closePosted = true;
        QTimer::singleShot(0, this, [this]() { CloseNow(); });
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        PostClose();
    }

private:
    void CloseNow() {
        // A modal dialog's loop has a command handler below it on the stack;
        // the close waits until that handler has returned.
        if (QThread::currentThread()->loopLevel() > 1) {
            QTimer::singleShot(50, this, [this]() { CloseNow(); });
            return;
        }
        m_closePosted = false;
        if (m_frame) {
            m_frame->OnClose();  // may delete this window
        }
    }
    bool m_closePosted = false;
};

// Updates a menu item or a button from its update handler, touching only
// what changes (the toolbar is updated after every tick).
class ActionCmdUI : public CCmdUI {
public:
    ActionCmdUI(UINT id, QAction* action) : CCmdUI(id), m_action(action) {}
    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        if (m_action->isEnabled() != static_cast<bool>(bOn)) {
            m_action->setEnabled(bOn);
        }
    }
    void SetCheck(int nCheck) override {
        CCmdUI::SetCheck(nCheck);
        ShowChecked(nCheck != 0);
    }

protected:
    void ShowChecked(bool on) {
        if (!m_action->isCheckable()) {
            m_action->setCheckable(true);
        }
        if (m_action->isChecked() != on) {
            m_action->setChecked(on);
        }
    }
    QAction* m_action;
};

// The status prompt of a command: its string before the first "\n".
QString AfxCommandPrompt(UINT nID);
// The tooltip of a command: its string after the first "\n".
QString AfxCommandToolTip(UINT nID);
// The Qt window of a frame.
QMainWindow* AfxMainWindowOf(const CWnd* wnd);
// The frame's menus and accelerators, from the tables.
void AfxBuildMenu(FrameWindow* window, const MenuRes& menu);
void AfxBuildAccelerators(FrameWindow* window, const AccelTableRes& table);
// Every menu item in the state its update handler gives it now.
void AfxUpdateMenus(FrameWindow* window);
