/*
 * Builds the main window from the resource tables and routes its commands. LoadFrame makes a
 * FrameWindow, fills in menus and accelerators, then creates the view through OnCreate. Menu
 * items, buttons and shortcuts hold a command id and pass it to OnCommand; OnCmdMsg offers it to
 * the view, the frame and the application in that order. State updates take the same route with a
 * CCmdUI, when a menu opens and on idle. Closing is posted to the event loop and ends in
 * DestroyWindow, which deletes the frame itself.
 */
#include "Frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <chrono>
#include <iterator>

#include "AfxIds.h"
#include "ResourceImages.h"
#include "ResourceLookup.h"
#include "ResourceTypes.h"
#include "WinApp.h"
#include "WindowSystem.h"
#include "WndImpl.h"

namespace {

// The Qt side of a CFrameWnd. Callbacks can still arrive while the window is being torn down, so
// the code here tests m_frame before using it.
class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(CFrameWnd* frame) : m_frame(frame) {}
    CFrameWnd* m_frame;  // null once the frame is gone

    // Runs a command for the frame, if it is still there.
    void Command(UINT nID) {
        if (m_frame) {
            m_frame->OnCommand(nID);
        }
    }

    // Closing deletes this window, its menus and its view, so it never
    // happens inside one of their events: it is posted, once, and runs from
    // the top of the event loop. A posted call goes with the window.
    void PostClose() {
        if (m_closePosted || !m_frame) {
            return;
        }
        // The flag stays set until CloseNow gets through, so repeated clicks on the close button
        // lead to one OnClose, not several.
        m_closePosted = true;
        QTimer::singleShot(0, this, [this]() { CloseNow(); });
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        // An accepted event would let Qt hide the window straight away, before OnClose has had the
        // chance to refuse.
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
        // Cleared before OnClose, for two reasons: the window may not exist afterwards, and if the
        // document refuses to close, a later attempt must be able to post again.
        m_closePosted = false;
        if (m_frame) {
            m_frame->OnClose();  // may delete this window
        }
    }
    bool m_closePosted = false;
};

// Updates a menu item from its update handler.
class ActionCmdUI : public CCmdUI {
public:
    ActionCmdUI(UINT id, QAction* action) : CCmdUI(id), m_action(action) {}
    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        m_action->setEnabled(bOn);
    }
    void SetCheck(int nCheck) override {
        CCmdUI::SetCheck(nCheck);
        // An action ignores setChecked until it is checkable, so this has to come first. A menu
        // has no third look: a state of 2 shows as checked, like 1.
        m_action->setCheckable(true);
        m_action->setChecked(nCheck != 0);
    }

private:
    QAction* m_action;
};

// Updates a toolbar button; the third state gets a look of its own.
class ButtonCmdUI : public CCmdUI {
public:
    ButtonCmdUI(UINT id, QAction* action) : CCmdUI(id), m_action(action) {}
    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        // Buttons are updated on each idle pass, so the comparisons in this class leave the action
        // untouched when nothing has changed.
        if (m_action->isEnabled() != static_cast<bool>(bOn)) {
            m_action->setEnabled(bOn);
        }
    }
    void SetCheck(int nCheck) override {
        CCmdUI::SetCheck(nCheck);
        if (!m_action->isCheckable()) {
            m_action->setCheckable(true);
        }
        if (m_action->isChecked() != (nCheck == 1)) {
            m_action->setChecked(nCheck == 1);
        }
        // State 2 is drawn as an unchecked button with the indeterminate icon. The look in use is
        // remembered in "afxLook"; before it is first set it reads as 0, which matches the normal
        // icon the button starts with.
        const int state = nCheck == 2 ? 2 : 0;
        if (m_action->property("afxLook").toInt() != state) {
            m_action->setProperty("afxLook", state);
            m_action->setIcon(
                m_action->property(state == 2 ? "afxIconIndeterminate" : "afxIcon").value<QIcon>());
        }
    }

private:
    QAction* m_action;
};

// The status prompt is the text before the first "\n", the tooltip after it.
QString Prompt(UINT nID) {
    const StringRes* s = AfxGetResources() ? AfxFindResource(AfxGetResources()->strings,
                                                             AfxGetResources()->stringCount, nID)
                                           : nullptr;
    // A missing string, or no resources at all, gives an empty prompt, so callers need no check of
    // their own.
    return s ? QString::fromUtf8(s->text).section('\n', 0, 0) : QString();
}
QString ToolTip(UINT nID) {
    const StringRes* s = AfxGetResources() ? AfxFindResource(AfxGetResources()->strings,
                                                             AfxGetResources()->stringCount, nID)
                                           : nullptr;
    return s ? QString::fromUtf8(s->text).section('\n', 1, 1) : QString();
}

