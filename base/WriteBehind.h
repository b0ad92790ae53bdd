// SPDX-License-Identifier: MIT
// What a file's stream writes, put on the disk as it goes: every few
// megabytes a thread of its own syncs the file's data, so the disk takes a
// large picture while the rest of it is still being made, and the sync
// before the file is named waits for its tail alone.
#pragma once

#include <pthread.h>
#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>

class CWriteBehind {
public:
    // Syncs every this many bytes written.
    static constexpr off_t kEvery = off_t{2} << 20;

    explicit CWriteBehind(int fd) : m_fd(fd) {}
    ~CWriteBehind() { Settle(); }
    CWriteBehind(const CWriteBehind&) = delete;
    CWriteBehind& operator=(const CWriteBehind&) = delete;

    // The stream's calls, with this as their cookie: all the bytes written,
    // or as many as the system took (errno says why not); and the file
    // closed, once its syncs are done.
    static ssize_t Write(void* self, const char* bytes, size_t size);
    static int Close(void* self);

    // Waits for the sync under way and starts no more: 0, or the error the
    // first failed sync met. A failed sync's error is told once, to the first
    // to ask the file: the caller's own sync would not hear it again.
    int Settle();

private:
    static void* Run(void* self);
    void SyncFromHere();

    int m_fd;
    off_t m_written = 0;  // through the stream
    std::mutex m_lock;
    std::condition_variable m_asked;
    off_t m_wanted = 0;  // bytes the thread is asked to have on the disk
    off_t m_synced = 0;  // and has
    int m_error = 0;
    bool m_stop = false;
    bool m_started = false;
    bool m_threadless = false;  // no thread could be had: the disk is only set to work
    pthread_t m_thread{};
};
