// SPDX-License-Identifier: MIT
#include "View.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>

#include "Frame.h"
#include "ViewAccessible.h"
#include "WndImpl.h"

namespace {

// The view's window: shows the retained picture and repaints it when invalid.
class ViewWidget : public QWidget {
public:
    explicit ViewWidget(CView* view, QWidget* parent) : QWidget(parent), m_view(view) {
        // Qt does not clear the background first, so the view's painting has to cover the whole
        // exposed rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(1, 1);
        // The keyboard can reach the picture, and a screen reader with it.
        setFocusPolicy(Qt::StrongFocus);
    }
    // Not owned. The view's destructor sets it to null before deleting the widget, which is why
    // the handlers test it.
    CView* m_view;

protected:
    void paintEvent(QPaintEvent* e) override {
        if (m_view) {
            AfxPaintWindow(m_view, this, e->rect());
        }
        // Focus is marked on the window only: the picture, saved or printed,
        // never has the mark.
        if (hasFocus()) {
            QPainter p(this);
            p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            // A one-pixel pen draws one pixel beyond the rectangle's width and height: in a 100 by
            // 50 widget the rectangle is 97 by 47 at (1, 1), so the line runs from 1 to 98 across
            // and 1 to 48 down, one pixel inside each edge.
            p.drawRect(rect().adjusted(1, 1, -2, -2));
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        SayAgainIfUnheard(this);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        update();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (m_view && e->button() == Qt::LeftButton) {
            m_view->OnLButtonDown(MK_LBUTTON, ClientPoint(e));
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (m_view) {
            // A move event names no button of its own, so the held ones are read from buttons().
            m_view->OnMouseMove(e->buttons() & Qt::LeftButton ? MK_LBUTTON : 0, ClientPoint(e));
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (m_view && e->button() == Qt::LeftButton) {
            m_view->OnLButtonUp(0, ClientPoint(e));
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        UINT key = 0;
        switch (e->key()) {
            case Qt::Key_Left:
                key = VK_LEFT;
                break;
            case Qt::Key_Right:
                key = VK_RIGHT;
                break;
            case Qt::Key_Up:
                key = VK_UP;
                break;
            case Qt::Key_Down:
                key = VK_DOWN;
                break;
            case Qt::Key_W:
                key = 'W';
                break;
        }
        // An arrow's keypad flag is not a modifier; Shift is passed on.
        const Qt::KeyboardModifiers held = e->modifiers() & ~Qt::KeypadModifier;
        // Shift must be the only modifier: Shift+Left gives MK_SHIFT, while Ctrl+Shift+Left gives
        // 0 with held not empty, and the test below then leaves the key to Qt.
        const UINT flags = held == Qt::ShiftModifier ? MK_SHIFT : 0;
        if (!m_view || key == 0 || (held != Qt::NoModifier && flags == 0) ||
            !m_view->OnKeyDown(key, 1, flags)) {
            // The base class ignores the event, so a key the view does not take goes on to the
            // parent widget.
            QWidget::keyPressEvent(e);
        }
    }
    void resizeEvent(QResizeEvent* e) override {
        // Any change of width or height redraws the whole picture.
        if (m_view && e->size() != e->oldSize()) {
            m_view->Invalidate(TRUE);
        }
    }

private:
    static CPoint ClientPoint(const QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        return {p.x(), p.y()};
    }
};

QAccessibleInterface* ViewAccessibleFactory(const QString&, QObject* object) {
    // Qt asks the factory about objects of other classes too; null leaves those to other
    // factories.
    auto* view = dynamic_cast<ViewWidget*>(object);
    return view ? NewViewAccessible(view) : nullptr;
}

}  // namespace

void CView::Say(const CString& text) {
    if (QWidget* w = m_pWndImpl->widget) {
        SayThroughView(w, QString::fromStdString(text));
    }
}

void CView::UpdateAccessibleText() {
    if (QWidget* w = m_pWndImpl->widget) {
        DescribeView(w, QString::fromStdString(GetAccessibleName()),
                     QString::fromStdString(GetAccessibleDescription()));
    }
}

CView::~CView() {
    if (QWidget* w = m_pWndImpl->widget) {
        if (auto* vw = dynamic_cast<ViewWidget*>(w)) {
            // The derived view is already gone here, so an event arriving while the widget is
            // destroyed must not call into it.
            vw->m_view = nullptr;
        }
        delete w;
    }
    // The document may have been given another view since; only a link to this one is cleared.
    if (m_pDocument && m_pDocument->m_pView == this) {
        m_pDocument->m_pView = nullptr;
    }
}

// The frame, document and widget are all in place before OnCreate runs, so an override can use
// them. A refusal by PreCreateWindow comes before any of them is set.
BOOL CView::Create(CFrameWnd* pFrame, CDocument* pDocument) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    m_pFrame = pFrame;
    m_pDocument = pDocument;
    if (pDocument) {
        pDocument->m_pView = this;
    }
    // The static's initialiser runs at the first Create only, and one factory serves the widgets
    // of every view.
    static const bool factoryInstalled = (QAccessible::installFactory(ViewAccessibleFactory), true);
    (void)factoryInstalled;
    auto* widget = new ViewWidget(this, pFrame ? pFrame->GetImpl()->widget.data() : nullptr);
    m_pWndImpl->widget = widget;
    return OnCreate(cs) != -1;
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
    // Without a page count, printing goes on only while on the first page.
    if (pInfo && pInfo->GetMaxPage() == 0xFFFF) {
        // With the default maximum of 0xFFFF, page 1 leaves the flag set and page 2 clears it.
        // Once a page count is set, the flag is not touched here.
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
    }
}

void CView::OnInitialUpdate() {
    Invalidate(TRUE);
}

void CView::OnPaint(CDC* pDC) {
    // Null print info marks this as painting for the window, so the page logic in OnPrepareDC is
    // skipped.
    OnPrepareDC(pDC, nullptr);
    OnDraw(pDC);
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    // Paper and window share OnDraw, so a change to it shows in both; unlike OnPaint, this does
    // not call OnPrepareDC itself.
    OnDraw(pDC);
}

BOOL CView::OnCmdMsg(UINT nID, CCmdUI* pUpdate) {
    if (CWnd::OnCmdMsg(nID, pUpdate)) {
        return TRUE;
    }
    // Reached only when the view's own table did not take the command; without a document the
    // answer is FALSE.
    return m_pDocument && m_pDocument->OnCmdMsg(nID, pUpdate);
}

BOOL CView::HasCommandHandler(UINT nID) const {
    return CWnd::HasCommandHandler(nID) || (m_pDocument && m_pDocument->HasCommandHandler(nID));
}