// Gives null when the window has no widget yet or the widget is not a main window; wnd itself must
// not be null.
QMainWindow* MainWindowOf(const CWnd* wnd) {
    return qobject_cast<QMainWindow*>(wnd->GetImpl()->widget.data());
}

void BuildMenu(FrameWindow* window, const MenuRes& menu) {
    for (size_t p = 0; p < menu.count; p++) {
        const MenuPopupRes& popup = menu.popups[p];
        QMenu* qmenu = window->menuBar()->addMenu(QString::fromUtf8(popup.label));
        for (size_t i = 0; i < popup.count; i++) {
            const MenuItemRes& item = popup.items[i];
            // An id of 0 marks a separator, so a real command can't use it.
            if (item.id == 0) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(QString::fromUtf8(item.label));
            // The id is kept as the action's data, which is where the aboutToShow handler below
            // finds it again.
            action->setData(item.id);
            action->setStatusTip(Prompt(item.id));
            QObject::connect(action, &QAction::triggered, window,
                             [window, id = item.id]() { window->Command(id); });
        }
        // Items are refreshed just before the menu appears, so their enabled and checked states
        // needn't be kept up to date while it is closed.
        QObject::connect(qmenu, &QMenu::aboutToShow, window, [window, qmenu]() {
            for (QAction* action : qmenu->actions()) {
                if (!action->isSeparator() && window->m_frame) {
                    ActionCmdUI ui(action->data().toUInt(), action);
                    window->m_frame->UpdateCommandUI(&ui);
                }
            }
        });
        // The idle text comes back when the menu closes.
        QObject::connect(qmenu, &QMenu::aboutToHide, window,
                         [window]() { window->statusBar()->clearMessage(); });
    }
}

// Each key is combined with Ctrl, so an entry for 'S' answers to Ctrl+S. The shortcuts are
// children of the window and go when it does.
void BuildAccelerators(FrameWindow* window, const AccelTableRes& table) {
    for (size_t i = 0; i < table.count; i++) {
        const AccelRes& a = table.entries[i];
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(a.key)), window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [window, id = a.id]() { window->Command(id); });
    }
}

}  // namespace

// ---- Toolbar -------------------------------------------------------------

BOOL CToolBar::CreateEx(CFrameWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID) {
    QMainWindow* window = MainWindowOf(pParentWnd);
    if (!window) {
        return FALSE;
    }
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setWindowTitle(QStringLiteral("Toolbar"));
    bar->setMovable(true);  // a gripper to drag it by
    bar->setFloatable(true);
    bar->setAllowedAreas(Qt::TopToolBarArea);
    bar->setIconSize(QSize(16, 15));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    m_pWndImpl->widget = bar;
    m_nID = nID;
    pParentWnd->m_pToolBar = this;
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    auto* bar = qobject_cast<QToolBar*>(m_pWndImpl->widget.data());
    const ResourceTables* res = AfxGetResources();
    const ToolBarRes* tb =
        res ? AfxFindResource(res->toolbars, res->toolbarCount, nIDResource) : nullptr;
    const BitmapRes* bitmap = tb ? AfxFindBitmap(tb->bitmapId) : nullptr;
    // Fails before CreateEx has made the bar, or when the toolbar or its bitmap is not in the
    // resources; nothing has been added at that point.
    if (!bar || !tb || !bitmap) {
        return FALSE;
    }
    auto* owner = dynamic_cast<FrameWindow*>(bar->parentWidget());
    // Counts faces in the bitmap, not items, because separators have no face. With buttons 16
    // wide, the items A, separator, B take their faces from x = 0 and x = 16.
    int image = 0;
    for (size_t i = 0; i < tb->count; i++) {
        const UINT id = tb->items[i];
        if (id == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        const QImage face = AfxBitmapImage(*bitmap, image * tb->buttonWidth, tb->buttonWidth);
        image++;
        // The tooltip is passed as the action's text: the bar shows icons only, and Qt uses the
        // text as the tooltip when no other is set.
        QAction* action = bar->addAction(AfxPixelIcon(face), ToolTip(id));
        action->setData(id);
        action->setStatusTip(Prompt(id));
        // Both looks are made once and stored on the action, so ButtonCmdUI can switch between
        // them without drawing anything.
        action->setProperty("afxIcon", QVariant::fromValue(AfxPixelIcon(face)));
        action->setProperty("afxIconIndeterminate",
                            QVariant::fromValue(AfxPixelIcon(AfxIndeterminateImage(face))));
        if (owner) {
            QObject::connect(action, &QAction::triggered, bar,
                             [owner, id]() { owner->Command(id); });
        }
    }
    return TRUE;
}

// Translates the style bits to Qt's areas: 0x1000 | 0x4000, for example, allows left and right.
// The style is also stored, because DockControlBar reads it back to combine it with the frame's.
void CToolBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle;
    if (auto* bar = qobject_cast<QToolBar*>(m_pWndImpl->widget.data())) {
        Qt::ToolBarAreas areas;
        if (dwDockStyle & 0x1000)
            areas |= Qt::LeftToolBarArea;
        if (dwDockStyle & 0x2000)
            areas |= Qt::TopToolBarArea;
        if (dwDockStyle & 0x4000)
            areas |= Qt::RightToolBarArea;
        if (dwDockStyle & 0x8000)
            areas |= Qt::BottomToolBarArea;
        bar->setAllowedAreas(areas);
    }
}

