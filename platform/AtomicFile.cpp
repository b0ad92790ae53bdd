#include "AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

// The named temporaries being written or waiting for their names, for a
// signal handler to remove.
constexpr int kSlots = CAtomicFile::kMaxHeld + CAtomicFile::kMostWriters + 8;
char g_tempPaths[kSlots][PATH_MAX];
volatile std::sig_atomic_t g_tempUsed[kSlots];

// Several files may be written at once, one a thread: the list of
// temporaries and the files waiting for their names are shared. A signal
// handler only reads the list.
std::recursive_mutex& SharedLock() {
    static std::recursive_mutex s_lock;
    return s_lock;
}

int RegisterTemporary(const CString& path) {
    if (path.size() >= PATH_MAX) {
        return -1;
    }
    const std::lock_guard<std::recursive_mutex> lock(SharedLock());
    for (int i = 0; i < kSlots; i++) {
        if (!g_tempUsed[i]) {
            std::memcpy(g_tempPaths[i], path.c_str(), path.size() + 1);
            g_tempUsed[i] = 1;
            return i;
        }
    }
    return -1;
}

void ForgetTemporary(int& slot) {
    const std::lock_guard<std::recursive_mutex> lock(SharedLock());
    if (slot >= 0) {
        g_tempUsed[slot] = 0;
        slot = -1;
    }
}

// A short hidden name: whatever the target's length, it fits the folder.
CString TemporaryName() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[10];
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        unsigned long v = static_cast<unsigned long>(std::time(nullptr)) ^ (getpid() << 16) ^
                          static_cast<unsigned long>(std::clock());
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(v);
            v = v * 6364136223846793005ul + 1442695040888963407ul;
        }
    }
    CString name = ".quenmar-";
    for (unsigned char b : bytes) {
        name += kLetters[b % (sizeof kLetters - 1)];
    }
    return name;
}

// Finished files waiting for their names while a batch holds them.
bool g_holding = false;
CAtomicFile g_held[CAtomicFile::kMaxHeld];
int g_heldCount = 0;
int g_lostHeld = 0;  // why a finished file could not wait, if one could not

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

CAtomicFile::~CAtomicFile() {
    Abort();
}

BOOL CAtomicFile::Fail(CString& error, const char* what, int err) {
    error = what ? CString(what) : CString(std::strerror(err ? err : EIO));
    Abort();
    return FALSE;
}

BOOL CAtomicFile::Open(const char* lpszPathName, CString& error) {
    Abort();
    CString target = lpszPathName ? lpszPathName : "";
    struct stat st;
    if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Through the link to the file it names; the link stays a link.
        char* real = realpath(target.c_str(), nullptr);
        if (!real) {
            return Fail(error, "It is a link to a file that does not exist", 0);
        }
        target = real;
        std::free(real);
    }
    bool exists = false;
    mode_t mode = 0;
    if (stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            return Fail(error, "It is not a regular file", 0);
        }
        // Refused when the user may not write it, whatever the folder allows.
        const int probe = open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) {
            return Fail(error, nullptr, errno);
        }
        close(probe);
        exists = true;
        mode = st.st_mode & 0777;
    } else if (errno == ENOENT) {
        mode = NewFileMode();
    } else {
        return Fail(error, nullptr, errno);
    }

    const size_t slash = target.find_last_of('/');
    m_folder = slash == CString::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    m_name = slash == CString::npos ? target : target.substr(slash + 1);
    if (m_name.empty()) {
        return Fail(error, nullptr, EISDIR);
    }
    m_dirFd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dirFd < 0) {
        return Fail(error, nullptr, errno);
    }
    m_fd = openat(m_dirFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No unnamed files here: a hidden name, removed on any way out.
        for (int attempt = 0; attempt < 100 && m_fd < 0; attempt++) {
            m_temp = TemporaryName();
            m_slot = RegisterTemporary(m_folder + "/" + m_temp);
            m_fd = openat(m_dirFd, m_temp.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
            if (m_fd < 0) {
                const int err = errno;
                ForgetTemporary(m_slot);
                m_temp.clear();
                if (err != EEXIST) {
                    errno = err;
                    break;
                }
            }
        }
    }
    if (m_fd < 0) {
        return Fail(error, nullptr, errno);
    }
    if (exists) {
        // Root keeps the owner; others keep the group where they can. A new
        // group never gets the old group's rights.
        if (fchown(m_fd, st.st_uid, st.st_gid) != 0 && fchown(m_fd, -1, st.st_gid) != 0) {
            mode &= ~static_cast<mode_t>(S_IRWXG);
        }
    }
    if (fchmod(m_fd, mode) != 0) {
        return Fail(error, nullptr, errno);
    }
    return TRUE;
}

