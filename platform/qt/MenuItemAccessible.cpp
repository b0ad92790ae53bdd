// SPDX-License-Identifier: MIT
#include "MenuItemAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace {

// The item's name as read: its mnemonic mark and its trailing dots gone.
QString SpokenName(QString text) {
    // A doubled mark stands for a real ampersand, so it is set aside as \x01 before the single
    // marks go, and put back after: "Save && E&xit..." becomes "Save & Exit..." here and loses its
    // dots below.
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove('&').replace('\x01', '&');
    if (text.endsWith(QLatin1String("..."))) {
        text.chop(3);
    }
    return text.trimmed();
}

// One menu item as a leaf without children. Menu and action are both held by QPointer, which turns
// null when either is destroyed, so a screen reader may keep this object longer than they live;
// methods that read the item check isValid() first and otherwise give an empty answer.
class SpokenMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SpokenMenuItem(QMenu* menu, QAction* action) : m_menu(menu), m_action(action) {}

    bool isValid() const override { return m_menu && m_action; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_menu ? QAccessible::queryAccessibleInterface(m_menu) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return QString();
        }
        switch (t) {
            case QAccessible::Name:
                return SpokenName(m_action->text());
            case QAccessible::Accelerator:
                return m_action->shortcut().toString(QKeySequence::NativeText);
            default:
                return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        // actionGeometry gives the item's place within the menu, while accessibility wants screen
        // coordinates: only the corner is mapped, the size stays.
        const QRect r = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            // With the menu or the action gone, nothing but this flag is reported, as the lines
            // below read through both pointers.
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.disabled = !m_action->isEnabled();
        s.invisible = !m_action->isVisible() || !m_menu->isVisible();
        // The menu's active action is what the arrow keys or the mouse have reached, so it counts
        // as both focused and tracked.
        s.focused = s.hotTracked = m_menu->activeAction() == m_action;
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters because the pointer leaves as void*: the action interface is the second
        // base and sits at another address than the object's start.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Any other action name is ignored, and a disabled item neither triggers nor closes its
        // menu.
        if (isValid() && name == pressAction() && m_action->isEnabled()) {
            m_menu->setActiveAction(m_action);
            m_action->trigger();
            m_menu->hide();
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (!isValid() || name != pressAction() || m_action->shortcut().isEmpty()) {
            return {};
        }
        return {m_action->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

}  // namespace

QAccessibleInterface* AfxMenuItemAccessible(const QString&, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    // Null for everything but an action with trailing dots, so that other objects and plain menu
    // items keep the interface Qt gives them.
    if (!action || !action->text().endsWith(QLatin1String("..."))) {
        return nullptr;
    }
    // An action may also sit on widgets that are not menus; the first menu among its owners
    // becomes the parent, and with none the action is left to Qt.
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            return new SpokenMenuItem(menu, action);
        }
    }
    return nullptr;
}
