// SPDX-License-Identifier: MIT
#include "ViewAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// One thing said: read-only text, focused while the view has focus. It
// outlives neither the view's window nor the program's accessibility cache,
// whichever goes first.
class SaidText : public QAccessibleInterface {
public:
    SaidText(QWidget* view, const QString& text) : m_view(view), m_text(text) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override;

private:
    QPointer<QWidget> m_view;
    QString m_text;
};

class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return m_name;
            case QAccessible::Description:
                return m_description;
            default:
                return QAccessibleWidget::text(t);
        }
    }
    void Describe(const QString& name, const QString& description) {
        m_name = name;
        m_description = description;
    }

    int childCount() const override { return m_said[m_newest] ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && m_said[m_newest] ? QAccessible::accessibleInterface(m_said[m_newest])
                                              : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == this->child(0) ? 0 : -1;
    }
    QAccessibleInterface* focusChild() const override { return child(0); }

    void Say(const QString& text) {
        // The one before stays a moment, as a screen reader may still be
        // reading it; each text is a new object, so none is taken for the
        // one before.
        m_newest = 1 - m_newest;
        Forget(m_said[m_newest]);
        auto* said = new SaidText(widget(), text);
        m_said[m_newest] = QAccessible::registerAccessibleInterface(said);
        Announce();
        // Said while a dialog still held the keyboard (a save just made), or
        // while the window was not yet active again: a screen reader may pass
        // over a focus it sees in a window not yet active, or cut it short
        // to read the window coming back, so it is said again when the view
        // has the focus back.
        m_unheard = !widget()->hasFocus() || !widget()->isActiveWindow();
    }
    void SayAgainIfUnheard() {
        if (m_unheard && m_said[m_newest]) {
            m_unheard = false;
            Announce();
        }
    }

private:
    void Announce() {
        QAccessibleEvent focused(QAccessible::accessibleInterface(m_said[m_newest]),
                                 QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
    static void Forget(QAccessible::Id& id) {
        if (id) {
            QAccessible::deleteAccessibleInterface(id);
            id = 0;
        }
    }
    QString m_name;
    QString m_description;
    QAccessible::Id m_said[2] = {};
    int m_newest = 0;
    bool m_unheard = false;
};

bool SaidText::isValid() const {
    return !m_view.isNull();
}
QWindow* SaidText::window() const {
    QAccessibleInterface* view = parent();
    return view ? view->window() : nullptr;
}
QAccessibleInterface* SaidText::parent() const {
    return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
}
QRect SaidText::rect() const {
    QAccessibleInterface* view = parent();
    return view ? view->rect() : QRect();
}
QAccessible::State SaidText::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.focused = m_view && m_view->hasFocus();
    s.readOnly = true;
    return s;
}

}  // namespace

QAccessibleInterface* NewViewAccessible(QWidget* view) {
    return new ViewAccessible(view);
}

namespace {

ViewAccessible* AccessibleOf(QWidget* view) {
    return dynamic_cast<ViewAccessible*>(QAccessible::queryAccessibleInterface(view));
}

}  // namespace

void DescribeView(QWidget* view, const QString& name, const QString& description) {
    if (ViewAccessible* iface = AccessibleOf(view)) {
        iface->Describe(name, description);
    }
}

void SayThroughView(QWidget* view, const QString& text) {
    if (ViewAccessible* iface = AccessibleOf(view)) {
        iface->Say(text);
    }
}

void SayAgainIfUnheard(QWidget* view) {
    // A moment after the focus is back: a screen reader reads the window and
    // the view it returns to first, and would cut short anything said
    // before them.
    constexpr int kAfterTheFocusMs = 300;
    QTimer::singleShot(kAfterTheFocusMs, view, [view]() {
        if (ViewAccessible* iface = AccessibleOf(view)) {
            iface->SayAgainIfUnheard();
        }
    });
}
