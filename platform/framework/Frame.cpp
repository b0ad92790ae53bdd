// SPDX-License-Identifier: MIT
#include "Frame.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <iterator>

#include "AfxIds.h"
#include "FrameWindow.h"
#include "PrintPreview.h"
#include "ResourceImages.h"
#include "ResourceLookup.h"
#include "ResourceTypes.h"
#include "WinApp.h"
#include "WndImpl.h"

// Drives a program's main window: it builds the Qt window with its menu and accelerators, hosts
// one view, routes commands and tears everything down. LoadFrame comes first and creates the view
// on the way through OnCreate; InitialUpdateFrame then fills and shows it. Commands and item
// updates share one route, OnCmdMsg, which an open print preview changes by standing in for the
// view. Closing runs from OnClose to DestroyWindow, which deletes the view, the document and the
// frame itself.
const AFX_MSGMAP_ENTRY kFrameEntries[] = {
    ON_COMMAND(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck),
    ON_COMMAND(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck),
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu),
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu),
};
const AFX_MSGMAP CFrameWnd::messageMap = {&CCmdTarget::messageMap, kFrameEntries,
                                          std::size(kFrameEntries)};

// The window, with its frame, within the free area of its screen: a size made
// for a larger or less dense screen would put the status bar out of reach.
// Before the window manager has framed the window its frame is guessed from
// the style's title bar. A remembered place is moved onto the screen too.
void AfxFitFrameOnScreen(QWidget* window, bool keepPlaceOnScreen) {
    const QScreen* screen = window->screen();
    if (!screen) {
        return;
    }
    const QRect free = screen->availableGeometry();
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // Null margins mean the outer and inner rectangles are the same, so no frame is known yet.
    if (frame.isNull()) {
        const int edge = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        frame = QMargins(edge, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + edge, edge,
                         edge);
    }
    // The window's own minimum wins over the screen. With 1280x720 free and margins of 4, 30, 4
    // and 4, the limit is 1272x686, so a 1400x650 window becomes 1272x650.
    const QSize most = free.size().shrunkBy(frame).expandedTo(window->minimumSizeHint());
    if (window->width() > most.width() || window->height() > most.height()) {
        window->resize(window->size().boundedTo(most));
    }
    if (keepPlaceOnScreen) {
        const QSize whole = window->size().grownBy(frame);
        const int x = std::clamp(outer.left(), free.left(), free.right() + 1 - whole.width());
        const int y = std::clamp(outer.top(), free.top(), free.bottom() + 1 - whole.height());
        if (x != outer.left() || y != outer.top()) {
            // For a top-level window, move() places the outer frame, which is why x and y are
            // worked out from the outer rectangle.
            window->move(x, y);
        }
    }
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    // The preview goes first, while the window still exists.
    m_pPreview.reset();
    if (QWidget* w = m_pWndImpl->widget) {
        if (auto* fw = dynamic_cast<FrameWindow*>(w)) {
            // Cuts the window's link back before the window is deleted, as this object is already
            // being destroyed.
            fw->m_frame = nullptr;
        }
        delete w;
    }
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

// Fails when PreCreateWindow refuses, before any window is made, or when OnCreate returns -1.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CCreateContext* pContext) {
    m_nIDResource = nIDResource;
    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    // The title is the resource string up to its first line break: "App\nDoc" gives "App". Without
    // a break, find returns npos and substr keeps the whole string.
    cs.lpszName = AfxLoadString(nIDResource).substr(0, AfxLoadString(nIDResource).find('\n'));
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    auto* window = new FrameWindow(this);
    window->setWindowTitle(QString::fromStdString(cs.lpszName));
    window->setWindowIcon(AfxLoadIcon(nIDResource));
    window->resize(cs.cx > 0 ? cs.cx : 800, cs.cy > 0 ? cs.cy : 640);
    // A window manager keeps the window within the desktop (or 4K where the
    // desktop is smaller): nothing larger can be seen, and it costs memory.
    if (const QScreen* screen = window->screen()) {
        // The larger value is taken for each dimension separately: a 5120x1440 desktop gives a
        // limit of 5120x2160.
        window->setMaximumSize(QSize(3840, 2160).expandedTo(screen->virtualSize()));
    }
    AfxFitFrameOnScreen(window, false);
    // From here on the destructor deletes the window, also when a later step fails.
    m_pWndImpl->widget = window;

    const ResourceTables* res = AfxGetResources();
    if (res) {
        if (const MenuRes* menu = AfxFindResource(res->menus, res->menuCount, nIDResource)) {
            AfxBuildMenu(window, *menu);
        }
        if (const AccelTableRes* acc = AfxFindResource(res->accels, res->accelCount, nIDResource)) {
            AfxBuildAccelerators(window, *acc);
        }
    }
    // OnCreate has no parameter for the context, so it is lent through this member for that one
    // call and cleared afterwards.
    m_pContext = pContext;
    const int result = OnCreate(cs);
    m_pContext = nullptr;
    return result != -1;
}