// Does nothing unless the bar sits in a FrameWindow whose frame still exists. Each button asks the
// frame through UpdateCommandUI, just as menu items do.
void CToolBar::UpdateButtons() {
    auto* bar = qobject_cast<QToolBar*>(m_pWndImpl->widget.data());
    auto* fw = bar ? dynamic_cast<FrameWindow*>(bar->parentWidget()) : nullptr;
    if (!fw || !fw->m_frame) {
        return;
    }
    for (QAction* action : bar->actions()) {
        if (!action->isSeparator()) {
            ButtonCmdUI ui(action->data().toUInt(), action);
            fw->m_frame->UpdateCommandUI(&ui);
        }
    }
}

// ---- Status bar ----------------------------------------------------------

BOOL CStatusBar::Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    QMainWindow* window = MainWindowOf(pParentWnd);
    if (!window) {
        return FALSE;
    }
    // QMainWindow creates its status bar on the first call and owns it, so this object only refers
    // to it.
    QStatusBar* bar = window->statusBar();
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    m_pWndImpl->widget = bar;
    m_nID = nID;
    pParentWnd->m_pStatusBar = this;
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    auto* bar = qobject_cast<QStatusBar*>(m_pWndImpl->widget.data());
    // More than kMaxPanes ids are refused before any label is made.
    if (!bar || nIDCount > kMaxPanes) {
        return FALSE;
    }
    m_nCount = nIDCount;
    for (int i = 0; i < nIDCount; i++) {
        m_ids[i] = lpIDArray[i];
        auto* label = new QLabel(bar);
        // The name ties a label to its index: SetPaneText and GetPaneText look up "pane0", "pane1"
        // and so on, so all three must build it the same way.
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        if (lpIDArray[i] == ID_SEPARATOR) {
            label->setText(QString::fromStdString(AfxLoadString(AFX_IDS_IDLEMESSAGE)));
            // The separator pane stretches over the free width and starts with the idle message.
            // The others are permanent widgets, which Qt keeps at the right and doesn't cover with
            // temporary messages.
            bar->addWidget(label, 1);
        } else {
            // Wide enough for its text, which shows only while the key is on.
            const QString text = QString::fromStdString(AfxLoadString(lpIDArray[i]));
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            bar->addPermanentWidget(label);
        }
    }
    UpdateIndicators();
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText) {
    auto* bar = m_pWndImpl->widget.data();
    auto* label = bar ? bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(nIndex)) : nullptr;
    if (!label) {
        return FALSE;
    }
    label->setText(QString::fromUtf8(lpszNewText));
    // The pane is drawn at once: a command that keeps the event loop busy
    // (Save's "Wait...") is seen while it works.
    if (label->isVisible()) {
        label->repaint();
    }
    return TRUE;
}

// A missing pane and a blank one both read as an empty string.
CString CStatusBar::GetPaneText(int nIndex) const {
    auto* bar = m_pWndImpl->widget.data();
    auto* label = bar ? bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(nIndex)) : nullptr;
    return label ? label->text().toStdString() : CString();
}

