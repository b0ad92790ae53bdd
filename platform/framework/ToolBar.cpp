// SPDX-License-Identifier: MIT
#include "ToolBar.h"

#include <QAction>
#include <QEvent>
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
        if (m_action->property("afxLook").toInt() != state) {
            m_action->setProperty("afxLook", state);
            m_action->setIcon(
                m_action->property(state == 2 ? "afxIconIndeterminate" : "afxIcon").value<QIcon>());
        }
    }
};

// A button's images as drawn, made readable on the bar's colour: the icon
// for on and off, and the one for neither; the one on show follows its look.
void SetButtonImages(QAction* action, QColor bar) {
    const QImage face = AfxReadableOn(action->property("afxDrawn").value<QImage>(), bar);
    const QIcon icon = AfxPixelIcon(face);
    const QIcon neither = AfxPixelIcon(AfxIndeterminateImage(face));
    action->setProperty("afxIcon", QVariant::fromValue(icon));
    action->setProperty("afxIconIndeterminate", QVariant::fromValue(neither));
    action->setIcon(action->property("afxLook").toInt() == 2 ? neither : icon);
}

// The desktop's colours can change while the program runs (a dark theme
// chosen, say): the images are made again for the bar's new colour.
class PaletteWatch : public QObject {
public:
    explicit PaletteWatch(QToolBar* bar) : QObject(bar), m_bar(bar) {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::PaletteChange) {
            for (QAction* action : m_bar->actions()) {
                if (action->property("afxDrawn").isValid()) {
                    SetButtonImages(action, m_bar->palette().color(QPalette::Window));
                }
            }
        }
        return false;
    }

private:
    QToolBar* m_bar;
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
    if (!bar || !tb || !bitmap) {
        return FALSE;
    }
    auto* owner = dynamic_cast<FrameWindow*>(bar->parentWidget());
    new PaletteWatch(bar);
    int image = 0;
    for (size_t i = 0; i < tb->count; i++) {
        const UINT id = tb->items[i];
        if (id == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        QAction* action = bar->addAction(AfxCommandToolTip(id));
        action->setProperty("afxDrawn", QVariant::fromValue(AfxBitmapImage(
                                            *bitmap, image * tb->buttonWidth, tb->buttonWidth)));
        image++;
        SetButtonImages(action, bar->palette().color(QPalette::Window));
        action->setData(id);
        action->setStatusTip(AfxCommandPrompt(id));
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
