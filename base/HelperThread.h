// SPDX-License-Identifier: MIT
// The program's one way of starting a thread: for a helper that makes a
// picture or writes its file, or a batch's worker. It takes no interrupts
// (they stay with the thread that handles them), and a helper needs only a
// few kilobytes of stack, so a small one leaves a limited address space to
// the pictures.
#pragma once

#include <pthread.h>

#include <csignal>
#include <cstddef>

constexpr size_t kHelperStack = 512 << 10;
// A batch's worker draws whole mazes: the stack a thread usually gets.
constexpr size_t kWorkerStack = 8 << 20;

// False where no thread can be had: the caller then does the work itself,
// or with fewer threads.
inline bool StartHelperThread(pthread_t& thread, void* (*run)(void*), void* arg,
                              size_t stackBytes = kHelperStack) {
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    const bool started = pthread_create(&thread, &attributes, run, arg) == 0;
    pthread_attr_destroy(&attributes);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return started;
}

// The same for any callable, which must outlive the thread.
template <class Work>
bool StartThreadFor(pthread_t& thread, Work& work, size_t stackBytes) {
    const auto run = [](void* self) -> void* {
        (*static_cast<Work*>(self))();
        return nullptr;
    };
    return StartHelperThread(thread, run, &work, stackBytes);
}
