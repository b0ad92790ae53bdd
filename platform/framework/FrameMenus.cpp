// SPDX-License-Identifier: MIT
// The frame's menus and accelerators, built from the tables, and the texts
// the string table gives every command.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

#include "FrameWindow.h"
#include "MenuItemAccessible.h"
#include "ResourceLookup.h"
#include "ResourceTypes.h"
#include "Translate.h"
#include "WinApp.h"
#include "WndImpl.h"

namespace {

// One part of a command's string: the status prompt before the first "\n",
// the tooltip after it.
QString CommandStringPart(UINT nID, int part) {
    const ResourceTables* res = AfxGetResources();
    const StringRes* s = res ? AfxFindResource(res->strings, res->stringCount, nID) : nullptr;
    return s ? QString::fromUtf8(AfxTr(s->text)).section('\n', part, part) : QString();
}

}  // namespace

QString AfxCommandPrompt(UINT nID) {
    return CommandStringPart(nID, 0);
}

QString AfxCommandToolTip(UINT nID) {
    return CommandStringPart(nID, 1);
}

QMainWindow* AfxMainWindowOf(const CWnd* wnd) {
    return qobject_cast<QMainWindow*>(wnd->GetImpl()->widget.data());
}

namespace {

void UpdateMenu(FrameWindow* window, QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && window->m_frame) {
            ActionCmdUI ui(action->data().toUInt(), action);
            window->m_frame->UpdateCommandUI(&ui);
        }
    }
}

}  // namespace

void AfxUpdateMenus(FrameWindow* window) {
    for (QAction* popup : window->menuBar()->actions()) {
        if (popup->menu()) {
            UpdateMenu(window, popup->menu());
        }
    }
}

namespace {

// A menu item's key works only while the item is enabled, and its state was
// last set when its menu opened. Before a key of this window is matched
// against the shortcuts, every item asks its update handler again, so that
// the key does what the item would do now.
class KeyTimeUpdate : public QObject {
public:
    explicit KeyTimeUpdate(FrameWindow* window) : QObject(window), m_window(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            AfxUpdateMenus(m_window);
        }
        return false;
    }

private:
    FrameWindow* m_window;
};

// Whether the command's update handler enables it now.
bool CommandEnabled(FrameWindow* window, UINT id) {
    if (!window->m_frame) {
        return false;
    }
    CCmdUI ui(id);
    window->m_frame->UpdateCommandUI(&ui);
    return ui.m_bEnabled;
}

}  // namespace

void AfxBuildMenu(FrameWindow* window, const MenuRes& menu) {
    new KeyTimeUpdate(window);
    static const bool factoryInstalled = (QAccessible::installFactory(AfxMenuItemAccessible), true);
    (void)factoryInstalled;
    for (size_t p = 0; p < menu.count; p++) {
        const MenuPopupRes& popup = menu.popups[p];
        QMenu* qmenu = window->menuBar()->addMenu(QString::fromUtf8(AfxTr(popup.label)));
        for (size_t i = 0; i < popup.count; i++) {
            const MenuItemRes& item = popup.items[i];
            if (item.id == 0) {
                qmenu->addSeparator();
                continue;
            }
            // The key after a tab is the item's own shortcut: shown in the
            // menu's key column and told to screen readers as its binding.
            const QString label = QString::fromUtf8(AfxTr(item.label));
            const qsizetype tab = label.indexOf('\t');
            QAction* action = qmenu->addAction(tab < 0 ? label : label.left(tab));
            if (tab >= 0) {
                action->setShortcut(
                    QKeySequence::fromString(label.mid(tab + 1), QKeySequence::PortableText));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            action->setData(item.id);
            action->setStatusTip(AfxCommandPrompt(item.id));
            QObject::connect(action, &QAction::triggered, window,
                             [window, id = item.id]() { window->Command(id); });
        }
        QObject::connect(qmenu, &QMenu::aboutToShow, window,
                         [window, qmenu]() { UpdateMenu(window, qmenu); });
        // The idle text comes back when the menu closes.
        QObject::connect(qmenu, &QMenu::aboutToHide, window,
                         [window]() { window->statusBar()->clearMessage(); });
    }
}

void AfxBuildAccelerators(FrameWindow* window, const AccelTableRes& table) {
    for (size_t i = 0; i < table.count; i++) {
        const AccelRes& a = table.entries[i];
        const Qt::KeyboardModifiers held =
            a.shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        const QKeySequence keys(QKeyCombination(held, Qt::Key(a.key)));
        // A menu item that already has this key for this command keeps it.
        bool onMenu = false;
        for (QAction* popup : window->menuBar()->actions()) {
            for (QAction* item : popup->menu() ? popup->menu()->actions() : QList<QAction*>()) {
                onMenu = onMenu || (item->data().toUInt() == a.id && item->shortcut() == keys);
            }
        }
        if (onMenu) {
            continue;
        }
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        // A key of the table becomes its command only while the command's
        // update handler enables it.
        QObject::connect(shortcut, &QShortcut::activated, window, [window, id = a.id]() {
            if (CommandEnabled(window, id)) {
                window->Command(id);
            }
        });
    }
}
