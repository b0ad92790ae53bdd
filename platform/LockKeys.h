// The state of the Caps Lock, Num Lock and Scroll Lock keys, where the
// windowing system tells it.
#pragma once

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// False when this windowing system does not report the keys.
bool AfxQueryLockKeys(LockKeys& keys);
