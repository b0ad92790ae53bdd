#include "WindowSystem.h"

#include <QGuiApplication>

// After Qt: the X headers define macros that clash with Qt's names.
#include <X11/XKBlib.h>

namespace {

Display* X11Display() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The indicator's name is looked up once: each lookup is a round trip.
bool Indicator(Display* display, Atom& atom, const char* name, bool& on) {
    if (atom == None) {
        atom = XInternAtom(display, name, True);
    }
    int state = 0;
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr)) {
        return false;
    }
    on = state != 0;
    return true;
}

}  // namespace

bool AfxQueryLockKeys(LockKeys& keys) {
    Display* display = X11Display();
    if (!display) {
        return false;
    }
    static Display* s_display = nullptr;
    static Atom s_caps = None, s_num = None, s_scroll = None;
    if (s_display != display) {
        s_display = display;
        s_caps = s_num = s_scroll = None;
    }
    return Indicator(display, s_caps, "Caps Lock", keys.caps) &&
           Indicator(display, s_num, "Num Lock", keys.num) &&
           Indicator(display, s_scroll, "Scroll Lock", keys.scroll);
}

void AfxFlushWindowSystem() {
    if (Display* display = X11Display()) {
        XFlush(display);
    }
}