void CStatusBar::UpdateIndicators() {
    // Asking the window system costs a round trip: a few times a second is
    // plenty for a person pressing a key.
    if (m_lastLockCheck.isValid() && m_lastLockCheck.elapsed() < 250) {
        return;
    }
    // Restarted only when a query is really made: after one at 0 ms, a call at 100 ms is skipped
    // and one at 260 ms goes through. Restarting on skipped calls would let frequent idle updates
    // postpone the query for ever.
    m_lastLockCheck.start();
    LockKeys keys;
    const bool known = AfxQueryLockKeys(keys);
    for (int i = 0; i < m_nCount; i++) {
        bool on = false;
        switch (m_ids[i]) {
            case ID_INDICATOR_CAPS:
                on = keys.caps;
                break;
            case ID_INDICATOR_NUM:
                on = keys.num;
                break;
            case ID_INDICATOR_SCRL:
                on = keys.scroll;
                break;
            default:
                // Other panes, such as the message pane, keep their text.
                continue;
        }
        // The pane shows its text while the key is on, and stays blank when
        // the window system does not say.
        const CString text = known && on ? AfxLoadString(m_ids[i]) : CString();
        // SetPaneText repaints at once, so it is called only when the text differs.
        if (GetPaneText(i) != text) {
            SetPaneText(i, text.c_str());
        }
    }
}

// ---- Frame ---------------------------------------------------------------

const AFX_MSGMAP_ENTRY kFrameEntries[] = {
    ON_COMMAND(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck),
    ON_COMMAND(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck),
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu),
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu),
};
const AFX_MSGMAP CFrameWnd::messageMap = {&CCmdTarget::messageMap, kFrameEntries,
                                          std::size(kFrameEntries)};

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    // The window's link back is cut first: deleting the widget destroys its children too, and a
    // callback during that must find m_frame null, not a half-destroyed frame.
    if (QWidget* w = m_pWndImpl->widget) {
        if (auto* fw = dynamic_cast<FrameWindow*>(w)) {
            fw->m_frame = nullptr;
        }
        delete w;
    }
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

// Returns FALSE if PreCreateWindow refuses or OnCreate gives -1. In the second case the Qt window
// already exists and stays until the destructor deletes it.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CCreateContext* pContext) {
    m_nIDResource = nIDResource;
    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    // The title is the part before the first "\n"; without one, find gives npos and the whole
    // string is kept.
    cs.lpszName = AfxLoadString(nIDResource).substr(0, AfxLoadString(nIDResource).find('\n'));
    // Runs before the window is made, so changes to the title or size in cs still take effect; a
    // width or height that isn't positive falls back to 800 or 640.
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
        // expandedTo takes the larger value for each side on its own: a desktop of 5120 x 1440
        // gives a limit of 5120 x 2160.
        window->setMaximumSize(QSize(3840, 2160).expandedTo(screen->virtualSize()));
    }
    // Must be set before OnCreate, since the view and the bars reach the Qt window through this
    // pointer.
    m_pWndImpl->widget = window;

    const ResourceTables* res = AfxGetResources();
    if (res) {
        if (const MenuRes* menu = AfxFindResource(res->menus, res->menuCount, nIDResource)) {
            BuildMenu(window, *menu);
        }
        if (const AccelTableRes* acc = AfxFindResource(res->accels, res->accelCount, nIDResource)) {
            BuildAccelerators(window, *acc);
        }
    }
    // Held only while OnCreate runs, which has no parameter for it; the context belongs to the
    // caller and may be gone after LoadFrame returns.
    m_pContext = pContext;
    const int result = OnCreate(cs);
    m_pContext = nullptr;
    return result != -1;
}

