// SPDX-License-Identifier: MIT
#include "WindowSystem.h"

#include <QGuiApplication>

// After Qt: the X headers define macros that clash with Qt's names.
#include <X11/XKBlib.h>

namespace {

Display* X11Display() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Where each lock key's light sits in the keyboard's indicator state, looked
// up once per display: every lookup is a round trip to the X server.
struct IndicatorBits {
    Display* display = nullptr;
    int caps = -1, num = -1, scroll = -1;
};

int IndicatorIndex(Display* display, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    int index = -1;
    if (atom == None || !XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr)) {
        return -1;
    }
    return index;
}

}  // namespace

bool AfxQueryLockKeys(LockKeys& keys) {
    Display* display = X11Display();
    if (!display) {
        return false;
    }
    static IndicatorBits s_bits;
    if (s_bits.display != display) {
        s_bits = {display, IndicatorIndex(display, "Caps Lock"),
                  IndicatorIndex(display, "Num Lock"), IndicatorIndex(display, "Scroll Lock")};
    }
    if (s_bits.caps < 0 || s_bits.num < 0 || s_bits.scroll < 0) {
        return false;
    }
    unsigned state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) {
        return false;
    }
    keys.caps = (state >> s_bits.caps) & 1;
    keys.num = (state >> s_bits.num) & 1;
    keys.scroll = (state >> s_bits.scroll) & 1;
    return true;
}

void AfxFlushWindowSystem() {
    if (Display* display = X11Display()) {
        XFlush(display);
    }
}