int CFrameWnd::OnCreate(CREATESTRUCT&) {
    return OnCreateClient(m_pContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(CCreateContext* pContext) {
    // A frame without a view class is valid: it succeeds and leaves m_pActiveView as it was.
    if (!pContext || !pContext->m_pNewViewClass) {
        return TRUE;
    }
    auto* view = dynamic_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
    if (!view) {
        return FALSE;
    }
    if (!view->Create(this, pContext->m_pCurrentDoc)) {
        // A view that failed to create has not been handed to the window or to m_pActiveView, so
        // it must be deleted here.
        delete view;
        return FALSE;
    }
    // The main window takes ownership of the view's widget.
    AfxMainWindowOf(this)->setCentralWidget(view->GetImpl()->widget);
    m_pActiveView = view;
    return TRUE;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
    if (m_pActiveView) {
        // The view is prepared before the window shows, and gets the focus only after that.
        m_pActiveView->OnInitialUpdate();
    }
    if (bMakeVisible) {
        ShowWindow(SW_SHOW);
    }
    if (m_pActiveView && m_pActiveView->GetImpl()->widget) {
        m_pActiveView->GetImpl()->widget->setFocus();
    }
    OnIdleUpdate();
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    // Only stored here; DockControlBar reads it, so a later change does not reach bars already
    // docked.
    m_dwDockStyle = dwDockStyle;
}

void CFrameWnd::DockControlBar(CToolBar* pBar) {
    QMainWindow* window = AfxMainWindowOf(this);
    auto* bar = qobject_cast<QToolBar*>(pBar->GetImpl()->widget.data());
    if (window && bar) {
        window->addToolBar(Qt::TopToolBarArea, bar);
        // A bar may dock only on sides that both it and the frame allow. Top and bottom against
        // top and left leaves top; with no side in common it falls back to top.
        const DWORD allowed = pBar->m_dwDockStyle & m_dwDockStyle;
        pBar->EnableDocking(allowed ? allowed : CBRS_ALIGN_TOP);
    }
}

void CFrameWnd::ShowControlBar(CWnd* pBar, BOOL bShow) {
    if (QWidget* w = pBar->GetImpl()->widget) {
        w->setVisible(bShow);
    }
}

void CFrameWnd::SetMessageText(const char* lpszText) {
    if (m_pStatusBar) {
        m_pStatusBar->SetPaneText(0, lpszText);
    }
}

CString CFrameWnd::GetMessageText() const {
    return m_pStatusBar ? m_pStatusBar->GetPaneText(0) : CString();
}

CString CFrameWnd::GetWindowText() const {
    QWidget* w = m_pWndImpl->widget;
    return w ? w->windowTitle().toStdString() : CString();
}

// While the preview is on show it takes the view's place in the route.
BOOL CFrameWnd::OnCmdMsg(UINT nID, CCmdUI* pUpdate) {
    // A null pUpdate runs the command; otherwise the item is updated. The first TRUE ends the
    // search. What the preview declines goes on to the frame and the application, never to the
    // view.
    if (m_pPreview) {
        if (m_pPreview->OnCmdMsg(nID, pUpdate)) {
            return TRUE;
        }
    } else if (m_pActiveView && m_pActiveView->OnCmdMsg(nID, pUpdate)) {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, pUpdate)) {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, pUpdate);
}

// Must ask the same targets as OnCmdMsg, because UpdateCommandUI enables items by this answer.
BOOL CFrameWnd::HasCommandHandler(UINT nID) const {
    if (m_pPreview) {
        if (m_pPreview->HasCommandHandler(nID)) {
            return TRUE;
        }
    } else if (m_pActiveView && m_pActiveView->HasCommandHandler(nID)) {
        return TRUE;
    }
    if (CWnd::HasCommandHandler(nID)) {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->HasCommandHandler(nID);
}

void CFrameWnd::StartPreview(CView* pView) {
    // A second request while a preview is open is ignored.
    if (!m_pPreview && pView) {
        m_pPreview = std::make_unique<CPreviewView>(this, pView);
    }
}

void CFrameWnd::EndPreview() {
    if (!m_pPreview) {
        return;
    }
    m_pPreview.reset();
    // A menu opened during the preview left its items as the preview had
    // them, and an item's key works only while it is enabled.
    if (auto* window = dynamic_cast<FrameWindow*>(m_pWndImpl->widget.data())) {
        // Runs after the preview is gone, so that the update route reaches the view again.
        AfxUpdateMenus(window);
    }
}

void CFrameWnd::OnCommand(UINT nID) {
    OnCmdMsg(nID, nullptr);
    // A preview command that ends the preview does it here, once its
    // handler has returned; Print then goes on to the view.
    if (m_pPreview && m_pPreview->IsFinished()) {
        // Read before EndPreview destroys the object that holds it; 0 means nothing follows.
        const UINT next = m_pPreview->CommandAfterClose();
        EndPreview();
        if (next) {
            OnCmdMsg(next, nullptr);
        }
    }
    // The command may have closed the frame; only the application knows.
    AfxIdleUpdate();
}

void CFrameWnd::UpdateCommandUI(CCmdUI* pCmdUI) {
    // An item whose update handler does not say, or that has none, is
    // enabled exactly when something handles it: whatever state the last
    // pass left, a print preview's included.
    pCmdUI->m_bEnableChanged = FALSE;
    OnCmdMsg(pCmdUI->m_nID, pCmdUI);
    if (!pCmdUI->m_bEnableChanged) {
        pCmdUI->Enable(HasCommandHandler(pCmdUI->m_nID));
    }
}

void CFrameWnd::OnIdleUpdate() {
    if (m_pPreview) {
        m_pPreview->UpdateButtons();
    }
    if (m_pActiveView) {
        m_pActiveView->UpdateAccessibleText();
    }
    if (m_pToolBar) {
        m_pToolBar->UpdateButtons();
    }
    if (m_pStatusBar) {
        m_pStatusBar->UpdateIndicators();
    }
}

void CFrameWnd::OnBarCheck(UINT nID) {
    // Any ID other than the toolbar's means the status bar, which suffices for the two commands
    // mapped here.
    CWnd* bar =
        nID == ID_VIEW_TOOLBAR ? static_cast<CWnd*>(m_pToolBar) : static_cast<CWnd*>(m_pStatusBar);
    if (bar && bar->GetImpl()->widget) {
        ShowControlBar(bar, !bar->GetImpl()->widget->isVisible());
    }
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CWnd* bar = pCmdUI->m_nID == ID_VIEW_TOOLBAR ? static_cast<CWnd*>(m_pToolBar)
                                                 : static_cast<CWnd*>(m_pStatusBar);
    // isVisibleTo tells whether the bar would show with its window, so the check mark stays right
    // while the window itself is hidden.
    const bool shown =
        bar && bar->GetImpl()->widget && bar->GetImpl()->widget->isVisibleTo(AfxMainWindowOf(this));
    pCmdUI->Enable(bar != nullptr);
    pCmdUI->SetCheck(shown ? 1 : 0);
}

void CFrameWnd::PostClose() {
    if (auto* window = dynamic_cast<FrameWindow*>(m_pWndImpl->widget.data())) {
        window->PostClose();
    }
}

CString CFrameWnd::GetWindowPlacement() const {
    QWidget* w = m_pWndImpl->widget;
    // Base64 turns Qt's binary geometry into plain text; SetWindowPlacement decodes it.
    return w ? w->saveGeometry().toBase64().toStdString() : CString();
}

BOOL CFrameWnd::SetWindowPlacement(const CString& placement) {
    QWidget* w = m_pWndImpl->widget;
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(placement));
    // An empty string, or data Qt does not accept, returns FALSE before the fitting step.
    if (!w || bytes.isEmpty() || !w->restoreGeometry(bytes)) {
        return FALSE;
    }
    AfxFitFrameOnScreen(w, true);
    return TRUE;
}

void CFrameWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    // A FALSE from SaveModified cancels the close; without a document nothing is asked.
    if (doc && !doc->SaveModified()) {
        return;
    }
    DestroyWindow();
}

void CFrameWnd::DestroyWindow() {
    CWinApp* app = AfxGetApp();
    // Worked out now and kept in a local, since no member may be touched after the frame deletes
    // itself below.
    const bool isMain = app && app->m_pMainWnd == this;
    if (QWidget* w = m_pWndImpl->widget) {
        w->hide();
    }
    // The preview was built on the view, so it must end before the view is deleted.
    EndPreview();
    CDocument* doc = GetActiveDocument();
    delete m_pActiveView;
    m_pActiveView = nullptr;
    // The template forgets the document only if it is this one, and before it is deleted.
    if (app && app->m_pDocTemplate && app->m_pDocTemplate->m_pOnlyDoc == doc) {
        app->m_pDocTemplate->m_pOnlyDoc = nullptr;
    }
    delete doc;
    if (isMain) {
        app->m_pMainWnd = nullptr;
    }
    // The frame must have been allocated with new, and callers must not use it after this call.
    delete this;
    // Only the main frame ends the event loop; closing another frame leaves the program running.
    if (isMain && QCoreApplication::instance()) {
        QCoreApplication::quit();
    }
}
