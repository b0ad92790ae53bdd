// SPDX-License-Identifier: MIT
#include "StandardOutput.h"

#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Translate.h"

namespace {

// Carries a picture to the standard output by way of a temporary file. Open makes a private folder
// and points options.out into it, Send copies the finished file to stdout, and Discard removes
// file and folder. The same names are kept in globals, so that DiscardOnInterrupt can remove both
// without touching the object.
const char* ExtensionOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Bmp:
            return "bmp";
        case PictureFormat::Png:
            return "png";
        case PictureFormat::Pdf:
            return "pdf";
        default:
            return "svg";
    }
}

// The open picture's names, where a signal handler can read them without
// allocating; a name too long for them is one no folder could have.
char g_pendingFolder[PATH_MAX];
char g_pendingFile[PATH_MAX];
volatile std::sig_atomic_t g_pending = 0;

// The flag goes up only once both names are copied. Testing the file's length is enough, as it
// begins with the folder's name; if it is too long, the flag stays 0.
void NotePending(const std::string& folder, const std::string& file) {
    g_pending = 0;
    if (file.size() < sizeof g_pendingFile) {
        std::memcpy(g_pendingFolder, folder.c_str(), folder.size() + 1);
        std::memcpy(g_pendingFile, file.c_str(), file.size() + 1);
        g_pending = 1;
    }
}

}  // namespace

bool StandardOutputPicture::Open(CliOptions& options, std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/quenmar-cli-XXXXXX";
    // The folder and the handler's note of it come together: an interrupt
    // between the two would leave a folder nobody removes. It waits for the
    // note, on this the only thread there is yet.
    sigset_t interrupts, old;
    sigemptyset(&interrupts);
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&interrupts, sig);
    }
    pthread_sigmask(SIG_BLOCK, &interrupts, &old);
    // mkdtemp overwrites the six X's in place, so folder then holds the real name.
    const bool made = mkdtemp(folder.data()) != nullptr;
    // Kept at once, because later calls may change errno before the message is built.
    const int err = errno;
    if (made) {
        m_folder = folder;
        m_file = folder + "/maze." + ExtensionOf(options.format);
        NotePending(m_folder, m_file);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (!made) {
        error = AfxFormat(AfxTr(N_("no temporary folder for the picture in %s: %s")),
                          folder.substr(0, folder.rfind('/')).c_str(), std::strerror(err));
        return false;
    }
    options.out = m_file;
    return true;
}

bool StandardOutputPicture::Send(std::string& error) const {
    std::FILE* in = std::fopen(m_file.c_str(), "rb");
    if (!in) {
        error =
            AfxFormat(AfxTr(N_("the picture could not be read back: %s")), std::strerror(errno));
        return false;
    }
    char buffer[1 << 16];
    bool sent = true;
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
        if (std::fwrite(buffer, 1, n, stdout) != n) {
            sent = false;
            break;
        }
    }
    const bool readWhole = !std::ferror(in);
    std::fclose(in);
    // fwrite may only have filled stdio's buffer, so a full disk or closed pipe can first show up
    // at the flush.
    if (!sent || std::fflush(stdout) != 0) {
        error = AfxFormat(AfxTr(N_("the picture could not be written to the standard output: %s")),
                          std::strerror(errno ? errno : EIO));
        return false;
    }
    // fread returns 0 for an error as well as at the end of the file. By now part of the picture
    // may already have been sent.
    if (!readWhole) {
        error = AfxTr(N_("the picture could not be read back"));
        return false;
    }
    return true;
}

// The file goes first, since rmdir removes only an empty folder. The flag drops after both, so an
// interrupt midway still finishes the removal. Emptying the names makes a second call do nothing.
void StandardOutputPicture::Discard() {
    if (!m_folder.empty()) {
        unlink(m_file.c_str());
        rmdir(m_folder.c_str());
        g_pending = 0;
        m_folder.clear();
        m_file.clear();
    }
}

// Keeps to unlink and rmdir, which POSIX allows inside a signal handler.
void StandardOutputPicture::DiscardOnInterrupt() {
    if (g_pending) {
        unlink(g_pendingFile);
        rmdir(g_pendingFolder);
    }
}
