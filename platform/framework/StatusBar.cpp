// SPDX-License-Identifier: MIT
#include "StatusBar.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSizeGrip>
#include <QStatusBar>
#include <algorithm>
#include <chrono>

#include "AfxIds.h"
#include "FrameWindow.h"
#include "WinApp.h"
#include "WindowSystem.h"
#include "WndImpl.h"

namespace {

// A pane of the program's own: as wide as its string where there is room,
// narrower where the window is, its text then cut short with an ellipsis
// (the whole text stays its accessible text). Its width never follows its
// text, so a longer text never makes the window wider.
class ElidingPane : public QLabel {
public:
    ElidingPane(QWidget* parent, int width) : QLabel(parent), m_width(width) {}
    QSize sizeHint() const override { return {m_width, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        return {fontMetrics().averageCharWidth() * 6, QLabel::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect room = contentsRect().adjusted(3, 0, -3, 0);
        painter.drawText(room, Qt::AlignCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }

private:
    int m_width;
};

// What a lock-key pane shows, for a screen reader: its text is only "CAP"
// while the key is on.
QString LockKeyName(UINT nID) {
    switch (nID) {
        case ID_INDICATOR_CAPS:
            return QStringLiteral("Caps Lock");
        case ID_INDICATOR_NUM:
            return QStringLiteral("Num Lock");
        case ID_INDICATOR_SCRL:
            return QStringLiteral("Scroll Lock");
    }
    return QString();
}

// Notes when the lock keys may have changed: a lock key pressed in one of the
// program's windows, or the program coming back to the front after another
// program had the keyboard.
class LockKeyWatch : public QObject {
public:
    explicit LockKeyWatch(QObject* parent) : QObject(parent) {
        setObjectName(kName);
        qApp->installEventFilter(this);
    }
    static constexpr const char* kName = "lockKeyWatch";
    static LockKeyWatch* Of(const QWidget* bar) {
        return bar ? dynamic_cast<LockKeyWatch*>(
                         bar->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
                   : nullptr;
    }
    bool stale = true;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            stale = stale || key == Qt::Key_CapsLock || key == Qt::Key_NumLock ||
                    key == Qt::Key_ScrollLock;
        } else if (e->type() == QEvent::ApplicationStateChange) {
            stale = true;
        }
        return false;
    }
};

}  // namespace

BOOL CStatusBar::Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    QMainWindow* window = AfxMainWindowOf(pParentWnd);
    if (!window) {
        return FALSE;
    }
    QStatusBar* bar = window->statusBar();
    bar->setVisible((dwStyle & WS_VISIBLE) != 0);
    m_pWndImpl->widget = bar;
    if (!LockKeyWatch::Of(bar)) {
        new LockKeyWatch(bar);
    }
    m_nID = nID;
    m_pFrame = pParentWnd;
    pParentWnd->m_pStatusBar = this;
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    if (!m_pWndImpl->widget || nIDCount < 0 || m_nCount + nIDCount > kMaxPanes) {
        return FALSE;
    }
    for (int i = 0; i < nIDCount; i++) {
        AddPane(lpIDArray[i]);
    }
    UpdateIndicators();
    return TRUE;
}

BOOL CStatusBar::AddIndicator(UINT nID) {
    if (!m_pWndImpl->widget || m_nCount >= kMaxPanes) {
        return FALSE;
    }
    AddPane(nID);
    UpdateIndicators();
    return TRUE;
}

// The English texts are the measure: at the frame's first width the message
// pane has some room beside the other panes in English. Here the panes take
// what their longer texts need, and the message pane is given room for the
// message and for every menu prompt that English shows whole, translated.
void CStatusBar::WidenFrameForPanes(const CString& message) {
    auto* bar = qobject_cast<QStatusBar*>(m_pWndImpl->widget.data());
    auto* window = bar ? qobject_cast<QMainWindow*>(bar->window()) : nullptr;
    auto* pane = bar ? bar->findChild<QLabel*>(QStringLiteral("pane0")) : nullptr;
    if (!window || !pane) {
        return;
    }
    const QFontMetrics metrics = pane->fontMetrics();
    auto width = [&](const CString& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    const int idle = width(AfxLoadString(AFX_IDS_IDLEMESSAGE));
    const int englishIdle = width(AfxLoadUntranslatedString(AFX_IDS_IDLEMESSAGE));
    int longerThanEnglish = idle - englishIdle;
    for (int i = 0; i < m_nCount; i++) {
        if (m_ids[i] != ID_SEPARATOR && LockKeyName(m_ids[i]).isEmpty()) {
            longerThanEnglish +=
                width(AfxLoadString(m_ids[i])) - width(AfxLoadUntranslatedString(m_ids[i]));
        }
    }
    // The message pane's room as the window is laid out at this width, and
    // as it would be in English.
    window->layout()->activate();
    if (bar->layout()) {
        bar->layout()->setGeometry(bar->rect());
    }
    int here = pane->contentsRect().width();
    // The size grip shows with the window and takes its room then.
    const auto* grip = bar->findChild<QSizeGrip*>();
    if (bar->isSizeGripEnabled() && grip && grip->isHidden()) {
        here -= grip->sizeHint().width() + (bar->layout() ? bar->layout()->spacing() : 0);
    }
    // Panes squeezed below their widths at this width want that back first.
    int squeezed = 0;
    for (const QLabel* other : bar->findChildren<QLabel*>()) {
        if (other != pane && !other->isHidden()) {
            squeezed += std::max(0, other->sizeHint().width() - other->width());
        }
    }
    here -= squeezed;
    const int englishRoom = here + longerThanEnglish;
    int room = width(message);
    for (QAction* popup : window->menuBar()->actions()) {
        for (QAction* item : popup->menu() ? popup->menu()->actions() : QList<QAction*>()) {
            const CString english = AfxLoadUntranslatedString(item->data().toUInt());
            if (!item->isSeparator() && !english.empty() &&
                width(english.substr(0, english.find('\n'))) <= englishRoom) {
                room = std::max(room, metrics.horizontalAdvance(item->statusTip()));
            }
        }
    }
    // Beyond the first width by what this language needs more, past a pixel
    // or two of rounding (English's own texts are the measure); two
    // characters more for the layout's rounding between the panes.
    const int beyond = room - here;
    if (beyond > 2) {
        window->resize(window->width() + beyond + 2 * metrics.averageCharWidth(), window->height());
        AfxFitFrameOnScreen(window, false);
    }
}

void CStatusBar::AddPane(UINT nID) {
    auto* bar = qobject_cast<QStatusBar*>(m_pWndImpl->widget.data());
    const int i = m_nCount++;
    m_ids[i] = nID;
    if (nID == ID_SEPARATOR) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        label->setText(QString::fromStdString(AfxLoadString(AFX_IDS_IDLEMESSAGE)));
        bar->addWidget(label, 1);
        return;
    }
    // Wide enough for its string, which a lock-key pane shows only while the
    // key is on; the program's own panes give way to a narrow window.
    const QString text = QString::fromStdString(AfxLoadString(nID));
    const int width = bar->fontMetrics().horizontalAdvance(text) + 12;
    QLabel* label = nullptr;
    if (LockKeyName(nID).isEmpty()) {
        label = new ElidingPane(bar, width);
    } else {
        label = new QLabel(bar);
        label->setMinimumWidth(width);
    }
    label->setObjectName(QStringLiteral("pane%1").arg(i));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    if (!LockKeyName(nID).isEmpty()) {
        label->setAccessibleName(LockKeyName(nID));
        label->setAccessibleDescription(QStringLiteral("off"));
    }
    bar->addPermanentWidget(label);
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* lpszNewText) {
    auto* bar = m_pWndImpl->widget.data();
    auto* label = bar ? bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(nIndex)) : nullptr;
    if (!label) {
        return FALSE;
    }
    label->setText(QString::fromUtf8(lpszNewText));
    if (m_ids[nIndex] == ID_SEPARATOR) {
        // The program's own messages ("Wait...", "Ready") are told, not only
        // drawn.
        QAccessibleEvent told(label, QAccessible::Alert);
        QAccessible::updateAccessibility(&told);
    } else if (!LockKeyName(m_ids[nIndex]).isEmpty()) {
        label->setAccessibleDescription(*lpszNewText ? QStringLiteral("on")
                                                     : QStringLiteral("off"));
    }
    // The pane is drawn at once: a command that keeps the event loop busy
    // (Save's "Wait...") is seen while it works.
    if (label->isVisible()) {
        label->repaint();
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
    auto* bar = m_pWndImpl->widget.data();
    auto* label = bar ? bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(nIndex)) : nullptr;
    return label ? label->text().toStdString() : CString();
}