int CFrameWnd::OnCreate(CREATESTRUCT&) {
    return OnCreateClient(m_pContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(CCreateContext* pContext) {
    // A frame without a view class is valid: creation succeeds and m_pActiveView isn't set.
    if (!pContext || !pContext->m_pNewViewClass) {
        return TRUE;
    }
    auto* view = dynamic_cast<CView*>(pContext->m_pNewViewClass->CreateObject());
    if (!view) {
        return FALSE;
    }
    if (!view->Create(this, pContext->m_pCurrentDoc)) {
        delete view;
        return FALSE;
    }
    MainWindowOf(this)->setCentralWidget(view->GetImpl()->widget);
    m_pActiveView = view;
    return TRUE;
}

// The view is set up before the window is shown, so that it doesn't first appear unprepared; the
// idle update then brings buttons and indicators into line.
void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
    if (m_pActiveView) {
        m_pActiveView->OnInitialUpdate();
    }
    if (bMakeVisible) {
        ShowWindow(SW_SHOW);
    }
    OnIdleUpdate();
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle;
}

void CFrameWnd::DockControlBar(CToolBar* pBar) {
    QMainWindow* window = MainWindowOf(this);
    auto* bar = qobject_cast<QToolBar*>(pBar->GetImpl()->widget.data());
    if (window && bar) {
        window->addToolBar(Qt::TopToolBarArea, bar);
        // Only sides that both the bar and the frame allow remain: 0x3000 and 0x2000 leave the
        // top. With no side in common, the top is used. The styles are read just once, so both
        // EnableDocking calls belong before this one.
        const DWORD allowed = pBar->m_dwDockStyle & m_dwDockStyle;
        pBar->EnableDocking(allowed ? allowed : 0x2000);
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

// The first target that handles the id ends the search, so a view can take a command over from the
// frame or the application. A null pUpdate runs the command; otherwise its state is updated.
BOOL CFrameWnd::OnCmdMsg(UINT nID, CCmdUI* pUpdate) {
    if (m_pActiveView && m_pActiveView->OnCmdMsg(nID, pUpdate)) {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, pUpdate)) {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, pUpdate);
}

// Must ask the same targets as OnCmdMsg. If one were left out here, a command it handles without
// an update handler would appear disabled.
BOOL CFrameWnd::HasCommandHandler(UINT nID) const {
    if (m_pActiveView && m_pActiveView->HasCommandHandler(nID)) {
        return TRUE;
    }
    if (CWnd::HasCommandHandler(nID)) {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->HasCommandHandler(nID);
}

void CFrameWnd::OnCommand(UINT nID) {
    OnCmdMsg(nID, nullptr);
    // The command may have closed the frame; only the application knows.
    AfxIdleUpdate();
}

void CFrameWnd::UpdateCommandUI(CCmdUI* pCmdUI) {
    if (!OnCmdMsg(pCmdUI->m_nID, pCmdUI)) {
        // No update handler: enabled exactly when something handles it.
        pCmdUI->Enable(HasCommandHandler(pCmdUI->m_nID));
    }
}

void CFrameWnd::OnIdleUpdate() {
    if (m_pToolBar) {
        m_pToolBar->UpdateButtons();
    }
    if (m_pStatusBar) {
        m_pStatusBar->UpdateIndicators();
    }
}

void CFrameWnd::OnBarCheck(UINT nID) {
    // An id other than ID_VIEW_TOOLBAR counts as the status bar, which holds because the message
    // map sends just these two ids here.
    CWnd* bar =
        nID == ID_VIEW_TOOLBAR ? static_cast<CWnd*>(m_pToolBar) : static_cast<CWnd*>(m_pStatusBar);
    if (bar && bar->GetImpl()->widget) {
        ShowControlBar(bar, !bar->GetImpl()->widget->isVisible());
    }
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CWnd* bar = pCmdUI->m_nID == ID_VIEW_TOOLBAR ? static_cast<CWnd*>(m_pToolBar)
                                                 : static_cast<CWnd*>(m_pStatusBar);
    // isVisibleTo tells whether the bar would be seen if the window were, so the check mark is
    // right even while the window itself is hidden.
    const bool shown =
        bar && bar->GetImpl()->widget && bar->GetImpl()->widget->isVisibleTo(MainWindowOf(this));
    pCmdUI->Enable(bar != nullptr);
    pCmdUI->SetCheck(shown ? 1 : 0);
}

void CFrameWnd::PostClose() {
    if (auto* window = dynamic_cast<FrameWindow*>(m_pWndImpl->widget.data())) {
        window->PostClose();
    }
}

// A document can refuse by returning FALSE from SaveModified, and the frame then stays as it was.
// Otherwise the frame no longer exists on return, so a caller must not use it again.
void CFrameWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->SaveModified()) {
        return;
    }
    DestroyWindow();
}

// Works only on a frame allocated with new, as it deletes itself. The view goes before the
// document it was created with, and the application's pointers to the document and the frame are
// cleared so that they don't dangle.
void CFrameWnd::DestroyWindow() {
    CWinApp* app = AfxGetApp();
    const bool isMain = app && app->m_pMainWnd == this;
    if (QWidget* w = m_pWndImpl->widget) {
        w->hide();
    }
    CDocument* doc = GetActiveDocument();
    delete m_pActiveView;
    m_pActiveView = nullptr;
    if (app && app->m_pDocTemplate && app->m_pDocTemplate->m_pOnlyDoc == doc) {
        app->m_pDocTemplate->m_pOnlyDoc = nullptr;
    }
    delete doc;
    if (isMain) {
        app->m_pMainWnd = nullptr;
    }
    delete this;
    // isMain is a local worked out at the start, because no member may be read once the frame is
    // deleted. Closing a frame that isn't the main window leaves the program running.
    if (isMain && QCoreApplication::instance()) {
        QCoreApplication::quit();
    }
}

// Milliseconds since start, taken from the steady clock, so setting the system time can neither
// freeze the indicators nor rush them.
long long CStatusBar::LockCheck::elapsed() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() - last;
}

void CStatusBar::LockCheck::start() {
    using namespace std::chrono;
    last = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
