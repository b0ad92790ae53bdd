// SPDX-License-Identifier: MIT
#include "AtomicFileGroup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool CAtomicFile::DropStream() {
    if (!m_stream) {
        return true;
    }
    // Flushed already; the descriptor outlives the stream.
    const int fd = dup(m_fd);
    const int err = errno;
    std::fclose(m_stream);
    m_stream = nullptr;
    m_buffer.reset();
    m_behind.reset();
    m_fd = fd;
    if (m_fd < 0) {
        Abort();
        errno = err;
        return false;
    }
    return true;
}

bool CAtomicFile::TakeFrom(CAtomicFile& other) {
    Abort();
    if (!other.DropStream()) {
        return false;
    }
    m_fd = other.m_fd;
    other.m_fd = -1;
    m_dirFd = other.m_dirFd;
    other.m_dirFd = -1;
    m_folder = std::move(other.m_folder);
    m_name = std::move(other.m_name);
    m_temp = std::move(other.m_temp);
    other.m_temp.clear();
    m_slot = other.m_slot;
    other.m_slot = -1;
    return true;
}

CAtomicFileGroup::~CAtomicFileGroup() {
    for (int i = 0; i < m_count; i++) {
        m_files[i].Abort();
    }
}

BOOL CAtomicFileGroup::Finish(CAtomicFile& file, CString& error) {
    if (!file.Flush(error)) {
        return FALSE;
    }
    // The disk starts on the bytes now, while the next pictures are drawn:
    // the group's one sync then has little left to wait for.
    sync_file_range(file.m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    // The stream closed before the group is locked: only names move inside.
    const bool dropped = file.DropStream();
    const int why = errno;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        if (!dropped) {
            // No descriptor to spare: the file is lost, as a failed write
            // would be, and the group says so when it names the others.
            m_lost = why;
            return TRUE;
        }
        const int count = m_count.load(std::memory_order_relaxed);
        if (count < kMost) {
            m_files[count].TakeFrom(file);  // streamless: it cannot fail
            m_count.store(count + 1, std::memory_order_relaxed);
            return TRUE;
        }
    }
    return file.Commit(error);
}

int CAtomicFileGroup::Count() const {
    return m_count.load(std::memory_order_relaxed);
}

// One sync of each file system holds every waiting file's bytes: 0, or why
// not.
int CAtomicFileGroup::SyncFileSystems(const CAtomicFile* files, int count) {
    dev_t synced[kMost];
    int devices = 0;
    for (int i = 0; i < count; i++) {
        struct stat st;
        if (fstat(files[i].m_fd, &st) != 0) {
            return errno;
        }
        bool seen = false;
        for (int d = 0; d < devices; d++) {
            seen = seen || synced[d] == st.st_dev;
        }
        if (!seen) {
            if (syncfs(files[i].m_fd) != 0) {
                return errno;
            }
            synced[devices++] = st.st_dev;
        }
    }
    return 0;
}

// Each folder's new names on the disk, once.
void CAtomicFileGroup::SyncFolders(const CAtomicFile* files, int count) {
    for (int i = 0; i < count; i++) {
        const CAtomicFile& file = files[i];
        if (file.m_dirFd >= 0) {
            bool done = false;
            for (int j = 0; j < i; j++) {
                done = done || (files[j].m_dirFd >= 0 && files[j].m_folder == file.m_folder);
            }
            if (!done) {
                fsync(file.m_dirFd);
            }
        }
    }
}

int CAtomicFileGroup::NameAll(CString& error) {
    // The waiting files are taken out at once and named after: files
    // finished meanwhile join the group without waiting for the disk.
    const std::lock_guard<std::mutex> naming(m_namingLock);
    int count = 0;
    int err = 0;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        count = m_count.load(std::memory_order_relaxed);
        for (int i = 0; i < count; i++) {
            m_naming[i].TakeFrom(m_files[i]);  // streamless: only its names move
        }
        m_count.store(0, std::memory_order_relaxed);
        err = m_lost;
        m_lost = 0;
    }
    if (!err) {
        err = SyncFileSystems(m_naming, count);
    }
    int named = 0;
    for (int i = 0; i < count; i++) {
        CAtomicFile& file = m_naming[i];
        if (!err && file.PutInPlace(error)) {
            named++;
        } else if (!err) {
            error = (file.m_folder == "." ? "" : file.m_folder + "/") + file.m_name + ": " + error;
            err = -1;
        }
    }
    SyncFolders(m_naming, count);
    for (int i = 0; i < count; i++) {
        m_naming[i].Abort();
    }
    if (err) {
        if (err > 0) {
            error = std::strerror(err);
        }
        return -1;
    }
    return named;
}
