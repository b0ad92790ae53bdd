// SPDX-License-Identifier: MIT
// Finished files named together: a batch of many files pays for one sync of
// the disk instead of one a file, and still no file is named before its bytes
// are on the disk. Writers on several threads may finish files into one group.
#pragma once

#include <atomic>
#include <mutex>

#include "AtomicFile.h"

class CAtomicFileGroup {
public:
    // At most this many files wait; one that finds no room is put in place
    // at once, as Commit does.
    static constexpr int kMost = 32;

    CAtomicFileGroup() = default;
    // Files still waiting are dropped, leaving nothing behind.
    ~CAtomicFileGroup();
    CAtomicFileGroup(const CAtomicFileGroup&) = delete;
    CAtomicFileGroup& operator=(const CAtomicFileGroup&) = delete;

    // Takes the written file to wait for its name; false with the reason in
    // error, and nothing left behind, when it cannot be finished.
    BOOL Finish(CAtomicFile& file, CString& error);
    // The files waiting: a glance, which may be out of date at once.
    int Count() const;
    // Syncs once and names every file waiting when it is called: the number
    // named, or -1 with the reason; the files not yet named by then are
    // dropped, and none is left behind. Files may be finished into the
    // group meanwhile; they wait for the next naming.
    int NameAll(CString& error);

private:
    static int SyncFileSystems(const CAtomicFile* files, int count);
    static void SyncFolders(const CAtomicFile* files, int count);

    mutable std::mutex m_lock;
    CAtomicFile m_files[kMost];
    // One naming at a time, on files of its own taken from the group.
    std::mutex m_namingLock;
    CAtomicFile m_naming[kMost];
    std::atomic<int> m_count{0};  // changed under m_lock; read without it
    int m_lost = 0;               // why a finished file could not wait, if one could not
};

// The file in place now, or waiting in the group when there is one.
inline BOOL FinishFile(CAtomicFile& file, CAtomicFileGroup* group, CString& error) {
    return group ? group->Finish(file, error) : file.Commit(error);
}
