// SPDX-License-Identifier: MIT
// Print preview inside the frame: the printed page takes the view's place,
// under a toolbar of its own, until Close. While it is on show the view's
// commands do not reach the view.
#pragma once

#include <QList>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QToolBar>

#include "CmdTarget.h"

class CFrameWnd;
class CView;

class CPreviewView : public CCmdTarget {
public:
    // Puts the preview of the view's page in the frame's client area.
    CPreviewView(CFrameWnd* pFrame, CView* pView);
    // Gives the client area back to the view, as it was.
    ~CPreviewView() override;
    CPreviewView(const CPreviewView&) = delete;
    CPreviewView& operator=(const CPreviewView&) = delete;

    // Set once the preview should end; the frame ends it after the command,
    // then sends it nAfterClose (Print goes on to the view).
    BOOL IsFinished() const { return m_bFinished; }
    UINT CommandAfterClose() const { return m_nAfterClose; }

    // Runs the preview toolbar's update handlers.
    void UpdateButtons();

    void OnPreviewClose();
    void OnPreviewPrint();
    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();
    void OnUpdateNextPage(CCmdUI* pCmdUI);
    void OnUpdatePrevPage(CCmdUI* pCmdUI);
    void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnUpdateZoomOut(CCmdUI* pCmdUI);
    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    // Zoom steps: 0 is the whole page fitted to the window.
    static constexpr int kMostZoom = 2;
    int GetZoom() const { return m_nZoom; }
    BOOL IsTwoPage() const { return m_bTwoPage; }
    QPrintPreviewWidget* GetPageWidget() const { return m_page; }

private:
    void Zoom(int nZoom);

    CFrameWnd* m_pFrame;
    CView* m_pView;
    QPointer<QPrintPreviewWidget> m_page;
    QPointer<QToolBar> m_bar;
    QPointer<QWidget> m_viewWidget;
    QList<QPointer<QWidget>> m_hiddenBars;  // the frame's toolbars shown before
    int m_nZoom = 0;
    BOOL m_bTwoPage = FALSE;
    BOOL m_bFinished = FALSE;
    UINT m_nAfterClose = 0;
};
