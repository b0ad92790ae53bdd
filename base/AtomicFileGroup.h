// Finished files named together: a batch of many files pays for one sync of
// the disk instead of one a file, and still no file is named before its bytes
// are on the disk. Writers on several threads may finish files into one group.
#pragma once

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
    int Count() const;
    // Syncs once and names every waiting file: the number named, or -1 with
    // the reason; the files not yet named by then are dropped, and none is
    // left behind.
    int NameAll(CString& error);

private:
    int SyncFileSystems(int count);
    void SyncFolders(int count);

    mutable std::mutex m_lock;
    CAtomicFile m_files[kMost];
    int m_count = 0;
    int m_lost = 0;  // why a finished file could not wait, if one could not
};

// The file in place now, or waiting in the group when there is one.
inline BOOL FinishFile(CAtomicFile& file, CAtomicFileGroup* group, CString& error) {
    return group ? group->Finish(file, error) : file.Commit(error);
}
