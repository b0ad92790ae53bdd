/*
 * Reads the three lock indicators by name from the X server; under another windowing system, or
 * with no Qt application, there is no display and the query fails.
 */
#include "LockKeys.h"

#include <QGuiApplication>

// After Qt: the X headers define macros that clash with Qt's names.
#include <X11/XKBlib.h>

namespace {

bool Indicator(Display* display, const char* name, bool& on) {
    // True asks for an existing atom only, so an unknown name gives None.
    const Atom atom = XInternAtom(display, name, True);
    int state = 0;
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr)) {
        return false;
    }
    on = state != 0;
    return true;
}

}  // namespace

bool AfxQueryLockKeys(LockKeys& keys) {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return false;
    }
    // Stops at the first failure, so earlier fields may already be set.
    return Indicator(display, "Caps Lock", keys.caps) && Indicator(display, "Num Lock", keys.num) &&
           Indicator(display, "Scroll Lock", keys.scroll);
}
