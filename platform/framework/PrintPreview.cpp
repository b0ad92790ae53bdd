// SPDX-License-Identifier: MIT
#include "PrintPreview.h"

#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <cmath>
#include <iterator>

#include "AfxIds.h"
#include "FrameWindow.h"
#include "Print.h"
#include "Translate.h"
#include "View.h"

// Puts the print preview in the main window in place of the view, and hands the window back when
// the object is destroyed. Each toolbar button sends its command id to the window, and the message
// map ties that id to a handler here. UpdateButtons uses the same ids to ask the update handlers
// which buttons are enabled. Close and Print only set m_bFinished and m_nAfterClose for the owner
// to read, so nothing here destroys the preview. The widgets are held by QPointer and may already
// be gone, which is why the handlers test m_page first.
const AFX_MSGMAP_ENTRY kPreviewEntries[] = {
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose),
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint),
    ON_COMMAND(ID_FILE_PRINT, &CPreviewView::OnPreviewPrint),
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnNextPage),
    ON_COMMAND(AFX_ID_PREVIEW_PREV, &CPreviewView::OnPrevPage),
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnNumPageChange),
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnZoomIn),
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnZoomOut),
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnUpdateNextPage),
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, &CPreviewView::OnUpdatePrevPage),
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnUpdateNumPageChange),
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnUpdateZoomIn),
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnUpdateZoomOut),
};
const AFX_MSGMAP CPreviewView::messageMap = {&CCmdTarget::messageMap, kPreviewEntries,
                                             std::size(kPreviewEntries)};

namespace {

struct PreviewButton {
    UINT id;
    const char* text;
    const char* tip;
};

// The order here is the order on the toolbar. The texts stay untranslated in the table and go
// through AfxTr when the bar is built.
constexpr PreviewButton kButtons[] = {
    {AFX_ID_PREVIEW_PRINT, N_("&Print..."), N_("Print the page")},
    {AFX_ID_PREVIEW_NEXT, N_("&Next Page"), N_("Go to the next page")},
    {AFX_ID_PREVIEW_PREV, N_("Pr&ev Page"), N_("Go to the previous page")},
    {AFX_ID_PREVIEW_NUMPAGE, N_("&Two Page"), N_("Show one or two pages at a time")},
    {AFX_ID_PREVIEW_ZOOMIN, N_("Zoom &In"), N_("Look closer at the page")},
    {AFX_ID_PREVIEW_ZOOMOUT, N_("Zoom O&ut"), N_("See more of the page")},
    {AFX_ID_PREVIEW_CLOSE, N_("&Close"), N_("Close the preview")},
};

constexpr double kZoomStep = 2.0;  // each zoom step doubles the size

// A toolbar button's mnemonic does nothing by itself: the label's Alt+letter
// is made the button's shortcut, with Escape for Close.
void SetLabel(QAction* action, const QString& text) {
    action->setText(text);
    QList<QKeySequence> keys{QKeySequence::mnemonic(text)};
    // The id is read from the action's data, so setData must come before the first SetLabel.
    // Escape goes in front and becomes the primary shortcut, with the mnemonic still working
    // beside it.
    if (action->data().toUInt() == AFX_ID_PREVIEW_CLOSE) {
        keys.prepend(QKeySequence(Qt::Key_Escape));
    }
    action->setShortcuts(keys);
}

}  // namespace

CPreviewView::CPreviewView(CFrameWnd* pFrame, CView* pView) : m_pFrame(pFrame), m_pView(pView) {
    auto* window = static_cast<FrameWindow*>(AfxMainWindowOf(pFrame));
    for (QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo ignores whether the window itself is on show. Bars that were already hidden
        // are not noted, so they stay hidden after the preview.
        if (bar->isVisibleTo(window)) {
            m_hiddenBars.append(bar);
            bar->hide();
        }
    }

    m_bar = new QToolBar(QStringLiteral("Print Preview"), window);
    m_bar->setObjectName(QStringLiteral("previewBar"));
    m_bar->setMovable(false);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const PreviewButton& b : kButtons) {
        QAction* action = m_bar->addAction(QString());
        action->setData(b.id);
        SetLabel(action, QString::fromUtf8(AfxTr(b.text)));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(QString::fromUtf8(AfxTr(b.tip)));
        action->setStatusTip(QString::fromUtf8(AfxTr(b.tip)));
        QObject::connect(action, &QAction::triggered, window,
                         [window, id = b.id]() { window->Command(id); });
        // Tab reaches every button, as in a dialog's row of buttons.
        m_bar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
    }
    window->addToolBar(Qt::TopToolBarArea, m_bar);

    m_page = new QPrintPreviewWidget(&AfxPrinter(), window);
    m_page->setObjectName(QStringLiteral("previewPage"));
    m_page->setZoomMode(QPrintPreviewWidget::FitInView);
    m_page->setAccessibleName(QStringLiteral("Print preview"));
    // The widget asks for its pages through this signal, and the pages are drawn by the view. The
    // view must therefore live as long as m_page can still repaint.
    QObject::connect(m_page, &QPrintPreviewWidget::paintRequested, m_page,
                     [view = pView](QPrinter* printer) {
                         CPrintInfo info;
                         info.m_bPreview = TRUE;
                         AfxPreviewPages(view, printer, &info);
                     });
    // setCentralWidget deletes the widget it replaces, so the view's widget is taken out first and
    // kept hidden for the destructor to put back.
    m_viewWidget = window->takeCentralWidget();
    if (m_viewWidget) {
        m_viewWidget->hide();
    }
    window->setCentralWidget(m_page);
    m_page->show();
    m_page->setFocus(Qt::OtherFocusReason);
    // This comes last because the update handlers read m_page, and without it they would disable
    // Next and Prev.
    UpdateButtons();
}

