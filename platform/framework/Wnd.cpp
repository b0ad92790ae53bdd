// SPDX-License-Identifier: MIT
#include "Wnd.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QThread>

#include "DcImpl.h"
#include "ModalHook.h"
#include "WinApp.h"
#include "WndImpl.h"

namespace {

// How often the bars are brought up to date while ticks change nothing: soon
// enough to show a lock key pressed in another window.
constexpr int kQuietUpdateMs = 250;

}  // namespace

void TimerRelay::timerEvent(QTimerEvent* e) {
    for (const auto& [id, qtId] : idToQt) {
        if (qtId == e->timerId()) {
            const unsigned changes = m_wnd->GetImpl()->changes;
            m_wnd->OnTimer(id);
            // A tick that drew nothing changed nothing the bars show: at rest
            // the update pass runs only now and then.
            if (m_wnd->GetImpl()->changes != changes || !m_lastUpdate.isValid() ||
                m_lastUpdate.elapsed() >= kQuietUpdateMs) {
                m_lastUpdate.start();
                AfxIdleUpdate();
            }
            return;
        }
    }
}

CWnd::CWnd() : m_pWndImpl(std::make_unique<Impl>(this)) {}

CWnd::~CWnd() = default;

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

int CWnd::OnCreate(CREATESTRUCT&) {
    return 0;
}

void CWnd::OnTimer(UINT) {}

void CWnd::OnPaint(CDC*) {}

UINT CWnd::SetTimer(UINT nIDEvent, UINT nElapse, void*) {
    KillTimer(nIDEvent);
    const int qtId = m_pWndImpl->timers.startTimer(static_cast<int>(nElapse), Qt::PreciseTimer);
    if (qtId == 0) {
        return 0;
    }
    m_pWndImpl->timers.idToQt[nIDEvent] = qtId;
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT nIDEvent) {
    auto it = m_pWndImpl->timers.idToQt.find(nIDEvent);
    if (it == m_pWndImpl->timers.idToQt.end()) {
        return FALSE;
    }
    m_pWndImpl->timers.killTimer(it->second);
    m_pWndImpl->timers.idToQt.erase(it);
    return TRUE;
}

void CWnd::InvalidateRgn(const void*, BOOL bErase) {
    m_pWndImpl->changes++;
    m_pWndImpl->needsPaint = true;
    m_pWndImpl->erase = m_pWndImpl->erase || bErase;
    if (m_pWndImpl->widget) {
        m_pWndImpl->widget->update();
    }
}

void CWnd::UpdateWindow() {
    if (m_pWndImpl->widget) {
        m_pWndImpl->widget->repaint();
    }
}

BOOL CWnd::ShowWindow(int) {
    QWidget* w = m_pWndImpl->widget;
    const BOOL wasVisible = w && w->isVisible();
    if (w) {
        w->show();
    }
    return wasVisible;
}

namespace {

// The retained picture's size: the client area in device pixels, as a
// program that declares itself aware of the display's density sees it. A
// window larger than any screen (a 32767-pixel one, say) gets a picture no
// larger than the desktop, or 4K where the desktop is smaller, shown scaled:
// memory follows what can be seen, not what was asked for.
QSize SurfaceSize(const QWidget* w) {
    const qreal dpr = w->devicePixelRatioF();
    const QSize natural(qMax(1, qRound(w->width() * dpr)), qMax(1, qRound(w->height() * dpr)));
    QSize limit(3840, 2160);
    if (const QScreen* screen = w->screen()) {
        limit = limit.expandedTo(screen->virtualSize() * dpr);
    }
    if (natural.width() <= limit.width() && natural.height() <= limit.height()) {
        return natural;
    }
    return natural.scaled(limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

}  // namespace

void CWnd::GetClientRect(CRect* lpRect) const {
    QWidget* w = m_pWndImpl->widget;
    if (!w) {
        *lpRect = {};
        return;
    }
    const QSize size = SurfaceSize(w);
    *lpRect = {0, 0, size.width(), size.height()};
}

namespace {

void EnsureSurface(CWnd::Impl* impl) {
    QWidget* w = impl->widget;
    if (!w) {
        return;
    }
    const QSize size = SurfaceSize(w);
    if (impl->surface.size() != size) {
        impl->surface = QImage(size, QImage::Format_RGB32);
        impl->surface.fill(QColor::fromRgb(0xFFFFFFFF));
        impl->needsPaint = true;
        impl->erase = true;
    }
}

}  // namespace

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
    if (m_pWnd) {
        m_pWnd->AttachClientDC(this);
    }
}

CClientDC::~CClientDC() = default;

void CWnd::AttachClientDC(CDC* pDC) {
    m_pWndImpl->changes++;
    EnsureSurface(m_pWndImpl.get());
    AfxAttachDevice(pDC, &m_pWndImpl->surface, false);
    QPointer<QWidget> widget = m_pWndImpl->widget;
    pDC->m_pImpl->drawn = QRect();
    // Only what the context drew is shown again; a context that drew
    // nothing costs the window system nothing.
    pDC->m_pImpl->onRelease = [widget](const QRect& drawn) {
        if (widget && !drawn.isEmpty()) {
            const qreal dpr = SurfaceSize(widget).width() / qMax<qreal>(1, widget->width());
            const QRectF logical(drawn.x() / dpr, drawn.y() / dpr, drawn.width() / dpr,
                                 drawn.height() / dpr);
            widget->update(logical.toAlignedRect());
        }
    };
}

CDC* CWnd::GetDC() {
    CDC* pDC = new CDC;
    AttachClientDC(pDC);
    return pDC;
}

int CWnd::ReleaseDC(CDC* pDC) {
    delete pDC;
    return 1;
}

void AfxPaintWindow(CWnd* wnd, QWidget* widget, const QRect& exposed) {
    CWnd::Impl* impl = wnd->GetImpl();
    EnsureSurface(impl);
    if (impl->needsPaint) {
        impl->needsPaint = false;
        {
            CDC dc;
            AfxAttachDevice(&dc, &impl->surface, false);
            if (impl->erase) {
                const COLORREF c = wnd->GetBackgroundColour();
                dc.FillSolidRect(0, 0, impl->surface.width(), impl->surface.height(), c);
            }
            impl->erase = false;
            wnd->OnPaint(&dc);
        }
        AfxIdleUpdate();
    }
    // Only the exposed part of the picture goes to the window.
    const qreal dpr = impl->surface.width() / qMax<qreal>(1, widget->width());
    const QRectF source(exposed.x() * dpr, exposed.y() * dpr, exposed.width() * dpr,
                        exposed.height() * dpr);
    QPainter p(widget);
    p.drawImage(QRectF(exposed), impl->surface, source);
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType) {
    const CString caption = lpszCaption ? lpszCaption : AfxGetAppName();
    return AfxShowMessageBox(m_pWndImpl->widget, lpszText, caption.c_str(), nType);
}

COLORREF GetSysColor(int nIndex) {
    if (nIndex == COLOR_WINDOW && qApp) {
        const QColor c = QApplication::palette().color(QPalette::Active, QPalette::Base);
        return RGB(c.red(), c.green(), c.blue());
    }
    return RGB(255, 255, 255);
}

void Sleep(DWORD dwMilliseconds) {
    QThread::msleep(dwMilliseconds);
}

COLORREF CWnd::GetBackgroundColour() const {
    return GetSysColor(COLOR_WINDOW);
}

void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnMouseMove(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
BOOL CWnd::OnKeyDown(UINT, UINT, UINT) {
    return FALSE;
}
