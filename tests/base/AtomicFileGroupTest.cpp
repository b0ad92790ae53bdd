// SPDX-License-Identifier: MIT
// Commit always puts the file in place; a group names its files only when
// asked, all at once, and a group given up leaves nothing behind.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "AtomicFileGroup.h"
#include "WriteBehind.h"

namespace {

// The folder's names; hidden ones too when asked, where a file system
// without unnamed files keeps files being written.
std::set<std::string> Names(const std::string& folder, bool hidden = false) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != ".." && (hidden || name[0] != '.')) {
                names.insert(name);
            }
        }
        closedir(dir);
    }
    return names;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Write(CAtomicFile& file, const std::string& path, const char* text) {
    CString error;
    return file.Open(path.c_str(), error) && std::fputs(text, file.Stream()) >= 0;
}

TEST(AtomicFileGroup, FilesAreNamedOnlyWhenTheGroupNamesThemAndCommitMeansInPlace) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    CAtomicFileGroup group;
    CString error;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        CAtomicFile file;
        ASSERT_TRUE(Write(file, folder + "/" + name, name));
        ASSERT_TRUE(group.Finish(file, error)) << error;
    }
    EXPECT_EQ(group.Count(), 3);
    EXPECT_EQ(Names(folder), std::set<std::string>{}) << "named before the group's sync";

    CAtomicFile alone;
    ASSERT_TRUE(Write(alone, folder + "/alone.txt", "alone"));
    ASSERT_TRUE(alone.Commit(error)) << error;
    EXPECT_EQ(Contents(folder + "/alone.txt"), "alone") << "Commit returned before the name";

    EXPECT_EQ(group.NameAll(error), 3) << error;
    EXPECT_EQ(group.Count(), 0);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"a.txt", "alone.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(Contents(folder + "/b.txt"), "b.txt");
    EXPECT_EQ(Names(folder, true).size(), 4u) << "hidden names left behind";
}

TEST(AtomicFileGroup, AFullGroupPutsTheNextFileInPlaceAtOnce) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    CAtomicFileGroup group;
    CString error;
    for (int i = 0; i <= CAtomicFileGroup::kMost; i++) {
        CAtomicFile file;
        ASSERT_TRUE(Write(file, folder + "/" + std::to_string(i), "x"));
        ASSERT_TRUE(group.Finish(file, error)) << error;
    }
    EXPECT_EQ(group.Count(), CAtomicFileGroup::kMost);
    EXPECT_EQ(Names(folder), std::set<std::string>{std::to_string(CAtomicFileGroup::kMost)});
    EXPECT_EQ(group.NameAll(error), CAtomicFileGroup::kMost) << error;
    EXPECT_EQ(Names(folder).size(), static_cast<size_t>(CAtomicFileGroup::kMost + 1));
}

TEST(AtomicFileGroup, AGroupGivenUpLeavesTheFolderAsItWas) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    { std::ofstream(folder + "/kept.txt") << "old"; }
    {
        CAtomicFileGroup group;
        CString error;
        for (const char* name : {"kept.txt", "new.txt"}) {
            CAtomicFile file;
            ASSERT_TRUE(Write(file, folder + "/" + name, "new"));
            ASSERT_TRUE(group.Finish(file, error)) << error;
        }
    }
    EXPECT_EQ(Names(folder, true), std::set<std::string>{"kept.txt"}) << "left behind";
    EXPECT_EQ(Contents(folder + "/kept.txt"), "old");
}

// A picture of many megabytes goes to the disk while it is still being
// written: every byte in its place at the end, and a size limit met part
// way still leaves the old file as it was and says why.
TEST(AtomicFile, AFileOfManyMegabytesIsPutInPlaceWholeOrNotAtAll) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/poster.svg";
    std::string bytes(size_t{13} << 20 | 12345, '\0');
    for (size_t i = 0; i < bytes.size(); i++) {
        bytes[i] = static_cast<char>((i * 131 + i / 4099) & 0xff);
    }
    struct Case {
        rlim_t limit;
        bool whole;
    };
    for (const Case c : {Case{RLIM_INFINITY, true}, Case{rlim_t{9} << 20, false}}) {
        SCOPED_TRACE(c.whole ? "no limit" : "a 9 MB limit");
        std::ofstream(path) << "OLD";
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        const rlimit limit = {c.limit, saved.rlim_max};
        void (*const before)(int) = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        CAtomicFile file;
        CString error;
        ASSERT_TRUE(file.Open(path.c_str(), error)) << error;
        // Odd pieces, as a writer's rows come, across every few megabytes.
        for (size_t at = 0; at < bytes.size(); at += 77777) {
            std::fwrite(bytes.data() + at, 1, std::min<size_t>(77777, bytes.size() - at),
                        file.Stream());
        }
        const BOOL committed = file.Commit(error);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, before);
        EXPECT_EQ(committed != FALSE, c.whole) << error;
        EXPECT_EQ(Contents(path) == bytes, c.whole);
        if (!c.whole) {
            EXPECT_EQ(Contents(path), "OLD");
            EXPECT_EQ(error, "File too large");
        }
        EXPECT_EQ(Names(dir.path().toStdString(), true), std::set<std::string>{"poster.svg"});
    }
}

// The disk is given a large file as it is written, every few megabytes, by
// a thread of the stream's own; whatever reaches it, a sync the disk refused
// on the way is told when the writing settles, not lost with that thread.
TEST(WriteBehind, EveryByteGoesThroughAndASyncRefusedOnTheWayIsTold) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/poster.png";
    const size_t total = 3 * static_cast<size_t>(CWriteBehind::kEvery) + 4321;
    std::string bytes(total, '\0');
    for (size_t i = 0; i < total; i++) {
        bytes[i] = static_cast<char>((i * 7 + i / 1021) & 0xff);
    }
    struct Case {
        const char* name;
        bool pipe;  // which no sync can hold
        size_t size;
        int settled;
    };
    for (const Case c : {Case{"a file of some megabytes", false, total, 0},
                         Case{"a pipe, a few megabytes through it", true, total, EINVAL},
                         Case{"a pipe, less than a sync's worth", true, 1000, 0}}) {
        SCOPED_TRACE(c.name);
        int ends[2] = {-1, -1};
        std::string through;
        std::thread reader;
        if (c.pipe) {
            ASSERT_EQ(pipe(ends), 0);
            reader = std::thread([&] {
                char chunk[65536];
                for (ssize_t n; (n = read(ends[0], chunk, sizeof chunk)) > 0;) {
                    through.append(chunk, static_cast<size_t>(n));
                }
            });
        } else {
            ends[1] = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ASSERT_GE(ends[1], 0);
        }
        {
            CWriteBehind behind(ends[1]);
            // A short write is reported and ends the writing; the file is
            // still closed, so the pipe's reader ends too.
            for (size_t at = 0; at < c.size; at += 99991) {
                const size_t piece = std::min<size_t>(99991, c.size - at);
                const ssize_t wrote = CWriteBehind::Write(&behind, bytes.data() + at, piece);
                EXPECT_EQ(wrote, static_cast<ssize_t>(piece));
                if (wrote != static_cast<ssize_t>(piece)) {
                    break;
                }
            }
            EXPECT_EQ(behind.Settle(), c.settled);
            EXPECT_EQ(CWriteBehind::Close(&behind), 0);
        }
        if (c.pipe) {
            reader.join();
            close(ends[0]);
        } else {
            through = Contents(path);
        }
        EXPECT_TRUE(through == bytes.substr(0, c.size)) << through.size() << " bytes of " << c.size;
    }
}

}  // namespace