std::FILE* CAtomicFile::Stream() {
    if (!m_stream && m_fd >= 0) {
        m_stream = fdopen(m_fd, "wb");
        if (m_stream) {
            // Pictures run to megabytes: few large writes, not hundreds.
            setvbuf(m_stream, nullptr, _IOFBF, 1 << 16);
        }
        errno = 0;
    }
    return m_stream;
}

CString CAtomicFile::TemporaryPath() const {
    if (!m_temp.empty()) {
        return m_folder + "/" + m_temp;
    }
    return "/proc/self/fd/" + std::to_string(m_fd);
}

BOOL CAtomicFile::LinkTemporary(CString& error) {
    const CString proc = "/proc/self/fd/" + std::to_string(m_fd);
    for (int attempt = 0; attempt < 100; attempt++) {
        m_temp = TemporaryName();
        m_slot = RegisterTemporary(m_folder + "/" + m_temp);
        int rc = linkat(AT_FDCWD, proc.c_str(), m_dirFd, m_temp.c_str(), AT_SYMLINK_FOLLOW);
        if (rc != 0 && errno == ENOENT) {
            rc = linkat(m_fd, "", m_dirFd, m_temp.c_str(), AT_EMPTY_PATH);  // no /proc
        }
        if (rc == 0) {
            return TRUE;
        }
        const int err = errno;
        ForgetTemporary(m_slot);
        m_temp.clear();
        if (err != EEXIST) {
            return Fail(error, nullptr, err);
        }
    }
    return Fail(error, nullptr, EEXIST);
}

bool CAtomicFile::EndsWith(const char* tail) const {
    const size_t n = std::strlen(tail);
    char buffer[16];
    const off_t size = m_fd >= 0 ? lseek(m_fd, 0, SEEK_END) : -1;
    if (size < static_cast<off_t>(n) || n > sizeof buffer ||
        pread(m_fd, buffer, n, size - static_cast<off_t>(n)) != static_cast<ssize_t>(n)) {
        return false;
    }
    return std::memcmp(buffer, tail, n) == 0;
}

CString CAtomicFile::WhyCutShort() const {
    const off_t size = m_fd >= 0 ? lseek(m_fd, 0, SEEK_END) : -1;
    if (size >= 0 && pwrite(m_fd, "", 1, size) != 1) {
        return std::strerror(errno);
    }
    if (size >= 0 && ftruncate(m_fd, size) != 0) {
        return std::strerror(errno);
    }
    return "The file could not be written whole";
}

BOOL CAtomicFile::Commit(CString& error) {
    if (m_fd < 0) {
        return Fail(error, "The file was not opened", 0);
    }
    if (m_stream) {
        const bool bad = std::ferror(m_stream);
        const int lastErr = errno;
        if (bad || std::fflush(m_stream) != 0) {
            return Fail(error, nullptr, bad ? lastErr : errno);
        }
    }
    {
        const std::lock_guard<std::recursive_mutex> lock(SharedLock());
        if (g_holding && g_heldCount < kMaxHeld) {
            g_held[g_heldCount++].TakeFrom(*this);
            return TRUE;
        }
    }
    if (fsync(m_fd) != 0) {
        return Fail(error, nullptr, errno);
    }
    if (!PutInPlace(error)) {
        return FALSE;
    }
    // The new name on the disk too; a file system that cannot say so still
    // has the whole file in place.
    fsync(m_dirFd);
    Abort();
    return TRUE;
}

