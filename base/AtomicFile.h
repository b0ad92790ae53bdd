// SPDX-License-Identifier: MIT
// The one way the program writes a file: whole or not at all.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>

#include "AfxTypes.h"
#include "WriteBehind.h"

// Writes a new file that replaces its target only once every byte is on the
// disk. Until then the target is untouched, and a run that fails or is killed
// leaves nothing behind: the new file has no name (or a short hidden one, on
// file systems without unnamed files) until the moment it replaces the target.
// A hidden name that a killed run left behind is removed by the next run
// that writes into its folder.
//
// The target keeps what made it the user's: a file the user may not write is
// refused, a replaced file keeps its mode (never wider), and a symbolic link
// is written through, replacing the file it points to, never the link.
class CAtomicFile {
public:
    CAtomicFile() = default;
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Whether a name can be written as Open writes it: a regular file or
    // none, or a link to one (target is then the file it names). Opens and
    // creates nothing, so it never waits on a pipe or a device.
    static BOOL CheckTarget(const char* lpszPathName, CString& target, CString& error);
    // Prepares the new file, open for reading back too; false with the
    // reason in error.
    BOOL Open(const char* lpszPathName, CString& error);
    // The open file, to write through.
    int Handle() const { return m_fd; }
    std::FILE* Stream();
    // Open, then the stream to write through; null with the reason in error.
    std::FILE* OpenStream(const char* lpszPathName, CString& error);
    // A path that opens the new file, for writers that want a name.
    CString TemporaryPath() const;
    // Whether the new file ends with these bytes, as a format's last write
    // ends it: a write cut short by a full disk or a size limit never does.
    bool EndsWith(const char* tail) const;
    // Why a write through a writer that hides errors stopped short: the
    // system's answer to one more byte ("File too large", "No space left on
    // device"), or a plain account where it takes that byte.
    CString WhyCutShort() const;
    // Puts the new file in place of the target; on failure the target is as
    // it was and nothing is left behind.
    BOOL Commit(CString& error);
    void Abort();

    // Removes named temporaries still being written. Safe in a signal
    // handler: a batch interrupted by Ctrl+C leaves nothing behind.
    static void RemoveTemporaries();

    // The mode a new file gets: 0666 less the process's umask, read once.
    // Called first before any thread starts.
    static mode_t NewFileMode();

    // Files may be written from this many threads at once.
    static constexpr int kMostWriters = 16;

private:
    friend class CAtomicFileGroup;
    // Every byte written handed to the system; false with the reason.
    BOOL Flush(CString& error);
    BOOL Fail(CString& error, const char* what, int err);
    void OpenHidden();
    int LinkAs(const CString& name) const;
    BOOL LinkTemporary(CString& error);
    BOOL PutInPlace(CString& error);
    // Closes the stream of a flushed file, keeping the file open; false when
    // no descriptor is left to hold it by, with the file dropped.
    bool DropStream();
    // Takes over the other's finished file; false when no descriptor is
    // left to hold it by, with the other's file dropped.
    bool TakeFrom(CAtomicFile& other);

    int m_fd = -1;
    int m_dirFd = -1;
    static constexpr size_t kStreamBuffer = 1 << 16;
    std::unique_ptr<char[]> m_buffer;        // the stream's; closed with it
    std::unique_ptr<CWriteBehind> m_behind;  // what the stream writes through
    std::FILE* m_stream = nullptr;
    CString m_folder;
    CString m_name;   // the target's name in its folder
    CString m_temp;   // the temporary's name in the folder, while it has one
    int m_slot = -1;  // its place in the table RemoveTemporaries reads
};
