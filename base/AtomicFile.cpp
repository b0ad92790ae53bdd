// SPDX-License-Identifier: MIT
#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <vector>

#include "AtomicFileGroup.h"
#include "Translate.h"
#include "WriteBehind.h"

namespace {

// The named temporaries being written or waiting for their names, for a
// signal handler to remove. A slot is claimed before its file is made and
// marked made after: a handler waits for files being made to be made.
enum SlotState : int { kFree, kMaking, kMade };
// A group holds its waiting files and those it is naming.
constexpr int kSlots = 2 * CAtomicFileGroup::kMost + CAtomicFile::kMostWriters + 8;
char g_tempPaths[kSlots][PATH_MAX];
std::atomic<int> g_tempState[kSlots];
std::atomic<bool> g_ending{false};  // a signal is ending the program
static_assert(std::atomic<int>::is_always_lock_free);

// Several files may be written at once, one a thread: the list of
// temporaries and the files waiting for their names are shared. A signal
// handler only reads the list.
std::recursive_mutex& SharedLock() {
    static std::recursive_mutex s_lock;
    return s_lock;
}

constexpr int kEnding = -2;

// A slot for a temporary about to be made, -1 when there is none to spare,
// or kEnding when a signal is ending the program: no temporary may be made
// then, as nothing would remove it. The slot is claimed before the handler's
// flag is read, and the handler sets the flag before it reads the slots, so
// one of the two always sees the other.
int RegisterTemporary(const CString& path) {
    if (path.size() >= PATH_MAX) {
        return -1;
    }
    const std::lock_guard<std::recursive_mutex> lock(SharedLock());
    for (int i = 0; i < kSlots; i++) {
        if (g_tempState[i] == kFree) {
            std::memcpy(g_tempPaths[i], path.c_str(), path.size() + 1);
            g_tempState[i] = kMaking;
            if (g_ending) {
                g_tempState[i] = kFree;
                return kEnding;
            }
            return i;
        }
    }
    return g_ending ? kEnding : -1;
}

// The temporary of a slot exists now. Where a signal is already ending the
// program, it goes at once: the handler may have passed it by.
void TemporaryMade(int slot, int dirFd, const CString& name) {
    if (slot >= 0) {
        g_tempState[slot] = kMade;
    }
    if (g_ending) {
        unlinkat(dirFd, name.c_str(), 0);
    }
}

void ForgetTemporary(int& slot) {
    const std::lock_guard<std::recursive_mutex> lock(SharedLock());
    if (slot >= 0) {
        g_tempState[slot] = kFree;
    }
    slot = -1;
}

constexpr char kTemporaryPrefix[] = ".quenmar-";
constexpr size_t kTemporaryLetters = 10;

// A short hidden name: whatever the target's length, it fits the folder.
CString TemporaryName() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kTemporaryLetters];
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        unsigned long v = static_cast<unsigned long>(std::time(nullptr)) ^ (getpid() << 16) ^
                          static_cast<unsigned long>(std::clock());
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(v);
            v = v * 6364136223846793005ul + 1442695040888963407ul;
        }
    }
    CString name = kTemporaryPrefix;
    for (unsigned char b : bytes) {
        name += kLetters[b % (sizeof kLetters - 1)];
    }
    return name;
}

bool IsTemporaryName(const char* name) {
    return std::strncmp(name, kTemporaryPrefix, sizeof kTemporaryPrefix - 1) == 0 &&
           std::strlen(name) == sizeof kTemporaryPrefix - 1 + kTemporaryLetters;
}

// Whether the file is locked by us and still has this name in the folder.
bool LockedUnderItsName(int fd, int dirFd, const CString& name) {
    struct stat mine, named;
    return flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &mine) == 0 &&
           fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

// Hidden temporaries that a killed run left in a folder: every run holds a
// lock on the files it writes, so one nobody holds has nobody to finish it.
// Each folder is looked through once a run.
void RemoveLeftovers(int dirFd) {
    struct stat folder;
    if (fstat(dirFd, &folder) != 0) {
        return;
    }
    // The last folders looked through, the oldest replaced first.
    constexpr int kRemembered = 16;
    static std::mutex s_lock;
    static struct {
        dev_t dev;
        ino_t ino;
    } s_seen[kRemembered];
    static int s_seenCount = 0;
    {
        const std::lock_guard<std::mutex> lock(s_lock);
        for (int i = 0; i < std::min(s_seenCount, kRemembered); i++) {
            if (s_seen[i].dev == folder.st_dev && s_seen[i].ino == folder.st_ino) {
                return;
            }
        }
        s_seen[s_seenCount++ % kRemembered] = {folder.st_dev, folder.st_ino};
    }
    const int listFd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listFd >= 0 ? fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0) {
            close(listFd);
        }
        return;
    }
    while (const dirent* e = readdir(dir)) {
        if (!IsTemporaryName(e->d_name)) {
            continue;
        }
        const int fd =
            openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st;
        if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            LockedUnderItsName(fd, dirFd, e->d_name)) {
            unlinkat(dirFd, e->d_name, 0);
        }
        if (fd >= 0) {
            close(fd);
        }
    }
    closedir(dir);
}