void CStatusBar::UpdateIndicators() {
    // The program's own panes, from their update handlers: every text set
    // before any is drawn, as drawing one draws the window too, whose paint
    // asks the panes again and must find them all up to date.
    QString texts[kMaxPanes];
    bool changed[kMaxPanes] = {};
    for (int i = 0; i < m_nCount && m_pFrame; i++) {
        if (m_ids[i] != ID_SEPARATOR && LockKeyName(m_ids[i]).isEmpty()) {
            const CString shown = GetPaneText(i);
            CCmdUI ui(m_ids[i]);
            ui.m_strText = shown;
            m_pFrame->UpdateCommandUI(&ui);
            changed[i] = ui.m_strText != shown;
            texts[i] = QString::fromStdString(ui.m_strText);
        }
    }
    auto* bar = m_pWndImpl->widget.data();
    for (int i = 0; i < m_nCount && bar; i++) {
        if (changed[i]) {
            if (auto* label = bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(i))) {
                label->setText(texts[i]);
            }
        }
    }
    for (int i = 0; i < m_nCount && bar; i++) {
        auto* label =
            changed[i] ? bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(i)) : nullptr;
        if (label && label->isVisible()) {
            label->repaint();
        }
    }
    // Asking the window system costs a round trip: it is asked when a lock
    // key may have changed, and now and then in case another program
    // changed one.
    LockKeyWatch* watch = LockKeyWatch::Of(m_pWndImpl->widget);
    if (m_lastLockCheck.isValid() && !(watch && watch->stale) &&
        m_lastLockCheck.elapsed() < kLockKeysPollMs) {
        return;
    }
    if (watch) {
        watch->stale = false;
    }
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
                continue;
        }
        // The pane shows its text while the key is on, and stays blank when
        // the window system does not say.
        const CString text = known && on ? AfxLoadString(m_ids[i]) : CString();
        if (GetPaneText(i) != text) {
            SetPaneText(i, text.c_str());
        }
    }
}

long long CStatusBar::LockCheck::elapsed() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() - last;
}

void CStatusBar::LockCheck::start() {
    using namespace std::chrono;
    last = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
