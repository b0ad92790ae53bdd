// SPDX-License-Identifier: MIT
#include "WriteBehind.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "HelperThread.h"

// Writes a stream's bytes to a descriptor while a helper thread syncs them to the disk. The
// writing side counts the bytes and raises m_wanted as it passes each kEvery mark; the thread
// syncs, records how far it got and sleeps again. One lock guards what the two share, and Settle
// must end the thread before the descriptor is closed.
ssize_t CWriteBehind::Write(void* self, const char* bytes, size_t size) {
    auto& behind = *static_cast<CWriteBehind*>(self);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(behind.m_fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;  // the C library reads the reason in errno
        }
        done += static_cast<size_t>(n);
    }
    const off_t before = behind.m_written;
    behind.m_written += static_cast<off_t>(done);
    // A multiple of kEvery was passed: from 2,000,000 to 2,200,000 bytes the quotient goes from 0
    // to 1.
    if (before / kEvery != behind.m_written / kEvery) {
        const int err = errno;
        behind.SyncFromHere();
        errno = err;
    }
    return static_cast<ssize_t>(done);
}

int CWriteBehind::Close(void* self) {
    auto& behind = *static_cast<CWriteBehind*>(self);
    behind.Settle();
    return close(behind.m_fd);
}

void CWriteBehind::SyncFromHere() {
    const std::lock_guard<std::mutex> held(m_lock);
    if (m_stop) {
        return;
    }
    if (!m_started && !m_threadless) {
        m_started = StartHelperThread(m_thread, Run, this);
        m_threadless = !m_started;
    }
    if (m_started) {
        m_wanted = m_written;
        m_asked.notify_one();
    } else {
        sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
}

void* CWriteBehind::Run(void* self) {
    auto& behind = *static_cast<CWriteBehind*>(self);
    std::unique_lock<std::mutex> held(behind.m_lock);
    for (;;) {
        behind.m_asked.wait(held,
                            [&] { return behind.m_stop || behind.m_wanted > behind.m_synced; });
        if (behind.m_stop) {
            return nullptr;
        }
        // Copied before unlocking, so bytes asked for during the sync leave m_wanted ahead and
        // bring another round.
        const off_t wanted = behind.m_wanted;
        held.unlock();
        const int err = fdatasync(behind.m_fd) == 0 ? 0 : errno;
        held.lock();
        behind.m_error = behind.m_error ? behind.m_error : err;
        behind.m_synced = wanted;
    }
}

int CWriteBehind::Settle() {
    {
        const std::lock_guard<std::mutex> held(m_lock);
        m_stop = true;
        m_asked.notify_one();
    }
    if (m_started) {
        pthread_join(m_thread, nullptr);
        // Cleared so that a second call, from the destructor after Close, joins nothing.
        m_started = false;
    }
    return m_error;
}