// The process's file creation mask. The kernel tells it in /proc; only
// without /proc is it read the one other way, by setting it and setting it
// back, which is safe only before any other thread creates files.
mode_t ReadUmask() {
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status)) {
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        }
        std::fclose(status);
        if (found) {
            return static_cast<mode_t>(mask & 0777);
        }
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Whether an extended attribute is one a replaced file keeps: its access
// list (a permission like its mode) and the user's own attributes. The
// system's other attributes (security labels, trusted ones) are the system's
// to set.
bool KeptAttribute(const char* name, bool groupKept) {
    if (std::strcmp(name, "system.posix_acl_access") == 0) {
        return groupKept;  // its group entry would give the old group's rights to a new group
    }
    return std::strncmp(name, "user.", 5) == 0;
}

// Gives the new file the kept attributes of the file it replaces; 0, or why
// not. A file system without them has none to keep.
int CopyAttributes(const char* from, int to, bool groupKept) {
    const ssize_t size = listxattr(from, nullptr, 0);
    if (size <= 0) {
        return size < 0 && errno != ENOTSUP && errno != ENODATA ? errno : 0;
    }
    std::vector<char> names(static_cast<size_t>(size) + 1);
    const ssize_t listed = listxattr(from, names.data(), names.size() - 1);
    if (listed < 0) {
        return errno == ENOTSUP ? 0 : errno;
    }
    std::vector<char> value;
    for (const char* name = names.data(); name < names.data() + listed;
         name += std::strlen(name) + 1) {
        if (!KeptAttribute(name, groupKept)) {
            continue;
        }
        const ssize_t length = getxattr(from, name, nullptr, 0);
        if (length < 0) {
            if (errno == ENODATA) {
                continue;  // removed meanwhile
            }
            return errno;
        }
        value.resize(static_cast<size_t>(length) + 1);
        const ssize_t got = getxattr(from, name, value.data(), value.size() - 1);
        if (got < 0) {
            return errno;
        }
        if (fsetxattr(to, name, value.data(), static_cast<size_t>(got), 0) != 0 &&
            errno != ENOTSUP) {
            return errno;
        }
    }
    return 0;
}

}  // namespace

mode_t CAtomicFile::NewFileMode() {
    // Read once: the mask is the process's, and never changed by the program.
    static const mode_t s_mode = 0666 & ~ReadUmask();
    return s_mode;
}

CAtomicFile::~CAtomicFile() {
    Abort();
}

BOOL CAtomicFile::Fail(CString& error, const char* what, int err) {
    error = what ? CString(what) : CString(std::strerror(err ? err : EIO));
    Abort();
    return FALSE;
}

BOOL CAtomicFile::CheckTarget(const char* lpszPathName, CString& target, CString& error) {
    target = lpszPathName ? lpszPathName : "";
    struct stat st;
    if (lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Through the link to the file it names; the link stays a link.
        char* real = realpath(target.c_str(), nullptr);
        if (!real) {
            error = AfxTr(errno == ELOOP
                              ? N_("It is a link in a loop of links that never reaches a file")
                              : N_("It is a link to a file that does not exist"));
            return FALSE;
        }
        target = real;
        std::free(real);
    }
    if (stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = AfxTr(N_("It is not a regular file"));
        return FALSE;
    }
    return TRUE;
}

// No unnamed files here: a hidden name, removed on any way out. Sets m_fd,
// or leaves it -1 with errno set.
void CAtomicFile::OpenHidden() {
    for (int attempt = 0; attempt < 100 && m_fd < 0; attempt++) {
        m_temp = TemporaryName();
        m_slot = RegisterTemporary(m_folder + "/" + m_temp);
        if (m_slot == kEnding) {
            m_temp.clear();
            errno = EINTR;
            break;
        }
        m_fd = openat(m_dirFd, m_temp.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
        int err = errno;
        if (m_fd >= 0) {
            TemporaryMade(m_slot, m_dirFd, m_temp);
            if (LockedUnderItsName(m_fd, m_dirFd, m_temp)) {
                break;
            }
            close(m_fd);  // another run took it for a leftover: a new name
            m_fd = -1;
            err = EEXIST;
        }
        ForgetTemporary(m_slot);
        m_temp.clear();
        if (err != EEXIST) {
            errno = err;
            break;
        }
        errno = EEXIST;
    }
}

BOOL CAtomicFile::Open(const char* lpszPathName, CString& error) {
    Abort();
    CString target;
    if (!CheckTarget(lpszPathName, target, error)) {
        return FALSE;
    }
    struct stat st;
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
    RemoveLeftovers(m_dirFd);
    m_fd = openat(m_dirFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_fd >= 0) {
        flock(m_fd, LOCK_EX | LOCK_NB);  // a file still being written, for every other run
    } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        OpenHidden();
    }
    if (m_fd < 0) {
        return Fail(error, nullptr, errno);
    }
    bool groupKept = true;
    if (exists) {
        // Root keeps the owner; others keep the group where they can. A new
        // group never gets the old group's rights.
        if (fchown(m_fd, st.st_uid, st.st_gid) != 0 && fchown(m_fd, -1, st.st_gid) != 0) {
            mode &= ~static_cast<mode_t>(S_IRWXG);
            groupKept = false;
        }
    }
    if (fchmod(m_fd, mode) != 0) {
        return Fail(error, nullptr, errno);
    }
    if (exists) {
        if (const int err = CopyAttributes(target.c_str(), m_fd, groupKept)) {
            return Fail(error, nullptr, err);
        }
    }
    return TRUE;
}