BOOL CAtomicFile::PutInPlace(CString& error) {
    if (m_temp.empty() && !LinkTemporary(error)) {
        return FALSE;
    }
    if (renameat(m_dirFd, m_temp.c_str(), m_dirFd, m_name.c_str()) != 0) {
        return Fail(error, nullptr, errno);
    }
    ForgetTemporary(m_slot);
    m_temp.clear();
    return TRUE;
}

void CAtomicFile::TakeFrom(CAtomicFile& other) {
    Abort();
    if (other.m_stream) {
        // Flushed already; the descriptor outlives the stream.
        m_fd = dup(other.m_fd);
        std::fclose(other.m_stream);
        other.m_stream = nullptr;
        other.m_fd = -1;
        if (m_fd < 0) {
            // No descriptor to spare: the file is lost, as a failed write
            // would be, and the batch says so when it names the others.
            g_lostHeld = errno;
            other.Abort();
            return;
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
}

void CAtomicFile::HoldNames(bool hold) {
    const std::lock_guard<std::recursive_mutex> lock(SharedLock());
    g_holding = hold;
}

int CAtomicFile::HeldCount() {
    const std::lock_guard<std::recursive_mutex> lock(SharedLock());
    return g_heldCount;
}

int CAtomicFile::NameHeld(CString& error) {
    const std::lock_guard<std::recursive_mutex> lock(SharedLock());
    const int count = g_heldCount;
    g_heldCount = 0;
    int err = g_lostHeld;
    g_lostHeld = 0;
    // One sync of each file system holds every waiting file's bytes.
    dev_t synced[kMaxHeld];
    int devices = 0;
    for (int i = 0; i < count && !err; i++) {
        struct stat st;
        if (fstat(g_held[i].m_fd, &st) != 0) {
            err = errno;
            break;
        }
        bool seen = false;
        for (int d = 0; d < devices; d++) {
            seen = seen || synced[d] == st.st_dev;
        }
        if (!seen) {
            if (syncfs(g_held[i].m_fd) != 0) {
                err = errno;
                break;
            }
            synced[devices++] = st.st_dev;
        }
    }
    int named = 0;
    for (int i = 0; i < count; i++) {
        CAtomicFile& file = g_held[i];
        if (!err && file.PutInPlace(error)) {
            named++;
        } else if (!err) {
            error = (file.m_folder == "." ? "" : file.m_folder + "/") + file.m_name + ": " + error;
            err = -1;
        }
    }
    // Each folder's new names on the disk, once.
    for (int i = 0; i < count; i++) {
        CAtomicFile& file = g_held[i];
        if (file.m_dirFd >= 0) {
            bool done = false;
            for (int j = 0; j < i; j++) {
                done = done || (g_held[j].m_dirFd >= 0 && g_held[j].m_folder == file.m_folder);
            }
            if (!done) {
                fsync(file.m_dirFd);
            }
        }
    }
    for (int i = 0; i < count; i++) {
        g_held[i].Abort();
    }
    if (err) {
        if (err > 0) {
            error = std::strerror(err);
        }
        return -1;
    }
    return named;
}

void CAtomicFile::Abort() {
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
        m_fd = -1;
    } else if (m_fd >= 0) {
        close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty() && m_dirFd >= 0) {
        unlinkat(m_dirFd, m_temp.c_str(), 0);
    }
    m_temp.clear();
    ForgetTemporary(m_slot);
    if (m_dirFd >= 0) {
        close(m_dirFd);
        m_dirFd = -1;
    }
}

void CAtomicFile::RemoveTemporaries() {
    for (int i = 0; i < kSlots; i++) {
        if (g_tempUsed[i]) {
            unlink(g_tempPaths[i]);
        }
    }
}
