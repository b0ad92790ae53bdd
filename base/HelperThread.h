// A thread that helps make a picture or write its file: it takes no
// interrupts (they stay with the thread that handles them) and needs only a
// few kilobytes of stack, so a small one leaves a limited address space to
// the pictures.
#pragma once

#include <pthread.h>

#include <csignal>

// False where no thread can be had: the caller then does the work itself.
inline bool StartHelperThread(pthread_t& thread, void* (*run)(void*), void* arg) {
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    pthread_attr_t small;
    pthread_attr_init(&small);
    pthread_attr_setstacksize(&small, 512 << 10);
    const bool started = pthread_create(&thread, &small, run, arg) == 0;
    pthread_attr_destroy(&small);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return started;
}