std::FILE* CAtomicFile::Stream() {
    if (!m_stream && m_fd >= 0) {
        m_behind.reset(new (std::nothrow) CWriteBehind(m_fd));
        const cookie_io_functions_t io = {nullptr, CWriteBehind::Write, nullptr,
                                          CWriteBehind::Close};
        m_stream = m_behind ? fopencookie(m_behind.get(), "wb", io) : nullptr;
        if (!m_stream) {
            m_behind.reset();
        } else {
            // Pictures run to megabytes: few large writes, not hundreds. The
            // buffer is given, as the C library takes no size without one.
            m_buffer.reset(new (std::nothrow) char[kStreamBuffer]);
            if (m_buffer) {
                setvbuf(m_stream, m_buffer.get(), _IOFBF, kStreamBuffer);
            }
        }
        errno = 0;
    }
    return m_stream;
}

std::FILE* CAtomicFile::OpenStream(const char* lpszPathName, CString& error) {
    if (!Open(lpszPathName, error)) {
        return nullptr;
    }
    std::FILE* stream = Stream();
    if (!stream) {
        error = AfxTr(N_("The file could not be written"));
    }
    return stream;
}

CString CAtomicFile::TemporaryPath() const {
    if (!m_temp.empty()) {
        return m_folder + "/" + m_temp;
    }
    return "/proc/self/fd/" + std::to_string(m_fd);
}

int CAtomicFile::LinkAs(const CString& name) const {
    const CString proc = "/proc/self/fd/" + std::to_string(m_fd);
    int rc = linkat(AT_FDCWD, proc.c_str(), m_dirFd, name.c_str(), AT_SYMLINK_FOLLOW);
    if (rc != 0 && errno == ENOENT) {
        rc = linkat(m_fd, "", m_dirFd, name.c_str(), AT_EMPTY_PATH);  // no /proc
    }
    return rc;
}

BOOL CAtomicFile::LinkTemporary(CString& error) {
    for (int attempt = 0; attempt < 100; attempt++) {
        m_temp = TemporaryName();
        m_slot = RegisterTemporary(m_folder + "/" + m_temp);
        if (m_slot == kEnding) {
            m_temp.clear();
            return Fail(error, nullptr, EINTR);
        }
        const int rc = LinkAs(m_temp);
        if (rc == 0) {
            TemporaryMade(m_slot, m_dirFd, m_temp);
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

BOOL CAtomicFile::Flush(CString& error) {
    if (m_fd < 0) {
        return Fail(error, "The file was not opened", 0);
    }
    if (m_stream) {
        const bool bad = std::ferror(m_stream);
        const int lastErr = errno;
        if (bad || std::fflush(m_stream) != 0) {
            return Fail(error, nullptr, bad ? lastErr : errno);
        }
        // A sync the disk failed while the file was written: the bytes it
        // held may not be there.
        if (const int err = m_behind->Settle()) {
            return Fail(error, nullptr, err);
        }
    }
    return TRUE;
}

BOOL CAtomicFile::Commit(CString& error) {
    if (!Flush(error)) {
        return FALSE;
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
    // A new name takes the unnamed file straight: no hidden name ever shows.
    if (m_temp.empty() && LinkAs(m_name) == 0) {
        return TRUE;
    }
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

void CAtomicFile::Abort() {
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
        m_buffer.reset();
        m_behind.reset();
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
    g_ending = true;
    for (int i = 0; i < kSlots; i++) {
        if (g_tempState[i] != kFree) {
            unlink(g_tempPaths[i]);
        }
    }
    // A temporary another thread is making right now is removed once made,
    // by that thread or here. A bounded wait: the thread this handler
    // interrupted never finishes its own.
    for (int wait = 0; wait < 100; wait++) {
        bool making = false;
        for (int i = 0; i < kSlots; i++) {
            making = making || g_tempState[i] == kMaking;
        }
        if (!making) {
            break;
        }
        const timespec pause = {0, 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    for (int i = 0; i < kSlots; i++) {
        if (g_tempState[i] == kMade) {
            unlink(g_tempPaths[i]);
        }
    }
}
