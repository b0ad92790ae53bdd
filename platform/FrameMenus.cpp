// The frame's menus and accelerators, built from the tables, and the texts
// the string table gives every command.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

#include "FrameWindow.h"
#include "ResourceLookup.h"
#include "ResourceTypes.h"
#include "WinApp.h"
#include "WndImpl.h"

// A command's string holds the prompt, a newline, then the tip: "Open a file\nOpen" gives "Open a
// file" here and "Open" from AfxCommandToolTip. Without resources or an entry for the id, both
// return an empty string.
QString AfxCommandPrompt(UINT nID) {
    const StringRes* s = AfxGetResources() ? AfxFindResource(AfxGetResources()->strings,
                                                             AfxGetResources()->stringCount, nID)
                                           : nullptr;
    return s ? QString::fromUtf8(s->text).section('\n', 0, 0) : QString();
}
QString AfxCommandToolTip(UINT nID) {
    const StringRes* s = AfxGetResources() ? AfxFindResource(AfxGetResources()->strings,
                                                             AfxGetResources()->stringCount, nID)
                                           : nullptr;
    return s ? QString::fromUtf8(s->text).section('\n', 1, 1) : QString();
}

// Null when the widget is no QMainWindow, so callers must test the result.
QMainWindow* AfxMainWindowOf(const CWnd* wnd) {
    return qobject_cast<QMainWindow*>(wnd->GetImpl()->widget.data());
}

void AfxBuildMenu(FrameWindow* window, const MenuRes& menu) {
    for (size_t p = 0; p < menu.count; p++) {
        const MenuPopupRes& popup = menu.popups[p];
        QMenu* qmenu = window->menuBar()->addMenu(QString::fromUtf8(popup.label));
        for (size_t i = 0; i < popup.count; i++) {
            const MenuItemRes& item = popup.items[i];
            // Id 0 marks a separator, which gets neither id nor handler.
            if (item.id == 0) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(QString::fromUtf8(item.label));
            // The aboutToShow handler below reads the id back to find the command to update.
            action->setData(item.id);
            action->setStatusTip(AfxCommandPrompt(item.id));
            // The id is captured by value; with window as context, the connection ends when the
            // window is destroyed.
            QObject::connect(action, &QAction::triggered, window,
                             [window, id = item.id]() { window->Command(id); });
        }
        // Update handlers run just before the menu appears, so its items show the state of that
        // moment. Separators carry no id and are passed over.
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

void AfxBuildAccelerators(FrameWindow* window, const AccelTableRes& table) {
    for (size_t i = 0; i < table.count; i++) {
        const AccelRes& a = table.entries[i];
        // The table stores the key alone and Ctrl is added here: an entry with key 'S' answers to
        // Ctrl+S. The window owns the shortcut.
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(a.key)), window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window,
                         [window, id = a.id]() { window->Command(id); });
    }
}
