#include "AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CAtomicFile::~CAtomicFile() {
    Abort();
}

std::FILE* CAtomicFile::Open(const char* lpszPathName) {
    Abort();
    m_strPath = lpszPathName;
    m_strTemp = m_strPath + ".XXXXXX";
    const int fd = mkstemp(m_strTemp.data());
    if (fd < 0) {
        m_strError = std::strerror(errno);
        m_strTemp.clear();
        return nullptr;
    }
    // Readable as a newly created file would be.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    m_file = fdopen(fd, "wb");
    if (!m_file) {
        m_strError = std::strerror(errno);
        close(fd);
        unlink(m_strTemp.c_str());
        m_strTemp.clear();
    }
    return m_file;
}

BOOL CAtomicFile::Commit() {
    if (!m_file) {
        return FALSE;
    }
    bool ok = !std::ferror(m_file) && std::fflush(m_file) == 0 && fsync(fileno(m_file)) == 0;
    if (!ok) {
        m_strError = std::strerror(errno ? errno : EIO);
    }
    if (std::fclose(m_file) != 0 && ok) {
        ok = false;
        m_strError = std::strerror(errno);
    }
    m_file = nullptr;
    if (ok && std::rename(m_strTemp.c_str(), m_strPath.c_str()) != 0) {
        ok = false;
        m_strError = std::strerror(errno);
    }
    if (!ok) {
        unlink(m_strTemp.c_str());
    }
    m_strTemp.clear();
    return ok;
}

void CAtomicFile::Abort() {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_strTemp.empty()) {
        unlink(m_strTemp.c_str());
        m_strTemp.clear();
    }
}
