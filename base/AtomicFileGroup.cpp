#include "AtomicFileGroup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool CAtomicFile::TakeFrom(CAtomicFile& other) {
    Abort();
    if (other.m_stream) {
        // Flushed already; the descriptor outlives the stream.
        m_fd = dup(other.m_fd);
        std::fclose(other.m_stream);
        other.m_stream = nullptr;
        other.m_buffer.reset();
        other.m_behind.reset();
        other.m_fd = -1;
        if (m_fd < 0) {
            other.Abort();
            return false;
        }
    } else {
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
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
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        if (m_count < kMost) {
            if (!m_files[m_count].TakeFrom(file)) {
                // No descriptor to spare: the file is lost, as a failed
                // write would be, and the group says so when it names the
                // others.
                m_lost = errno;
                return TRUE;
            }
            m_count++;
            return TRUE;
        }
    }
    return file.Commit(error);
}

int CAtomicFileGroup::Count() const {
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_count;
}

// One sync of each file system holds every waiting file's bytes: 0, or why
// not.
int CAtomicFileGroup::SyncFileSystems(int count) {
    dev_t synced[kMost];
    int devices = 0;
    for (int i = 0; i < count; i++) {
        struct stat st;
        if (fstat(m_files[i].m_fd, &st) != 0) {
            return errno;
        }
        bool seen = false;
        for (int d = 0; d < devices; d++) {
            seen = seen || synced[d] == st.st_dev;
        }
        if (!seen) {
            if (syncfs(m_files[i].m_fd) != 0) {
                return errno;
            }
            synced[devices++] = st.st_dev;
        }
    }
    return 0;
}

// Each folder's new names on the disk, once.
void CAtomicFileGroup::SyncFolders(int count) {
    for (int i = 0; i < count; i++) {
        const CAtomicFile& file = m_files[i];
        if (file.m_dirFd >= 0) {
            bool done = false;
            for (int j = 0; j < i; j++) {
                done = done || (m_files[j].m_dirFd >= 0 && m_files[j].m_folder == file.m_folder);
            }
            if (!done) {
                fsync(file.m_dirFd);
            }
        }
    }
}

int CAtomicFileGroup::NameAll(CString& error) {
    const std::lock_guard<std::mutex> lock(m_lock);
    const int count = m_count;
    m_count = 0;
    int err = m_lost;
    m_lost = 0;
    if (!err) {
        err = SyncFileSystems(count);
    }
    int named = 0;
    for (int i = 0; i < count; i++) {
        CAtomicFile& file = m_files[i];
        if (!err && file.PutInPlace(error)) {
            named++;
        } else if (!err) {
            error = (file.m_folder == "." ? "" : file.m_folder + "/") + file.m_name + ": " + error;
            err = -1;
        }
    }
    SyncFolders(count);
    for (int i = 0; i < count; i++) {
        m_files[i].Abort();
    }
    if (err) {
        if (err > 0) {
            error = std::strerror(err);
        }
        return -1;
    }
    return named;
}
