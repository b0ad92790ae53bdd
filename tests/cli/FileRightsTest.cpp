// SPDX-License-Identifier: MIT
// Who may read and write the files the batch tool makes: the user's umask
// for a new file on every thread, and a replaced file's own rights (mode,
// access list, the user's attributes) kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <QFile>
#include <map>
#include <string>

#include "ToolFixture.h"

namespace {

// How many files of the folder have each mode.
std::map<unsigned, int> ModeCounts(const QString& folder) {
    std::map<unsigned, int> counts;
    for (const QString& f : AllFiles(folder)) {
        struct stat st;
        if (stat((folder + "/" + f).toLocal8Bit().constData(), &st) == 0) {
            counts[st.st_mode & 07777]++;
        }
    }
    return counts;
}

std::string Describe(const std::map<unsigned, int>& counts) {
    std::string text;
    for (const auto& [mode, n] : counts) {
        char line[32];
        std::snprintf(line, sizeof line, "%d × %03o; ", n, mode);
        text += line;
    }
    return text;
}

TEST_F(Tool, EveryPictureOfABatchHasTheModeTheUmaskGives) {
    // Threads that once set the umask to read it left files writable by
    // everyone: enough runs, on enough threads, to catch that race.
    struct Case {
        const char* umask;
        unsigned mode;
        int jobs;
        int count;
        const char* out;
    };
    const Case cases[] = {
        {"022", 0644, 2, 100, "p.png"},  {"022", 0644, 16, 500, "p.png"},
        {"077", 0600, 16, 500, "p.png"}, {"077", 0600, 8, 300, "p.svg"},
        {"027", 0640, 4, 200, "p.bmp"},  {"022", 0644, 16, 300, "p.svg"},
    };
    for (int round = 0; round < 3; round++) {
        for (const Case& c : cases) {
            const std::string args = std::string("umask ") + c.umask + "; " + ::Cli() +
                                     " -q --size 2 --count " + std::to_string(c.count) +
                                     " --jobs " + std::to_string(c.jobs) + " --out " + c.out;
            const Result r = Shell(dir.path().toStdString(), args);
            ASSERT_EQ(r.status, 0) << args << "\n" << r.out;
            const std::map<unsigned, int> counts = ModeCounts(dir.path());
            EXPECT_EQ(counts, (std::map<unsigned, int>{{c.mode, c.count}}))
                << args << ": " << Describe(counts);
            for (const QString& f : AllFiles(dir.path())) {
                QFile::remove(dir.filePath(f));
            }
        }
    }
}

// A file's access list, or "" where there is none.
std::string AccessList(const QString& path) {
    const Result r = Shell("/", "getfacl -cp '" + path.toStdString() + "'");
    return r.status == 0 ? r.out : "";
}

std::string Attribute(const QString& path, const char* name) {
    char value[64];
    const ssize_t n = getxattr(path.toLocal8Bit().constData(), name, value, sizeof value);
    return n < 0 ? "" : std::string(value, static_cast<size_t>(n));
}

TEST_F(Tool, AReplacedFileKeepsItsAccessListAndTheUsersAttributes) {
    const QString probe = Path("probe");
    std::ofstream(probe.toStdString()) << "x";
    if (Shell("/", "setfacl -m u:nobody:rw '" + probe.toStdString() + "'").status != 0 ||
        setxattr(probe.toLocal8Bit().constData(), "user.note", "k", 1, 0) != 0) {
        GTEST_SKIP() << "no access lists or user attributes on this file system";
    }
    QFile::remove(probe);
    for (const char* output :
         {"--out m.bmp", "--out m.png", "--out m.svg", "--out m.pdf", "--worksheet m.pdf"}) {
        const QString name =
            Path(std::string(output).substr(std::string(output).find(' ') + 1).c_str());
        std::ofstream(name.toStdString()) << "OLD";
        chmod(name.toLocal8Bit().constData(), 0640);
        ASSERT_EQ(Shell("/", "setfacl -m u:nobody:rw,g::r '" + name.toStdString() + "'").status, 0);
        ASSERT_EQ(setxattr(name.toLocal8Bit().constData(), "user.note", "kept", 4, 0), 0);
        const std::string before = AccessList(name);
        ASSERT_NE(before.find("user:nobody:rw-"), std::string::npos) << before;

        const Result r = Cli(std::string("--size 2 --seed 3 -q ") + output);
        EXPECT_EQ(r.status, 0) << output << "\n" << r.out;
        EXPECT_TRUE(EndsWhole(name)) << output;
        EXPECT_EQ(AccessList(name), before) << output;
        EXPECT_EQ(Attribute(name, "user.note"), "kept") << output;
        QFile::remove(name);
    }
}

}  // namespace
