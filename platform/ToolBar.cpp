/*
 * Builds the toolbar from the resource tables and keeps its buttons in step with the commands.
 * CreateEx makes the Qt bar and must come first, since the other methods find it through the
 * widget it stores and do nothing without it. LoadToolBar then gives each button its command id
 * and two icons, and UpdateButtons passes that id through the frame's update handlers, whose
 * answers reach the button through ButtonCmdUI.
 */
#include "ToolBar.h"

#include <QAction>
#include <QToolBar>

#include "AfxIds.h"
#include "FrameWindow.h"
#include "ResourceImages.h"
#include "ResourceLookup.h"
#include "ResourceTypes.h"
#include "WinApp.h"
#include "WndImpl.h"

namespace {

// Updates a toolbar button: checked only in the first state; the third state
// gets a look of its own and is no check state at all.
class ButtonCmdUI : public ActionCmdUI {
public:
    using ActionCmdUI::ActionCmdUI;
    // States 0 and 1 share the normal icon and differ in the check mark; state 2 swaps the icon.
    // Going from 2 to 1 therefore checks the button and also restores "afxIcon".
    void SetCheck(int nCheck) override {
        CCmdUI::SetCheck(nCheck);
        const int state = nCheck == 2 ? 2 : 0;
        if (nCheck == 2) {
            // Neither on nor off: not offered to screen readers as an
            // unchecked check box.
            if (m_action->isCheckable()) {
                m_action->setCheckable(false);
            }
        } else {
            ShowChecked(nCheck == 1);
        }
        // The look last applied is kept on the action, so the icon is replaced only when it
        // changes, not on every update. A new button has no such property, which reads as 0 and
        // matches the icon it was made with.
        if (m_action->property("afxLook").toInt() != state) {
            m_action->setProperty("afxLook", state);
            m_action->setIcon(
                m_action->property(state == 2 ? "afxIconIndeterminate" : "afxIcon").value<QIcon>());
        }
    }
};

}  // namespace

BOOL CToolBar::CreateEx(CFrameWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID) {
    QMainWindow* window = AfxMainWindowOf(pParentWnd);
    if (!window) {
        return FALSE;
    }
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setWindowTitle(QStringLiteral("Toolbar"));
    bar->setMovable(true);  // a gripper to drag it by
    bar->setFloatable(true);
    // Only the top edge until EnableDocking replaces this set.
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
    // All three are checked before anything is added, so a failed load leaves the bar as it was.
    if (!bar || !tb || !bitmap) {
        return FALSE;
    }
    auto* owner = dynamic_cast<FrameWindow*>(bar->parentWidget());
    // Counts button faces, not items, because separators have no picture in the bitmap. With
    // 16-pixel buttons, the items A, separator, B take their faces from x = 0 and x = 16.
    int image = 0;
    for (size_t i = 0; i < tb->count; i++) {
        const UINT id = tb->items[i];
        if (id == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        const QImage face =
            AfxReadableOn(AfxBitmapImage(*bitmap, image * tb->buttonWidth, tb->buttonWidth),
                          bar->palette().color(QPalette::Window));
        image++;
        QAction* action = bar->addAction(AfxPixelIcon(face), AfxCommandToolTip(id));
        action->setData(id);
        action->setStatusTip(AfxCommandPrompt(id));
        // Both icons are made once here, for SetCheck to switch between by property name.
        action->setProperty("afxIcon", QVariant::fromValue(AfxPixelIcon(face)));
        action->setProperty("afxIconIndeterminate",
                            QVariant::fromValue(AfxPixelIcon(AfxIndeterminateImage(face))));
        // When the bar's parent is no FrameWindow, the buttons appear but send no command.
        if (owner) {
            QObject::connect(action, &QAction::triggered, bar,
                             [owner, id]() { owner->Command(id); });
        }
    }
    return TRUE;
}

void CToolBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle;
    if (auto* bar = qobject_cast<QToolBar*>(m_pWndImpl->widget.data())) {
        Qt::ToolBarAreas areas;
        if (dwDockStyle & CBRS_ALIGN_LEFT)
            areas |= Qt::LeftToolBarArea;
        if (dwDockStyle & CBRS_ALIGN_TOP)
            areas |= Qt::TopToolBarArea;
        if (dwDockStyle & CBRS_ALIGN_RIGHT)
            areas |= Qt::RightToolBarArea;
        if (dwDockStyle & CBRS_ALIGN_BOTTOM)
            areas |= Qt::BottomToolBarArea;
        // Replaces the earlier set entirely; a style with no alignment bits leaves no area
        // allowed.
        bar->setAllowedAreas(areas);
    }
}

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
