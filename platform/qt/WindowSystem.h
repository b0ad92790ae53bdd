// SPDX-License-Identifier: MIT
// What the program asks of the X window system directly, where Qt has no
// call for it: the lock keys' state, and sending pending requests at once.
#pragma once

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// False when this windowing system does not report the keys.
bool AfxQueryLockKeys(LockKeys& keys);

// Sends the requests made so far (a cursor change, say) to the display now,
// for a command that keeps the event loop waiting.
void AfxFlushWindowSystem();