CPreviewView::~CPreviewView() {
    QMainWindow* window = AfxMainWindowOf(m_pFrame);
    // The preview's widgets may be in the middle of their own events: they go
    // at the top of the event loop.
    if (window && m_page && window->centralWidget() == m_page) {
        window->takeCentralWidget();
    }
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
    }
    if (m_bar) {
        if (window) {
            window->removeToolBar(m_bar);
        }
        m_bar->deleteLater();
    }
    if (window && m_viewWidget) {
        window->setCentralWidget(m_viewWidget);
        m_viewWidget->show();
        m_viewWidget->setFocus(Qt::OtherFocusReason);
    }
    // A bar deleted during the preview reads as null here and is skipped.
    for (const QPointer<QWidget>& bar : m_hiddenBars) {
        if (bar) {
            bar->show();
        }
    }
}

void CPreviewView::UpdateButtons() {
    if (!m_bar) {
        return;
    }
    for (QAction* action : m_bar->actions()) {
        ActionCmdUI ui(action->data().toUInt(), action);
        // Print and Close have no update entry in the map; a button for which no handler answers
        // is enabled.
        if (!OnCmdMsg(ui.m_nID, &ui)) {
            ui.Enable(TRUE);
        }
        if (ui.m_nID == AFX_ID_PREVIEW_NUMPAGE) {
            // The label names what the next press does, not the present state: with two pages on
            // show it reads One Page. SetLabel moves the shortcut along with it, from Alt+T to
            // Alt+O.
            const QString label =
                QString::fromUtf8(AfxTr(m_bTwoPage ? N_("&One Page") : N_("&Two Page")));
            if (action->text() != label) {
                SetLabel(action, label);
            }
        }
    }
}

void CPreviewView::OnPreviewClose() {
    m_bFinished = TRUE;
}

// Serves both the preview's Print button and the ordinary print command: the preview ends first,
// and the print command is left for afterwards.
void CPreviewView::OnPreviewPrint() {
    m_bFinished = TRUE;
    m_nAfterClose = ID_FILE_PRINT;
}

void CPreviewView::OnNextPage() {
    if (m_page) {
        m_page->setCurrentPage(m_page->currentPage() + 1);
    }
}

void CPreviewView::OnPrevPage() {
    if (m_page) {
        m_page->setCurrentPage(m_page->currentPage() - 1);
    }
}

void CPreviewView::OnNumPageChange() {
    m_bTwoPage = !m_bTwoPage;
    if (m_page) {
        if (m_bTwoPage) {
            m_page->setFacingPagesViewMode();
        } else {
            m_page->setSinglePageViewMode();
        }
        // Fits the new arrangement of pages to the window and puts the zoom step back to 0.
        Zoom(0);
    }
}

void CPreviewView::OnZoomIn() {
    Zoom(m_nZoom + 1);
}

void CPreviewView::OnZoomOut() {
    Zoom(m_nZoom - 1);
}

// Steps outside 0 to kMostZoom are ignored, so the zoom handlers can pass one more or one less
// without checking.
void CPreviewView::Zoom(int nZoom) {
    if (!m_page || nZoom < 0 || nZoom > kMostZoom) {
        return;
    }
    // Fitting first makes zoomFactor() the fitted scale, so each step is measured from the fit and
    // not from the last zoom. With a fitted scale of 0.5, step 1 gives 1.0 and step 2 gives 2.0;
    // without the refit, going from step 1 to 2 would give 4.0.
    m_page->setZoomMode(QPrintPreviewWidget::FitInView);
    if (nZoom > 0) {
        m_page->setZoomFactor(m_page->zoomFactor() * std::pow(kZoomStep, nZoom));
    }
    m_nZoom = nZoom;
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI) {
    const int pages = m_page ? m_page->pageCount() : 0;
    const int shown = m_bTwoPage ? 2 : 1;
    // Compares the last page on show with the page count. Of 5 pages shown two at a time, page 3
    // gives 3 + 2 - 1 = 4 and Next is enabled, while page 4 gives 5 and it is not.
    pCmdUI->Enable(m_page && m_page->currentPage() + shown - 1 < pages);
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_page && m_page->currentPage() > 1);
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI) {
    // Changing the number of pages resets the zoom, so it is offered only while the page is
    // fitted.
    pCmdUI->Enable(m_nZoom == 0);
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nZoom < kMostZoom);
}

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_nZoom > 0);
}
